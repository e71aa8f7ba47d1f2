"""Toy weapons that shoot or throw, and what they send flying. Each is held at its grip, which is the origin, and
points forwards (-y); what flies points forwards too."""

from kit import *

from .parts import *


def arm(name):
    return model(f"arms/{name}", against="", occlusion=0.4)


def shot(name):
    return model(f"arms/{name}", against="", occlusion=0.2)


def forwards(path_length, radius, colour, sides=10, at_z=0.0, start=0.0):
    return tube([(0, -start, at_z), (0, -start - path_length, at_z)], radius, colour, sides, "round")


@arm("dart_blaster")
def dart_blaster():
    """A foam-dart blaster, chunky as a bath toy."""
    grip = box((0.2, 0.26, 0.55), ORANGE, round=0.08, at=(0, 0.08, -0.12))
    body = box((0.3, 0.95, 0.36), TEAL, round=0.12, at=(0, -0.22, 0.3))
    barrel = forwards(0.55, 0.11, YELLOW, 12, at_z=0.34, start=0.6)
    muzzle = torus(0.12, 0.045, ORANGE, 12, around=6, at=(0, -1.15, 0.34), rot=(90, 0, 0))
    drum = cylinder(0.2, 0.34, YELLOW, round=0.06, sides=12, at=(0, -0.2, 0.3), rot=(0, 90, 0))
    guard = torus(0.12, 0.03, CHARCOAL, 10, around=5, at=(0, -0.05, 0.02), rot=(0, 90, 0))
    sight = box((0.07, 0.16, 0.1), ORANGE, round=0.03, at=(0, 0.1, 0.52))
    node("Muzzle", origin=(0, -1.2, 0.34))


@shot("foam_dart")
def foam_dart():
    forwards(0.5, 0.06, ORANGE, 8, start=-0.25)
    blob((0.16, 0.14, 0.16), RED, 8, at=(0, -0.27, 0))


@arm("toy_bow")
def toy_bow():
    """A bow of bent plastic with a suction dart on its string."""
    limb = [(0, 0.05, 0.0), (0, 0.0, 0.35), (0, 0.12, 0.75), (0, 0.28, 0.95)]
    tube(curve(limb), 0.06, PURPLE, 8, "round")
    tube(curve([(x, y, -z) for x, y, z in limb]), 0.06, PURPLE, 8, "round")
    box((0.13, 0.16, 0.3), YELLOW, round=0.05)
    tube([(0, 0.28, 0.95), (0, 0.28, -0.95)], 0.015, WHITE, 4)
    node("Muzzle", origin=(0, -0.4, 0))


@shot("suction_arrow")
def suction_arrow():
    forwards(0.9, 0.04, YELLOW, 8, start=-0.45)
    lathe([(0, 0.0), (0.13, 0.02), (0.11, 0.08), (0.04, 0.1), (0, 0.1)], RED, 10, rot=(90, 0, 0), at=(0, -0.45, 0))
    for angle in (0, 120, 240):
        place(prism([(0, 0), (0.12, 0.05), (0.12, 0.2), (0, 0.25)], 0.02, TEAL), rot=(0, angle, 0), at=(0, 0.3, 0))


@shot("goo_ball")
def goo_ball():
    """A wobbly lump of bright slime, for monsters to lob and spit."""
    lump = blob((0.42, 0.4, 0.38), LIME, 12, rings=7)
    airbrush(lump, GREEN, lambda p: 0.5 - p.z * 1.5)
    for x, y, z, r in ((0.16, -0.12, 0.14, 0.1), (-0.14, -0.1, 0.08, 0.08), (0.02, 0.16, 0.15, 0.07)):
        blob(r, MINT, 6, at=(x, y, z))
