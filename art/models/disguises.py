"""Pet-sized things: they stand about the house, and a hiding pet passes for one."""

from kit import *

from .parts import *


@model("props/cardboard_box")
def cardboard_box():
    card = OAK.lighter(0.15)
    box((1.5, 1.25, 1.1), card, round=0.04, cuts=(1, 0, 1), on=(0, 0, 0))
    for turn, y in ((-14, -0.31), (7, 0.31)):
        box((1.46, 0.6, 0.05), card.lighter(0.15), round=0, rot=(turn, 0, 0), on=(0, y, 1.09))
    marks = [
        sticker(rectangle(0.26, 0.34), CREAM, 0, -0.655, 0.9),
        sticker(rectangle(0.42, 0.28), WHITE, 0.42, -0.655, 0.32),
    ]
    arrow = [(-0.04, 0), (0.04, 0), (0.04, 0.2), (0.11, 0.2), (0, 0.36), (-0.11, 0.2), (-0.04, 0.2)]
    radial([marks, [sticker(arrow, RED, x, -0.655, 0.18) for x in (-0.52, -0.26)]], 2)


@model("props/stool")
def stool():
    legs(0.3, 0.3, 0.95, OAK, 0.11, splay=0.16)
    lathe([(0, 0.88), (0.56, 0.88), (0.64, 0.98), (0.58, 1.12), (0.3, 1.18), (0, 1.19)], RED, 16)
    torus(0.53, 0.045, WOOD, 4, 4, rot=45, at=(0, 0, 0.42))


@model("props/bin")
def pedal_bin():
    body = [
        (0, 0, SLATE),
        (0.5, 0),
        (0.5, 0.14, GREEN),
        (0.58, 1.1, WHITE),
        (0.63, 1.12),
        (0.62, 1.22),
        (0.4, 1.38),
        (0, 1.44),
    ]
    lathe(body, sides=16)
    tube([(x, 0, z) for x, z in arc(0.16, 0, 180, 5, (0, 1.4))], 0.04, SLATE, 5, "open")
    box((0.34, 0.3, 0.08), SLATE, round=0.03, at=(0, -0.58, 0.1))
    decal(fish(0.42), WHITE, rot=(95, 0, 0), at=(0, -0.575, 0.7))


@model("props/teddy")
def teddy():
    fur = WOOD.lighter(0.1)
    blob((0.85, 0.75, 0.9), fur, on=(0, 0, 0))
    blob((0.55, 0.3, 0.58), SAND, 8, at=(0, -0.25, 0.43))
    blob((0.85, 0.72, 0.72), fur, 12, at=(0, -0.03, 1.1))
    blob((0.38, 0.26, 0.28), SAND, 8, at=(0, -0.34, 1.01))
    blob((0.14, 0.08, 0.1), INK, 6, 3, at=(0, -0.47, 1.06))
    ear = paint(
        blob(0.32, fur, 8, 4, rot=FACING, scale=(1, 1, 0.55), at=(0.32, 0, 1.42)), SAND, lambda _, n: n.y < -0.9
    )
    leg = tube([(0.22, -0.1, 0.18), (0.38, -0.48, 0.19)], 0.18, fur, 7, "round")
    arm = tube([(0.33, -0.02, 0.68), (0.52, -0.24, 0.5)], 0.13, fur, 6, "round")
    bow = cylinder(0.12, 0.24, RED, top=0.03, sides=5, rot=(0, -90, 0), at=(0.12, -0.33, 0.78))
    mirror([ear, paint(leg, SAND, lambda p, _: p.y < -0.58), arm, bow, blob(0.09, INK, 6, 3, at=(0.16, -0.345, 1.2))])


@model("props/gift")
def gift():
    box((1.15, 1.15, 0.9), PURPLE, on=(0, 0, 0))
    box((1.28, 1.28, 0.26), PURPLE.lighter(), on=(0, 0, 0.82))
    for turn in (0, 90):
        box((0.24, 1.21, 0.85), YELLOW, round=0, rot=turn, on=(0, 0, 0))
        box((0.24, 1.34, 0.31 + turn / 9000), YELLOW, round=0, rot=turn, on=(0, 0, 0.8))
    mirror(torus(0.17, 0.07, GOLD, 8, 4, scale=(1.3, 0.85, 1.7), rot=(90, -25, 0), at=(0.26, 0, 1.28)))
    blob(0.22, GOLD, 6, at=(0, 0, 1.17))


@model("props/laundry_basket")
def laundry_basket():
    weave = lathe([(0, 0), *[(0.52 + 0.04 * i, 0.22 * i) for i in range(5)]], sides=16)
    paint(weave, lambda p, _: PINE if (sector(p, 16) + int(p.z / 0.22)) % 2 else OAK)
    torus(0.68, 0.08, WOOD, 16, 4, at=(0, 0, 0.9))
    for (x, y), colour in zip(circle(0.26, 3), (SKY, WHITE, PINK)):
        blob((0.85, 0.85, 0.5), colour, 8, 4, at=(x * 0.8, y * 0.8, 0.95 + x * 0.3))
    tube([(0.1, -0.45, 1.05), (0.12, -0.76, 0.98), (0.14, -0.76, 0.6), (0.3, -0.72, 0.5)], 0.085, RED, 5, "round")


@model("props/drum")
def drum():
    shell = [(0, 0, RED), (0.66, 0), (0.68, 0.16), (0.62, 0.18, BLUE), (0.62, 0.78, RED), (0.68, 0.8), (0.66, 0.96)]
    lathe([*shell, (0.58, 0.94, CREAM), (0, 0.94)], sides=16)
    lace = [(x, y, 0.78 if i % 2 else 0.18) for i, (x, y) in enumerate(arc(0.65, 0, 360, 17))]
    for start, end in zip(lace, lace[1:]):
        tube([start, end], 0.025, YELLOW, 3, "open")
    mirror([tube([(-0.4, -0.3, 0.98), (0.25, 0.2, 1.04)], 0.035, OAK, 4), blob(0.18, YELLOW, 6, at=(0.28, 0.22, 1.04))])


@model("props/suitcase")
def suitcase():
    case = box((1.6, 0.65, 1.15), round=0.16, segments=2, on=(0, 0, 0))
    stripes(case, "x", (-0.56, -0.42, 0.42, 0.56), ORANGE, WALNUT)
    tube([(-0.26, 0, 1.12), (-0.2, 0, 1.34), (0.2, 0, 1.34), (0.26, 0, 1.12)], 0.06, WALNUT, 5, "open")
    radial([sticker(star(0.2), WHITE, -0.14, -0.355, 0.72), sticker(circle(0.14, 10), TEAL, 0.17, -0.355, 0.38)], 2)
