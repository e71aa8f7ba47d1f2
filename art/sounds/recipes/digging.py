"""The dig patch in the garden: the shovel in the soil, ores, the dig shop and the jetpack."""
from soundkit.catalog import sound
from soundkit.foley import pop, puff, swish, thump, twinkle
from soundkit.score import Score
from soundkit.synth import BELL, METAL, decay, mix, noise, scatter, strike


def grit():
    return decay(noise(2600, 0.03, 1.1), 0.004)


@sound("house/dig", level=-2)
def dig():
    """The blade bites, and the soil crumbles off it."""
    return mix(thump(110, 0.22), 0.5 * swish(900, 0.12), (0.05, 0.5 * scatter(12, 0.2, grit)))


@sound("house/ore", level=-4)
def ore():
    return mix(pop(520), (0.03, 0.6 * strike(1320, 0.3, METAL)), (0.08, 0.5 * twinkle(6, 0.3)))


@sound("jingles/sell", level=-2)
def sell():
    tune = "C5 E5 G5 C6:3"
    score = Score(260).play("glockenspiel", tune).play("celesta", tune, level=-6)
    return mix(score.mono(1.2), (0.1, 0.4 * twinkle(12, 0.6)))


@sound("house/upgrade", level=-3)
def upgrade():
    return mix(strike(660, 0.3, METAL), (0.09, strike(880, 0.3, METAL)), (0.18, strike(1320, 0.5, BELL)),
               (0.2, 0.4 * twinkle(10, 0.5)))


@sound("house/jetpack", level=-2)
def jetpack():
    """A roar that rises and fades as the pet flies off."""
    return mix(puff(0.5), swish(700, 2.2), 0.6 * swish(240, 2.4))
