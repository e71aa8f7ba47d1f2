"""What lies in wait on the chase levels' floors: spills, holes, mines, trapdoors and the family's pen."""

from kit import *

from .parts import paw_print


def hazard(name, *arguments, **options):
    return model(f"hazards/{name}", *arguments, **options)


@hazard("puddle", against="floor", occlusion=0)
def puddle():
    """A spill of juice, 4 across, flat on the floor."""
    outline = [(cos(radians(a)) * (2 + 0.35 * sin(radians(a * 3))), sin(radians(a)) * (1.8 + 0.3 * cos(radians(a * 2))))
               for a in range(0, 360, 20)]
    spill = prism(outline, 0.04, ORANGE.lighter(0.25), round=0.02, on=(0, 0, 0.01))
    airbrush(spill, GOLD, lambda p: 0.5 - p.length * 0.2)
    for x, y, r in ((1.6, 1.4, 0.3), (-2.1, -0.9, 0.22), (0.4, -2.1, 0.18)):
        cylinder(r, 0.04, ORANGE.lighter(0.25), sides=8, on=(x, y, 0.01))
    blob((0.5, 0.3, 0.12), WHITE, 8, at=(-0.6, 0.5, 0.06))


@hazard("footprint", against="floor", occlusion=0)
def footprint():
    """One sticky print, pointing forwards."""
    paw_print(0.55, ORANGE.darker(0.2), at=(0, 0, 0.02))


@hazard("teleport_hole", against="floor")
def teleport_hole():
    """A swirling hole with a chunky rim."""
    torus(1.55, 0.35, PURPLE, sides=20, around=6, at=(0, 0, 0.12))
    swirl = lathe([(0, -0.8), (0.6, -0.5), (1.3, -0.1), (1.45, 0.06)], LILAC, sides=20, material="Glow")
    paint(swirl, lambda p, _: LILAC if sector(p, 6) % 2 else PURPLE.lighter(0.25))
    for angle in range(0, 360, 60):
        at = (cos(radians(angle)) * 1.55, sin(radians(angle)) * 1.55, 0.42)
        blob(0.16, GOLD, 6, at=at, material="Glow")


@hazard("mine", against="floor")
def mine():
    """A toy mine with a blinking nose."""
    lathe([(0, 0), (0.7, 0), (0.85, 0.18), (0.7, 0.42), (0.3, 0.55), (0, 0.56)], CHARCOAL, sides=14)
    torus(0.78, 0.07, YELLOW, sides=14, around=5, at=(0, 0, 0.2))
    for angle in range(0, 360, 90):
        cylinder(0.08, 0.2, SILVER, sides=6, at=(cos(radians(angle)) * 0.45, sin(radians(angle)) * 0.45, 0.5))
    node("Light", blob(0.16, RED, 8, at=(0, 0, 0.62), material="Glow"))


@hazard("trapdoor", against="floor")
def trapdoor():
    """A dark hole in the floor under two leaves, which the game swings about their outer edges."""
    half, depth = 1.6, 2.4
    lathe([(0, -0.04), (half, -0.04)], INK, sides=16, at=(0, 0, 0.01))
    torus(half + 0.12, 0.18, WOOD, sides=20, around=5, at=(0, 0, 0.06))
    cylinder(half - 0.05, depth, COCOA, sides=16, at=(0, 0, -depth / 2 + 0.02))
    for name, side in (("LeafL", -1), ("LeafR", 1)):
        leaf = box((half, 2 * half * 0.92, 0.14), OAK, round=0.05, at=(side * half / 2, 0, 0.09))
        ring = torus(0.14, 0.04, GOLD, sides=8, around=4, at=(side * half * 0.3, 0, 0.18))
        node(name, leaf, ring, origin=(side * half, 0, 0.09))


def pen_rails(length, height, colour):
    """The rails and spindles of one run of the family's pen, centred on the origin along x."""
    shapes = [box((length, 0.22, 0.22), colour, round=0.08, at=(0, 0, z)) for z in (0.35, height - 0.25)]
    count = int(length / 0.55)
    for i in range(count):
        x = -length / 2 + (i + 0.5) * length / count
        shapes.append(cylinder(0.07, height - 0.5, CREAM, sides=6, at=(x, 0, height / 2 + 0.05)))
    return shapes


def pen_post(x, height):
    cylinder(0.22, height + 0.2, WOOD, round=0.06, sides=10, on=(x, 0, 0))
    blob(0.3, GOLD, 8, at=(x, 0, height + 0.3))


@hazard("pen_fence", against="floor")
def pen_fence():
    """A run of the family's pen, 6 long and 2.6 high, between two posts."""
    pen_rails(5.6, 2.6, OAK)
    for x in (-3, 3):
        pen_post(x, 2.6)


@hazard("pen_gate", against="floor")
def pen_gate():
    """The pen's gate, 6 across: a leaf hung from the left post, which the game swings open about it."""
    for x in (-3, 3):
        pen_post(x, 2.6)
    sign = box((1.4, 0.12, 0.8), YELLOW, round=0.06, at=(0, -0.14, 1.35))
    stripe = box((1.0, 0.04, 0.16), RED.darker(0.2), round=0.02, at=(0, -0.21, 1.35))
    node("Leaf", *pen_rails(5.4, 2.4, RED), sign, stripe, origin=(2.8, 0, 0))
