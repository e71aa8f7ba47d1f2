"""The food stall, the ball toys in the garden and the robot vacuum."""
import numpy as np

from soundkit.catalog import sound
from soundkit.foley import knock, pop, swish, thump, twinkle
from soundkit.synth import BELL, BRIGHT, METAL, ROUND, decay, mix, noise, strike, tone, wander, wobble, wrap, samples


@sound("house/purchase", level=-3)
def purchase():
    """A till's drawer and its bell."""
    return mix(knock(300, 0.1), (0.06, 0.5 * swish([1800, 900], 0.12)), (0.12, strike(2093, 0.5, BELL)),
               (0.18, 0.6 * strike(2637, 0.5, BELL)))


@sound("house/score", level=-2)
def score():
    """A swish through the net, and a rising fanfare of chimes."""
    chimes = [(0.12 + 0.09 * i, 0.7 * strike(pitch, 0.45, BELL)) for i, pitch in enumerate((1047, 1319, 1568, 2093))]
    return mix(0.8 * swish([3200, 1400], 0.25), *chimes, (0.5, 0.4 * twinkle(12, 0.6)))


@sound("house/bounce", level=-6)
def bounce():
    return mix(thump(140, 0.18), 0.3 * pop(420, 0.06))


@sound("house/vacuum_loop", level=-14, loop=True)
def vacuum_loop():
    """A small motor's whirr over the hiss of its brushes."""
    seconds = 3
    hum = tone(wobble(118, seconds, 3, 0.01), seconds, BRIGHT)
    whine = 0.2 * tone(wobble(940, seconds, 5, 0.004), seconds, ROUND)
    hiss = 0.35 * noise(2600, seconds, 1.5) * np.clip(0.8 + 0.3 * wander(samples(seconds), 4), 0.4, 1.2)
    return wrap(mix(0.5 * hum, whine, hiss), seconds - 0.5)


@sound("house/beep", level=-6)
def beep():
    """The vacuum's little hello when someone climbs on."""
    return mix(decay(tone(1760, 0.09, ROUND)), (0.11, decay(tone(2349, 0.12, ROUND))), 0.2 * strike(3000, 0.1, METAL))
