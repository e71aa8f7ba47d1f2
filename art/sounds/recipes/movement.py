"""Feet, jumps, throws and tumbles."""
from soundkit.catalog import add, sound
from soundkit.foley import knock, pop, swish, thump
from soundkit.synth import ROUND, WOOD, decay, every, mix, noise, random, shape, strike, tone, wobble, wrap


def shoe():
    pitch = random.uniform(170, 215)
    return mix(0.6 * thump(pitch * 0.7, 0.12), knock(pitch * 1.5, 0.09), (0.04, 0.25 * decay(noise(1800, 0.07))))


def paw():
    return mix(thump(random.uniform(210, 280), 0.08), 0.2 * decay(noise(2200, 0.05), 0.006))


def stomp():
    return mix(thump(random.uniform(85, 100), 0.3), 0.6 * knock(190, 0.15))


def walk(step, interval):
    return wrap(every(interval, [gain * step() for gain in (1, 0.75, 0.92, 0.8)]), 4 * interval)


add("steps/shoe", shoe, level=-9)
add("steps/paw", paw, level=-12)
add("steps/shoe_loop", lambda: walk(shoe, 0.32), level=-10, loop=True)
add("steps/paw_loop", lambda: walk(paw, 0.19), level=-13, loop=True)
add("steps/heavy_loop", lambda: walk(stomp, 0.42), level=-7, loop=True)


@sound("moves/jump", level=-4)
def jump():
    return mix(shape(tone([260, 340, 560, 760], 0.2, ROUND), [1, 0.8, 0.4, 0]), 0.3 * swish([600, 2000], 0.2))


@sound("moves/land", level=-6)
def land():
    return mix(thump(150, 0.16), (0.05, 0.6 * paw()))


@sound("moves/swing", level=-4)
def swing():
    return swish([600, 2300, 800], 0.2)


@sound("moves/throw", level=-3)
def throw():
    return mix(swish([500, 2200, 1400], 0.28), 0.2 * shape(tone([500, 1300], 0.26), [0, 1, 0]))


@sound("moves/grab", level=-4)
def grab():
    return mix(0.5 * decay(noise(2000, 0.06)), (0.02, pop(400, 0.13)))


@sound("moves/catch")
def catch():
    squeak = shape(tone([900, 1500, 1250], 0.14, ROUND), [0.3, 1, 0])
    return mix(decay(noise(1500, 0.1, 1.5)), thump(170), (0.06, 0.5 * squeak))


@sound("moves/put_down", level=-3)
def put_down():
    return mix(thump(130, 0.25), 0.4 * decay(noise([1500, 600], 0.3), 0.02), (0.14, 0.4 * thump(170, 0.14)))


@sound("moves/thud", level=-1)
def thud():
    return mix(thump(105, 0.32), 0.7 * knock(200, 0.16))


@sound("moves/bonk")
def bonk():
    return mix(strike(520, 0.25, WOOD), decay(tone([620, 400, 350, 330], 0.3, ROUND)), 0.5 * thump(160, 0.1))


@sound("moves/boing", level=-1)
def boing():
    return shape(tone(wobble([150, 270, 310, 330], 0.65, 15, [0.3, 0.06]), 0.65, [1, 0.7, 0.5, 0.3, 0.15]),
                 [1, 0.6, 0.3, 0.12, 0])


@sound("moves/slip", level=-3)
def slip():
    return shape(tone(wobble([600, 900, 1900], 0.35, 22, 0.03), 0.35, ROUND), [0.4, 1, 1, 0])


@sound("moves/fall", level=-4)
def fall():
    return shape(tone(wobble([1700, 1000, 420], 0.8, 7, 0.015), 0.8) + 0.1 * noise([1700, 420], 0.8), [0.7, 1, 0.8, 0])
