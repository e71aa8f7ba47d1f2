"""Things that do something to whoever they hit, and the baby's things."""

from kit import *

from .parts import *
from .props import prop

EMOJI_RADIUS = 0.3
BOLT = [(0.02, 0.17), (-0.09, -0.03), (-0.01, -0.03), (-0.03, -0.17), (0.09, 0.04), (0.01, 0.04)]


@prop("lighter")
def lighter():
    prism(rectangle(0.3, 0.16, 0.07), 0.44, RED, round=0.02, on=(0, 0, 0))
    box((0.17, 0.14, 0.14), SILVER, round=0.03, at=(-0.06, 0, 0.5))
    cylinder(0.06, 0.08, SLATE, sides=8, rot=FACING, at=(0.06, 0, 0.53))
    box((0.1, 0.12, 0.04), CHARCOAL, round=0.01, at=(0.11, 0, 0.46))
    mirror(sticker([(0.01, 0.15), (-0.04, 0.07), *arc(0.07, 170, 380, 7, (0, -0.02))], YELLOW, 0, -0.088, 0.2), "y")
    node("Flame", origin=(-0.06, 0, 0.6))


@prop("zapper")
def zapper():
    box((0.42, 0.26, 0.52), BLUE, round=0.06, segments=2, on=(0, 0, 0))
    box((0.44, 0.28, 0.1), CHARCOAL, round=0.04, at=(0, 0, 0.49))
    mirror(sticker(BOLT, YELLOW, 0, -0.138, 0.24), "y")
    for x, colour in ((-0.12, RED), (0.12, SILVER)):
        tube([(x, 0, 0.52), (x * 1.5, 0, 0.72)], 0.025, GOLD, 5)
        blob(0.12, colour, 7, at=(x * 1.5, 0, 0.74))
    spark = [(x, 0, 0.76 + 0.05 * (-1) ** i) for i, x in enumerate(spread(5, -0.14, 0.14))]
    tube(spark, 0.018, BUTTER, 4, material="Glow")


@prop("baby_bottle")
def baby_bottle():
    glass = [(0, 0), (0.13, 0), (0.16, 0.04), (0.16, 0.2, SKY), (0.16, 0.26, WHITE), (0.16, 0.42), (0.13, 0.46, PINK)]
    lathe(
        [*glass, (0.17, 0.47), (0.17, 0.56), (0.1, 0.57, PEACH), (0.09, 0.62), (0.04, 0.67), (0.05, 0.73), (0, 0.77)],
        WHITE,
    )


@prop("diaper")
def diaper():
    pants = cushion((0.66, 0.3, 0.5), WHITE, square=3.5, on=(0, 0, 0))
    deform(pants, lambda p: Vector((p.x * min(1, 0.38 + p.z * 2.1), p.y, p.z)))
    prism(rectangle(0.66, 0.32, 0.13), 0.1, SKY, round=0.02, at=(0, 0, 0.45))
    mirror(box((0.14, 0.05, 0.08), YELLOW, round=0.02, at=(0.19, -0.155, 0.44)))
    plaque(heart(0.08), PINK, (0, -0.14, 0.25), 0.025, 0.01)


@prop("mint_candy")
def mint_candy():
    sweet = blob((0.36, 0.36, 0.2), sides=12, rings=5)
    paint(sweet, lambda p, _: (TEAL, WHITE)[sector(p, 12) % 2])
    twist = lathe([(0.03, 0), (0.13, 0.17), (0, 0.13)], MINT, 7, scale=(0.6, 1, 1), rot=SIDEWAYS, at=(0.16, 0, 0))
    place([sweet, mirror(twist)], on=(0, 0, 0))


@prop("alarm_clock")
def alarm_clock():
    case = [(0, -0.1), (0.22, -0.1), (0.27, -0.05), (0.27, 0.09), (0.23, 0.12), (0.21, 0.09, WHITE), (0, 0.09)]
    lathe(case, RED, 14, rot=FACING, at=(0, 0, 0.32))
    bell = lathe([(0, 0), (0.13, 0), (0.1, 0.08), (0, 0.12)], GOLD, 8, rot=(0, 33, 0), at=(0.16, 0, 0.56))
    mirror([bell, tube([(0.13, 0, 0.12), (0.2, 0, 0)], 0.035, GOLD, 5)])
    tube([(-0.08, -0.1, 0.38), (0, -0.1, 0.32), (0.1, -0.1, 0.44)], 0.016, INK, 4)
    for x, z in circle(0.17, 4):
        sticker(circle(0.018, 5), INK, x, -0.098, 0.32 + z)


@prop("rattle")
def rattle():
    head = stripes(blob(0.34, sides=10, at=(0, 0, 0.25)), "z", (0.21, 0.29), SKY, YELLOW)
    handle = [
        tube([(0, 0, -0.2), (0, 0, 0.1)], 0.04, CREAM),
        torus(0.09, 0.035, PINK, 10, 5, rot=SIDEWAYS, at=(0, 0, -0.28)),
    ]
    place([head, handle], rot=(0, 78, 0), on=(0, 0, 0))


@prop("soap")
def soap():
    cushion((0.52, 0.34, 0.17), PINK, on=(0, 0, 0))
    for x, y, size in ((0.12, 0.02, 0.16), (0.02, 0.06, 0.11), (0.19, -0.06, 0.09)):
        blob(size, WHITE, 7, at=(x, y, 0.18))


@prop("toothbrush")
def toothbrush():
    tube(
        [(-0.38, 0, 0.05), (-0.1, 0, 0.06), (0.14, 0, 0.05), (0.38, 0, 0.05)],
        [0.045, 0.055, 0.03, 0.05],
        LIME,
        6,
        "round",
    )
    box((0.2, 0.08, 0.1), WHITE, round=0.015, at=(0.29, 0, 0.13))
    tube([(0.21, 0, 0.2), (0.3, 0, 0.21), (0.37, 0, 0.23)], [0.04, 0.02], SKY, 6, "round")


@prop("shoe")
def shoe():
    prism(rectangle(0.4, 0.86, 0.19, 4), 0.09, WHITE, round=0.02, on=(0, 0, 0))
    paint(cut(blob((0.37, 0.7, 0.34), RED, 10, at=(0, -0.07, 0.17)), "y", -0.28), WHITE, lambda p, _: p.y < -0.28)
    lathe([(0.185, 0.08), (0.18, 0.38, WHITE), (0.165, 0.43), (0.13, 0.4, COCOA), (0, 0.33)], RED, 10, at=(0, 0.22, 0))
    for y, z in ((-0.18, 0.325), (-0.08, 0.34), (0.01, 0.345)):
        tube([(-0.09, y, z - 0.02), (0, y, z), (0.09, y, z - 0.02)], 0.018, WHITE, 4)


# Emoji balls


def on_ball(shapes, lift=0.006):
    """Wraps shapes that were drawn facing up onto the front of the ball."""

    def wrap(p):
        return Vector((p.x, -max(EMOJI_RADIUS**2 - p.x**2 - p.y**2, 0) ** 0.5 - lift - p.z, p.y + EMOJI_RADIUS))

    return deform(shapes, wrap)


def patch(outline, colour, x, y, lift=0.008):
    middle = [sum(axis) / len(outline) for axis in zip(*outline)]
    return on_ball(
        loft([[(*point, 0) for point in outline], [(*middle, 0.008)]], colour, caps=False, at=(x, y, 0)), lift
    )


def pen(points, colour=COCOA, width=0.016):
    return on_ball(tube([(x, y, 0) for x, y in points], width, colour, 4), 0)


def grin():
    patch(arc(0.13, 180, 360, 8), COCOA, 0, -0.05, 0.012)
    patch(oval(0.11, 0.05, 8), PINK, 0, -0.14, 0.024)


def emoji(name, colour):
    def declare(features):
        @model(f"emoji/{name}", occlusion=0)
        def ball():
            airbrush(blob(2 * EMOJI_RADIUS, colour, 14, 9, on=(0, 0, 0)), colour.darker(0.2), lambda p: 1 - p.z * 4)
            features()

    return declare


@emoji("laugh", YELLOW)
def laugh():
    mirror([pen(arc(0.055, 10, 170, 5, (0.105, 0.04))), patch(oval(0.06, 0.1, 6), SKY, 0.21, -0.01)])
    grin()


@emoji("love", PINK)
def love():
    mirror(patch(heart(0.085), RED, 0.11, 0.07))
    grin()


@emoji("sick", LIME)
def sick():
    mirror(pen([(0.16, 0.11), (0.06, 0.06), (0.16, 0.02)]))
    pen([(x, -0.11 + 0.02 * (-1) ** i) for i, x in enumerate(spread(7, -0.12, 0.12))])


@emoji("sleepy", ICE)
def sleepy():
    mirror(pen(arc(0.06, 200, 340, 5, (0.11, 0.07))))
    patch(oval(0.08, 0.1, 8), COCOA, 0, -0.11)
    pen([(0.05, 0.21), (0.12, 0.21), (0.06, 0.14), (0.14, 0.14)], BLUE, 0.012)


@emoji("crazy", LILAC)
def crazy():
    for x, radius, look in ((-0.1, 0.085, 0.03), (0.11, 0.06, -0.015)):
        patch(circle(radius, 10), WHITE, x, 0.07)
        patch(circle(0.03, 8), INK, x, 0.07 + look, 0.022)
    pen(arc(0.2, 225, 315, 6, (0, 0.09)))
    patch(oval(0.1, 0.12, 8), RED, 0.04, -0.16)


@emoji("cry", SKY)
def weep():
    mirror([pen(arc(0.06, 20, 160, 5, (0.12, 0.04))), pen([(0.13, y) for y in spread(4, 0.06, -0.17)], WHITE, 0.026)])
    patch(arc(0.08, 0, 180, 7), COCOA, 0, -0.14)


@emoji("angry", CORAL)
def angry():
    mirror([patch(oval(0.06, 0.08, 8), INK, 0.1, 0.02), pen([(0.03, 0.06), (0.1, 0.095), (0.17, 0.13)], INK, 0.02)])
    pen(arc(0.12, 35, 145, 6, (0, -0.21)))
