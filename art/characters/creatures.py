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


def dancer(body, skin, belly, feet, eyes_at, top=(), cap=None, arm_at=(0.36, 0.48, 0.02), iris=GOLD):
    """A creature on the plum's skeleton: a body with a face, a crown of leaves or a cap, stubby arms and big feet."""
    figure = Figure(
        {
            "Hips": (None, (0, 0.22, 0)),
            "Chest": ("Hips", (0, 0.25, 0)),
            "Sprout": ("Chest", (0, 0.86, 0)),
            "Arm*": ("Chest", arm_at),
            "Leg*": ("Hips", (0.15, 0.24, 0)),
        }
    )
    x, y, z = eyes_at
    figure.add(
        "Chest",
        sculpt(body, skin, 520).paint(belly, ball((0, 0.24, z - 0.06), (0.24, 0.15, 0.2))).sunny(0.3),
        Canvas(body, (x, y, z), (0, 16, 0), 0.004).eye((0.095, 0.112), iris, PET_MOODS, iris_size=0.8, sides=12),
        Canvas(body, (0, y - 0.14, z + 0.03), (8, 0, 0), 0.004).mouth(0.08, 0.1, PET_MOODS, ajar=0.45, columns=7),
        both(Canvas(body, (x + 0.11, y - 0.14, z - 0.07), (8, 38, 0)).spot((0, 0), (0.055, 0.035), bright(PINK))),
    )
    if cap:
        figure.add("Chest", cap)
    if top:
        figure.add("Sprout", list(top))
    hand_x, hand_y, hand_z = arm_at
    arm = [
        tube([(hand_x - 0.02, hand_y + 0.01, hand_z, 0.04), (hand_x + 0.11, hand_y - 0.1, hand_z + 0.02, 0.035)], skin, 6),
        egg((hand_x + 0.14, hand_y - 0.13, hand_z + 0.02), 0.07, belly),
    ]
    leg = [
        tube([(0.15, 0.26, 0, 0.045), (0.16, 0.07, 0, 0.04)], skin, 6),
        egg((0.18, 0.07, 0.08), (0.115, 0.07, 0.19), feet, (0, 16, 0), 10),
    ]
    figure.pair("ArmL", arm)
    figure.pair("LegL", leg)
    figure.animate(Idle=(3, idle), Walk=(0.5, waddle), Dance=(1.2, can_can), Dance2=(1.6, twirl), Held=(0.8, held))
    figure.build()


def leaf(at, size, colour, turn):
    return egg(at, (size, size * 0.45, 0.025), colour, turn)


@model("creatures/tanjy", occlusion=0)
def tanjy():
    """A tangerine that cannot sit still."""
    body = ball((0, 0.52, 0), (0.38, 0.34, 0.37))
    top = [
        tube([(0, 0.84, 0, 0.03), (0.0, 0.92, 0, 0.025)], WALNUT, 5),
        leaf((0.12, 0.93, 0.02), 0.15, GREEN, (-20, 10, 20)),
    ]
    dancer(body, srgb("ff8a2a"), PEACH, GREEN, (0.15, 0.6, 0.34), top)


@model("creatures/radi", occlusion=0)
def radi():
    """A radish with a leafy mop."""
    body = blend(0.1, ball((0, 0.5, 0), (0.32, 0.34, 0.32)), limb((0, 0.3, 0), (0, 0.12, 0), 0.12, 0.02))
    top = [
        tube([(0, 0.82, 0, 0.03), (0.02, 0.95, 0, 0.025)], FOREST, 5),
        leaf((0.16, 1.02, 0), 0.2, GREEN, (-10, 0, 40)),
        leaf((-0.15, 1.04, 0), 0.19, LIME, (-10, 0, -40)),
        leaf((0, 1.1, -0.05), 0.18, FOREST, (30, 90, 80)),
    ]
    dancer(body, srgb("e8456a"), BLUSH, YELLOW, (0.13, 0.6, 0.29), top, iris=FOREST)


@model("creatures/mooshi", occlusion=0)
def mooshi():
    """A toadstool with a sky-blue cap, shy until the music starts."""
    body = ball((0, 0.48, 0), (0.28, 0.32, 0.27))
    cap_volume = blend(0.05, ball((0, 0.82, 0), (0.5, 0.2, 0.48)), ball((0, 0.9, 0), (0.34, 0.17, 0.32)))
    places = ((0.2, 1.0, 0.16), (-0.22, 0.98, 0.1), (0.02, 0.93, 0.34), (0.36, 0.88, -0.1), (-0.08, 1.02, -0.2),
              (-0.38, 0.87, -0.12))
    spots = [ball(at, 0.1) for at in places]
    cap = sculpt(cap_volume, srgb("4aa8f0"), 420).paint(WHITE, blend(0, *spots)).sunny(0.3)
    dancer(body, CREAM, SAND, BERRY, (0.12, 0.56, 0.25), cap=cap, arm_at=(0.27, 0.46, 0.02), iris=NAVY)


@model("creatures/pippa", occlusion=0)
def pippa():
    """A pea that has rolled out of its pod, and wears the pod as a hat."""
    body = ball((0, 0.52, 0), (0.34, 0.34, 0.33))
    top = [
        egg((0.0, 0.9, 0), (0.34, 0.07, 0.16), FOREST, (0, 0, 8)),
        tube([(0.02, 0.94, 0, 0.018), (0.1, 1.04, 0, 0.014), (0.04, 1.1, 0, 0.012)], LIME, 4),
    ]
    dancer(body, srgb("7fd05a"), MINT, CORAL, (0.14, 0.6, 0.3), top)


@model("creatures/zesto", occlusion=0)
def zesto():
    """A lemon with a sour face and a sweet dance."""
    body = blend(0.08, ball((0, 0.52, 0), (0.4, 0.33, 0.32)), ball((0.42, 0.54, 0), 0.07), ball((-0.42, 0.54, 0), 0.07))
    top = [
        tube([(0, 0.83, 0, 0.025), (0, 0.9, 0, 0.02)], WALNUT, 5),
        leaf((-0.11, 0.92, 0.02), 0.14, GREEN, (-20, -10, -25)),
    ]
    dancer(body, srgb("ffd83a"), BUTTER, BLUE, (0.15, 0.6, 0.3), top, arm_at=(0.4, 0.46, 0.02), iris=FOREST)
