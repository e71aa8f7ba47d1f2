"""The chase levels' traps and lurkers: sticky spills and trapdoors."""
from soundkit.catalog import sound
from soundkit.foley import creak, knock, pop, thump
from soundkit.synth import decay, mix, noise, random, room, scatter


@sound("hazards/squelch", level=-3)
def squelch():
    suck = decay(noise([500, 900, 300], 0.35, 1.2), 0.02)
    bubbles = scatter(6, 0.3, lambda: pop(random.uniform(250, 700), 0.08))
    return mix(suck, (0.05, 0.7 * bubbles))


@sound("hazards/trapdoor", level=-4)
def trapdoor():
    return room(mix(0.5 * creak([90, 200, 160], 0.35, 420), (0.3, thump(95, 0.25)), (0.32, 0.6 * knock(260))))
