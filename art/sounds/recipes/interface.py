"""Buttons, panels, counters and wheels."""
from soundkit.catalog import sound
from soundkit.foley import knock, pop, swish, twinkle
from soundkit.score import hertz_of
from soundkit.synth import BELL, HOLLOW, ROUND, decay, every, mix, room, strike, tone


def bells(notes, interval, seconds=0.4):
    return every(interval, [strike(hertz_of(note), seconds, BELL) for note in notes.split()])


@sound("ui/click", level=-4)
def click():
    return mix(pop(620), 0.4 * knock(1300, 0.03))


@sound("ui/open", level=-3)
def open_panel():
    return mix(0.4 * swish([700, 2600], 0.16), (0.04, pop(520)), (0.11, pop(780, 0.14)))


@sound("ui/close", level=-4)
def close_panel():
    return mix(0.4 * swish([2400, 600], 0.16), pop(700), (0.08, pop(440, 0.13)))


@sound("ui/tick", level=-9)
def tick():
    return knock(1250, 0.06)


@sound("ui/coin", level=-3)
def coin():
    return mix(0.3 * knock(3000, 0.03), bells("G6 C7 E7", 0.04, 0.35))


@sound("ui/coins", level=-2)
def coins():
    return mix(coin(), (0.08, twinkle(22, 0.7)))


@sound("ui/countdown", level=-2)
def countdown():
    return room(decay(tone(hertz_of("G5"), 0.45, ROUND)))


@sound("ui/go")
def go():
    return room(mix(*(decay(tone(hertz_of(note), 1, ROUND)) for note in ("C5", "G5", "C6", "E6"))))


@sound("ui/hurry", level=-2)
def hurry():
    return mix(knock(900), decay(tone(hertz_of("B5"), 0.25, HOLLOW)), (0.14, 0.7 * knock(680)))


@sound("ui/notice", level=-2)
def notice():
    return room(bells("E6 A6", 0.11, 0.6))


@sound("ui/alert")
def alert():
    return room(every(0.1, [decay(tone([700, 1100, 1150], 0.14, HOLLOW)), decay(tone([950, 1500, 1560], 0.3, HOLLOW))]))


def ratchet(clicks, seconds):
    """A wheel's pegs, slowing down."""
    shares = [index / clicks for index in range(clicks)]
    return mix(*((seconds * (0.55 * share + 0.45 * share ** 4), knock(1200 - 300 * share, 0.06)) for share in shares))


@sound("ui/wheel_spin", level=-6)
def wheel_spin():
    return ratchet(36, 3)


@sound("ui/role_spin", level=-5)
def role_spin():
    return mix(ratchet(32, 3), 0.25 * swish([500, 1600, 700], 1.6))


@sound("ui/role_stop")
def role_stop():
    return room(mix(knock(420), bells("C6 G6 C7", 0.02, 0.9)))
