"""The house's tap-play machines, and the wardrobe where the cat tries on hats."""

from kit import *

from .parts import *


def stool(height, seat, colour, at=(0, 0)):
    x, y = at
    cylinder(0.1, height - 0.12, SILVER, at=(x, y, 0))
    cylinder(0.42, 0.08, SILVER, round=0.03, at=(x, y, 0))
    cushion((seat, seat, 0.24), colour, at=(x, y, height - 0.06))


@furniture("drum_set")
def drum_set():
    """A child's kit: a bass drum with a paw on its face, two toms, a snare and a cymbal. The stool is behind, at +y."""
    bass = cylinder(0.62, 0.7, RED, round=0.06, sides=16, rot=(90, 0, 0), at=(0, -0.35, 0.66))
    paint(bass, WHITE, lambda p, _: abs(p.y + 0.35) > 0.3)
    paw_print(0.42, WHITE, at=(0, -0.72, 0.66), rot=FACING)
    mirror(tube([(0.5, -0.3, 0), (0.58, -0.3, 0.3)], 0.04, SILVER, 4))
    for x, radius, z in ((-0.42, 0.28, 1.55), (0.42, 0.3, 1.5)):
        cylinder(radius, 0.34, BLUE, round=0.04, sides=12, rot=(-18, 0, 0), at=(x, -0.2, z))
        lathe([(radius + 0.02, 0), (radius + 0.02, 0.05)], SILVER, 12, at=(x, -0.2, z + 0.3))
    tube([(0, -0.25, 1.25), (-0.42, -0.2, 1.5)], 0.04, SILVER, 4)
    tube([(0, -0.25, 1.25), (0.42, -0.2, 1.45)], 0.04, SILVER, 4)
    cylinder(0.05, 1.05, SILVER, at=(0.95, 0.15, 0))
    cylinder(0.3, 0.22, YELLOW, round=0.04, sides=12, at=(0.95, 0.15, 1.0))
    cylinder(0.05, 2.1, SILVER, at=(-1.0, 0.1, 0))
    lathe([(0.55, 0), (0.5, 0.04), (0.08, 0.1), (0.04, 0.16)], GOLD, 16, crease=180, at=(-1.0, 0.1, 2.06))
    stool(0.95, 0.72, TEAL, at=(0, 0.85))


@furniture("piano")
def piano():
    """An upright piano in honey wood, with a stool in front of the keys (at -y)."""
    width, depth, height = 3.4, 1.1, 3.2
    box((width, depth, height - 0.3), OAK, round=0.1, segments=2, on=(0, 0.2, 0.3))
    box((width + 0.15, depth + 0.15, 0.2), WOOD, round=0.08, on=(0, 0.2, height))
    mirror(box((0.22, 1.0, 0.22), WOOD, round=0.06, on=(width / 2 - 0.2, -0.55, 0.1)))
    mirror(cylinder(0.1, 1.6, WOOD, at=(width / 2 - 0.2, -0.85, 0)))
    box((width - 0.3, 0.9, 0.2), WOOD, round=0.04, on=(0, -0.55, 1.55))
    keys = 15
    span = (width - 0.5) / keys
    for i in range(keys):
        box((span - 0.03, 0.6, 0.12), WHITE, round=0.02, on=(-width / 2 + 0.25 + (i + 0.5) * span, -0.62, 1.72))
    for i in range(keys - 1):
        if i % 7 in (2, 6):
            continue
        box((span * 0.55, 0.36, 0.12), INK, round=0.02, on=(-width / 2 + 0.25 + (i + 1) * span, -0.5, 1.82))
    box((width - 0.3, 0.08, 0.9), CREAM, round=0.04, at=(0, -0.35, 2.5))
    plaque(heart(0.2), GOLD, (0, -0.42, 2.5), 0.04, 0.02)
    mirror(lathe([(0.1, 0), (0.12, 0.2), (0.06, 0.3), (0.12, 0.45), (0, 0.55)], GOLD, 8, crease=180, at=(1.2, 0.4, 3.2)))
    box((1.8, 1.0, 0.24), WALNUT, round=0.08, on=(0, -1.9, 1.02))
    cushion((1.6, 0.85, 0.22), RED, at=(0, -1.9, 1.3))
    place(legs(0.75, 0.35, 1.02, WALNUT, 0.09), at=(0, -1.9, 0))


@furniture("treadmill")
def treadmill():
    """A home treadmill: a deck with its belt, the handrails, and a console at the front (at -y)."""
    box((1.6, 3.6, 0.32), SLATE, round=0.1, segments=2, on=(0, 0.3, 0))
    box((1.3, 3.3, 0.06), CHARCOAL, round=0.02, on=(0, 0.3, 0.32))
    for y in spread(9, -1.2, 1.8):
        box((1.28, 0.04, 0.02), SLATE, round=0, on=(0, y, 0.38))
    mirror(cylinder(0.18, 1.5, SILVER, round=0.05, rot=(0, 90, 0), at=(0.05, 1.9, 0.18)))
    mirror(tube([(0.72, -1.3, 0.3), (0.68, -1.55, 2.5)], 0.09, SILVER, 6))
    mirror(tube([(0.68, -1.5, 2.2), (0.7, -0.4, 2.2)], 0.08, TEAL, 6, "round"))
    box((1.6, 0.6, 0.5), WHITE, round=0.14, segments=2, rot=(-25, 0, 0), at=(0, -1.55, 2.6))
    box((0.9, 0.06, 0.3), SKY, round=0.03, rot=(-25, 0, 0), at=(0, -1.4, 2.75), material="Glow")
    for x, colour in ((-0.5, GREEN), (0.5, RED)):
        cylinder(0.08, 0.06, colour, rot=(65, 0, 0), at=(x, -1.35, 2.55))


@furniture("wardrobe")
def wardrobe():
    """A dressing-up wardrobe: a tall mirror between two doors, hat boxes on top."""
    width, depth, height = 4.4, 1.6, 5.0
    box((width, depth, 0.35), WALNUT, round=0.08, on=(0, 0, 0))
    box((width, depth, height - 0.35), PINK, round=0.1, segments=2, on=(0, 0, 0.35))
    box((width + 0.3, depth + 0.3, 0.25), WALNUT, round=0.1, on=(0, 0, height))
    door = width / 3
    for x in (-door, door):
        box((door - 0.2, 0.1, height - 0.9), BLUSH, round=0.06, on=(x, -depth / 2 - 0.02, 0.55))
        knob((x - 0.45 * (x / abs(x)), -depth / 2 - 0.12, 2.5))
    frame = box((door + 0.1, 0.14, height - 0.7), GOLD, round=0.06, on=(0, -depth / 2 - 0.04, 0.45))
    box((door - 0.2, 0.06, height - 1.0), ICE, round=0.04, on=(0, -depth / 2 - 0.12, 0.6))
    box((door - 0.7, 0.04, 0.12), WHITE, round=0.02, rot=(0, 35, 0), at=(-0.1, -depth / 2 - 0.16, 3.4))
    plaque(star(0.3), GOLD, (0, -depth / 2 - 0.12, height - 0.15), 0.05, 0.02)
    for x, colour, h in ((-1.3, TEAL, 0.7), (-0.4, YELLOW, 0.5), (1.2, LILAC, 0.8)):
        cylinder(0.4, h, colour, round=0.05, sides=14, at=(x, 0, height + 0.25))
        cylinder(0.43, 0.12, colour.darker(0.15), round=0.04, sides=14, at=(x, 0, height + 0.25 + h - 0.1))


@model("props/drumstick")
def drumstick():
    tube([(0, 0, 0), (0, 0, 0.75)], [0.035, 0.03], PINE, 5)
    blob(0.07, RED, 6, 4, at=(0, 0, 0.78))
