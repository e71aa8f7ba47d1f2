"""The keypad, the chest and the safes, and the voices of the little dancers."""
from soundkit.catalog import add, sound
from soundkit.foley import creak, knock, latch, thump, twinkle
from soundkit.synth import METAL, chain, decay, every, fade, mix, room, strike, tone
from soundkit.voice import Voice

SQUARE = (1, 0, 0.33, 0, 0.2, 0, 0.14)


@sound("house/keypad_beep", level=-6)
def keypad_beep():
    return fade(tone(1320, 0.08, SQUARE), 0.002, 0.02)


@sound("house/wrong_code", level=-3)
def wrong_code():
    buzz = fade(tone([220, 200], 0.22, SQUARE), 0.004, 0.04)
    return every(0.28, [buzz, buzz])


@sound("house/chest_creak", level=-3)
def chest_creak():
    return room(mix(latch(), (0.08, 0.7 * creak([40, 110, 160, 90], 0.85, 520)), (0.9, 0.5 * twinkle(5, 0.5))))


@sound("house/safe_open", level=-3)
def safe_open():
    tumblers = every(0.09, [decay(strike(pitch, 0.06, METAL)) for pitch in (2400, 2600, 2300, 2800)])
    bolt = mix(thump(160, 0.15), 0.6 * knock(420))
    swing = 0.5 * creak([30, 80, 60], 0.7, 300)
    return room(mix(tumblers, (0.4, bolt), (0.5, swing), (1.1, 0.6 * twinkle(6, 0.5))))


def chirp(voice, syllables):
    return chain(*(voice.say(vowels, seconds, notes) for vowels, seconds, notes in syllables), gap=0.04)


def song(voice, notes):
    return chain(*(voice.say(vowels, 0.075 * len(vowels), [note, note]) for vowels, note in notes), gap=0.04)


TANJY = Voice(700, tract=1.8, rasp=0.03, breath=0.05, quaver=0.03)
RADI = Voice(540, tract=1.6, rasp=0.08, breath=0.04)
MOOSHI = Voice(460, tract=1.7, rasp=0.02, breath=0.08, quaver=0.04)
PIPPA = Voice(820, tract=2.0, rasp=0.01, breath=0.03)
ZESTO = Voice(640, tract=1.7, rasp=0.12, breath=0.02, quaver=0.02)

VOICES = {
    "tanjy": (TANJY, [("ei", 0.1, [0, 5]), ("iaa", 0.2, [7, 12])], [("ma", 0), ("mi", 4), ("ma", 7), ("muu", 12)]),
    "radi": (RADI, [("ra", 0.12, [0, -2]), ("rii", 0.22, [3, 9])], [("ra", 0), ("ri", 3), ("ra", 5), ("rooo", 0)]),
    "mooshi": (MOOSHI, [("mu", 0.16, [0, 2]), ("mii", 0.24, [4, 7, 5])], [("mu", 0), ("mi", 5), ("mu", 3), ("muuu", 7)]),
    "pippa": (PIPPA, [("ie", 0.07, [0, 4]), ("ie", 0.07, [5, 9]), ("iaa", 0.18, [12, 7])],
              [("mi", 0), ("mi", 2), ("ma", 4), ("mi", 7), ("maa", 12)]),
    "zesto": (ZESTO, [("ei", 0.1, [0, 3]), ("Uoo", 0.22, [5, 2])], [("ri", 0), ("ra", 7), ("ri", 5), ("roo", 3)]),
}

for name, (voice, squeak, tune) in VOICES.items():
    add(f"voices/{name}", lambda voice=voice, squeak=squeak: chirp(voice, squeak), level=-3)
    add(f"voices/{name}_sing", lambda voice=voice, tune=tune: song(voice, tune), level=-3)
