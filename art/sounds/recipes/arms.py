"""Toys that shoot and throw: a blaster's dart, a bow's suction dart, and slime that monsters lob and spit."""
from soundkit.catalog import sound
from soundkit.foley import knock, latch, pop, puff, swish, thump
from soundkit.synth import ROUND, decay, mix, noise, shape, tone, wobble


@sound("arms/dart_shot", level=-3)
def dart_shot():
    """A spring lets go and air pushes the dart out of the barrel."""
    return mix(latch(), (0.01, 0.8 * pop(420, 0.1)), (0.02, 0.5 * decay(noise([2600, 900], 0.12, 1.2), 0.002)))


@sound("arms/dart_hit", level=-4)
def dart_hit():
    return mix(0.7 * thump(260, 0.12), (0.01, 0.4 * knock(900, 0.05)))


@sound("arms/blaster_reload", level=-4)
def blaster_reload():
    """A pump pulled back and pushed home."""
    return mix(0.5 * swish([1200, 2600], 0.18), (0.16, latch()), (0.2, 0.4 * swish([2600, 1200], 0.14)), (0.36, knock(520)))


@sound("arms/bow_twang", level=-3)
def bow_twang():
    string = decay(shape(wobble(196, 0.4, 18, 0.03), [1, 0.6, 0.2, 0]), 0.002)
    return mix(0.7 * string, (0.02, 0.5 * swish([1800, 3200], 0.18)))


@sound("arms/suction_hit", level=-4)
def suction_hit():
    """The cup sticks with a wet pop."""
    return mix(pop(700, 0.07), (0.03, 0.6 * decay(tone([900, 500], 0.1, ROUND))))


@sound("arms/goo_spit", level=-3)
def goo_spit():
    return mix(0.8 * decay(noise([600, 1600, 400], 0.22, 1.5), 0.004), (0.03, 0.7 * pop(220, 0.14)))


@sound("arms/goo_splat", level=-3)
def goo_splat():
    return mix(thump(140, 0.25), (0.01, 0.8 * puff(0.3)), (0.05, 0.5 * pop(330, 0.1)), (0.09, 0.4 * pop(260, 0.12)))
