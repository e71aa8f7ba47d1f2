"""Short tunes for results, praise and teasing."""
from functools import partial

from soundkit.catalog import add, sound
from soundkit.foley import twinkle
from soundkit.score import Score, line
from soundkit.synth import chain, mix
from soundkit.voice import Voice

ANNOUNCER = Voice(300, tract=1.3)


@sound("jingles/win", level=1)
def win():
    tune = "G4 C5 E5 - F5 A5 G5 D5 | E5 G5 C6:5"
    score = Score(190).play("trumpet", tune).play("glockenspiel", tune, level=-7)
    score.play("brass", "C4+E4+G4:3 - C4+F4+A4:2 B3+D4+G4:2 | -:2 C4+E4+G4+C5:5", level=-3)
    score.play("tuba", "C2:3 - F2:2 G2:2 | -:2 C2:5", level=-6)
    return score.play("drums", "kick - snare - kick - snare snare | snare snare kick+crash", level=-8).mono(3.2)


@sound("jingles/lose", level=-1)
def lose():
    score = Score(150).play("muted trumpet", "G4 Eb4 F4 D4 Eb4:2 B3:2 | C4:4")
    score.play("bassoon", "C3:2 Bb2:2 Ab2:2 G2:2 | Eb3:4", level=-4)
    return score.play("pizzicato", "-:12 C2+C3", level=-2).mono(3.2)


@sound("jingles/reward")
def reward():
    score = Score(220).play("glockenspiel", "G5 C6 E6 D6 G6:4").play("harp", "C4+G4 E4 G4 B4 C5+E5+G5:4")
    return mix(score.mono(1.7), (0.55, 0.15 * twinkle(10, 0.6)))


@sound("jingles/well_done")
def well_done():
    tune = "C5 F5 A5 G5 - C6:3"
    score = Score(230).play("marimba", tune).play("flute", tune, level=-3)
    return score.play("pizzicato", "F3+A3:3 G3+B3:2 C4+E4+G4:3", level=-3).mono(1.6)


@sound("jingles/quest_won")
def quest_won():
    tune = "D5 G5 - D5 G5 B5:4"
    return Score(240).play("trumpet", tune).play("brass", "G3+B3:2 -:3 G3+D4+G4:4", level=-3).mono(1.6)


@sound("jingles/quest_failed", level=-1)
def quest_failed():
    tune = "E4 C4 A#3:2 A3:3"
    return Score(170).play("clarinet", tune).play("bassoon", line(tune, octave=-1), level=-2).mono(1.6)


@sound("jingles/menace")
def menace():
    score = Score(160).play("brass", "D3+A3 - D3+A3 Eb3+A3+C4:5")
    return score.play("timpani", "D2 - D2 A2:5", level=-2).mono(2)


def praise(tune):
    return Score(260).play("xylophone", tune).play("celesta", tune, level=-2).mono(1.2)


def streak(tune):
    return Score(240).play("brass", tune).play("glockenspiel", line(tune, octave=1), level=-6).mono(1.5)


for rank, tune in enumerate(["C5 G5:2", "C5 E5 A5:2", "C5 E5 G5 C6:2", "E5 G5 C6 D6 E6+G6:2"], 1):
    add(f"jingles/praise_{rank}", partial(praise, tune), level=-2)
for rank, tune in enumerate(["G4 G4+C5:3", "A4 A4 A4+D5:3", "B4 B4 B4 E5 B4+E5+G#5:3"], 1):
    add(f"jingles/streak_{rank}", partial(streak, tune), level=-1)


def announce(syllables):
    return chain(*(ANNOUNCER.say(*syllable) for syllable in syllables), gap=0.05)


CHEERS = [
    [("uu", 0.16, [2, 7]), ("huu", 0.42, [9, 12, 6])],
    [("uaaou", 0.6, [0, 7, 8, 1])],
    [("ou", 0.2, [2, 3]), ("ieAA", 0.45, [3, 8, 6, 0])],
    [("ieeei", 0.5, [2, 9, 9, 6])],
    [("a", 0.13, [2, 3]), ("haa", 0.36, [8, 10, 4])],
    [("ia", 0.17, [3, 6]), ("huu", 0.4, [10, 12, 8])],
]
GROANS = [
    [("aaoo", 0.7, [4, 3, -1, -5])],
    [("U", 0.16, [5, 6]), ("oou", 0.42, [1, 0, -2])],
    [("ou", 0.2, [3, 2]), ("moou", 0.5, [1, 3, -2, -5])],
]
for kind, calls in (("cheer", CHEERS), ("aww", GROANS)):
    for number, syllables in enumerate(calls, 1):
        add(f"voices/{kind}_{number}", partial(announce, syllables), level=-1)
