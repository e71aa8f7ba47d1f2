"""The family's roof and garden furniture, and what bars the cat's way."""

import random

from kit import *

from .parts import *


def yard(name, **options):
    return model(f"garden/{name}", fixed=True, **options)


@model("home/roof", against="", occlusion=0)
def roof():
    """A hipped roof in courses of tiles, with its origin in the middle of the eaves."""
    width, depth, rise, courses = 56, 36, 10, 9

    def ring(share, lift=0.0):
        return [(x, y, rise * share + lift) for x, y in rectangle(width - 35 * share, depth - 35 * share)]

    rings, bands = [ring(0), ring(0, 0.6)], [WHITE]
    for i in range(courses):
        rings += [ring(i / courses, 0.9), ring((i + 1) / courses, 0.6)]
        bands += [BRICK.darker(0.3), CORAL.mix(RED, 0.35 + 0.3 * (i % 2))]
    paint(loft(rings, bands, crease=10), CREAM, lambda _, n: n.z < -0.9)
    tube([(-11, 0, rise + 0.7), (11, 0, rise + 0.7)], 0.7, BRICK, 8, "round")
    box((3, 3, 7), BRICK, round=0.15, at=(13, 5, 9))
    box((3.7, 3.7, 0.7), CREAM, round=0.15, at=(13, 5, 12.5))
    cylinder(0.7, 1.3, ORANGE, top=0.55, sides=8, at=(13, 5, 13.4))
    dormer = [
        prism([(-2.4, 0), (2.4, 0), (2.4, 3.6), (0, 5.4), (-2.4, 3.6)], 9, CREAM, rot=FACING, crease=20),
        mirror(box((3.9, 9.8, 0.4), RED, round=0.12, rot=(0, 37, 0), at=(1.45, 0, 4.55))),
        sticker(circle(1.35, 14), WOOD, 0, -4.55, 2.7),
        [
            sticker([(0, 0), *arc(0.95, a, a + 90, 4)], SKY, x, -4.62, 2.7 + z)
            for a, (x, z) in zip(range(0, 360, 90), rectangle(0.2, 0.2))
        ],
    ]
    radial([copy(dormer, at=(x, -10, 2)) for x in (-8, 8)], 2)
    remove(dormer)


@model("home/padlock_sign", against="", occlusion=0.5)
def padlock_sign():
    box((1.2, 0.36, 0.95), GOLD, round=0.16, segments=2, at=(0, 0, -0.3))
    tube([(x, 0, z) for x, z in [(0.36, 0), *arc(0.36, 0, 180, 8, (0, 0.35)), (-0.36, 0)]], 0.1, SILVER, 7, "open")
    mirror(sticker([(-0.1, -0.3), (0.1, -0.3), *arc(0.14, -60, 240, 9)], COCOA, 0, -0.195, -0.2), "y")


@yard("path", occlusion=0.3)
def path():
    for x, y in ((-0.65, -1.35), (0.7, -1.15), (-0.6, 0), (0.72, 0.2), (-0.7, 1.33), (0.62, 1.48)):
        stone = [(u * (r := random.uniform(0.54, 0.66)), v * r) for u, v in circle(1, 8)]
        prism(stone, 0.16, SAND.mix(SILVER, random.random()), round=0.06, at=(x, y, 0))


@yard("flower_bed", occlusion=0.6)
def flower_bed():
    rings_mat(rectangle(5, 2, 0.6), [(BRICK, 0.22), (COCOA, 0)], 0.35)
    for i, x in enumerate(spread(7, -1.9, 1.9)):
        y, z = 0.3 * (-1) ** i, random.uniform(1, 1.5)
        tube([(x, y, 0.3), (x, y - 0.05, z)], 0.04, FOREST, 4, "open")
        flower(
            (PINK, YELLOW, WHITE, LILAC, RED)[i % 5], 0.36, rot=(50, 0, random.uniform(-30, 30)), at=(x, y - 0.08, z)
        )
        for turn in (10, 190):
            place(leaf(0.65, 0.3, GREEN), rot=turn + i * 20, at=(x, y, 0.33))


@yard("bench")
def bench():
    for y in (-0.55, 0, 0.55):
        box((4.6, 0.48, 0.16), OAK, at=(0, y, 1.12))
    for z in (1.7, 2.3):
        box((4.6, 0.14, 0.48), OAK, rot=(-10, 0, 0), at=(0, 0.62 + z * 0.15, z))
    arm = curve([(2, -0.7, 0), (2, -0.75, 1.3), (2, -0.4, 1.75), (2, 0.9, 1.7)], 2)
    back = [(2, 0.95, 0), (2, 0.85, 1), (2, 1.12, 2.5)]
    mirror([tube(rail, 0.1, FOREST) for rail in (arm, back, [(2, -0.7, 0.98), (2, 0.85, 0.98)])])


@yard("parasol_table", occlusion=0.6)
def parasol_table():
    lathe([(0.9, 0), (0.8, 0.15), (0.18, 0.3), (0.18, 1.6), (1.8, 1.64), (1.85, 1.72), (1.8, 1.8), (0, 1.8)], WHITE, 16)
    tube([(0, 0, 1.8), (0, 0, 6.6)], 0.08, WOOD, 6, "round")
    canopy = lathe([(0, 6.1), (3.1, 5.2), (3.2, 4.9), (3.2, 5.3), (1.9, 6), (0, 6.4)], sides=12, crease=25)
    paint(canopy, lambda p, _: (CORAL, CREAM)[sector(p, 12) % 2])


@yard("barbecue", occlusion=0.6)
def barbecue():
    lathe([(0, 1.25), (0.6, 1.4), (0.95, 1.8), (1, 2.1, SILVER), (0.9, 2.1, CHARCOAL), (0, 2)], RED, 14)
    radial(tube([(0.45, 0, 1.45), (0.9, 0, 0)], 0.07, SILVER), 3)
    for y in spread(6, -0.7, 0.7):
        reach = (0.93**2 - y * y) ** 0.5
        box((2 * reach, 0.05, 0.04), SILVER, round=0, at=(0, y, 2.1))
    mirror(tube([(0.9, -0.25, 1.9), (1.25, -0.2, 1.95), (1.25, 0.2, 1.95), (0.9, 0.25, 1.9)], 0.05, WALNUT, 5))


@yard("bird_bath", occlusion=0.6)
def bird_bath():
    stand = [(0.65, 0), (0.6, 0.2), (0.25, 0.4), (0.32, 0.8), (0.2, 1.4), (0.9, 1.65), (1.1, 1.95), (0.95, 1.95)]
    lathe([*stand, (0.88, 1.85, SKY), (0, 1.85)], SILVER, 14)
    bird = [
        blob((0.34, 0.5, 0.34), BLUE, 8, at=(0, 0, 0.15)),
        blob(0.27, BLUE, 8, at=(0, -0.15, 0.38)),
        cylinder(0.05, 0.14, GOLD, top=0, sides=5, rot=FACING, at=(0, -0.33, 0.37)),
        blob((0.16, 0.34, 0.06), NAVY, 6, 3, rot=(30, 0, 0), at=(0, 0.3, 0.27)),
        mirror(blob(0.05, INK, 5, 3, at=(0.08, -0.25, 0.42))),
    ]
    place(bird, rot=-50, at=(0.9, 0.45, 1.95))
