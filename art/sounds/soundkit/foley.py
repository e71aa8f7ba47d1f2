"""The small noises that most effects are layered from."""
import numpy as np

from .synth import (BELL, RATE, ROUND, WOOD, convolve, curve, decay, mix, noise, random, samples, scatter, shape,
                    strike, tone, wander)


def thump(pitch, seconds=0.2):
    body = decay(tone([pitch * 1.7, pitch, pitch * 0.8, pitch * 0.7], seconds, ROUND))
    return mix(body, 0.5 * decay(noise(pitch * 4, seconds / 2, 1.4)))


def knock(pitch, seconds=0.12):
    return mix(strike(pitch, seconds, WOOD), 0.35 * decay(noise(pitch * 4, 0.025, 1.5), 0.001))


def latch():
    return mix(knock(1500, 0.04), (0.045, 0.8 * knock(1050, 0.05)))


def swish(centre, seconds):
    return shape(noise(centre, seconds, 0.7), [0, 0.3, 1, 0.5, 0.15, 0])


def pop(pitch, seconds=0.09):
    return decay(tone([pitch * 0.55, pitch * 1.2, pitch * 1.5], seconds, ROUND))


def puff(seconds=0.4):
    return decay(noise([1900, 700, 400], seconds, 1.3), 0.012)


def twinkle(count, seconds, pitches=(2093, 2349, 2637, 3136, 3520, 4186)):
    return scatter(count, seconds, lambda: strike(random.choice(pitches), 0.3, BELL))


def creak(slips, seconds, pitch):
    """A hinge: wood that sticks and slips `slips` times a second."""
    count = samples(seconds)
    turns = np.cumsum(curve(slips, count) * (1 + 0.05 * wander(count, 30))) / RATE
    ringing = convolve(np.diff(np.floor(turns), prepend=0), strike(pitch, 0.03, WOOD))
    return shape(ringing / np.abs(ringing).max(), [0.2, 1, 0.8, 0.9, 0])
