"""The tap-play machines: a beat, a note or a step for every tap."""
from soundkit.catalog import sound
from soundkit.foley import creak, knock, thump
from soundkit.score import Score
from soundkit.synth import mix, noise, decay


def drum(line):
    return Score(240).play("drums", line).mono(0.6)


@sound("machines/drum_kick", level=-1)
def drum_kick():
    return drum("kick")


@sound("machines/drum_snare", level=-2)
def drum_snare():
    return drum("snare")


@sound("machines/drum_tom", level=-2)
def drum_tom():
    return drum("crash+kick")


def key(note):
    return Score(120).play("piano", f"{note}:2").mono(0.9)


# Notes of one chord, so that any run of taps sounds in tune.
@sound("machines/piano_c", level=-3)
def piano_c():
    return key("C5")


@sound("machines/piano_e", level=-3)
def piano_e():
    return key("E5")


@sound("machines/piano_g", level=-3)
def piano_g():
    return key("G5")


@sound("machines/horse_rock", level=-4)
def horse_rock():
    return mix(creak(6, 0.35, 700), (0.05, knock(520)), (0.16, 0.8 * knock(460)))


@sound("machines/treadmill_step", level=-5)
def treadmill_step():
    return mix(thump(320, 0.08), (0.01, 0.3 * decay(noise(1800, 0.08, 1))))
