"""The other animals of the chase levels."""

from kit.build import model
from kit.face import LINE, TONGUE, Canvas
from kit.organic import *
from kit.palette import *
from kit.pet_clips import PET_MOODS
from kit.pets import Animal, pointed_ear

FUR, DARK_FUR = tint(), tint(srgb("b09890"))
ROSY = bright(srgb("ffb3a6"))


@model("characters/dog", occlusion=0)
def dog():
    pup = Animal(
        ("Fur", srgb("d9a066")),
        hips=(0, 0.46, -0.28),
        chest=(0, 0.48, 0),
        head=(0, 0.73, 0.28),
        crown=(0, 1.32, 0.33, 0.64),
        arm=(0.15, 0.44, 0.17),
        leg=(0.17, 0.42, -0.32),
        ear=(0.3, 1.27, 0.32),
        tail=[(0, 0.56, -0.48), (0, 0.72, -0.62)],
    )
    skull = blend(0.1, ball((0, 1.04, 0.33), (0.38, 0.36, 0.34)), ball((0, 0.87, 0.36), (0.38, 0.2, 0.29)))
    head = blend(0.07, skull, ball((0, 0.86, 0.66), (0.2, 0.135, 0.19)))
    blaze = blend(0.06, ball((0, 0.78, 0.66), (0.29, 0.2, 0.34)), ball((0, 1.1, 0.6), (0.05, 0.32, 0.25)))
    eyes = Canvas(skull, (0.17, 1.075, 0.62), (0, 20, 0), 0.004)
    muzzle = Canvas(head, (0, 0.82, 0.83), (10, 0, 0), 0.003)
    pup.add(
        "Head",
        sculpt(head, FUR, 480)
        .sunny()
        .paint(bright(WHITE), blaze)
        .paint(DARK_FUR, ball((0.22, 1.09, 0.6), (0.165, 0.2, 0.25))),
        eyes.eye((0.1, 0.118), WOOD, PET_MOODS, iris_size=0.8),
        eyes.brow(0.175, 0.05, 0.018, COCOA, PET_MOODS),
        egg((0, 0.935, 0.83), (0.078, 0.055, 0.052), INK, sides=10),
        egg((-0.022, 0.962, 0.865), (0.022, 0.011, 0.012), bright(WHITE), sides=5),
        muzzle.stroke([(0, 0.08, 0.006), (0, -0.005, 0.006)], LINE, 3, 3),
        muzzle.mouth(0.115, 0.1, PET_MOODS, ajar=0.5, teeth=False),
        egg((0, 0.745, 0.8), (0.045, 0.06, 0.02), TONGUE, (-10, 0, 0)),
    )
    ear = strand(
        (0.27, 1.29, 0.32, 0.06), (0.41, 1.24, 0.32, 0.075), (0.485, 1.04, 0.32, 0.075), (0.48, 0.88, 0.32, 0.06)
    )
    pup.pair("EarL", sculpt(ear.placed((0, 0, -0.32), scale=(1, 1, 2)), DARK_FUR, 130, 40))

    trunk = blend(
        0.15,
        ball((0, 0.47, 0.12), (0.26, 0.26, 0.25)),
        ball((0, 0.46, -0.26), (0.25, 0.235, 0.27)),
        limb((0, 0.52, 0.15), (0, 0.7, 0.26), 0.17),
    )
    pup.back(
        sculpt(trunk, FUR, 280)
        .paint(WHITE, ball((0, 0.4, 0.3), (0.18, 0.36, 0.3)))
        .paint(DARK_FUR, ball((0, 0.72, -0.2), (0.3, 0.2, 0.22)))
    )
    pup.legs(FUR, WHITE, paw=1.1)
    tail = tube(
        [(0, 0.54, -0.45, 0.06), (0, 0.66, -0.61, 0.068), (0, 0.83, -0.65, 0.058), (0, 0.96, -0.6, 0.025)], FUR, 6, 6
    )
    pup.add("Tail1", tail.bands((0.82, WHITE)).bind("Tail2", above(0.72), 0.2))
    pup.collar(RED)
    pup.finish()


@model("characters/pig", occlusion=0)
def pig():
    hog = Animal(
        ("Fur", srgb("ffaebc")),
        hips=(0, 0.46, -0.26),
        chest=(0, 0.48, 0),
        head=(0, 0.68, 0.28),
        crown=(0, 1.19, 0.36, 0.64),
        arm=(0.19, 0.36, 0.15),
        leg=(0.21, 0.36, -0.32),
        ear=(0.25, 1.12, 0.38),
        tail=[(0, 0.6, -0.55)],
    )
    flush = tint(srgb("ffc4c8"))
    skull = blend(0.1, ball((0, 0.93, 0.36), (0.39, 0.34, 0.34)), ball((0, 0.77, 0.39), (0.43, 0.24, 0.31)))
    snout = slab((0, 0.81, 0.72), (0.145, 0.1, 0.2), 0.098).within(beyond((0, 0, 0.8), (0, 0, -1)), 0.04)
    hog.add(
        "Head",
        sculpt(skull, FUR, 380).sunny(0.3),
        sculpt(snout, flush, 130, 32).hide(skull),
        Canvas(skull, (0.18, 0.99, 0.64), (0, 22, 0), 0.004).eye((0.09, 0.105), BLUE, PET_MOODS, iris_size=0.8),
        Canvas(skull, (0, 0.67, 0.68), (22, 0, 0), 0.003).mouth(0.13, 0.09, PET_MOODS, ajar=0.45, teeth=False),
    )
    hog.pair(
        "Head",
        Canvas(snout, (0.055, 0.81, 0.8), lift=0.003).spot((0, 0), (0.022, 0.038), BERRY),
        Canvas(skull, (0.3, 0.8, 0.6), (0, 38, 0)).spot((0, 0), (0.065, 0.045), srgb("ff8c9e")),
    )
    hog.pair("EarL", pointed_ear(FUR, srgb("ff8c9e")).place((0.26, 1.13, 0.38), (28, 15, -38), (0.85, 0.65, 0.85)))

    mud = ball((0.3, 0.68, -0.25), 0.17) | ball((-0.24, 0.72, -0.38), 0.15)
    hog.back(sculpt(ball((0, 0.5, -0.1), (0.37, 0.34, 0.49)), FUR, 360).paint(tint(srgb("d8b8b8")), mud))
    hog.legs(FUR, WALNUT, 0.09, paw=0.85)
    curl = [
        (0.07 * np.sin(turn), 0.67 - 0.07 * np.cos(turn), -0.56 - 0.025 * turn, 0.03 - 0.0015 * turn)
        for turn in np.linspace(0, 8, 11)
    ]
    hog.add("Tail1", tube(curl, flush, 5))
    hog.finish()


BIRD_SKULL = ball((0, 1.04, 0.14), (0.34, 0.32, 0.31))


def bird(feathers, iris, wings=FUR, breast=None, head=FUR, lashes=False, webbed=False):
    """A plump bird that still needs a beak, a crest and a tail."""
    fowl = Animal(
        ("Fur", feathers),
        hips=(0, 0.45, -0.04),
        chest=(0, 0.58, 0.04),
        head=(0, 0.8, 0.12),
        crown=(0, 1.29, 0.14, 0.56),
        arm=(0.3, 0.66, 0.04),
        leg=(0.14, 0.28, 0),
        tail=[(0, 0.58, -0.34)],
        bird=True,
    )
    body = blend(
        0.16,
        ball((0, 0.52, -0.02), (0.36, 0.31, 0.39)),
        limb((0, 0.55, -0.2), (0, 0.7, -0.42), 0.18, 0.06),
        limb((0, 0.6, 0.1), (0, 0.85, 0.12), 0.18),
    )
    trunk = sculpt(body, FUR, 380)
    if breast:
        trunk.paint(breast, ball((0, 0.45, 0.3), (0.26, 0.27, 0.3)))
    fowl.add("Hips", trunk.bind("Chest", above(0.65), 0.3))
    fowl.add(
        "Head",
        sculpt(BIRD_SKULL, head, 380).sunny(0.3),
        Canvas(BIRD_SKULL, (0.15, 1.09, 0.4), (0, 24, 0), 0.004).eye(
            (0.09, 0.108), iris, PET_MOODS, 0.8, lashes=lashes
        ),
    )
    fowl.pair("Head", Canvas(BIRD_SKULL, (0.24, 0.94, 0.33), (10, 45, 0)).spot((0, 0), (0.05, 0.034), ROSY))
    quills = [
        limb((0, -0.05, 0), (0, -drop, -back), 0.11, 0.055) for drop, back in ((0.32, 0.03), (0.3, 0.17), (0.19, 0.27))
    ]
    fowl.pair(
        "ArmL",
        sculpt(blend(0.02, *quills).placed(scale=(0.5, 1, 1)), wings, 130, 36).place((0.32, 0.68, 0.05), (0, 0, 16)),
    )
    fowl.bird_legs(webbed)
    return fowl


def beak_and_wattles(size):
    beak = spin([(0, -0.02), (0.085, 0), (0.065, 0.08), (0, 0.18)], GOLD, 8).place(
        (0, 0.985, 0.42), (98, 0, 0), (1.1, 1, 0.75)
    )
    jaw = egg((0, 0.925, 0.46), (0.055, 0.025, 0.07), ORANGE, (20, 0, 0), 6)
    return [
        beak,
        jaw,
        both(egg((0.03, 0.88 - 0.04 * size, 0.41), vec((0.036, 0.062, 0.036)) * size, RED, (0, 0, 10), 6)),
    ]


def comb(size):
    lobes = [
        limb((0, 0, z * 0.5), (0, height, z), 0.05, 0.062) for height, z in ((0.12, 0.14), (0.18, 0.01), (0.12, -0.13))
    ]
    return sculpt(blend(0.015, *lobes), RED, 150, 36).place((0, 1.31, 0.16), scale=size)


@model("characters/duck", occlusion=0)
def duck():
    fowl = bird(YELLOW, BLUE, wings=tint(srgb("ffe6c0")), breast=BUTTER, webbed=True)
    bill = blend(
        0.06, ball((0, 0.955, 0.52), (0.16, 0.04, 0.15), (-8, 0, 0)), ball((0, 0.98, 0.42), (0.08, 0.06, 0.07))
    )
    fowl.add(
        "Head",
        sculpt(bill, ORANGE, 140, 36),
        egg((0, 0.895, 0.48), (0.11, 0.03, 0.12), ORANGE.darker(0.12), (12, 0, 0), 10),
        [
            tube([(0, 1.32, 0.14, 0.04), (x * 0.5, 1.43, 0.15, 0.036), (x, top, 0.21, 0.012)], FUR, 5)
            for x, top in ((-0.1, 1.47), (0, 1.53), (0.1, 1.47))
        ],
    )
    fowl.add("Tail1", [egg((x, 0.73, -0.44), (0.06, 0.13, 0.05), FUR, (-40, 0, -300 * x), 6) for x in (-0.08, 0, 0.08)])
    fowl.add(
        "Chest",
        hoop((0, 0.78, 0.11), 0.225, 0.04, BLUE, (10, 0, 0), sides=12, around=4),
        both(egg((0.06, 0.67, 0.37), (0.04, 0.09, 0.025), BLUE, (-20, 0, 30), 6)),
    )
    fowl.finish()


@model("characters/chicken", occlusion=0)
def chicken():
    fowl = bird(WHITE, WOOD, wings=tint(SAND), lashes=True)
    fowl.add("Head", beak_and_wattles(1), comb(0.85))
    fowl.add(
        "Tail1",
        [
            egg((x, 0.82 - abs(x) * 0.5, -0.44), (0.08, 0.21, 0.06), tint(SAND) if x else FUR, (-28, 0, -230 * x))
            for x in (-0.13, 0, 0.13)
        ],
    )
    fowl.finish()


@model("characters/cock", occlusion=0)
def cock():
    fowl = bird(srgb("c9552e"), FOREST, wings=DARK_FUR, breast=NAVY, head=ORANGE)
    fowl.add("Head", beak_and_wattles(1.5))
    fowl.add("Head", comb(1.45), mesh="DefaultHat")
    fowl.add(
        "Chest",
        [
            egg((0, 0.73, 0.25), (0.095, 0.14, 0.045), GOLD, (-38, 0, 0), 5).place((0, 0, 0.08), (0, yaw, 0))
            for yaw in range(20, 360, 40)
        ],
    )
    for x, reach, colour in ((0, 1.1, TEAL), (-0.13, 0.85, FOREST), (0.13, 0.85, BLUE), (0, 0.6, PURPLE)):
        sickle = [
            (0, 0, 0, 0.04),
            (x * 0.6, 0.36 * reach, -0.1, 0.075),
            (x, 0.52 * reach, -0.34 * reach, 0.075),
            (x * 1.3, 0.28 * reach, -0.56 * reach, 0.02),
        ]
        fowl.add("Tail1", tube(sickle, colour, 5, 7).place((0, 0.66, -0.38)))
    fowl.finish()
