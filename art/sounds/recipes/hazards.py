"""The chase levels' traps and lurkers: sticky spills, trapdoors and the pen's gate."""
from soundkit.catalog import sound
from soundkit.foley import creak, knock, latch, pop, thump
from soundkit.synth import decay, mix, noise, random, room, scatter


@sound("hazards/squelch", level=-3)
def squelch():
    suck = decay(noise([500, 900, 300], 0.35, 1.2), 0.02)
    bubbles = scatter(6, 0.3, lambda: pop(random.uniform(250, 700), 0.08))
    return mix(suck, (0.05, 0.7 * bubbles))


@sound("hazards/trapdoor", level=-4)
def trapdoor():
    return room(mix(0.5 * creak([90, 200, 160], 0.35, 420), (0.3, thump(95, 0.25)), (0.32, 0.6 * knock(260))))


@sound("hazards/pen_gate", level=-4)
def pen_gate():
    """The family's pen: a wooden gate swung on its hinge, and its latch."""
    return room(mix(0.4 * creak([140, 260, 200], 0.3, 520), (0.28, latch()), (0.3, 0.5 * knock(340))))
