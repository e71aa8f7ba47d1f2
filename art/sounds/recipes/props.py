"""Doors, closets and things that break."""
from soundkit.catalog import sound
from soundkit.foley import creak, knock, latch, pop, puff, swish, thump
from soundkit.synth import CHINA, METAL, decay, every, fade, mix, noise, random, room, scatter, strike, tone


@sound("props/door_open", level=-4)
def door_open():
    return room(mix(latch(), (0.12, 0.4 * creak([60, 150, 210, 170], 0.55, 620))))


@sound("props/door_close", level=-3)
def door_close():
    return room(mix(0.2 * creak([170, 90], 0.3, 620), (0.3, thump(110)), (0.3, knock(210)), (0.33, 0.6 * latch())))


@sound("props/door_locked", level=-4)
def door_locked():
    return every(0.13, [mix(latch(), 0.6 * knock(pitch)) for pitch in (240, 270, 230)])


@sound("props/closet_open", level=-4)
def closet_open():
    return mix(knock(520), (0.05, 0.4 * creak([140, 300, 340], 0.32, 900)))


@sound("props/closet_close", level=-3)
def closet_close():
    return room(mix(0.25 * swish([900, 400], 0.2), (0.17, knock(300, 0.16)), (0.24, 0.7 * knock(360))))


@sound("props/closet_hide", level=-3)
def closet_hide():
    return mix(swish([2200, 500], 0.28), 0.5 * decay(tone([900, 300], 0.35), 0.04), (0.22, 0.8 * thump(170)))


@sound("props/closet_leave", level=-3)
def closet_leave():
    return mix(pop(380, 0.16), 0.7 * swish([500, 2400], 0.28))


@sound("props/shatter")
def shatter():
    shards = scatter(40, 0.6, lambda: strike(random.uniform(1500, 4800), random.uniform(0.05, 0.2), CHINA))
    return room(mix(0.7 * thump(220, 0.1), decay(noise(3200, 0.25, 1.5), 0.001), strike(1150, 0.2, CHINA), shards))


@sound("props/knock", level=-4)
def wood_knock():
    return mix(knock(340, 0.16), (0.11, 0.35 * knock(370)))


@sound("props/clang", level=-1)
def clang():
    return mix(strike(540, 0.9, METAL), 0.6 * strike(547, 0.7, METAL), 0.5 * knock(700, 0.05))


@sound("props/squeak", level=-4)
def squeak():
    return every(0.15, [fade(tone(pitch, 0.12, [1, 0.5, 0.3]), 0.02) for pitch in ([1100, 1700, 1600], [1500, 1050])])


@sound("props/splash", level=-2)
def splash():
    drops = scatter(18, 0.55, lambda: pop(random.uniform(500, 1700), 0.07))
    return mix(decay(noise([1200, 3500, 2500], 0.6, 1.4), 0.015), 0.6 * drops)


@sound("props/flush", level=-5)
def flush():
    rush = fade(noise([700, 2200, 1600, 900, 500], 2.2, 1.5), 0.25, 1.2)
    gurgle = scatter(14, 0.9, lambda: pop(random.uniform(180, 520), 0.1))
    return room(mix(0.6 * latch(), (0.1, rush), (1.4, 0.5 * gurgle)))


@sound("props/explosion", level=1)
def explosion():
    debris = scatter(12, 0.7, lambda: knock(random.uniform(400, 1400), 0.06))
    return room(mix(thump(75, 0.7), 1.6 * decay(noise([1100, 300, 160, 110], 1.1, 1.7)), (0.1, 0.3 * debris)))


@sound("props/reload", level=-4)
def reload_toy():
    return mix(latch(), (0.08, 0.3 * swish([1500, 3000], 0.16)), (0.27, latch()), (0.3, knock(480)))


@sound("props/poof", level=-2)
def poof():
    return mix(puff(), 0.6 * pop(300, 0.12))
