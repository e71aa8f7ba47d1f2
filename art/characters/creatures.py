"""The little dancers that live about the house."""

from kit.build import model
from kit.face import Canvas
from kit.organic import *
from kit.palette import *
from kit.pet_clips import PET_MOODS, squash
from kit.rig import Figure, Pose, arc, pulse, stride, wave


def sway(t, cycles, degrees):
    return Pose(Sprout=(0, 0, degrees * wave(t, cycles, 0.2)))


def idle(t):
    return (
        squash(0.03 * wave(t, 2))
        + sway(t, 2, 12)
        + Pose(
            Chest=(0, 14 * wave(t), 3 * wave(t, 2)), Arm=(0, 0, 6 * wave(t, 2)), Blink=min(1, 1.6 * pulse(t, 0.6, 0.7))
        )
    )


def waddle(t):
    steps = stride(t, lambda t: Pose(LegL=42 * wave(t), ArmL=-35 * wave(t)))
    return steps + sway(t, 1, 22) + Pose(Chest=(5, 0, 10 * wave(t, 1, 0.25)), hop=0.06 * arc(t * 2 % 1, 0, 1))


def can_can(t):
    kicks = stride(
        t,
        lambda t: Pose(
            LegL=(-50 * pulse(t, 0, 0.5), 25, 0),
            LegL_move=(0, -0.04 * pulse(t, 0, 0.5), 0),
            ArmL=(0, 0, 55 + 45 * wave(t)),
        ),
    )
    bounce = squash(0.1 * wave(t, 2, -0.25)) + Pose(hop=0.16 * arc(t * 2 % 1, 0.1, 0.9))
    return kicks + bounce + sway(t, 2, 28) + Pose(Chest=(0, 0, 15 * wave(t)), Laugh=1)


def twirl(t):
    wiggle = wave(t, 6) * (1 - pulse(t, 0.45, 1))
    return (
        squash(0.16 * pulse(t, 0.42, 0.6))
        + sway(t, 6, 24)
        + Pose(Hips=(0, 360 * smoothstep((t - 0.55) / 0.4), 0), Chest=(0, 20 * wiggle, 9 * wiggle), Happy=1)
        + Pose(Arm=(0, 0, 45 + 30 * wiggle + 50 * pulse(t, 0.5, 1)), hop=0.45 * arc(t, 0.55, 0.95))
    )


def held(t):
    kicks = stride(t, lambda t: Pose(LegL=-30 + 30 * wave(t)))
    return kicks + sway(t, 1, 16) + Pose(Arm=(0, 0, 70 + 25 * wave(t, 2)), Happy=1)


@model("creatures/plumbo", occlusion=0)
def plumbo():
    """A plum that has found its feet."""
    skin = srgb("9a5fdc")
    plum = Figure(
        {
            "Hips": (None, (0, 0.22, 0)),
            "Chest": ("Hips", (0, 0.25, 0)),
            "Sprout": ("Chest", (0, 0.86, 0)),
            "Arm*": ("Chest", (0.36, 0.48, 0.02)),
            "Leg*": ("Hips", (0.15, 0.24, 0)),
        }
    )
    fruit = blend(0.06, ball((0.07, 0.53, 0), (0.33, 0.36, 0.36)), ball((-0.07, 0.53, 0), (0.33, 0.36, 0.36)))
    eye = Canvas(fruit, (0.145, 0.61, 0.33), (0, 16, 0), 0.004)
    plum.add(
        "Chest",
        sculpt(fruit, skin, 520).paint(LILAC, ball((0, 0.2, 0.28), (0.24, 0.15, 0.2))).sunny(0.3),
        eye.eye((0.095, 0.112), GOLD, PET_MOODS, iris_size=0.8, sides=12),
        Canvas(fruit, (0, 0.47, 0.36), (8, 0, 0), 0.004).mouth(0.08, 0.1, PET_MOODS, ajar=0.45, columns=7),
        both(Canvas(fruit, (0.26, 0.47, 0.26), (8, 38, 0)).spot((0, 0), (0.055, 0.035), bright(PINK))),
    )
    sprout = [
        tube([(0, 0.84, 0, 0.035), (0.01, 0.95, 0, 0.026), (-0.02, 1.03, 0, 0.03)], WALNUT, 5),
        egg((0.15, 1.05, 0), (0.17, 0.075, 0.03), GREEN, (-25, 0, 28)),
        egg((-0.12, 1.03, 0), (0.11, 0.055, 0.025), LIME, (-25, 0, -25)),
    ]
    arm = [tube([(0.34, 0.49, 0.02, 0.04), (0.47, 0.38, 0.04, 0.035)], skin, 6), egg((0.5, 0.35, 0.04), 0.07, LILAC)]
    leg = [
        tube([(0.15, 0.26, 0, 0.045), (0.16, 0.07, 0, 0.04)], skin, 6),
        egg((0.18, 0.07, 0.08), (0.115, 0.07, 0.19), YELLOW, (0, 16, 0), 10),
    ]
    plum.add("Sprout", sprout)
    plum.pair("ArmL", arm)
    plum.pair("LegL", leg)
    plum.animate(Idle=(3, idle), Walk=(0.5, waddle), Dance=(1.2, can_can), Dance2=(1.6, twirl), Held=(0.8, held))
    plum.build()
