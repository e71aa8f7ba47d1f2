"""The house's small games: the mole table, the mouse crate, the fish tank and the ball bucket."""

import math

from kit import *
from kit.organic import egg, tube as hose
from kit.rig import Figure, Pose, wave

from .parts import *

# The table's holes, in rows across its top.
MOLE_HOLES = [(x, y) for y in (-0.45, 0.45) for x in (-1.1, 0, 1.1)]
TABLE_TOP = 1.5


@model("minigames/mole_table", fixed=True)
def mole_table():
    """A sturdy play table with six dark holes; the moles wait inside it."""
    box((3.6, 1.9, 0.25), RED, round=0.1, segments=2, at=(0, 0, TABLE_TOP - 0.125))
    box((3.3, 1.6, 1.0), YELLOW, round=0.12, at=(0, 0, 0.75))
    for x, y, _ in corners(1.55, 0.7):
        cylinder(0.14, 0.4, WOOD, round=0.05, at=(x, y, 0))
    for x, y in MOLE_HOLES:
        cylinder(0.36, 0.03, CHARCOAL, at=(x, y, TABLE_TOP))
        torus(0.36, 0.06, WOOD, at=(x, y, TABLE_TOP + 0.02))
    for x in (-1.1, 0, 1.1):
        prism(star(0.18), 0.04, WHITE, rot=FACING, at=(x, -0.81, 0.8))


@model("minigames/mole", occlusion=0.5)
def mole():
    """A round brown mole with a pink nose, buck teeth and a surprised face. Its origin is at the bottom."""
    blob((0.6, 0.55, 0.8), COCOA, sides=12, rings=7, at=(0, 0, 0.4))
    blob((0.36, 0.2, 0.3), PEACH, sides=10, rings=5, at=(0, -0.22, 0.36))
    blob((0.14, 0.1, 0.11), PINK, 6, 4, at=(0, -0.32, 0.48))
    box((0.11, 0.03, 0.09), WHITE, round=0.02, at=(0, -0.32, 0.33))
    mirror([blob((0.1, 0.05, 0.12), WHITE, 6, 4, at=(0.12, -0.25, 0.6)), blob(0.055, INK, 5, 3, at=(0.12, -0.29, 0.6))])
    mirror(blob((0.16, 0.08, 0.12), PEACH, 6, 3, at=(0.3, -0.16, 0.34), rot=(0, 30, 0)))


@model("minigames/mallet", occlusion=0.5)
def mallet():
    """A squeaky toy mallet; the origin is the end of the handle and the head points along -y."""
    cylinder(0.06, 1.2, YELLOW, round=0.03, rot=(90, 0, 0), at=(0, 0, 0))
    head = cylinder(0.22, 0.7, RED, round=0.1, rot=(0, 90, 0), at=(-0.35, -1.25, 0))
    paint(head, WHITE, lambda p, _: abs(p.x) > 0.28)


@model("minigames/mouse_crate", fixed=True)
def mouse_crate():
    """An open cardboard crate for the toy mice, with a mouse drawn on its front."""
    wall = 0.08
    box((2.2, 1.6, 0.1), SAND, round=0.03, at=(0, 0, 0.05))
    for x in (-1.06, 1.06):
        box((wall, 1.6, 0.8), PINE, round=0.03, at=(x, 0, 0.45))
    for y in (-0.76, 0.76):
        box((2.2, wall, 0.8), PINE, round=0.03, at=(0, y, 0.45))
    decal(oval(0.6, 0.36), GREY, rot=FACING, at=(0, -0.81, 0.45))
    mirror(decal(circle(0.09, 8), PINK, rot=FACING, at=(0.2, -0.815, 0.6)))
    decal(circle(0.04, 6), INK, rot=FACING, at=(-0.26, -0.82, 0.47))


TANK = (3.2, 2.4, 0.75)  # width, depth and height of the glass: low enough for a cat to look in
TANK_BASE = 0.2


@model("minigames/fish_tank", fixed=True)
def fish_tank():
    """A low, wide glass tank with sand, weed and a castle, open at the top."""
    width, depth, height = TANK
    top = TANK_BASE + height
    box((width + 0.2, depth + 0.2, TANK_BASE), WOOD, round=0.06, at=(0, 0, TANK_BASE / 2))
    box((width - 0.1, depth - 0.1, 0.1), SAND, round=0.04, at=(0, 0, TANK_BASE + 0.05))
    for x, y, _ in corners(width / 2, depth / 2):
        box((0.1, 0.1, height), TEAL, round=0.03, at=(x, y, TANK_BASE + height / 2))
    glass = box((width, depth, height - 0.05), ICE, round=0.04, at=(0, 0, TANK_BASE + height / 2), material="Glass")
    trim(glass, lambda p, n: n.z > 0.9)
    for y in (-depth / 2, depth / 2):
        box((width, 0.1, 0.1), TEAL, round=0.03, at=(0, y, top))
    for x in (-width / 2, width / 2):
        box((0.1, depth, 0.1), TEAL, round=0.03, at=(x, 0, top))
    for x, y, tall in ((-1.1, 0.6, 0.6), (-0.8, -0.5, 0.45), (1.2, 0.7, 0.55), (0.2, 0.8, 0.5)):
        place(leaf(tall, 0.14, GREEN, 5, 20), at=(x, y, TANK_BASE + 0.1), rot=90)
    box((0.4, 0.34, 0.3), GREY, round=0.05, at=(0.7, 0.5, TANK_BASE + 0.25))
    cylinder(0.1, 0.22, GREY, round=0.03, at=(0.7, 0.5, TANK_BASE + 0.4))
    cylinder(0.09, 0.06, CHARCOAL, at=(0.7, 0.32, TANK_BASE + 0.16), rot=FACING)


@model("minigames/water_surface", fixed=True, occlusion=0)
def water_surface():
    """The tank's water, seen from above: a pale sheet with a ripple."""
    width, depth, _ = TANK
    sheet = box((width - 0.1, depth - 0.1, 0.04), SKY, round=0.02, at=(0, 0, 0), material="Glass")
    paint(sheet, ICE, lambda p, _: (p.x * 1.3 + p.y) % 0.8 < 0.12)


@model("minigames/ball_bucket", fixed=True)
def ball_bucket():
    """A wide striped bucket that the curved ball is thrown into."""
    outside = [(0.9, 0, BLUE), (1.15, 1.3), (1.25, 1.35, WHITE), (1.12, 1.38), (1.0, 1.2, NAVY), (0.82, 0.12), (0, 0.12)]
    lathe(outside, BLUE, sides=16)
    torus(1.04, 0.05, WHITE, at=(0, 0, 0.6))
    for x, y in circle(1.2, 2):
        torus(0.14, 0.03, GREY, at=(x, y, 1.2), rot=(90, 0, 90 * (x != 0)))


def swim(t):
    return Pose(Tail=(0, 28 * wave(t), 0), Body=(0, -6 * wave(t), 0), Fins=(0, 0, 20 * wave(t, 2)))


def flop(t):
    return Pose(Body=(0, 0, 70 + 20 * wave(t, 2)), Tail=(0, 45 * wave(t, 2), 0), Body_move=(0, 0.06 * abs(wave(t)), 0))


@model("minigames/fish", occlusion=0)
def fish():
    """A round orange fish with a fan tail. It swims along its forward, and flops on its side out of water."""
    figure = Figure({"Body": (None, (0, 0, 0)), "Tail": ("Body", (0, 0, -0.22)), "Fins": ("Body", (0, 0, 0.05))},
                    grounded=False)
    figure.add("Body", egg((0, 0, 0), (0.13, 0.2, 0.3), ORANGE, sides=10))
    figure.add("Body", egg((0, -0.06, 0.05), (0.1, 0.12, 0.2), GOLD, sides=8))
    figure.add("Body", egg((0, 0.2, -0.02), (0.02, 0.08, 0.14), CORAL, sides=6))
    for side in (1, -1):
        figure.add("Body", egg((0.105 * side, 0.06, 0.17), (0.05, 0.06, 0.05), WHITE, sides=6))
        figure.add("Body", egg((0.13 * side, 0.06, 0.19), (0.03, 0.035, 0.03), INK, sides=5))
        figure.add("Fins", egg((0.12 * side, -0.06, 0.02), (0.02, 0.06, 0.1), CORAL, (0, 30 * side, 0), sides=5))
    figure.add("Tail", egg((0, 0, -0.4), (0.025, 0.18, 0.14), CORAL, sides=6))
    figure.animate(Swim=(0.8, swim), Caught=(0.5, flop))
    figure.build()
