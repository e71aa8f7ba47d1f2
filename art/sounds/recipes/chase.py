"""The chase missions' props: how each kind breaks, and the fire that flares up and is put out."""
from soundkit.catalog import sound
from soundkit.foley import knock, pop, puff, thump
from soundkit.synth import BELL, CHINA, WOOD, decay, mix, noise, random, room, scatter, strike, wrap


@sound("chase/break_pot")
def break_pot():
    shards = scatter(24, 0.45, lambda: strike(random.uniform(900, 2600), random.uniform(0.05, 0.16), CHINA))
    return room(mix(thump(160, 0.12), (0.02, 0.5 * puff(0.3)), shards))


@sound("chase/break_stone")
def break_stone():
    rubble = scatter(18, 0.5, lambda: 0.6 * knock(random.uniform(140, 320), 0.08))
    return room(mix(thump(70, 0.3), decay(noise(900, 0.4, 2), 0.002), rubble))


@sound("chase/break_chest")
def break_chest():
    boards = scatter(8, 0.5, lambda: strike(random.uniform(180, 420), random.uniform(0.1, 0.25), WOOD))
    return room(mix(0.8 * knock(240, 0.15), (0.03, thump(110, 0.2)), boards))


@sound("chase/break_tree")
def break_tree():
    rustle = decay(noise(2600, 0.7, 1.5), 0.05)
    return room(mix(strike(150, 0.35, WOOD), (0.04, 0.6 * rustle), (0.25, 0.7 * thump(90, 0.25))))


@sound("chase/fire", loop=True)
def fire():
    crackles = scatter(30, 3, lambda: 0.4 * pop(random.uniform(900, 2400), 0.03))
    return wrap(mix(0.5 * noise(500, 3, 1.5), crackles), 3)


@sound("chase/fire_out", level=-2)
def fire_out():
    return mix(decay(noise(4200, 0.9, 1.2), 0.01), (0.05, 0.5 * puff(0.6)))


@sound("chase/lift_open", level=-2)
def lift_open():
    ding = mix(strike(1320, 0.6, BELL), (0.18, 0.8 * strike(1050, 0.7, BELL)))
    rattle = scatter(16, 0.7, lambda: 0.35 * knock(random.uniform(500, 900), 0.05))
    return room(mix(ding, (0.3, rattle)))
