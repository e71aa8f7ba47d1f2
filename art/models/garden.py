"""What is seen through the windows."""

import random

from kit import *

from .parts import flower


def outdoor(name, *arguments, **options):
    return model(f"home/{name}", *arguments, **{"fixed": True, **options})


def foliage(puffs, dark, light):
    """Round (x, y, z, size) clumps that brighten towards the sky."""
    for x, y, z, size in puffs:
        clump = blob((size, size, size * 0.88), dark, 11, rot=random.uniform(0, 360), at=(x, y, z))
        airbrush(clump, light, lambda p: (p.z - z) / size + 0.4)


@outdoor("tree", GREEN, LIME, RED)
@outdoor("tree_blossom", PINK, BLUSH, WHITE)
def tree(dark, light, fruit):
    tube([(0, 0, 0), (0.05, 0, 0.7), (0.2, 0, 2.5), (0, 0, 5.5)], [0.95, 0.6, 0.5, 0.45], WALNUT, 8, "open")
    clumps = [(0, 0, 7.6, 5), *[(x, y, 5.7 + 0.2 * x, 3.8) for x, y in circle(1.9, 4)]]
    foliage(clumps, dark, light)
    for x, y, z, size in clumps[1:]:
        for turn, lift in ((-25, 0.3), (30, -0.2)):
            place(
                blob(0.5, fruit, 6, 3, at=(x / 1.9 * size * 0.47, y / 1.9 * size * 0.47, lift)), rot=turn, at=(x, y, z)
            )


@outdoor("tree_pine")
def tree_pine():
    cylinder(0.55, 2, WALNUT, top=0.4, sides=8, on=(0, 0, 0))
    for radius, z in ((3, 1.6), (2.4, 3.8), (1.7, 6)):
        tier = lathe([(0, 0.2), (radius * 0.9, 0), (radius, 0.35), (radius * 0.5, 1.9), (0, 3.8)], FOREST, crease=180)
        place(airbrush(tier, LIME, lambda p: p.z * 0.12), at=(0, 0, z))


@outdoor("bush")
def bush():
    foliage([(0, 0, 1, 2.5), (-1.2, -0.1, 0.7, 1.8), (1.2, 0.1, 0.75, 1.9)], FOREST, LIME)
    for x, y, z, colour in (
        (-0.3, -1.12, 1.45, PINK),
        (0.45, -1.18, 0.9, WHITE),
        (-1.3, -0.95, 0.95, YELLOW),
        (1.35, -0.75, 1.1, PINK),
    ):
        flower(colour, 0.24, rot=(70, 0, 0), at=(x, y, z))


@outdoor("fence", occlusion=0.6)
def fence():
    picket = [(-0.26, 0), (0.26, 0), (0.26, 2.6), (0.14, 2.88), (0, 3), (-0.14, 2.88), (-0.26, 2.6)]
    for x in spread(5, -1.6, 1.6):
        prism(picket, 0.12, WHITE, rot=FACING, at=(x, 0, 0))
    for z in (0.8, 2.1):
        box((4, 0.12, 0.3), CREAM, round=0, at=(0, 0.12, z))


@model("home/cloud", against="", occlusion=0)
def cloud():
    for x, z, size in ((0, 2.2, 5), (-3, 1.5, 3.6), (3, 1.6, 3.9), (5.2, 1, 2.4)):
        puff = blob(size, WHITE, 12, material="Glow", at=(x, 0, z))
        airbrush(deform(puff, lambda p: Vector((p.x, p.y, max(p.z, 0.3 * p.z + 0.1)))), ICE, lambda p: 1 - p.z / 2)


@outdoor("cottage", PEACH, RED, occlusion=0.4)
@outdoor("cottage_blue", ICE, BLUE, occlusion=0.4)
def cottage(colour, tiles):
    """A neighbour's house, for the distance."""
    prism([(-6, 0), (6, 0), (6, 7), (0, 11.5), (-6, 7)], 10, colour, rot=FACING, crease=30)
    mirror(box((9, 11.4, 0.7), tiles, round=0.25, rot=(0, 37, 0), at=(3.45, 0, 9.25)))
    box((1.5, 1.5, 3.5), BRICK, round=0.15, at=(3, 1, 11))
    prism([(-1.2, 0), (1.2, 0), *arc(1.2, 0, 180, 7, (0, 3.8))], 0.4, tiles, rot=FACING, at=(0, -5, 0))
    for x, z in ((-3.7, 3.6), (3.7, 3.6), (0, 7.8)):
        box((2.4, 0.3, 2.4), WHITE, round=0, at=(x, -5, z))
        for dx, dz, _ in corners(0.53, 0.53):
            decal(rectangle(0.9, 0.9), SKY, rot=FACING, at=(x + dx, -5.22, z + dz))
