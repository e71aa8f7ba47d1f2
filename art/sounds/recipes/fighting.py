"""The swings and hits of the fighters' bats, swords and claws."""
from soundkit.catalog import sound
from soundkit.foley import knock, swish, thump
from soundkit.synth import METAL, WOOD, decay, mix, noise, strike


@sound("moves/bat_swing", level=-3)
def bat_swing():
    return mix(swish([280, 1100, 380], 0.32), 0.3 * swish([900, 2400, 700], 0.22))


@sound("moves/thwack")
def thwack():
    """A hollow wooden crack, with the soft thump of the one who is hit."""
    return mix(strike(360, 0.28, WOOD), 0.8 * knock(240, 0.1), 0.6 * thump(130, 0.2))


@sound("moves/blade_swing", level=-4)
def blade_swing():
    return mix(swish([800, 3400, 1500], 0.24), (0.04, 0.12 * decay(strike(2900, 0.3, METAL))))


@sound("moves/blade_hit", level=-2)
def blade_hit():
    """A bright ring, lighter than a pan's, over a dull tap."""
    return mix(strike(1240, 0.45, METAL), 0.45 * strike(1860, 0.3, METAL), 0.5 * thump(180, 0.12))


@sound("moves/claw_swing", level=-3)
def claw_swing():
    return mix(swish([220, 800, 300], 0.3), (0.05, 0.4 * swish([1800, 3600, 2000], 0.12)))


@sound("moves/scratch", level=-2)
def scratch():
    """Three quick rakes and a thump."""
    rakes = [(start, 0.7 * decay(noise([3200, 2000], 0.09, 1.2))) for start in (0, 0.05, 0.1)]
    return mix(*rakes, 0.6 * thump(140, 0.18))
