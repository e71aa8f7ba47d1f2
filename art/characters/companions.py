"""Pocket-sized pets that trot after their owner."""

from kit.build import model
from kit.face import PUPIL, Canvas
from kit.organic import *
from kit.palette import *
from kit.pet_clips import companion_clips
from kit.pets import Animal

HEAD = ball((0, 0.48, 0.16), (0.22, 0.195, 0.19))
CHEEK = bright(srgb("ffa9ad"))


def bead_eyes(skull, y, x=0.095):
    """Shiny dark eyes over rosy cheeks."""
    eye, front = Canvas(skull, (x, y, skull.high[2] - 0.03), (0, 20, 0), 0.003), skull.high[2] - 0.08
    return [
        both(
            eye.spot((0, 0), (0.036, 0.046), bright(PUPIL), 10, 1.5),
            eye.spot((-0.009, 0.017), 0.014, bright(WHITE), 6, 2.5),
            Canvas(skull, (x + 0.06, y - 0.07, front), (10, 42, 0), 0.003).spot((0, 0), (0.032, 0.02), CHEEK, 8),
        )
    ]


def critter(coat, feet, face=None, ear=(0.12, 0.62, 0.14), body=None):
    """A small four-legged body with a head and eyes; `body` replaces the plain trunk."""
    pet = Animal(
        None,
        hips=(0, 0.22, -0.12),
        chest=(0, 0.23, 0),
        head=(0, 0.34, 0.12),
        arm=(0.085, 0.19, 0.07),
        leg=(0.095, 0.19, -0.15),
        ear=ear,
        tail=[(0, 0.27, -0.22)],
        size=0.5,
    )
    pet.add("Head", sculpt(HEAD, face or coat, 200, 32).sunny(0.3), bead_eyes(HEAD, 0.5))
    pet.back(body or egg((0, 0.24, -0.04), (0.15, 0.14, 0.21), coat, sides=10))
    for bone in ("ArmL", "LegL"):
        x, y, z = pet.at(bone)
        pet.pair(bone, tube([(x, y, z, 0.048), (x, 0.04, z, 0.05)], feet, 6).bands((0.065, face or coat)))
    return pet


def fledgling(coat, wings, belly=None):
    """A small upright bird with eyes and a beak."""
    pet = Animal(
        None,
        hips=(0, 0.2, 0),
        chest=(0, 0.28, 0),
        head=(0, 0.36, 0),
        arm=(0.19, 0.34, 0),
        leg=(0.09, 0.12, 0),
        tail=[(0, 0.2, -0.18)],
        bird=True,
        size=0.5,
    )
    shape = blend(0.1, ball((0, 0.25, 0), (0.23, 0.2, 0.22)), ball((0, 0.48, 0.02), 0.19))
    body = sculpt(shape, coat, 360, 40)
    if belly:
        body.paint(
            belly, blend(0.04, ball((0, 0.24, 0.16), 0.17), ball((0.08, 0.48, 0.15), (0.1, 0.115, 0.12)).both_sides())
        )
    pet.add("Hips", [part.bind("Head", above(0.34), 0.14) for part in flatten([body, bead_eyes(shape, 0.5, 0.08)])])
    pet.add(
        "Head",
        spin([(0.045, 0), (0.03, 0.045), (0, 0.085)], ORANGE, 6).place((0, 0.445, 0.2), (95, 0, 0), (1.2, 1, 0.8)),
    )
    pet.pair("ArmL", egg((0.235, 0.26, 0), (0.035, 0.115, 0.075), wings, (0, 0, 22)))
    pet.pair(
        "LegL",
        egg((0.09, 0.028, 0.06), (0.06, 0.028, 0.09), ORANGE, (0, 15, 0)),
        tube([(0.09, 0.12, 0, 0.02), (0.09, 0.03, 0.01, 0.02)], ORANGE, 4),
    )
    pet.add("Tail1", egg((0, 0.22, -0.23), (0.06, 0.035, 0.08), wings, (30, 0, 0), 6))
    return pet


def lined_ear(at, radii, turn, fur):
    """An oval ear with a pink inside."""
    lining = egg((0, 0, radii[2] * 0.55), vec(radii) * (0.62, 0.72, 0.65), PINK)
    return [part.place(at, turn) for part in (egg((0, 0, 0), radii, fur, sides=10), lining)]


def button_nose(colour):
    return egg((0, 0.455, 0.35), (0.028, 0.02, 0.02), colour, sides=6)


@model("companions/chicken", occlusion=0)
def chicken():
    pet = fledgling(YELLOW, GOLD)
    shell = spin([(0.155, 0), (0.15, 0.05), (0.1, 0.13), (0, 0.17)], WHITE, 12)
    shell.points[:12:2, 1] -= 0.05
    pet.add("Head", shell.place((0.01, 0.61, 0), (-14, 0, -10)))
    pet.finish(companion_clips)


@model("companions/penguin", occlusion=0)
def penguin():
    pet = fledgling(NAVY, NAVY, bright(WHITE))
    pet.add(
        "Chest",
        hoop((0, 0.36, 0.01), 0.195, 0.032, RED, sides=12, around=4),
        egg((0.1, 0.28, 0.21), (0.04, 0.08, 0.018), RED, (-8, 22, 10), 6),
    )
    pet.finish(companion_clips)


@model("companions/horse", occlusion=0)
def horse():
    pet = critter(WOOD, COCOA)
    mane = strand((0.02, 0.62, 0.29, 0.03), (0, 0.68, 0.18, 0.065), (0, 0.6, 0, 0.07), (0, 0.4, -0.05, 0.045))
    pet.add("Head", egg((0, 0.405, 0.33), (0.115, 0.085, 0.11), CREAM, sides=10), sculpt(mane, BUTTER, 90, 28))
    pet.pair("Head", egg((0.042, 0.43, 0.425), 0.013, COCOA, sides=5))
    pet.pair("EarL", egg((0.13, 0.68, 0.13), (0.042, 0.08, 0.03), WOOD, (0, 0, -18), 6))
    pet.back(egg((0, 0.335, -0.08), (0.125, 0.055, 0.085), TEAL))
    pet.add(
        "Tail1",
        tube(
            [(0, 0.3, -0.22, 0.025), (0, 0.31, -0.32, 0.055), (0, 0.2, -0.37, 0.05), (0, 0.11, -0.36, 0.012)], BUTTER, 5
        ),
    )
    pet.finish(companion_clips)


@model("companions/mouse", occlusion=0)
def mouse():
    grey = GREY.lighter(0.2)
    pet = critter(grey, PINK)
    pet.add(
        "Head",
        egg((0, 0.43, 0.32), (0.065, 0.05, 0.07), WHITE),
        button_nose(PINK).place((0, -0.005, 0.04)),
        egg((0, 0.375, 0.35), (0.02, 0.022, 0.008), WHITE, sides=5),
    )
    pet.pair("EarL", lined_ear((0.2, 0.67, 0.12), (0.125, 0.125, 0.03), (0, 15, 0), grey))
    pet.add(
        "Tail1",
        tube(
            [(0, 0.24, -0.22, 0.018), (0, 0.26, -0.38, 0.016), (0, 0.42, -0.42, 0.013), (0, 0.5, -0.5, 0.008)],
            PINK,
            4,
            7,
        ),
    )
    pet.finish(companion_clips)


@model("companions/rabbit", occlusion=0)
def rabbit():
    pet = critter(WHITE, BLUSH, ear=(0.08, 0.64, 0.14))
    pet.add("Head", button_nose(PINK), egg((0, 0.385, 0.335), (0.022, 0.028, 0.01), bright(WHITE), sides=5))
    pet.pair("Head", egg((0.03, 0.42, 0.335), (0.038, 0.027, 0.025), CREAM, sides=6))
    pet.pair("EarL", lined_ear((0.11, 0.8, 0.13), (0.062, 0.19, 0.035), (-5, 10, -12), WHITE))
    pet.add("Tail1", egg((0, 0.29, -0.27), 0.065, WHITE))
    pet.add("Chest", hoop((0, 0.315, 0.1), 0.115, 0.025, LILAC, (25, 0, 0), sides=8, around=4))
    pet.finish(companion_clips)


@model("companions/sheep", occlusion=0)
def sheep():
    puffs = [ball((x, y, z), 0.095) for x, y in ((0, 0.35), (0.11, 0.29), (0.1, 0.19)) for z in (0.05, -0.07, -0.19)]
    fleece = sculpt(blend(0.008, ball((0, 0.25, -0.06), (0.14, 0.13, 0.19)), *puffs).both_sides(), WHITE, 420, 36)
    pet = critter(WHITE, COCOA, face=PEACH, ear=(0.19, 0.54, 0.14), body=fleece)
    curls = blend(0.02, ball((0, 0.66, 0.22), 0.085), ball((0.105, 0.63, 0.18), 0.08), ball((0.07, 0.62, 0.06), 0.1))
    pet.add("Head", sculpt(curls.both_sides(), WHITE, 180, 28), button_nose(BERRY))
    pet.pair("EarL", egg((0.26, 0.51, 0.14), (0.08, 0.038, 0.03), PEACH, (0, 0, -22), 6))
    pet.add("Tail1", egg((0, 0.29, -0.3), 0.05, WHITE, sides=6))
    pet.finish(companion_clips)
