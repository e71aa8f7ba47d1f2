"""The chest, the safes, the papers worth reading and the creatures' stage."""

from kit import *

from .parts import *


@model("props/treasure_chest")
def treasure_chest():
    """A pirate's chest with brass bands; the lid turns about its back edge."""
    # Open at the top, so that what lies inside shows once the lid is up.
    box((1.9, 1.2, 0.12), WALNUT, round=0.04, on=(0, 0, 0))
    for y in (-0.54, 0.54):
        box((1.9, 0.12, 0.9), WOOD, round=0.05, segments=2, on=(0, y, 0))
    for x in (-0.89, 0.89):
        box((0.12, 1.2, 0.9), WOOD, round=0.05, on=(x, 0, 0))
    box((1.66, 0.96, 0.04), COCOA, round=0, on=(0, 0, 0.12))
    for x in (-0.62, 0.62):
        box((0.16, 1.26, 0.94), GOLD, round=0.04, on=(x, 0, -0.02))
    box((0.34, 0.08, 0.4), GOLD, round=0.05, at=(0, -0.62, 0.72))
    cylinder(0.07, 0.06, CHARCOAL, rot=(90, 0, 0), at=(0, -0.67, 0.7))
    lid = [
        prism([(x, z * 0.5) for x, z in arc(0.6, 0, 180, 8)], 1.92, WALNUT, round=0.04, rot=(90, 0, 90), at=(0, 0, 0.9)),
        [
            prism([(x, z * 0.52) for x, z in arc(0.63, 0, 180, 8)], 0.16, GOLD, round=0.03, rot=(90, 0, 90),
                  at=(x, 0, 0.88))
            for x in (-0.62, 0.62)
        ],
        box((0.3, 0.08, 0.22), GOLD, round=0.04, at=(0, -0.63, 0.98)),
    ]
    node("Lid", lid, origin=(0, 0.6, 0.9))


@model("props/floor_safe")
def floor_safe():
    """A heavy safe with a dial, made lying on its back: the game stands it up. The door turns about its left edge."""
    width, height, depth = 1.7, 2.0, 1.3
    # A shell, so that what is kept inside shows behind the open door.
    wall = 0.16
    box((width, height, wall), SLATE, round=0.06, on=(0, 0, 0))
    for x in (-(width - wall) / 2, (width - wall) / 2):
        box((wall, height, depth), SLATE, round=0.06, on=(x, 0, 0))
    for y in (-(height - wall) / 2, (height - wall) / 2):
        box((width, wall, depth), SLATE, round=0.06, on=(0, y, 0))
    box((width - 2 * wall, height - 2 * wall, 0.04), CHARCOAL, round=0, on=(0, 0, wall))
    box((width - 2 * wall, 0.06, depth - wall - 0.1), GREY, round=0.02, on=(0, 0.1, wall))
    for y in (-0.75, 0.75):
        box((0.22, 0.2, 0.24), CHARCOAL, round=0.06, at=(-width / 2 + 0.1, y, 0.24))
    door = [
        box((width - 0.24, height - 0.24, 0.14), SILVER, round=0.06, on=(0, 0, depth)),
        cylinder(0.32, 0.08, GOLD, round=0.03, sides=16, at=(0.1, 0.25, depth + 0.14)),
        cylinder(0.2, 0.06, CHARCOAL, sides=12, at=(0.1, 0.25, depth + 0.2)),
        tube([(0.45, -0.35, depth + 0.14), (0.45, -0.35, depth + 0.3)], 0.06, GOLD, 6, "round"),
        box((0.1, 0.5, 0.08), GOLD, round=0.04, at=(0.45, -0.35, depth + 0.32)),
        [cylinder(0.06, 0.05, GOLD, sides=8, at=(-width / 2 + 0.22, y, depth + 0.14)) for y in (-0.6, 0.6)],
    ]
    node("Door", door, origin=(-width / 2 + 0.12, 0, depth))


@model("props/note", fixed=True, occlusion=0)
def note():
    """A page from a notebook, dropped with its scribbles up."""
    box((0.9, 1.2, 0.02), WHITE, round=0.01, on=(0, 0, 0))
    for row in range(6):
        box((0.7 - 0.12 * (row % 2), 0.03, 0.01), SKY, round=0, on=(-0.04 * (row % 2), 0.4 - 0.14 * row, 0.02))
    box((0.36, 0.1, 0.012), RED, round=0, on=(0.1, -0.42, 0.02))


@model("props/postcard", fixed=True, occlusion=0)
def postcard():
    """A seaside postcard: sea, sand and a sun on its face."""
    box((1.3, 0.9, 0.03), CREAM, round=0.01, on=(0, 0, 0))
    box((1.2, 0.4, 0.01), SKY, round=0, on=(0, 0.2, 0.03))
    box((1.2, 0.3, 0.01), SAND, round=0, on=(0, -0.22, 0.03))
    cylinder(0.12, 0.01, YELLOW, sides=12, on=(0.35, 0.25, 0.04))
    box((0.2, 0.24, 0.01), RED, round=0, on=(-0.48, 0.27, 0.045))


@model("props/letter", fixed=True, occlusion=0)
def letter():
    """An envelope sealed with a heart."""
    box((1.2, 0.8, 0.04), CREAM, round=0.015, on=(0, 0, 0))
    prism([(-0.58, 0.38), (0.58, 0.38), (0, -0.05)], 0.01, SAND, at=(0, 0, 0.045))
    plaque(heart(0.12), RED, (0, -0.05, 0.05), 0.03, 0.01)


@model("decor/dance_stage", occlusion=0.5)
def dance_stage():
    """A round toy stage with footlights, a striped back and a row of bulbs over it."""
    radius = 2.6
    cylinder(radius, 0.35, PURPLE, round=0.06, sides=32, on=(0, 0, 0))
    cylinder(radius - 0.2, 0.05, PINK.lighter(0.3), sides=32, on=(0, 0, 0.35))
    for angle in range(-80, 260, 20):
        x, y = radius * 0.96 * cos(radians(angle)), -radius * 0.96 * sin(radians(angle))
        lathe([(0, 0), (0.08, 0.04), (0.06, 0.14), (0, 0.17)], YELLOW, 6, at=(x, y, 0.3), material="Glow")
    back = [(x, z) for x, z in arc(radius, 0, 180, 16)]
    wall = prism(back, 0.2, rot=(90, 0, 0), at=(0, radius * 0.55, 0.3))
    stripes(wall, "x", tuple(spread(9, -radius, radius)), BERRY, CREAM)
    for angle in range(10, 180, 20):
        x, z = (radius - 0.25) * cos(radians(angle)), (radius - 0.25) * sin(radians(angle))
        blob(0.1, GOLD, 6, at=(x, radius * 0.55 - 0.14, 0.3 + z), material="Glow")
    for x in (-radius + 0.1, radius - 0.1):
        cylinder(0.12, 3.0, GOLD, round=0.04, sides=8, on=(x, radius * 0.45, 0.35))
        blob(0.2, YELLOW, 8, at=(x, radius * 0.45, 3.45), material="Glow")
