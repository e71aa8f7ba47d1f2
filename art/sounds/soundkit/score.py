"""Music as text, played by FluidSynth.

A line is a row of steps (quavers), with an optional `|` after every eight: `C5` is a note, `C5+E5` a chord, `-` a
rest, and `:3` after any of them makes it three steps long. Drum lines use the names in DRUMS.
"""
import re
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .synth import RATE, decibels, loudness, random, samples, wrap

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
STEPS_PER_BAR = 8
TICKS_PER_STEP = 240
TAIL_SECONDS = 2.5
DRUM_CHANNEL = 9

PROGRAMS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "music box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46, "timpani": 47, "trumpet": 56, "trombone": 57, "tuba": 58,
    "muted trumpet": 59, "brass": 61, "bassoon": 70, "clarinet": 71, "flute": 73, "banjo": 105, "steel drum": 114,
    "drums": 0,
}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "crash": 49, "tambourine": 54, "bongo": 60,
    "conga": 63, "shaker": 70, "tick": 76, "tock": 77, "triangle": 81,
}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "dim": (0, 3, 6, 9)}


def key_of(name):
    """The MIDI key of a drum, or of a note such as C4 or Bb3."""
    if name in DRUMS:
        return DRUMS[name]
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is neither a note nor a drum")
    letter, accidental, octave = match.groups()
    return "C.D.EF.G.A.B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) + 1)


def hertz_of(name):
    return 440 * 2 ** ((key_of(name) - 69) / 12)


def _steps(text):
    """Yields (start, length, name) for all but the rests."""
    step = 0
    for token in text.replace("|", " | ").split():
        if token == "|":
            if step % STEPS_PER_BAR:
                raise ValueError(f"a bar line falls on step {step} in: {text}")
            continue
        name, _, length = token.partition(":")
        length = float(length or 1)
        if name != "-":
            yield step, length, name
        step += length


def line(text, bar=0, octave=0):
    """The notes of a line that starts at `bar`, each (start, length, key)."""
    return [(start + bar * STEPS_PER_BAR, length, key_of(name) + 12 * octave)
            for start, length, names in _steps(text) for name in names.split("+")]


def accompany(chords, pattern, lowest):
    """Plays a one-bar pattern over each bar of `chords` ("F | Dm G7"), in the octave above the note `lowest`.

    In the pattern, 1, 3 and 5 are the chord's root, third and fifth, and x is all of it.
    """
    notes, floor = [], key_of(lowest)
    for bar, text in enumerate(chords.split("|")):
        names = text.split()
        for start, length, degree in _steps(pattern):
            root, kind = re.fullmatch(r"([A-G][#b]?)(.*)", names[int(start * len(names) / STEPS_PER_BAR)]).groups()
            intervals = CHORDS[kind] if degree == "x" else [CHORDS[kind]["135".index(degree)]]
            notes += [(start + bar * STEPS_PER_BAR, length, floor + (key_of(root + "4") + interval - floor) % 12)
                      for interval in intervals]
    return notes


def _midi_file(events, bpm):
    track = b"\x00\xff\x51\x03" + round(60e6 / bpm).to_bytes(3, "big")
    previous = 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        delta, previous = tick - previous, tick
        track += bytes([0x80 | delta >> 14, 0x80 | delta >> 7 & 0x7F, delta & 0x7F, *message])
    track += b"\x00\xff\x2f\x00"
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 2 * TICKS_PER_STEP, b"MTrk", len(track)) + track


def _synthesise(midi):
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder, "part.mid"), Path(folder, "part.raw")
        source.write_bytes(midi)
        subprocess.run(["fluidsynth", "-niq", "-C0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
                        "-T", "raw", "-O", "float", "-F", result, SOUND_FONT, source], check=True)
        return np.fromfile(result, np.float32).reshape(-1, 2).astype(float)


class Score:
    """Parts are rendered one by one and levelled, so `level` is a part's real place in the mix, in decibels."""

    def __init__(self, bpm, swing=0.0):
        self.bpm, self.swing, self.parts = bpm, swing, []

    def play(self, instrument, notes, level=0, pan=0.0, hold=0.85):
        """Adds a part. `hold` is the share of its length that a note is held for."""
        channel = DRUM_CHANNEL if instrument == "drums" else 0
        events = [(0, (0xC0 | channel, PROGRAMS[instrument])), (0, (0xB0 | channel, 10, round(64 + 63 * pan))),
                  (0, (0xB0 | channel, 91, 45))]
        for start, length, key in sorted(line(notes) if isinstance(notes, str) else notes):
            velocity = (96 if start % 2 == 0 else 86) + random.randint(-5, 6)
            on, end = self._tick(start), self._tick(start + length)
            events += [(on, (0x90 | channel, key, velocity)), (round(on + (end - on) * hold), (0x80 | channel, key, 0))]
        # FluidSynth stops at the last event, so an idle one keeps it running while the notes ring out.
        last = max(tick for tick, _ in events) + round(TAIL_SECONDS * self.bpm / 30 * TICKS_PER_STEP)
        part = _synthesise(_midi_file(events + [(last, (0xB0 | channel, 1, 0))], self.bpm))
        self.parts.append(part * 0.2 * decibels(level) / loudness(part, 0.4))
        return self

    def stereo(self):
        result = np.zeros((max(map(len, self.parts)), 2))
        for part in self.parts:
            result[:len(part)] += part
        return result

    def mono(self, seconds=None):
        """The mix; given `seconds`, it is faded out by then."""
        result = self.stereo().mean(axis=1)
        if seconds:
            result = result[:samples(seconds)]
            result *= np.minimum(np.linspace(2.5, 0, len(result)), 1) ** 2
        return result

    def loop(self, bars):
        return wrap(self.stereo(), bars * STEPS_PER_BAR * 30 / self.bpm)

    def _tick(self, step):
        return round((step + self.swing * (1 - abs(step % 2 - 1))) * TICKS_PER_STEP)
