"""Small things to carry, throw and break."""

import random

from kit import *

from .parts import *

SHARD_THICKNESS = 0.04


def prop(name, *arguments, **options):
    """It tumbles, so the floor shades it only a little."""
    return model(f"props/{name}", *arguments, **{"occlusion": 0.6, **options})


@prop("ball", against="")
def ball():
    gores = (RED, WHITE, BLUE, YELLOW, WHITE, GREEN)
    shape = blob(0.8, sides=18, rings=9, on=(0, 0, 0))
    paint(shape, lambda p, _: WHITE if abs(p.z - 0.4) > 0.375 else gores[sector(p, 6)])
    place(place(shape, at=(0, 0, -0.4)), rot=(35, 20, 0), at=(0, 0, 0.4))


@prop("yarn", against="")
def yarn():
    for turn, radius, rows, extent in (((0, 60, 20), 0.27, 8, 75), ((70, -20, 0), 0.3, 6, 27)):
        profile = arc(radius, -extent, extent, rows + 1)
        ridged = [(r + 0.03 * (i % 2) - 0.015, z) for i, (r, z) in enumerate(profile)]
        winding = lathe([(0, profile[0][1]), *ridged, (0, profile[-1][1])], PINK, 12, crease=180)
        airbrush(winding, BERRY, lambda p: (radius + 0.01 - p.length) * 24)
        place(winding, rot=turn, at=(0, 0, 0.31))


@prop("book", BLUE)
@prop("book_red", RED)
def book(colour):
    closed_book(colour)
    prism(star(0.18), 0.04, YELLOW, at=(0.02, 0, 0.185))


@prop("mug")
def mug():
    outside = [(0, 0), (0.16, 0), (0.19, 0.04), (0.19, 0.16, WHITE), (0.19, 0.25, TEAL), (0.19, 0.38)]
    lathe([*outside, (0.17, 0.4, WHITE), (0.15, 0.37), (0.15, 0.31, WALNUT), (0, 0.31)], TEAL)
    tube([(x, 0, z) for x, z in arc(0.12, -90, 90, 6, (0.18, 0.2))], 0.035, TEAL, 5, "open")


@prop("toy_block", RED, star(0.15))
@prop("toy_block_blue", BLUE, heart(0.13))
@prop("toy_block_green", GREEN, circle(0.12, 10))
def toy_block(colour, emblem):
    cube = box(0.46, colour, round=0.06, segments=2)
    badge = plaque(emblem, CREAM, (0, -0.23, 0), 0.025, 0.01)
    place([cube, copy(badge, rot=(-90, 0, 0)), radial(badge, 4)], at=(0, 0, 0.23))


@prop("remote")
def remote():
    prism(rectangle(0.28, 0.72, 0.1), 0.1, CHARCOAL, round=0.025, on=(0, 0, 0))
    buttons = [(0, 0.24, RED, 0.055), (0, -0.22, SILVER, 0.07)]
    buttons += [(x, y + 0.03, colour, 0.04) for (x, y, _), colour in zip(corners(0.06, 0.06), BRIGHTS[1:])]
    for x, y, colour, radius in buttons:
        cylinder(radius, 0.04, colour, sides=6, at=(x, y, 0.11))


@prop("apple")
def apple():
    profile = [(0, 0.03), (0.1, 0.01), (0.2, 0.15), (0.19, 0.31), (0.09, 0.37), (0, 0.32)]
    airbrush(lathe(curve(profile, 2), RED, 12, crease=180), GOLD, lambda p: p.x * 1.6 + p.z * 0.5 - 0.15)
    tube([(0, 0, 0.31), (-0.02, 0, 0.46)], 0.018, WALNUT, 4)
    place(leaf(0.2, 0.11, GREEN, 50, 30), at=(0, 0, 0.38))


@prop("cushion", YELLOW)
@prop("cushion_teal", TEAL)
@prop("cushion_pink", PINK)
def scatter_cushion(colour):
    pillow(1.15, colour, on=(0, 0, 0))


@prop("toy_mouse")
def toy_mouse():
    body = [(0, -0.25), (0.12, -0.2), (0.16, -0.06), (0.12, 0.12), (0.03, 0.28), (0, 0.29)]
    lathe(curve(body, 2), GREY, 10, rot=FACING, at=(0, 0, 0.15))
    blob(0.07, PINK, 5, 3, at=(0, -0.29, 0.15))
    mirror(
        [blob((0.16, 0.05, 0.16), PINK, 6, 5, at=(0.11, -0.07, 0.3)), blob(0.045, INK, 5, 3, at=(0.055, -0.18, 0.215))]
    )
    tube(curve([(0, 0.22, 0.14), (0.07, 0.36, 0.08), (-0.03, 0.5, 0.16)], 2), [0.025, 0.012], PINK, 4)


@prop("toy_car")
def toy_car():
    box((0.5, 0.95, 0.26), RED, round=0.1, segments=2, at=(0, 0, 0.24))
    cabin = box((0.42, 0.5, 0.34), RED, round=0.09, at=(0, 0.07, 0.44))
    paint(cabin, ICE, lambda _, n: max(abs(n.x), abs(n.y)) > 0.95)
    for y in (-0.28, 0.28):
        tyre = [(0, -0.05), (0.14, -0.05), (0.14, 0.04), (0.08, 0.06, YELLOW), (0, 0.08)]
        mirror(lathe(tyre, CHARCOAL, 10, rot=SIDEWAYS, at=(0.25, y, 0.14)))
    mirror(blob(0.1, BUTTER, 6, 3, at=(0.13, -0.46, 0.26)))


@prop("stacking_rings")
def stacking_rings():
    cylinder(0.08, 0.7, PINE, sides=6, on=(0, 0, 0))
    for i, colour in enumerate((BLUE, GREEN, YELLOW, ORANGE)):
        torus(0.28 - i * 0.055, 0.1, colour, 10, 5, at=(0, 0, 0.095 + i * 0.165))
    blob(0.24, RED, 8, at=(0, 0, 0.78))


@prop("rubber_duck")
def rubber_duck():
    body = blob((0.46, 0.6, 0.36), YELLOW, 12, 7, on=(0, 0.04, 0))
    deform(body, lambda p: p + Vector((0, 0, max(0, p.y - 0.15) * 0.8)))
    blob(0.32, YELLOW, 12, at=(0, -0.12, 0.44))
    blob((0.18, 0.18, 0.07), ORANGE, 6, 3, at=(0, -0.28, 0.41))
    mirror([blob(0.055, INK, 5, 3, at=(0.08, -0.235, 0.49)), blob((0.1, 0.3, 0.17), GOLD, 6, 3, at=(0.2, 0.06, 0.21))])


@prop("milk_carton")
def milk_carton():
    gable = [(-0.18, 0), (0.18, 0), (0.18, 0.55), (0.02, 0.7), (0.02, 0.78), (-0.02, 0.78), (-0.02, 0.7), (-0.18, 0.55)]
    stripes(prism(gable, 0.36, rot=(90, 0, 90), crease=30), "z", (0.12, 0.55), BLUE, WHITE)
    mirror(sticker([(0, 0.14), *arc(0.09, 160, 380, 7, (0, -0.03))], SKY, 0, -0.19, 0.33), "y")


# Breakables


def shatter(shell, count, extras=()):
    """Cracks a one-sided shell into nodes Piece1..N, each with its origin at its middle; `extras` is one more."""
    modify(shell, "TRIANGULATE")
    centres = [face.center.copy() for face in shell.data.polygons]
    seeds = [random.choice(centres)]
    while len(seeds) < count:
        seeds.append(max(centres, key=lambda centre: min((centre - seed).length for seed in seeds)))
    pieces = []
    for own in seeds:
        shard = trim(copy(shell), lambda centre, _: min(seeds, key=lambda seed: (centre - seed).length) is not own)
        pieces.append([smooth(modify(shard, "SOLIDIFY", thickness=SHARD_THICKNESS), CREASE_DEGREES)])
    remove(shell)
    for number, shapes in enumerate(pieces + [each(extras)] * bool(extras), 1):
        points = [vertex.co for shape in shapes for vertex in shape.data.vertices]
        node(f"Piece{number}", shapes, origin=[(min(axis) + max(axis)) / 2 for axis in zip(*points)])


def pieces(name):
    return prop(f"{name}_pieces", against="", apart=True)


VASE = [
    (0, 0, BLUE),
    (0.22, 0),
    (0.24, 0.08, WHITE),
    (0.37, 0.3, BLUE),
    (0.41, 0.46, YELLOW),
    (0.4, 0.56, BLUE),
    (0.33, 0.7, WHITE),
    (0.17, 0.88),
    (0.16, 1.0, BLUE),
    (0.26, 1.15),
]
PLATE = [(0.48, 0.1, CORAL), (0.41, 0.09, WHITE), (0.29, 0.04), (0.12, 0.04, BUTTER), (0, 0.04)]
FLOWER_POT = (0.36, 0.5)


@prop("vase")
def vase():
    lathe([*VASE, (0.21, 1.16, NAVY), (0.11, 1.0), (0, 0.9)], sides=14)


@pieces("vase")
def vase_pieces():
    shatter(lathe(VASE, sides=10), 7)


@prop("plate")
def plate():
    lathe([(0, 0), (0.28, 0), (0.47, 0.06), *PLATE], WHITE, sides=16)


@pieces("plate")
def plate_pieces():
    shatter(lathe(PLATE, sides=12), 5)


def daisies():
    plant = [place(leaf(0.42, 0.22, GREEN, 35, 60), rot=turn, at=(0, 0, 0.45)) for turn in (20, 150, 270)]
    for x, y, z, colour in ((-0.16, -0.05, 0.95, PINK), (0.16, 0.03, 1.12, WHITE)):
        plant.append(tube([(0, 0, 0.44), (x * 0.7, y + 0.05, z - 0.25), (x, y, z)], 0.022, FOREST, 4, "open"))
        plant.append(flower(colour, 0.21, rot=(55, x * 120, 0), at=(x, y, z)))
    return plant


@prop("flower_pot")
def flower_pot():
    pot(*FLOWER_POT)
    daisies()


@pieces("flower_pot")
def flower_pot_pieces():
    shell = lathe(pot_profile(*FLOWER_POT, BRICK, BRICK.lighter(0.15)), sides=10)
    shatter(shell, 5, [daisies(), blob((0.46, 0.46, 0.34), COCOA, 7, at=(0, 0, 0.31))])
