"""The list of recipes, and the finishing that turns each into a file."""
import subprocess
import zlib
from dataclasses import dataclass
from typing import Callable

import numpy as np

from .synth import RATE, decibels, fade, high_pass, loudness, random, samples

EFFECT_DB = -16
MUSIC_DB = -23
PEAK_DB = -3  # Leaves room for the encoder's overshoot.
SILENCE_DB = -52
RUMBLE_HERTZ = 30

CATALOG = {}


@dataclass
class Sound:
    address: str
    recipe: Callable
    level: float
    loop: bool

    def make(self, path):
        """Writes the sound and returns its length in seconds."""
        seed = zlib.crc32(self.address.encode())
        random.seed(seed)
        signal = self.recipe()
        if not (np.isfinite(signal).all() and signal.any()):
            raise ValueError(f"{self.address} is silent or holds values that are not numbers")
        signal = high_pass(signal, RUMBLE_HERTZ) if self.loop else _trim(signal)

        is_music = self.address.startswith("music/")
        target, window = (MUSIC_DB, 3) if is_music else (EFFECT_DB, 0.1)
        signal = signal * min(decibels(target + self.level) / loudness(signal, window),
                              decibels(PEAK_DB) / np.abs(signal).max())

        path.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={signal.ndim}", f"--raw-rate={RATE}",
                        f"--quality={1.5 if is_music else 3}", f"--serial={seed >> 1}", f"--output={path}", "-"],
                       input=np.round(signal * 32767).astype("<i2").tobytes(), check=True)
        return len(signal) / RATE


def _trim(signal):
    margin = samples(0.05)
    signal = high_pass(np.pad(signal, margin), RUMBLE_HERTZ)[margin:]
    audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * decibels(SILENCE_DB))
    return fade(signal[audible[0]:audible[-1] + 1], 0.001, 0.01)


def add(address, recipe, level=0, loop=False):
    if address in CATALOG:
        raise ValueError(f"two recipes make {address}")
    CATALOG[address] = Sound(address, recipe, level, loop)


def sound(address, level=0, loop=False):
    """Registers the decorated function as the recipe of `address`, `level` decibels from the usual loudness."""
    def register(recipe):
        add(address, recipe, level, loop)
        return recipe
    return register
