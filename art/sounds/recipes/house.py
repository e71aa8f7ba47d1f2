"""Pranks, chores and rewards in the family's house."""
from functools import partial

import numpy as np

from soundkit.catalog import add, sound
from soundkit.foley import knock, latch, pop, puff, swish, thump, twinkle
from soundkit.score import Score, accompany, line
from soundkit.synth import (BELL, BRIGHT, CHINA, HOLLOW, METAL, ROUND, chain, decay, every, fade, mix, noise, random,
                            room, samples, scatter, shape, strike, tone, wander, wobble, wrap)
from soundkit.voice import Voice

from .voices import CAT, HOUSEHOLD

PLUMBO = Voice(620, tract=1.9, rasp=0.02, breath=0.03, quaver=0.02)
LOOP_OVERLAP = 0.3


def steady(signal):
    """A seamless loop of a noise that never rests: its end fades over its start."""
    overlap = samples(LOOP_OVERLAP)
    rise = np.sqrt(np.linspace(0, 1, overlap))
    result = signal[:-overlap].copy()
    result[:overlap] = signal[:overlap] * rise + signal[-overlap:] * rise[::-1]
    return result


def sprinkle(count, seconds, make):
    """Like `scatter`, but as thick at the end as at the start."""
    return mix(*((random.uniform(0, seconds), random.uniform(0.2, 1) * make()) for _ in range(count)))


def crackle():
    return decay(noise(random.uniform(1500, 5000), 0.02, 1.2), 0.0005)


def crunch():
    return mix(0.6 * thump(240, 0.08), scatter(14, 0.09, crackle))


def swallow():
    return decay(tone([190, 150, 330, 520], 0.15, ROUND), 0.02)


def buzz(seconds):
    sputter = np.clip(0.7 + 0.6 * wander(samples(seconds), 35), 0.1, 1)
    return sputter * (0.5 * tone(wobble(110, seconds, 13, 0.12), seconds, BRIGHT) + 0.6 * noise(4200, seconds, 1))


@sound("house/eat", level=-2)
def eat():
    return mix(every(0.15, [crunch(), 0.8 * crunch(), 0.7 * crunch()]), (0.5, 0.5 * swallow()))


@sound("house/gulp", level=-3)
def gulp():
    return swallow()


@sound("house/drink", level=-4)
def drink():
    return every(0.38, [mix(0.3 * swish([1500, 2600], 0.14), (0.13, swallow())) for _ in range(6)])


@sound("house/claw", level=-3)
def claw():
    return mix(swish([1800, 5200], 0.2), (0.06, 0.15 * strike(3300, 0.2, METAL)))


@sound("house/claw_hit", level=-1)
def claw_hit():
    rips = [shape(noise([4200, pitch], 0.11, 0.7), [0.3, 1, 0]) for pitch in (1900, 1500, 1200)]
    return mix(0.6 * thump(190, 0.12), every(0.035, rips))


@sound("house/slap")
def slap():
    return room(mix(1.6 * decay(noise(2200, 0.09, 1.5), 0.0005), 0.6 * thump(260, 0.1)), 0.25)


@sound("house/zap", level=-1)
def zap():
    return mix(0.5 * decay(tone([2600, 500, 200], 0.2, HOLLOW)), shape(buzz(0.9), [1, 1, 0.8, 0.7, 0]))


@sound("house/zap_loop", level=-5, loop=True)
def zap_loop():
    return steady(buzz(1.5))


@sound("house/fire_loop", level=-6, loop=True)
def fire_loop():
    roar = noise(420, 2.3, 1.5)
    return wrap(mix(steady(0.5 * roar * (1 + 0.2 * wander(len(roar), 9))), 1.6 * sprinkle(45, 2, crackle)), 2)


@sound("house/ignite", level=-1)
def ignite():
    return mix(shape(noise([200, 1100, 600, 350], 0.9, 1.4), [0, 1, 0.6, 0.3, 0]), (0.15, scatter(18, 0.8, crackle)))


@sound("house/lighter", level=-4)
def lighter():
    return mix(latch(), (0.1, every(0.012, [crackle() for _ in range(6)])), (0.18, 0.5 * puff(0.35)))


@sound("house/yawn", level=-3)
def yawn():
    return CAT.say("miAaaaoum", 1.15, [0, 5, 6, 1, -5, -8], [0.3, 0.9, 1, 0.6, 0.3])


@sound("house/faint", level=-2)
def faint():
    return mix(shape(tone(wobble([1100, 700, 260], 1, 7, 0.05), 1, ROUND), [0.5, 0.6, 0.3]), (1, thump(130)))


@sound("house/wake", level=-3)
def wake():
    return Score(240).play("flute", "C5 E5 G5 C6:3").play("celesta", "C5 E5 G5 C6+E6:3", level=-3).mono(1.3)


@sound("house/hint", level=-3)
def hint():
    return mix(0.5 * pop(700), (0.05, strike(1568, 0.4, BELL)), (0.16, strike(2349, 0.8, BELL)))


@sound("house/experience", level=-5)
def experience():
    return every(0.055, [strike(pitch, 0.3, BELL) for pitch in (1047, 1319, 1568, 2093)])


@sound("house/cookie", level=-5)
def cookie():
    return mix(pop(620), 0.4 * crunch(), (0.05, 0.5 * strike(1760, 0.2, BELL)))


@sound("house/unlock", level=-2)
def unlock():
    return mix(latch(), (0.14, latch()), (0.2, 0.6 * strike(900, 0.3, METAL)), (0.3, 0.4 * twinkle(10, 0.5)))


@sound("house/knock_out")
def knock_out():
    tweets = [fade(tone([2500, 3400, 2700], 0.08), 0.015) * gain for gain in (0.2, 0.2, 0, 0.16, 0.16, 0, 0.1, 0.1)]
    return mix(knock(420, 0.2), decay(tone(wobble([330, 180], 0.5, 18, 0.08), 0.5, ROUND)), (0.4, every(0.11, tweets)))


@sound("house/nappy", level=-4)
def nappy():
    return shape(tone(wobble([120, 95, 150], 0.4, 28, 0.2), 0.4, BRIGHT), [0.6, 1, 0.7, 0.9, 0])


@sound("house/alarm_clock", level=-4)
def alarm_clock():
    return every(0.04, [strike((1900, 2260)[i % 2], 0.25, METAL) for i in range(26)])


@sound("house/switch", level=-5)
def switch():
    return mix(latch(), 0.4 * knock(420, 0.06))


@sound("house/tv_loop", level=-10, loop=True)
def tv_loop():
    """Two cartoon voices over a band."""
    tune = "C5 - E5 G5 A5 G5 E5 - | F5 - D5 B4 G4 - B4 D5 | C5 E5 G5 C6 A5 F5 D5 - | G5 F5 D5 B4 C5 -:3 |"
    band = Score(160).play("xylophone", tune).play("tuba", accompany("C | G7 | C F | G7 C", "1:2 5:2 1:2 5:2", "C2"))
    music = band.loop(4).mean(axis=1)
    talk = mix((0.3, chatter(Voice(420, tract=1.5), 7)), (3.1, chatter(Voice(120, rasp=0.4), 6)))
    return wrap(mix(0.15 * music / music.std(), 0.5 * talk), 6)


@sound("house/stir_loop", level=-11, loop=True)
def stir_loop():
    bubbles = sprinkle(40, 2.4, lambda: pop(random.uniform(250, 700), 0.07))
    turns = [mix(0.4 * swish([900, 1600, 1100], 0.45), 0.5 * strike(pitch, 0.15, METAL)) for pitch in (980, 1040) * 2]
    return wrap(mix(0.5 * bubbles, every(0.6, turns)), 2.4)


@sound("house/sweep_loop", level=-11, loop=True)
def sweep_loop():
    return wrap(every(0.6, [swish([2200, 4200], 0.42), 0.5 * swish([3600, 2200], 0.36)]), 1.2)


@sound("house/pour_loop", level=-11, loop=True)
def pour_loop():
    drops = sprinkle(110, 2, lambda: pop(random.uniform(900, 2600), 0.04))
    return wrap(mix(0.4 * steady(noise(3800, 2.3, 1.2)), 0.4 * drops), 2)


@sound("house/page", level=-9)
def page():
    return mix(swish([2500, 5000], 0.22), (0.17, 0.5 * scatter(5, 0.06, crackle)))


@sound("house/tea", level=-4)
def tea():
    filling = every(0.035, [0.3 * pop(random.uniform(0.9, 1.1) * (500 + 25 * i), 0.06) for i in range(22)])
    return mix(filling, (0.9, every(0.13, [strike(pitch, 0.3, CHINA) for pitch in (2300, 2380)])))


@sound("house/respawn", level=-6)
def respawn():
    return mix(pop(420, 0.12), (0.05, 0.4 * twinkle(5, 0.25)))


@sound("jingles/level_up", level=1)
def level_up():
    tune = "F4 A4 C5 F5 - D5 F5 G5 | A5:2 G5 A5 C6:5"
    score = Score(210).play("trumpet", tune).play("glockenspiel", tune, level=-6)
    score.play("brass", "F3+A3+C4:4 - Bb3+D4+F4:3 | C4+E4+G4:4 C4+F4+A4:5", level=-4)
    score.play("drums", "kick - snare - kick snare snare snare | kick - snare snare kick+crash", level=-8)
    return mix(score.mono(3), (1.7, 0.1 * twinkle(14, 0.9)))


@sound("jingles/task_done")
def task_done():
    tune = "A5 G5 A5 C6 - F6:3"
    score = Score(250).play("xylophone", tune).play("clarinet", line(tune, octave=-1), level=-2)
    return score.play("pizzicato", "F3+A3:3 C3+G3:2 F3+A3+C4:3", level=-3).mono(1.5)


@sound("jingles/intro", level=-3)
def intro():
    """Morning, and something stirs."""
    score = Score(132, swing=0.2).play("flute", "C5:2 F5:2 A5:3 G5 | F5 G5 A5 C6:4 - |")
    score.play("harp", "F3 C4 F4 A4 C5 A4 F4 C4 | Bb3 D4 F4 C4 E4 G4 C5 - |", level=-3)
    return score.play("pizzicato", line("F3 - A3 - B3 C4 - F4", bar=2)).mono(6)


@sound("jingles/lullaby", level=-4)
def lullaby():
    tune = "A5:2 F5 C5:3 D5:2 | F5 G5:3 A5 G5 E5 - | F5:6"
    return Score(140).play("music box", tune).play("harp", "F3+C4:6 Bb3+F4:6 C4+G4:4 F3+A3+C4:6", level=-6).mono(5)


@sound("music/dance", loop=True)
def dance():
    """What the creatures dance to."""
    chords = "C | F | G | C | Am | F | G7 | C"
    tune = """E5 - G5 E5 - C5 - D5 | F5 - A5 F5 - C5 - - | D5 - G5 D5 - B4 - D5 | E5 G5 - E5 C5:2 -:2 |
              E5 - A5 E5 - C5 - E5 | F5 A5 - C6 - A5 F5 - | G5 - F5 D5 - B4 D5 - | C5 - E5 G5 C6 -:3 |"""
    score = Score(150).play("steel drum", tune, pan=-0.15)
    score.play("marimba", accompany(chords, "- x - x - x x -", "G3"), level=-6, pan=0.3)
    score.play("bass", accompany(chords, "1:3 3 -:2 5:2", "C2"), level=-3)
    score.play("drums", "kick shaker bongo conga kick shaker clap shaker |" * 8, level=-9)
    return score.loop(8)


def chatter(voice, count, lift=0):
    def syllable():
        note = lift + random.uniform(-2, 4)
        vowels = random.choice(["ma", "ue", "mi", "ia", "mo", "rA"])
        return voice.say(vowels, random.uniform(0.11, 0.22), [note, note + random.uniform(-3, 3)])
    return chain(*(syllable() for _ in range(count)), gap=0.035)


# The family at home also laughs and wonders, and has a mood for every prank.
REMARKS = {
    "laugh": lambda voice: voice.laugh("ha", 5, 0.13, [7, 6, 0]),
    "huh": lambda voice: voice.say("hUUm", 0.34, [-1, -1, 2, 8]),
}
OUTBURSTS = {
    "ouch": lambda voice: voice.say("Aaou", 0.36, [7, 12, 8, 2]),
    "scream": lambda voice: chain(voice.laugh("hA", 3, 0.13, [8, 12]), voice.say("uAAaaa", 0.8, [9, 15, 14, 15, 7])),
    "scold": lambda voice: chain(chatter(voice, 4, 4), voice.say("mAo", 0.32, [9, 8, -1])),
    "sob": lambda voice: chain(voice.say("muuu", 0.45, [6, 8, 3]), voice.laugh("hu", 5, 0.16, [7, 0]), gap=0.05),
    "yuck": lambda voice: voice.say("ieeUur", 0.7, [5, 4, -1, -6]),
    "love": lambda voice: voice.say("uaaooo", 0.9, [3, 10, 8, 4, 2]),
    "hum": lambda voice: chain(*(voice.say("mu", seconds, [note, note]) for note, seconds in
                                 ((0, 0.3), (4, 0.3), (7, 0.45), (5, 0.15), (4, 0.3), (2, 0.3), (4, 0.6))), gap=0.03),
    "yawn": lambda voice: voice.say("haaaoum", 1.3, [3, 8, 5, -1, -5], [0.3, 1, 0.8, 0.3]),
}
QUIET = ("hum", "yawn")
for name in ("daddy", "mommy", "grandma"):
    for remark, recipe in REMARKS.items():
        add(f"voices/{name}_{remark}", partial(recipe, HOUSEHOLD[name]), level=-1)
    for outburst, recipe in OUTBURSTS.items():
        add(f"voices/{name}_{outburst}", partial(recipe, HOUSEHOLD[name]), level=-7 if outburst in QUIET else -1)


@sound("voices/mommy_chat", level=-7)
def mommy_chat():
    """On the phone."""
    voice = HOUSEHOLD["mommy"]
    return chain(chatter(voice, 6), voice.say("hUm", 0.25, [0, 4]), chatter(voice, 5), gap=0.3)


@sound("voices/plumbo", level=-3)
def plumbo():
    return chain(PLUMBO.say("uUm", 0.15, [0, 3]), PLUMBO.say("uoo", 0.25, [5, 10, 8]), gap=0.04)


@sound("voices/plumbo_sing", level=-3)
def plumbo_sing():
    notes = (("mu", 0), ("mo", 4), ("mu", 0), ("mo", 4), ("mi", 7), ("ma", 5), ("muoo", 9))
    return chain(*(PLUMBO.say(vowels, 0.075 * len(vowels), [note, note]) for vowels, note in notes), gap=0.04)
