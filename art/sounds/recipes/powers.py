"""Pickups, boosters and other magic."""
from soundkit.catalog import sound
from soundkit.foley import latch, pop, puff, swish, twinkle
from soundkit.score import Score, hertz_of
from soundkit.synth import (CHINA, HOLLOW, METAL, ROUND, decay, every, mix, noise, random, room, scatter, shape,
                            strike, tone, wobble)


def run(notes, interval, harmonics=ROUND):
    return every(interval, [decay(tone(hertz_of(note), 0.25, harmonics)) for note in notes.split()])


def warble(pitch, seconds, loudness):
    return room(shape(tone(wobble(pitch, seconds, 13, 0.07), seconds, ROUND), loudness), 0.6, 0.4)


@sound("powers/pickup", level=-2)
def pickup():
    return mix(pop(500), (0.03, run("A5 E6", 0.07)))


@sound("powers/key", level=-1)
def key():
    jingle = scatter(6, 0.18, lambda: strike(random.uniform(2200, 3200), 0.15, METAL))
    return room(mix(jingle, (0.08, run("D6 F#6 A6", 0.08))))


@sound("powers/equip", level=-2)
def equip():
    return mix(latch(), (0.07, 0.6 * run("G5 D6", 0.06, HOLLOW)))


@sound("powers/power_up")
def power_up():
    return room(mix(run("C5 G5 D5 A5 E5 B5 G5 D6 G6", 0.05, HOLLOW), (0.35, 0.6 * twinkle(6, 0.3))))


@sound("powers/speed", level=-1)
def speed():
    return mix(swish([400, 1500, 4000], 0.55), 0.5 * warble([250, 500, 1500], 0.45, [0.5, 1, 0]))


@sound("powers/freeze", level=-1)
def freeze():
    frost = scatter(45, 0.9, lambda: strike(random.uniform(2500, 5500), 0.07, CHINA))
    return room(mix(0.5 * run("B6 F#6 D6 B5 F#5", 0.07), 0.5 * frost, 0.3 * swish([6000, 2000], 0.9)), 0.8, 0.4)


@sound("powers/vision", level=-2)
def vision():
    pings = [gain * decay(tone([1100, 1320, 1320, 1320], 0.4)) for gain in (1, 0.5, 0.25)]
    return room(every(0.2, pings), 0.7)


@sound("powers/vanish", level=-2)
def vanish():
    return mix(0.7 * puff(0.3), warble([1300, 800, 350], 0.65, [0.7, 0.5, 0]), 0.5 * twinkle(7, 0.5))


@sound("powers/shield", level=-2)
def shield():
    chord = sum(tone([hertz * 0.75, hertz, hertz, hertz], 0.7, ROUND) for hertz in (392, 395, 587, 784))
    return room(shape(chord, [0, 1, 0.5, 0.2, 0]))


@sound("powers/teleport_in", level=-2)
def teleport_in():
    return warble([1400, 700, 220], 0.5, [0.6, 1, 0])


@sound("powers/teleport_out", level=-2)
def teleport_out():
    return mix(warble([220, 600, 1400], 0.4, [0.2, 1, 0.4]), (0.38, pop(800)))


@sound("powers/transform", level=-1)
def transform():
    bubbles = scatter(14, 0.7, lambda: pop(random.uniform(180, 520)))
    return mix(0.6 * warble([330, 150, 190, 420], 0.8, [0.4, 1, 1, 0]), bubbles, (0.72, puff()))


@sound("powers/kiss", level=-4)
def kiss():
    return mix(0.3 * shape(tone([1500, 2600], 0.11) + noise([2000, 3500], 0.11), [0, 1]), (0.11, pop(900, 0.06)))


@sound("powers/revive")
def revive():
    score = Score(200).play("harp", "C4:0.5 E4:0.5 G4:0.5 C5:0.5 D5:0.5 E5:0.5 G5:0.5 A5:0.5 C6:4")
    return score.play("celesta", "-:4 C6+E6+G6:4").mono(1.7)
