"""The food stall, the ball toys of the garden, their balls, and the robot vacuum."""

from math import atan2, degrees

from kit import *

from .parts import plaque, stripes


def outdoor(name, *arguments, **options):
    return model(f"garden/{name}", *arguments, **options)


def ball_prop(name, *arguments, **options):
    return model(f"props/{name}", *arguments, **{"occlusion": 0.6, "against": "", **options})


@outdoor("food_stall")
def food_stall():
    """A market stall: a counter with foods on show under a striped awning."""
    width, depth, counter = 4.4, 1.6, 2.1
    box((width, depth, counter - 0.2), WOOD, round=0.12, segments=2, on=(0, 0, 0))
    box((width + 0.3, depth + 0.3, 0.2), PINE, round=0.08, on=(0, 0, counter - 0.2))
    for x in spread(3, -1.45, 1.45):
        plaque(rectangle(1.2, 1.3, 0.12, 2), OAK, (x, -depth / 2, 0.95), 0.05)
    for x, y in ((-2.05, -0.75), (2.05, -0.75), (-2.05, 0.75), (2.05, 0.75)):
        top = 5.2 if y > 0 else 4.6
        cylinder(0.11, top - counter, CREAM, sides=8, on=(x, y, counter))
    # The awning slopes down to the front, scalloped at its lower edge.
    roof = box((width + 0.8, 2.6, 0.14), RED, round=0.05, cuts=(8, 0, 0), rot=(-14, 0, 0), at=(0, -0.15, 4.95))
    stripes(roof, "x", [-2 + 0.5 * i for i in range(9)], RED, WHITE)
    for i, x in enumerate(spread(9, -2.4, 2.4)):
        blob((0.56, 0.16, 0.4), RED if i % 2 == 0 else WHITE, 8, at=(x, -1.42, 4.56))
    # A sign with a cookie on it.
    box((1.8, 0.14, 0.8), CREAM, round=0.1, at=(0, 1.05, 5.6))
    cylinder(0.3, 0.08, GOLD, rot=FACING, at=(0, 0.96, 5.6))
    for dx, dz in ((-0.1, 0.08), (0.12, -0.06), (0.02, 0.14)):
        blob(0.09, COCOA, 6, at=(dx, 0.9, 5.6 + dz))
    # What is on show: a cake, a basket of apples and a stack of cookies.
    lathe([(0, 0), (0.42, 0), (0.42, 0.32, CREAM), (0.42, 0.36), (0.36, 0.42), (0, 0.42)], PINK, 14, at=(-1.3, 0, counter))
    blob(0.16, RED, 8, at=(-1.3, 0, counter + 0.5))
    lathe([(0, 0), (0.4, 0.02), (0.5, 0.3), (0.44, 0.3), (0, 0.08)], OAK, 12, at=(0.1, 0, counter))
    for dx, dy in ((-0.18, -0.1), (0.18, -0.08), (0, 0.16), (0.02, -0.02)):
        blob(0.3, RED if dy < 0.1 else LIME, 8, at=(0.1 + dx, dy, counter + 0.34 + 0.1 * (dy > 0.1)))
    for level in range(3):
        cylinder(0.26, 0.1, GOLD, round=0.04, sides=10, at=(1.35, -0.05, counter + 0.06 + 0.11 * level))


@outdoor("basket_hoop")
def basket_hoop():
    """A child's hoop, low enough for a cat to dunk into from a jump."""
    ring = 2.3
    cylinder(0.45, 0.25, CHARCOAL, round=0.08, on=(0, 0.9, 0))
    tube([(0, 0.9, 0.2), (0, 0.9, ring + 0.5), (0, 0.6, ring + 0.8)], 0.12, BLUE, 7)
    box((2.2, 0.14, 1.4), WHITE, round=0.08, at=(0, 0.5, ring + 0.6))
    plaque(rectangle(0.9, 0.65, 0.04, 2), RED, (0, 0.43, ring + 0.4), 0.02, 0.02)
    torus(0.62, 0.05, ORANGE, 16, at=(0, -0.25, ring))
    box((0.2, 0.2, 0.08), ORANGE, round=0.02, at=(0, 0.42, ring))
    # The net narrows under the ring.
    for x, y in circle(0.62, 8, (0, -0.25)):
        tube([(x, y, ring), (x * 0.7, -0.25 + (y + 0.25) * 0.7, ring - 0.6)], 0.025, WHITE, 4, "open")
    torus(0.44, 0.025, WHITE, 12, 4, at=(0, -0.25, ring - 0.58))


@outdoor("slide")
def slide():
    """A playground slide: steps up to a deck and a chute down, running towards -x."""
    deck = 3.0
    # Chunky steps that a cat can hop up, one rise at a time.
    for i, z in enumerate(spread(4, 0.6, 2.4)):
        x = 3.5 - 0.5 * i
        box((0.55, 1.5, 0.2), ORANGE if i % 2 == 0 else YELLOW, round=0.06, on=(x, 0, z - 0.2))
        cylinder(0.07, z - 0.2, YELLOW, sides=6, on=(x, -0.7, 0))
        cylinder(0.07, z - 0.2, YELLOW, sides=6, on=(x, 0.7, 0))
    for y in (-0.8, 0.8):
        tube([(3.7, y, 1.2), (1.75, y, deck + 1.0), (0.5, y, deck + 1.0)], 0.08, YELLOW, 6, "round")
        tube([(3.7, y, 0), (3.7, y, 1.2)], 0.08, YELLOW, 6)
    for x, y in ((0.5, -0.75), (0.5, 0.75), (1.7, -0.75), (1.7, 0.75)):
        tube([(x, y, 0), (x, y, deck)], 0.1, YELLOW, 7)
    box((1.3, 1.7, 0.18), ORANGE, round=0.06, on=(1.1, 0, deck - 0.18))
    # The chute: a trough that curves out at the bottom.
    path = [(0.5, deck), (-0.4, deck - 0.3), (-2.6, 1.1), (-3.6, 0.45), (-4.4, 0.35)]
    for y, height in ((0, 0.16), (-0.66, 0.5), (0.66, 0.5)):
        thickness = 1.2 if y == 0 else 0.12
        for (x1, z1), (x2, z2) in zip(path, path[1:]):
            length = ((x2 - x1) ** 2 + (z2 - z1) ** 2) ** 0.5
            angle = degrees(atan2(z2 - z1, x1 - x2))
            box(
                (length + 0.1, thickness, height),
                BLUE if y == 0 else SKY,
                round=0.05,
                rot=(0, angle, 0),
                at=((x1 + x2) / 2, y, (z1 + z2) / 2 + (height / 2 if y else 0)),
            )
    for x in (-4.1, -0.3):
        for y in (-0.6, 0.6):
            z = 0.35 if x < -2 else deck - 0.35
            tube([(x, y, 0), (x, y, z)], 0.08, YELLOW, 6)


@outdoor("soccer_goal")
def soccer_goal():
    """A small goal whose mouth faces -y; the net runs back to +y."""
    width, height, depth = 4.4, 2.4, 1.6
    frame = [(-width / 2, 0, 0), (-width / 2, 0, height), (width / 2, 0, height), (width / 2, 0, 0)]
    tube(frame, 0.12, WHITE, 8, "round")
    for x in (-width / 2, width / 2):
        tube([(x, 0, height), (x, depth, 0.2), (x, depth, 0)], 0.06, SILVER, 6)
    tube([(-width / 2, depth, 0.05), (width / 2, depth, 0.05)], 0.06, SILVER, 6)
    for x in spread(9, -width / 2, width / 2):
        tube([(x, 0.02, height), (x, depth, 0.05)], 0.02, WHITE, 4, "open")
    for t in spread(4, 0.2, 0.8):
        tube([(-width / 2, depth * t, height * (1 - t) + 0.05 * t), (width / 2, depth * t, height * (1 - t) + 0.05 * t)],
             0.02, WHITE, 4, "open")


@ball_prop("basketball")
def basketball():
    shape = blob(0.6, ORANGE, 16, 9, at=(0, 0, 0.3))
    paint(shape, lambda p, _: INK if min(abs(p.x), abs(p.z - 0.3), abs(abs(p.y) - 0.2)) < 0.02 else ORANGE)


@ball_prop("soccer_ball")
def soccer_ball():
    shape = blob(0.6, WHITE, 16, 9, at=(0, 0, 0.3))
    patches = [Vector(point).normalized() for point in ((0, 0, 1), (0, 0, -1), (1, 0, 0.2), (-0.5, 0.85, 0.2),
                                                          (-0.5, -0.85, 0.2), (0.5, 0.85, -0.3), (0.5, -0.85, -0.3),
                                                          (-1, 0, -0.3))]
    paint(shape, lambda p, _: INK if any((Vector((p.x, p.y, p.z - 0.3)).normalized() - c).length < 0.32
                                          for c in patches) else WHITE)


@model("furniture/robot_vacuum", occlusion=0.5)
def robot_vacuum():
    """A round cleaning robot with a cheery face on top, flat enough to ride."""
    lathe([(0, 0), (0.85, 0.02), (0.95, 0.12), (0.95, 0.3), (0.88, 0.4), (0, 0.42)], CREAM, 20, on=(0, 0, 0.06))
    torus(0.95, 0.07, TEAL, 20, 5, at=(0, 0, 0.2))
    cylinder(0.34, 0.04, SLATE, sides=14, at=(0, 0.28, 0.49))
    cylinder(0.1, 0.05, CORAL, sides=10, at=(0, 0.28, 0.52))
    # Its face looks the way that it drives.
    for x in (-0.27, 0.27):
        blob((0.2, 0.26, 0.08), INK, 10, at=(x, -0.45, 0.47))
        blob((0.07, 0.07, 0.04), WHITE, 6, at=(x + 0.04, -0.5, 0.51))
    tube([(x, -0.66 - 0.1 * (1 - (x / 0.16) ** 2), 0.465) for x in spread(5, -0.16, 0.16)], 0.025, INK, 4, "round")
    for x in (-0.5, 0.5):
        blob((0.16, 0.12, 0.03), PINK, 8, at=(x, -0.58, 0.455))
    for x, turn in ((-0.6, 20), (0.6, -20)):
        for angle in (0, 120, 240):
            box((0.28, 0.03, 0.02), GREY, round=0, rot=(0, 0, angle + turn), at=(x, -0.62, 0.04))
    for x in (-0.7, 0.7):
        cylinder(0.08, 0.06, CHARCOAL, rot=SIDEWAYS, at=(x, 0, 0.06))


@model("furniture/fridge_tray")
def fridge_tray():
    """A chilled tray that stands before the fridge, with a dish for each snack."""
    box((2.4, 1.2, 0.62), ICE, round=0.14, segments=2, on=(0, 0, 0.08))
    for x in spread(4, -0.9, 0.9):
        lathe([(0, 0), (0.26, 0), (0.32, 0.08), (0.28, 0.09), (0, 0.03)], WHITE, 12, at=(x, 0, 0.7))
    plaque(rectangle(2.0, 0.36, 0.12, 2), SKY, (0, -0.6, 0.38), 0.03, 0.03)
    for x in spread(3, -0.6, 0.6):
        prism(star(0.12, 0.45, 6), 0.02, WHITE, rot=FACING, at=(x, -0.64, 0.38))
    for x, y, _ in corners(1.0, 0.45):
        cylinder(0.1, 0.1, SLATE, sides=8, on=(x, y, 0))
