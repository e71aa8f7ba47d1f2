"""The people of the house, and the police officer."""

from kit.build import model
from kit.face import Canvas
from kit.house_clips import baby_clips, household_clips
from kit.organic import *
from kit.palette import *
from kit.people import SKULL, Person, hair_cap

CLOTH, DARK_CLOTH = tint(), tint(srgb("c4c0d0"))
SCALP = SKULL.grown(-0.02)


def hair(volume, colour, triangles=420):
    return sculpt(volume, colour, triangles).hide(SCALP)


def moustache(colour, width=0.24, girth=0.06):
    half = strand((0.04, -0.185, 0.48, girth), (width * 0.6, -0.205, 0.45, girth * 0.92), (width, -0.17, 0.39, 0.018))
    return sculpt(half.both_sides(), colour, 110, 32)


def collar(trunk, y, colour, size=1):
    """Two points of a shirt collar that meet at the height y."""
    front = Canvas(trunk, (0, y, 0)).project([(0.13 * size, 0)])[0]
    return both(egg(front, vec((0.17, 0.085, 0.045)) * size, colour, (-35, 22, 32), 6))


def necktie(trunk, y, drop, colour):
    front = Canvas(trunk, (0, y, 0), lift=0.035)
    blade = [(0, -drop * share, drop * width) for share, width in ((0, 0.06), (0.4, 0.12), (0.78, 0.18), (1, 0.005))]
    return [front.stroke(blade, colour, 10), egg(front.project([(0, 0)])[0], (0.085, 0.08, 0.05), colour, sides=6)]


def bow(at, size, colour):
    wing = spin([(0, 0), (0.55, 0.85), (0.4, 1.05), (0, 1)], colour, 6).place(turn=(0, 0, -90), scale=(1, 1, 0.5))
    return [part.place(at, scale=size) for part in [*both(wing), egg((0, 0, 0.1), 0.25, colour, sides=6)]]


def spectacles(colour):
    return [
        both(
            hoop((0.19, 0.045, 0.485), 0.165, 0.016, colour, (90, 14, 0), sides=12, around=3),
            tube([(0.35, 0.06, 0.44, 0.014), (0.48, 0.06, 0.2, 0.014), (0.5, 0.02, 0, 0.014)], colour, 3),
        ),
        tube([(-0.04, 0.06, 0.52, 0.014), (0.04, 0.06, 0.52, 0.014)], colour, 3),
    ]


def bell(waist, hem, top, bottom, depth=0.85):
    """The volume of a skirt, from the radius `top` at the waist to `bottom` at the hem."""
    return limb((0, waist - 0.1, 0), (0, hem, 0), top, bottom).within(above(hem), 0.08).placed(scale=(1, 1, depth))


def buttons(trunk, heights, colour, radius=0.04):
    return [Canvas(trunk, (0, y, 0), lift=0.008).spot((0, 0), radius, colour, 8, 2) for y in heights]


@model("characters/daddy", occlusion=0)
def daddy():
    brown = srgb("6b3d26")
    man = Person(srgb("58b4f0"), SKIN_LIGHT, hips=(0.31, 1.45), shoulders=(0.58, 2.55), head=(3.42, 1.32), hat=1.16)
    man.face(srgb("7a4a2a"), brown, nose=0.1, brow_weight=0.034, mouth=(-0.285, 0.15))
    quiff = strand(
        (-0.26, 0.42, 0.26, 0.11), (-0.02, 0.49, 0.3, 0.16), (0.21, 0.52, 0.29, 0.12), (0.34, 0.62, 0.26, 0.035)
    )
    man.wear(hair(blend(0.06, hair_cap(0.42, -0.25), quiff), brown), moustache(brown))

    trunk = blend(
        0.22,
        ball((0, 1.88, 0.1), (0.7, 0.6, 0.65)),
        ball((0, 2.42, 0), (0.5, 0.44, 0.42)),
        ball((0, 1.48, 0), (0.54, 0.3, 0.42)),
        man.yoke(0.16),
    )
    buckle = Canvas(trunk, (0, 1.585, 0)).project([(0, 0)])[0]
    man.dress(
        sculpt(trunk, NAVY, 440).bands((1.52, COCOA), (1.65, CLOTH)),
        collar(trunk, 2.76, WHITE, 1.15),
        necktie(trunk, 2.68, 0.7, RED),
        egg(buckle, (0.13, 0.09, 0.035), GOLD, (22, 0, 0)),
    )
    man.arms(0.175, 0.42, CLOTH, cuff=WHITE, hand=1.2)
    man.legs(0.28, 0.16, NAVY)
    man.shoes(WALNUT, CREAM, 1.12)
    man.animate(**household_clips())
    man.finish()


@model("characters/mommy", occlusion=0)
def mommy():
    auburn = srgb("b8502a")
    woman = Person(
        srgb("ff6f7d"),
        SKIN_LIGHT,
        hips=(0.22, 1.6),
        shoulders=(0.43, 2.56),
        head=(3.36, 1.24),
        arm_length=1.1,
        hat=1.14,
    )
    woman.face(
        srgb("3fae8a"), auburn.darker(0.3), nose=0.05, eyes=0.118, brow_weight=0.016, lashes=True, mouth=(-0.22, 0.13)
    )
    bob = blend(
        0.14, ball((0, -0.08, -0.22), (0.58, 0.52, 0.42)), ball((0.5, -0.3, -0.08), (0.2, 0.22, 0.26)).both_sides()
    )
    sweep = strand(
        (0.16, 0.53, 0.24, 0.12), (-0.14, 0.45, 0.33, 0.14), (-0.4, 0.25, 0.26, 0.11), (-0.5, 0.02, 0.16, 0.06)
    )
    parting = strand((0.2, 0.5, 0.22, 0.1), (0.42, 0.3, 0.22, 0.11), (0.5, 0.04, 0.15, 0.06))
    woman.wear(
        hair(blend(0.05, blend(0.1, hair_cap(0.45, -0.3), bob), sweep, parting), auburn, 620),
        both(egg((0.47, -0.22, 0.19), 0.05, GOLD, sides=6)),
    )

    bodice = blend(
        0.16, ball((0, 2.38, 0.04), (0.38, 0.34, 0.33)), limb((0, 2, 0), (0, 2.3, 0), 0.26), woman.yoke(0.12)
    )
    skirt = bell(2.0, 0.92, 0.3, 0.8)
    apron = ball((0, 1.75, 0.6), (0.46, 0.68, 0.6))
    woman.dress(
        sculpt(bodice, CLOTH, 260).paint(SKIN_LIGHT, ball((0, 2.8, 0.15), (0.22, 0.24, 0.3))),
        hoop((0, 2.02, 0), 0.29, 0.06, WHITE, scale=(1, 1.2, 0.95), sides=10, around=4),
        bow((0, 2, -0.36), 0.3, WHITE),
    )
    woman.skirt(
        sculpt(skirt, DARK_CLOTH, 300).bands((1.04, CLOTH)).paint(WHITE, apron),
        Canvas(skirt, (0, 1.42, 0), lift=0.04).stroke([(0, -0.1, 0.07), (0, -0.05, 0.14), (0, 0.1, 0.15)], TEAL, 4),
    )
    woman.arms(0.125, 0.3, CLOTH, cuff=WHITE, hand=0.95)
    woman.legs(0.18, 0.1, SKIN_LIGHT)
    woman.shoes(BERRY, CREAM, 0.85)
    woman.animate(**household_clips())
    woman.finish()


@model("characters/grandpa", occlusion=0)
def grandpa():
    snow = srgb("f4f2f5")
    man = Person(srgb("f2b63c"), SKIN_LIGHT, hips=(0.27, 1.35), shoulders=(0.52, 2.36), head=(3.2, 1.3), arm_length=1.1)
    man.face(BLUE, snow, nose=0.105, eyes=0.09, brow_weight=0.045, mouth=(-0.3, 0.13))
    fluff = blend(
        0.06,
        ball((0.46, 0.13, -0.12), 0.16),
        ball((0.35, 0.05, -0.33), 0.17),
        ball((0.12, 0.02, -0.43), 0.17),
        limb((0.48, 0.16, -0.1), (0.66, 0.28, -0.1), 0.09, 0.03),
    )
    man.wear(hair(fluff.both_sides(), snow, 280), moustache(snow, 0.29, 0.075), spectacles(COCOA))

    trunk = blend(
        0.22, ball((0, 1.72, 0.05), (0.58, 0.52, 0.53)), ball((0, 2.25, -0.04), (0.46, 0.42, 0.42)), man.yoke(0.14)
    )
    opening = limb((0, 2.05, 0.45), (0, 2.7, 0.3), 0.04, 0.3)
    man.dress(
        sculpt(trunk, FOREST, 380).bands((1.42, DARK_CLOTH), (1.54, CLOTH)).paint(WHITE, opening),
        bow((0, 2.5, 0.38), 0.22, RED),
        buttons(trunk, (1.63, 1.8, 1.97), WALNUT, 0.05),
    )
    man.arms(0.145, 0.92, CLOTH, cuff=DARK_CLOTH, hand=1.1)
    man.legs(0.24, 0.16, FOREST)
    man.shoes(BERRY, CREAM, 1.1)
    man.animate(**household_clips())
    man.finish()


@model("characters/grandma", occlusion=0)
def grandma():
    silver = srgb("dcd6f0")
    woman = Person(
        srgb("a476e0"), SKIN_LIGHT, hips=(0.25, 1.25), shoulders=(0.52, 2.2), head=(3, 1.28), arm_length=1.05, hat=1.14
    )
    woman.face(WALNUT, GREY, nose=0.07, eyes=0.1, brow_weight=0.02, lashes=True, mouth=(-0.24, 0.13))
    curls = blend(0.03, ball((0.15, 0.46, 0.25), 0.18), ball((0.38, 0.33, 0.17), 0.17), ball((0.47, 0.12, 0), 0.15))
    bun = ball((0, 0.62, -0.3), 0.25)
    woman.wear(
        hair(blend(0.04, hair_cap(0.45, -0.25), curls.both_sides(), bun), silver, 520),
        spectacles(BERRY),
        tube([(-0.38, 0.6, -0.3, 0.014), (0.4, 0.8, -0.3, 0.014)], WOOD, 4),
        egg((0.4, 0.8, -0.3), 0.045, RED, sides=6),
    )

    bodice = blend(0.2, ball((0, 1.95, 0.06), (0.54, 0.48, 0.5)), woman.yoke(0.15))
    shawl = beyond((0, 1.85, 0.5), (-0.7, 1, 0.1)) & beyond((0, 1.85, 0.5), (0.7, 1, 0.1))
    pearls = Canvas(bodice, (0, 2.16, 0)).project([(0.085 * i, 0.022 * i * i) for i in range(-3, 4)], 4)
    woman.dress(sculpt(bodice, CLOTH, 260).paint(PINK, shawl), [egg(at, 0.052, WHITE, sides=5) for at in pearls])
    skirt = bell(1.65, 0.55, 0.55, 0.76, 0.9)
    dots = [
        Canvas(skirt, (0, 0.92 + 0.34 * (i % 2), 0), (0, i * 30, 0), 0.025).spot((0, 0), 0.07, CREAM, 7)
        for i in range(12)
    ]
    woman.skirt(sculpt(skirt, CREAM, 240).bands((0.68, CLOTH)), dots)
    woman.arms(0.15, 0.72, CLOTH, cuff=CREAM)
    woman.legs(0.18, 0.12, SAND)
    woman.shoes(PINK, CREAM, 0.9)
    woman.animate(**household_clips())
    woman.finish()


@model("characters/police", occlusion=0)
def police():
    night = srgb("2b2f55")
    man = Person(srgb("4570d6"), SKIN_BROWN, hips=(0.29, 1.5), shoulders=(0.7, 2.6), head=(3.42, 1.22), arm_length=1.2)
    man.face(COCOA, INK, nose=0.085, brow_weight=0.032, mouth=(-0.25, 0.17))
    man.wear(hair(hair_cap(0.45, -0.2, 0.035), INK, 200))
    cap = spin([(0.47, 0), (0.48, 0.13), (0.62, 0.26), (0.58, 0.33), (0, 0.4)], night, 14).bands((0.125, NAVY))
    peak = egg((0, 0.02, 0.42), (0.4, 0.035, 0.3), INK, (12, 0, 0), 10)
    man.wear(
        [
            part.place((0, 0.35, 0), (-8, 0, 0))
            for part in (cap, peak, egg((0, 0.2, 0.55), (0.1, 0.11, 0.04), GOLD, (25, 0, 0), 6))
        ],
        mesh="DefaultHat",
    )

    trunk = blend(
        0.25, ball((0, 2.35, 0.04), (0.66, 0.5, 0.5)), ball((0, 1.7, 0.03), (0.55, 0.48, 0.48)), man.yoke(0.17)
    )
    front = Canvas(trunk, (0, 0, 0), lift=0.02)
    shield = [(0.33, 2.26, 0.004), (0.33, 2.36, 0.095), (0.33, 2.46, 0.11), (0.33, 2.53, 0.09)]
    man.dress(
        sculpt(trunk, night, 400).bands((1.56, INK), (1.73, CLOTH)),
        collar(trunk, 2.8, ICE, 1.1),
        necktie(trunk, 2.72, 0.55, night),
        front.stroke(shield, GOLD),
        buttons(trunk, (1.86, 2.03), GOLD),
        front.stroke([(-0.46, 2.42, 0.035), (-0.34, 2.42, 0.035), (-0.22, 2.42, 0.035)], WHITE, 3),
        egg(front.project([(0, 1.645)])[0], (0.13, 0.1, 0.03), SILVER),
    )
    man.arms(0.19, 0.42, CLOTH, cuff=ICE, hand=1.25)
    man.legs(0.27, 0.16, night)
    man.shoes(INK, SLATE, 1.15)
    man.finish()


@model("characters/sister", occlusion=0)
def sister():
    blonde = srgb("f5b640")
    girl = Person(
        srgb("52d0a8"),
        SKIN_LIGHT,
        hips=(0.2, 1.35),
        shoulders=(0.39, 2.12),
        head=(2.88, 1.24),
        arm_length=0.98,
        hat=1.08,
    )
    girl.face(BLUE, WOOD, nose=0.045, eyes=0.122, brow_weight=0.016, lashes=True, mouth=(-0.22, 0.14))
    fringe = strand((0.03, 0.52, 0.28, 0.1), (0.24, 0.42, 0.32, 0.12), (0.45, 0.17, 0.22, 0.06)).both_sides()
    pigtail = strand(
        (0.48, 0.3, -0.12, 0.08), (0.72, 0.3, -0.15, 0.17), (0.82, -0.02, -0.15, 0.16), (0.76, -0.36, -0.1, 0.035)
    )
    freckles = Canvas(SKULL, (0.29, -0.14, 0.38), (0, 30, 0), 0.003)
    girl.wear(
        hair(blend(0.04, hair_cap(0.46, -0.25), fringe), blonde, 400),
        both(
            sculpt(pigtail, blonde, 120, 32),
            hoop((0.55, 0.32, -0.13), 0.11, 0.045, PINK, (0, 0, -70), sides=8, around=4),
            [freckles.spot(at, 0.011, WOOD, 5) for at in ((-0.04, 0), (0.01, -0.025), (0.045, 0.01))],
        ),
    )

    trunk = blend(0.15, limb((0, 1.45, 0), (0, 1.98, 0), 0.39, 0.31).placed(scale=(1, 1, 0.82)), girl.yoke(0.11))
    heart = [(0, 1.68, 0.004), (0.05, 1.79, 0.06), (0.08, 1.88, 0.07), (0.09, 1.95, 0.025)]
    girl.dress(
        sculpt(trunk & above(1.2), BLUE, 300).bands((1.45, WHITE), (1.53, CLOTH)),
        both(Canvas(trunk, (0, 0, 0), lift=0.018).stroke(heart, RED)),
        hoop((0, 2.27, 0), 0.2, 0.05, WHITE, (10, 0, 0), sides=10, around=4),
    )
    girl.skirt(sculpt(bell(1.5, 0.95, 0.36, 0.58) & below(1.46), BLUE, 130))
    girl.arms(0.115, 0.4, CLOTH, cuff=WHITE, hand=0.9)
    girl.legs(0.16, 0.11, WHITE, (0.46, PINK), (0.54, WHITE), (0.6, SKIN_LIGHT))
    girl.shoes(RED, WHITE, 0.9)
    girl.animate(**household_clips())
    girl.finish()


NAPPY = ball((0, 0.5, -0.02), (0.33, 0.22, 0.32))


def infant():
    child = Person(YELLOW, SKIN_LIGHT, hips=(0.16, 0.48), shoulders=(0.26, 0.92), head=(1.42, 0.94), arm_length=0.44)
    child.face(BLUE, WOOD, nose=0.045, eyes=0.13, brow_weight=0.013, mouth=(-0.22, 0.11), teeth=False)
    curl = [
        (0, 0.48, 0.14, 0.06),
        (0.03, 0.62, 0.18, 0.05),
        (-0.04, 0.72, 0.2, 0.04),
        (-0.13, 0.68, 0.2, 0.03),
        (-0.09, 0.6, 0.2, 0.015),
    ]
    child.wear(tube(curl, WOOD, 5, 8))

    trunk = blend(0.1, ball((0, 0.74, 0.02), (0.3, 0.3, 0.28)), child.yoke(0.07))
    bib = ball((0, 0.95, 0.25), (0.19, 0.19, 0.25))
    child.dress(
        sculpt(trunk, SKIN_LIGHT, 200).bands((0.68, CLOTH)).paint(SKY, bib),
        sculpt(NAPPY.within(below(0.62), 0.03), WHITE, 130),
        both(egg((0.2, 0.56, 0.23), (0.06, 0.035, 0.02), SKY, (0, 38, 0), 6)),
    )
    child.arms(0.085, 0.4, CLOTH, hand=0.5)
    child.legs(0.13, 0.085, SKIN_LIGHT)
    child.shoes(SKY, WHITE, 0.48)
    return child


@model("characters/baby", occlusion=0)
def baby():
    infant().finish(adult=False)


@model("characters/house_baby", occlusion=0)
def house_baby():
    """The baby at home, with a bottle to show while it drinks and three sets of patches that the game soils."""
    child = infant()
    stains = (((0, 0.085), (180, 0.12)), ((75, 0.08), (-130, 0.09)), ((-70, 0.085), (128, 0.09)))
    for number, patches in enumerate(stains, 1):
        spots = [
            Canvas(NAPPY, (0, 0.48, 0), (0, yaw, 0), 0.014).spot((0, 0), (r * 1.3, r), WHITE) for yaw, r in patches
        ]
        child.add("Hips", spots, mesh=f"Nappy{number}")
    profile = [(0, -0.03), (0.04, 0), (0.06, 0.08), (0.125, 0.1), (0.125, 0.17), (0.115, 0.4), (0.08, 0.44), (0, 0.45)]
    bottle = spin(profile, PEACH, 10).bands((0.09, PINK), (0.18, WHITE), (0.3, SKY), (0.33, WHITE))
    child.wear(bottle.place((0, -0.25, 0.42), (122, 0, 0)), mesh="Bottle")
    child.animate(**baby_clips())
    child.finish(adult=False)
