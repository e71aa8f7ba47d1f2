"""Cartoon voices: a buzzing source shaped by the resonances of a moving mouth."""
from dataclasses import dataclass

import numpy as np

from .synth import chain, clock, curve, fade, phase_of, samples, shaped_noise, wander

# The first three resonances of a grown man's mouth, in hertz.
VOWELS = {
    "a": (760, 1200, 2550), "A": (680, 1700, 2450), "e": (520, 1850, 2500), "i": (300, 2250, 2950),
    "o": (500, 850, 2450), "u": (320, 780, 2300), "U": (620, 1150, 2400), "r": (470, 1300, 1700),
    "m": (240, 1000, 2200),
}
UPPER_RESONANCES = (3400, 4400)
BANDWIDTHS = (110, 130, 190, 280, 350)
OPENNESS = {"m": 0.3, "u": 0.7, "i": 0.7}
TOP_HERTZ = 9000


@dataclass(frozen=True)
class Voice:
    """A throat. `tract` scales the resonances: 1 is a man, 1.2 a woman, 1.6 a baby."""
    pitch: float
    tract: float = 1.0
    rasp: float = 0.05
    breath: float = 0.08
    quaver: float = 0.008

    def say(self, vowels, seconds, tune, loudness=(1, 1, 0.8, 0.4)):
        """One syllable that glides through `vowels`, after a breath if they start with h. `tune` is in semitones."""
        aspirated, vowels = vowels.startswith("h"), vowels.lstrip("h")
        count = samples(seconds)
        time = clock(count)
        pitch = self.pitch * 2 ** (curve(tune, count) / 12)
        pitch *= 1 + self.quaver * np.sin(2 * np.pi * 6.5 * time) + (0.005 + 0.03 * self.rasp) * wander(count, 90)
        tracks = zip(*(VOWELS[vowel] + UPPER_RESONANCES for vowel in vowels))
        resonances = np.array([self.tract * curve(track, count) for track in tracks])

        phase = phase_of(pitch)
        voiced = sum(self._mouth(number * pitch, resonances) * np.sin(number * phase) / number
                     for number in range(1, int(TOP_HERTZ / pitch.min()) + 1))
        voiced *= 1 + self.rasp * (np.sin(phase / 2) + 0.6 * wander(count, 220))
        air = shaped_noise(seconds, lambda hertz, at: self._mouth(hertz, resonances[:, at]) * hertz / (hertz + 600))
        voicing = np.clip((time - min(0.05, seconds / 4)) / 0.02, 0, 1) if aspirated else 1
        result = 0.4 * voiced / voiced.std() * voicing + air * (self.breath + 0.3 * (1 - voicing))
        result *= curve(loudness, count) * curve([OPENNESS.get(vowel, 1) for vowel in vowels], count)
        return fade(result, 0.012, min(0.05, seconds / 3))

    def laugh(self, vowels, count, seconds, tune):
        """`count` short syllables that follow `tune` and tail off."""
        beats = zip(curve(tune, count), curve([1, 1, 0.55], count))
        return chain(*(gain * self.say(vowels, seconds, [note, note + 1, note - 2]) for note, gain in beats),
                     gap=seconds * 0.3)

    def _mouth(self, hertz, resonances):
        gain = np.clip((TOP_HERTZ - hertz) / 2000, 0, 1)
        for centre, width in zip(resonances, BANDWIDTHS):
            gain = gain * centre ** 2 / np.hypot(centre ** 2 - hertz ** 2, width * self.tract * 1.3 * hertz)
        return gain
