"""The pets, the baby and the household. Nobody says a real word."""
from functools import partial

import numpy as np

from soundkit.catalog import add, sound
from soundkit.foley import swish
from soundkit.synth import chain, clock, decay, mix, noise, samples, shape, tone, wrap
from soundkit.voice import Voice

CAT = Voice(560, tract=1.75, rasp=0.04, breath=0.04)
CROSS_CAT = Voice(620, tract=1.7, rasp=0.35, breath=0.2, quaver=0.03)
DOG = Voice(330, tract=1.1, rasp=0.55, breath=0.5)
DUCK = Voice(230, tract=1.55, rasp=0.4, breath=0.15)
HEN = Voice(400, tract=1.5, rasp=0.3, breath=0.12)
COCK = Voice(560, tract=1.6, rasp=0.3, breath=0.1)
PIG = Voice(105, tract=1.15, rasp=0.8, breath=0.35)
BABY = Voice(440, tract=1.65, rasp=0.12, quaver=0.025)
MONSTER = Voice(75, tract=0.8, rasp=0.7, breath=0.3, quaver=0.03)
HOUSEHOLD = {
    "daddy": Voice(135),
    "mommy": Voice(250, tract=1.18),
    "grandpa": Voice(125, tract=0.97, rasp=0.3, breath=0.2, quaver=0.04),
    "grandma": Voice(270, tract=1.14, rasp=0.18, breath=0.15, quaver=0.045),
    "police": Voice(105, tract=0.9, rasp=0.22),
    "sister": Voice(340, tract=1.35),
}

# What every grown-up of the chase says: a call, a hit and a jump.
CALLS = {
    "hey": lambda voice: voice.say("heeei", 0.42, [3, 8, 7, 1]),
    "oof": lambda voice: mix(voice.say("Uou", 0.2, [6, 1, -4]), (0.17, 0.12 * decay(noise(3000, 0.2, 1.5), 0.03))),
    "hup": lambda voice: voice.say("hUu", 0.16, [2, 5, 7]),
}
for name, speaker in HOUSEHOLD.items():
    for call, recipe in CALLS.items():
        add(f"voices/{name}_{call}", partial(recipe, speaker), level=-4 if call == "hup" else -1)


@sound("voices/meow", level=-1)
def meow():
    return CAT.say("mieAaaou", 0.7, [-2, 3, 5, 4, 1, -3], [0.6, 1, 1, 0.3])


@sound("voices/mew", level=-4)
def mew():
    return CAT.say("meAu", 0.24, [1, 6, 8, 6])


@sound("voices/yowl", level=-1)
def yowl():
    return CROSS_CAT.say("rAAaaou", 0.75, [0, 9, 10, 7, 2, -4])


@sound("voices/purr", level=-9, loop=True)
def purr():
    def breath(seconds, flutter, pitch):
        pulses = np.sin(np.pi * flutter * clock(samples(seconds))) ** 8
        return shape(pulses * (noise(pitch * 2, seconds, 1.4) + 0.5 * tone(pitch, seconds)), [0, 1, 1, 0.8, 0])
    return wrap(mix(breath(1.25, 25, 125), (1.2, 0.6 * breath(0.95, 28, 168))), 2.2)


@sound("voices/woof", level=-2)
def woof():
    return DOG.say("uaaou", 0.17, [-3, 5, 2, -6], [1, 1, 0.5, 0.1])


@sound("voices/whimper", level=-3)
def whimper():
    return Voice(760, tract=1.3).laugh("iu", 3, 0.16, [4, 0])


@sound("voices/quack", level=-1)
def quack():
    return chain(DUCK.say("uAAAa", 0.18, [1, 3, 1, -3]), 0.8 * DUCK.say("uAAAa", 0.22, [0, 2, -1, -5]), gap=0.07)


@sound("voices/cluck", level=-1)
def cluck():
    return chain(0.7 * HEN.laugh("uo", 3, 0.08, [-2, 0]), HEN.say("uaAA", 0.3, [3, 11, 10, 8]), gap=0.05)


@sound("voices/crow", level=-1)
def crow():
    calls = [("Ur", 0.13, [-3, 0]), ("rA", 0.12, [1, 3]), ("ur", 0.2, [2, 5, 4]), ("rAAru", 0.8, [3, 6, 6, 5, 4, -2])]
    return chain(*(COCK.say(*call) for call in calls), gap=0.03)


@sound("voices/oink", level=-1)
def oink():
    return chain(PIG.say("ooim", 0.2, [-3, 4, 9, 2]), PIG.say("ooim", 0.24, [-4, 5, 11, 1]), gap=0.08)


@sound("voices/squeal", level=-2)
def squeal():
    return CROSS_CAT.say("uiiei", 0.5, [3, 12, 14, 12, 7])


@sound("voices/baby_cry", level=-1)
def baby_cry():
    return chain(BABY.say("uAAAa", 0.5, [-1, 3, 3, -2]), 0.7 * BABY.say("hA", 0.14, [2, 0]),
                 BABY.say("uAAAAa", 0.85, [0, 5, 4, 3, -4]), gap=0.08)


@sound("voices/baby_giggle", level=-2)
def baby_giggle():
    return chain(BABY.laugh("he", 5, 0.09, [3, 7, 2]), 0.7 * BABY.say("hei", 0.2, [3, 9]))


@sound("voices/baby_coo", level=-4)
def baby_coo():
    return BABY.say("uei", 0.24, [-2, 2, 6])


@sound("voices/snore", level=-9, loop=True)
def snore():
    rattle = Voice(42, rasp=0.4, breath=0.5).say("hoUU", 0.9, [-2, 2, 4], [0, 0.7, 1, 0.2])
    sigh = mix(0.2 * shape(tone([1300, 1150, 750], 0.8), [0, 1, 0.6, 0]), 0.2 * swish([1800, 900], 0.9))
    return wrap(mix(rattle, (1.1, sigh)), 2.5)


@sound("voices/growl")
def growl():
    return MONSTER.say("raaUr", 0.7, [0, 6, 4, -2])


@sound("voices/groan", level=-1)
def groan():
    return MONSTER.say("aUoum", 0.9, [7, 4, 0, -5])
