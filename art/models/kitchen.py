"""Kitchen and dining furniture. Units are 2 or 4 wide and 1.6 deep, to line a wall."""

from kit import *

from .parts import *

UNIT = TEAL.lighter(0.15)
FRONT = -0.72
WORKTOP = 2.1


def carcass(width, colour=UNIT, top=PINE):
    box((width, 1.3, 0.25), colour.darker(0.35), round=0, on=(0, 0.15, 0))
    box((width, 1.52, 1.67), colour, round=0, cuts=(0, 0, 1), on=(0, 0.04, 0.25))
    if top:
        box((width, 1.7, 0.18), top, on=(0, -0.05, WORKTOP - 0.18))


def cupboard_doors(width, height, y, z, knob_z):
    mirror([panel(width - 0.24, height, MINT, (width / 2, y, z)), knob((0.36, y - 0.06, knob_z), WHITE)])


@furniture("counter")
def counter():
    carcass(4)
    cupboard_doors(2, 1.0, FRONT, 0.86, 1.14)
    mirror(drawer(1.76, 0.36, MINT, (1, FRONT, 1.64), WHITE))


@furniture("counter_drawers")
def counter_drawers():
    carcass(2)
    for z, colour in ((0.58, MINT), (1.1, BUTTER), (1.62, BLUSH)):
        drawer(1.76, 0.44, colour, (0, FRONT, z), WHITE)


@furniture("counter_sink")
def counter_sink():
    carcass(4)
    cupboard_doors(2, 1.45, FRONT, 1.08, 1.45)
    steps = ((0, 0), (0.02, 0.2), (0.12, 0.2), (0.18, 0.06))
    basin = [[(x, y, z) for x, y in inset(rectangle(2, 1.1, 0.3), depth)] for depth, z in steps]
    loft(basin, [WHITE, WHITE, SILVER, SKY], at=(-0.5, -0.18, WORKTOP), crease=85)
    tap((-0.5, 0.55, WORKTOP), 0.9, 0.6)
    lathe([(0.14, 0), (0.16, 0.36), (0.05, 0.5, RED), (0.05, 0.62), (0, 0.62)], LIME, 8, at=(1, 0.4, WORKTOP))
    box((0.45, 0.3, 0.16), YELLOW, rot=20, on=(1.2, -0.3, WORKTOP))


@furniture("stove")
def stove():
    carcass(2, WHITE, SLATE)
    panel(1.76, 1.15, CORAL, (0, FRONT, 0.9))
    plaque(rectangle(1.25, 0.6, 0.15), CHARCOAL, (0, FRONT - 0.07, 0.8), 0.03, 0.02)
    pull((-0.6, FRONT - 0.06, 1.3), (0.6, FRONT - 0.06, 1.3))
    for x in spread(4, -0.63, 0.63):
        knob((x, FRONT, 1.7), RED)
    for x, y, _ in corners(0.48, 0.36):
        hob = [(0.31, 0), (0.29, 0.05), (0.2, 0.05, CORAL), (0.13, 0.05, INK), (0, 0.05)]
        lathe(hob, INK, 10, at=(x, y - 0.12, WORKTOP))
    box((2, 0.2, 0.5), WHITE, on=(0, 0.7, WORKTOP - 0.02))


@furniture("fridge")
def fridge():
    bun_feet(0.8, 0.55, 0.2, SLATE)
    box((2.3, 1.6, 4.4), SKY, round=0.3, segments=3, on=(0, 0.1, 0.18))
    for bottom, top in ((0.3, 3.0), (3.06, 4.5)):
        prism(
            rectangle(2.2, top - bottom, 0.26),
            0.34,
            SKY.lighter(),
            round=0.1,
            rot=FACING,
            at=(0, -0.72, (top + bottom) / 2),
        )
    pull((-0.8, -0.88, 1.9), (-0.8, -0.88, 2.75), WHITE, 0.07)
    pull((-0.8, -0.88, 3.3), (-0.8, -0.88, 3.85), WHITE, 0.07)
    sticker(rectangle(0.75, 0.9), WHITE, 0.3, -0.92, 2.1)
    sticker(fish(0.55), ORANGE, 0.3, -0.95, 2.02)
    plaque(heart(0.13), RED, (0.3, -0.92, 2.52), 0.05, 0.02)
    plaque(star(0.2), YELLOW, (0.45, -0.89, 3.8), 0.05, 0.02)
    plaque(circle(0.12, 8), GREEN, (-0.2, -0.89, 1.1), 0.05, 0.02)


@model("furniture/wall_cupboard", against="wall", fixed=True)
def wall_cupboard():
    """Its origin is on the wall, at its lower edge."""
    box((4, 1, 1.8), UNIT, on=(0, -0.5, 0))
    box((4, 1.15, 0.14), WHITE, on=(0, -0.575, 1.78))
    cupboard_doors(2, 1.5, -1, 0.9, 0.45)


@furniture("dining_table")
def dining_table():
    legs(2.1, 1.1, 1.7, WOOD, 0.2, splay=0.1)
    box((5.2, 3.2, 0.2), OAK, round=0.08, at=(0, 0, 1.67))
    drop = [(-1.66, 1.2), (-1.65, 1.72), *[(y, 1.8) for y in spread(7, -1.58, 1.58)], (1.65, 1.72), (1.66, 1.2)]
    cloth = sheet(5, 10, lambda u, v: (2.6 * u - 1.3, *drop[round(v * 10)]), crease=180)

    def gingham(p, _):
        row = int((max(-1.5, min(1.5, p.y)) + 1.58) / 0.527) + (p.z < 1.6)
        return (WHITE, BLUSH, RED.lighter(0.15))[row % 2 + (int((p.x + 1.3) / 0.52) + 1) % 2]

    paint(cloth, gingham)
    _, underside = both_sides(cloth)
    trim(underside, lambda p, _: p.z > 1.6)


@furniture("chair", YELLOW)
@furniture("chair_teal", TEAL)
def chair(colour):
    legs(0.48, 0.46, 1.0, OAK, 0.11, splay=0.1)
    prism(rectangle(1.4, 1.35, 0.3), 0.2, colour, round=0.06, at=(0, 0, 1.02))
    for x in (-0.45, 0, 0.45):
        tube([(x, 0.52, 1.05), (x * 1.1, 0.68, 2.2)], 0.07, OAK, 5, "open")
    prism(rectangle(1.45, 0.6, 0.27), 0.2, colour, round=0.06, rot=(82, 0, 0), at=(0, 0.69, 2.3))
    sticker(heart(0.15), WHITE, 0, 0.55, 2.3)


@furniture("high_chair")
def high_chair():
    legs(0.4, 0.4, 1.7, PINE, 0.1, splay=0.35)
    box((1.2, 1.1, 0.2), PINK, round=0.08, at=(0, 0, 1.75))
    prism(rectangle(1.2, 1.3, 0.4), 0.2, PINK, round=0.06, rot=FACING, at=(0, 0.5, 2.35))
    mirror(box((0.14, 1, 0.5), PINK, at=(0.54, 0, 2.05)))
    prism(rectangle(1.5, 0.7, 0.25), 0.12, WHITE, round=0.04, at=(0, -0.62, 2.35))
    box((1.2, 0.3, 0.08), PINE, round=0, at=(0, -0.58, 0.9))


@model("props/kettle")
def kettle():
    lathe(
        [(0, 0), (0.34, 0), (0.4, 0.14), (0.35, 0.38), (0.18, 0.52, WHITE), (0.05, 0.57, INK), (0.07, 0.64), (0, 0.67)],
        RED,
    )
    tube([(0.3, 0, 0.2), (0.48, 0, 0.32), (0.58, 0, 0.5)], [0.1, 0.05], RED)
    tube([(x, 0, z) for x, z in arc(0.28, -35, 215, 9, (0, 0.57))], 0.04, CHARCOAL, 5, "open")


@model("props/toaster")
def toaster():
    box((0.95, 0.6, 0.58), YELLOW, round=0.16, segments=2, on=(0, 0, 0))
    for y in (-0.1, 0.1):
        slice_of_toast = prism(rectangle(0.5, 0.5, 0.12, 2), 0.08, WOOD, rot=FACING, at=(0, y, 0.55))
        paint(slice_of_toast, PINE, lambda _, n: abs(n.y) > 0.9)
    box((0.14, 0.2, 0.08), CHARCOAL, round=0.03, at=(0.52, 0, 0.36))
    knob((0, -0.3, 0.25), RED, 0.08)


@model("props/saucepan")
def saucepan():
    lathe(
        [(0, 0), (0.32, 0), (0.37, 0.06), (0.37, 0.4), (0.4, 0.42, SILVER), (0.33, 0.42), (0.32, 0.08), (0, 0.06)], BLUE
    )
    tube([(0.36, 0, 0.33), (0.9, 0, 0.42)], [0.04, 0.06], WALNUT, 6, "round")
