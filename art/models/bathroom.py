"""Bathroom fittings and the laundry."""

from kit import *

from .parts import *


def bowl(outline, steps, paints, **placement):
    """Lofts an outline through (inset, z) steps: up the outside and down the inside."""
    return loft([[(x, y, z) for x, y in inset(outline, depth)] for depth, z in steps], paints, crease=100, **placement)


@furniture("bathtub")
def bathtub():
    bun_feet(1.5, 0.55, 0.4, GOLD)
    steps = ((0.65, 0.3), (0.3, 0.55), (0.14, 1.35), (0, 1.42), (0.02, 1.56), (0.2, 1.58), (0.3, 1.45), (0.34, 1.15))
    bowl(rectangle(4.8, 2.5, 1.1, 5), steps, [PINK, PINK, WHITE, WHITE, WHITE, WHITE, WHITE, SKY])
    for x, y, size in ((1.4, 0.2, 0.85), (0.9, 0.5, 0.6), (1.55, -0.35, 0.6), (1.3, 0.1, 0.4), (-0.9, -0.4, 0.45)):
        blob(size, WHITE, 8, at=(x, y, 1.3 if size > 0.4 else 1.7))
    place(tap((0, 0, 0), 0.7, 0.55), rot=90, at=(-2.27, 0, 1.54))


@furniture("toilet")
def toilet():
    steps = (
        (0.18, 0),
        (0.27, 0.2),
        (0.25, 0.5),
        (0.04, 0.8),
        (0.03, 1),
        (-0.03, 1.02),
        (0, 1.13),
        (0.17, 1.13),
        (0.22, 1),
        (0.32, 0.82),
    )
    bowl(oval(1.3, 1.55, 14), steps, [WHITE] * 4 + [TEAL] * 4 + [WHITE, SKY], at=(0, -0.32, 0))
    box((0.7, 0.7, 1.1), WHITE, round=0.12, on=(0, 0.66, 0))
    box((1.4, 0.6, 1.2), WHITE, round=0.15, segments=2, on=(0, 0.78, 1.05))
    box((1.52, 0.72, 0.16), WHITE, round=0.07, on=(0, 0.76, 2.22))
    prism(oval(1.1, 1.2, 14), 0.1, TEAL, round=0.03, rot=(86, 0, 0), at=(0, 0.4, 1.65))
    cylinder(0.12, 0.08, GOLD, sides=8, on=(0, 0.76, 2.38))


@furniture("washbasin")
def washbasin():
    lathe([(0.48, 0), (0.42, 0.15), (0.26, 0.4), (0.24, 1.2), (0.36, 1.6)], WHITE, at=(0, 0.2, 0))
    steps = ((0.45, 1.5), (0.1, 1.72), (0, 2.02), (0.06, 2.1), (0.17, 2.08), (0.36, 1.8))
    bowl(rectangle(2, 1.4, 0.6, 4), steps, [WHITE] * 5 + [ICE])
    box((1.9, 0.36, 0.3), WHITE, round=0.08, at=(0, 0.6, 2))
    tap((0, 0.58, 2.14), 0.5, 0.4)
    cylinder(0.11, 0.28, YELLOW, sides=7, on=(0.74, 0.58, 2.15))
    tube([(0.74, 0.58, 2.3), (0.82, 0.58, 2.7)], 0.03, RED, 4)


@furniture("washing_machine")
def washing_machine():
    box((2, 1.7, 2.2), WHITE, round=0.16, segments=2, on=(0, 0, 0))
    hatch = [(0.68, 0), (0.64, 0.12), (0.52, 0.12), (0.48, 0.04, NAVY), (0, 0.04)]
    lathe(hatch, SKY, 18, rot=FACING, at=(0, -0.85, 0.92))
    washing = [
        sticker(oval(0.45, 0.28, 8), c, x, -0.92, z + 0.92) for (x, z), c in zip(circle(0.22, 3), (CORAL, YELLOW, MINT))
    ]
    node("Washing", washing, origin=(0, -0.92, 0.92))
    panel(0.7, 0.22, SKY, (-0.45, -0.85, 1.85))
    for x, colour in ((0.3, CORAL), (0.62, TEAL)):
        knob((x, -0.85, 1.85), colour)


@hanging("wall_towel")
def wall_towel():
    pull((-1, 0, 0), (1, 0, 0), GOLD, 0.06, 0.28)
    towel = box((1.25, 0.26, 1.5), round=0.11, segments=2, at=(0, -0.28, -0.63))
    stripes(towel, "z", (-1.15, -1.02, -0.92, -0.8), CORAL, WHITE)


@model("props/toilet_roll", occlusion=0.6)
def toilet_roll():
    lathe([(0.08, 0), (0.2, 0), (0.22, 0.03), (0.22, 0.37), (0.2, 0.4), (0.08, 0.4, OAK), (0.08, 0)], WHITE)
    box((0.24, 0.02, 0.34), WHITE, round=0, at=(0.12, -0.21, 0.2))
