"""The house's small games: moles, mice, fish and the ball bucket."""

import random

from soundkit.catalog import sound
from soundkit.foley import pop, swish, thump, twinkle
from soundkit.synth import ROUND, chain, decay, every, fade, mix, noise, shape, tone, wrap


@sound("minigames/mole_pop", level=-5)
def mole_pop():
    return mix(pop(420, 0.12), (0.03, 0.5 * fade(tone([500, 900], 0.1, ROUND), 0.01)))


@sound("minigames/whack", level=-2)
def whack():
    squeak = shape(tone([1300, 700], 0.16, ROUND), [1, 0.6, 0])
    return mix(thump(150, 0.25), decay(noise(2500, 0.08, 1.2)), (0.02, 0.45 * squeak))


@sound("minigames/mouse_run", level=-9, loop=True)
def mouse_run():
    steps = every(0.07, [decay(noise(random.uniform(3000, 4500), 0.03, 1.0)) for _ in range(12)])
    return wrap(mix(steps, (0.3, 0.35 * fade(tone([2000, 2600, 2300], 0.1, ROUND), 0.01))), 0.84)


@sound("minigames/fish_flop", level=-6, loop=True)
def fish_flop():
    slaps = [mix(thump(random.uniform(210, 260), 0.12), 0.5 * decay(noise(1800, 0.06, 1.2))) for _ in range(3)]
    return wrap(chain(*slaps, gap=0.18), 1.2)


@sound("minigames/throw", level=-4)
def throw():
    return swish([300, 1800, 700], 0.45)


@sound("minigames/score", level=-3)
def score():
    return mix(tone(1568, 0.6, ROUND) * 0.6, (0.08, tone(2093, 0.7, ROUND) * 0.6), (0.1, 0.5 * twinkle(6, 0.5)))
