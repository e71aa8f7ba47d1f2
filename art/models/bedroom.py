"""Bedroom and nursery furniture."""

from kit import *

from .parts import *


def bed_end(width, height, y, colour):
    crown = [(width / 2 * t, height + 0.55 * (1 - t * t)) for t in spread(9, 1, -1)]
    prism([(-width / 2, 0.5), (width / 2, 0.5), *crown], 0.22, colour, round=0.05, rot=FACING, at=(0, y, 0))
    post = [
        (0.13, 0),
        (0.18, 0.5),
        (0.16, height + 0.1),
        (0.1, height + 0.17),
        (0.22, height + 0.3),
        (0.18, height + 0.48),
    ]
    mirror(lathe([*post, (0, height + 0.56)], colour, 7, crease=180, at=(width / 2, y, 0)))


@furniture("bed_double", 4.4, 5.8, OAK, BERRY.lighter(0.15), heart(0.3))
@furniture("bed_single", 2.8, 5.0, WHITE, BLUE, star(0.34))
def bed(width, length, wood, quilt, emblem):
    bed_end(width, 2.4, length / 2, wood)
    bed_end(width, 1.2, -length / 2, wood)
    plaque(emblem, GOLD, (0, length / 2 - 0.11, 2.4), 0.05, 0.02)
    plaque(emblem, GOLD, (0, -length / 2 - 0.11, 1.12), 0.05, 0.02)
    box((width, length, 0.3), wood, on=(0, 0, 0.5))
    box((width - 0.2, length - 0.2, 0.5), WHITE, round=0.16, on=(0, 0, 0.75))
    foot, fold = 0.12 - length / 2, length / 2 - 1.7
    cover = box((width + 0.2, fold - foot, 0.8), round=0.3, segments=3, on=(0, (fold + foot) / 2, 0.62))
    stripes(cover, "y", spread(6, foot, fold)[1:-1], quilt, quilt.lighter(0.35))
    box((width + 0.3, 0.65, 0.88), CREAM, round=0.26, segments=2, on=(0, fold, 0.6))
    for x in spread(int(width / 2), -1.05, 1.05):
        cushion((1.85, 1.15, 0.5), BUTTER, square=3, detail=3, rot=(18, 0, 0), at=(x, length / 2 - 0.75, 1.5))


def chest(width, height, fronts, knobs):
    bun_feet(width / 2 - 0.25, 0.42, 0.25)
    box((width, 1.35, height - 0.37), OAK, round=0.08, on=(0, 0, 0.25))
    box((width + 0.2, 1.5, 0.16), PINE, round=0.07, on=(0, 0, height - 0.16))
    pitch = (height - 0.6) / len(fronts)
    for i, colour in enumerate(fronts):
        drawer(width - 0.3, pitch - 0.08, colour, (0, -0.675, 0.35 + pitch * (i + 0.5)), WHITE, knobs)


@furniture("nightstand")
def nightstand():
    chest(1.4, 1.5, (CORAL, PEACH), 1)


@furniture("dresser")
def dresser():
    chest(3.2, 2.4, (TEAL, TEAL.mix(MINT), MINT), 2)


@furniture("closet", SKY, ICE, apart=True)
@furniture("closet_pink", PINK, BLUSH, apart=True)
def closet(colour, inlay):
    """Hollow, to hide in, with slats to peer through. Each door turns about its own origin."""
    half, depth, height, front = 1.8, 2.2, 5.3, -1.1
    box((2 * half + 0.2, depth + 0.2, 0.3), WHITE, round=0.08, cuts=(1, 1, 0), on=(0, 0, 0))
    mirror(box((0.16, depth, height - 0.3), colour, cuts=(0, 1, 2), on=(half - 0.08, 0, 0.3)))
    back = box((2 * half - 0.2, 0.1, height - 0.3), colour, round=0, cuts=(2, 0, 2), on=(0, depth / 2 - 0.06, 0.3))
    paint(back, colour.darker(0.3), lambda _, n: n.y < -0.9)
    box((2 * half + 0.4, depth + 0.4, 0.3), WHITE, round=0.12, segments=2, on=(0, 0, height))
    crest = curve([(1.5, 0), (0.8, 0.2), (0, 0.55), (-0.8, 0.2), (-1.5, 0)], 2)
    prism(crest, 0.2, WHITE, rot=FACING, at=(0, front, height + 0.28))
    tube([(-half + 0.1, 0.1, 4.85), (half - 0.1, 0.1, 4.85)], 0.06, GOLD, 5, "open")
    shirt = [(0, 0), (0.4, -0.1), (0.75, -0.55), (0.55, -0.72), (0.4, -0.55), (0.45, -1.6)]
    for x, cloth in ((-1.1, RED), (-0.45, YELLOW), (0.35, GREEN), (1.05, PURPLE)):
        prism(shirt + [(-px, z) for px, z in shirt[:0:-1]], 0.16, cloth, rot=(90, 0, 55), at=(x, 0.1, 4.8))
    width, middle, plane = half - 0.04, half / 2, front - 0.07
    door = [
        box((width, 0.14, 0.5), colour, on=(middle, plane, 0.34)),
        box((width, 0.14, 1.06), colour, on=(middle, plane, 4.2)),
        [box((0.2, 0.14, 3.4), colour, round=0, on=(x, plane, 0.82)) for x in (0.12, half - 0.12)],
        [box((width - 0.36, 0.05, 0.1), inlay, round=0, at=(middle, plane, z)) for z in spread(12, 1.0, 4.05)],
        plaque(heart(0.24), colour.darker(0.45), (middle, front - 0.15, 4.72), 0.03, 0.01),
        knob((0.13, front - 0.14, 2.4), radius=0.11),
    ]
    node("DoorL", copy(door, scale=(-1, 1, 1)), origin=(-half, front - 0.07, 0))
    node("DoorR", door, origin=(half, front - 0.07, 0))
    # Nearer to the front than to a side, because the way out leads to the nearest floor.
    node("HidePos", origin=(0.65, -0.3, 0.3))


@furniture("desk")
def desk():
    legs(1.6, 0.65, 1.7, OAK, splay=0.08)
    box((3.8, 1.8, 0.16), WHITE, round=0.07, at=(0, 0, 1.72))
    box((3.4, 1.5, 0.42), OAK, at=(0, 0, 1.44))
    for x, colour in ((-0.8, PINK), (0.8, SKY)):
        drawer(1.4, 0.3, colour, (x, -0.75, 1.44), WHITE)
    cylinder(0.18, 0.4, PURPLE, sides=8, on=(1.3, 0.4, 1.8))
    for (x, y), colour in zip(circle(0.08, 3), BRIGHTS):
        tube([(1.3 + x, 0.4 + y, 2.1), (1.3 + x * 2, 0.4 + y * 2, 2.5)], 0.035, colour, 4)
    decal(rectangle(0.8, 1), BUTTER, rot=15, at=(-0.2, -0.1, 1.83))


@furniture("crib")
def crib():
    half, depth = 1.7, 1.05
    for x, y, _ in corners(half, depth):
        cylinder(0.12, 2.4, WHITE, sides=6, on=(x, y, 0))
        blob(0.36, YELLOW, 7, 4, at=(x, y, 2.5))
    box((2 * half, 2 * depth, 0.2), WHITE, round=0, at=(0, 0, 0.7))
    box((2 * half - 0.2, 2 * depth - 0.2, 0.3), BUTTER, round=0.12, on=(0, 0, 0.76))
    cushion((0.8, 1.3, 0.3), BLUSH, detail=2, at=(-1.05, 0, 1.14))
    end = prism(
        [(-depth, 0.6), (depth, 0.6), *arc(1.3, 36, 144, 7, (0, 1.4))], 0.12, SKY, rot=(90, 0, 90), at=(half, 0, 0)
    )
    mirror([end, prism(star(0.35), 0.2, YELLOW, rot=(90, 0, 90), at=(half, 0, 1.9))])
    bars = [tube([(x, depth, 0.75), (x, depth, 2.15)], 0.055, WHITE, 5, "open") for x in spread(7, -1.28, 1.28)]
    mirror([bars, tube([(-half, depth, 2.18), (half, depth, 2.18)], 0.1, SKY, 6, "open")], "y")
    tube(curve([(-half, 0, 2.6), (-1.5, 0, 3.7), (-0.6, 0, 4.1)]), 0.04, WHITE, 4)
    mobile = [cylinder(0.5, 0.25, PINK, top=0, sides=8, at=(0, 0, 3.97))]
    for (x, y), colour in zip(circle(0.42, 3), (YELLOW, TEAL, CORAL)):
        mobile.append(tube([(x, y, 3.86), (x, y, 3.45)], 0.012, WHITE, 3, "open"))
        mobile.append(prism(star(0.2), 0.07, colour, rot=FACING, at=(x, y, 3.32)))
    node("Mobile", place(mobile, at=(-0.6, 0, 0)), origin=(-0.6, 0, 4.1))
    node("Inside", origin=(0, 0, 1.06))


@model("furniture/rocking_chair")
def rocking_chair():
    """Rocks about x, through its origin."""
    rocker = tube([(0.68, y, 0.1 + 0.16 * y * y) for y in spread(7, -1.15, 1.35)], 0.1, WALNUT, 6, "round")
    posts = [
        tube([(0.68, -0.6, 0.15), (0.68, -0.55, 1.7)], 0.08, WOOD),
        tube([(0.68, 0.6, 0.15), (0.66, 0.6, 1.1), (0.66, 0.95, 2.9)], 0.09, WOOD),
    ]
    mirror([rocker, posts, box((0.26, 1.5, 0.12), OAK, at=(0.7, 0.02, 1.74))])
    box((1.5, 1.4, 0.16), OAK, at=(0, 0, 0.98))
    cushion((1.25, 1.25, 0.3), LILAC, detail=3, at=(0, -0.03, 1.15))
    for x in (-0.33, 0, 0.33):
        tube([(x, 0.6, 1), (x, 0.93, 2.8)], 0.055, WOOD, 5, "open")
    prism(rectangle(1.7, 0.5, 0.22), 0.2, OAK, round=0.05, rot=(80, 0, 0), at=(0, 0.95, 2.9))


@furniture("toy_chest")
def toy_chest():
    box((2.6, 1.4, 1.15), RED, round=0.1, segments=2, on=(0, 0, 0))
    lid = prism([(x, z * 0.55) for x, z in arc(0.76, 0, 180, 8)], 2.7, rot=(90, 0, 90), at=(0, 0, 1.15))
    stripes(lid, "x", (-1, -0.75, 0.75, 1), BLUE, YELLOW)
    for x, emblem, colour in ((-0.75, heart(0.22), WHITE), (0, star(0.32), YELLOW), (0.75, circle(0.2), SKY)):
        plaque(emblem, colour, (x, -0.7, 0.58), 0.05, 0.02)


@model("furniture/rocking_horse")
def rocking_horse():
    rocker = tube([(0.42, y, 0.08 + 0.22 * y * y) for y in spread(7, -1.1, 1.1)], 0.08, RED, 5, "round")
    shanks = [tube([(0.42, y, 0.16), (0.18, y * 0.6, 1)], [0.09, 0.15], WHITE) for y in (-0.62, 0.62)]
    ear = cylinder(0.09, 0.26, WHITE, top=0, sides=5, at=(0.16, -0.62, 2.22))
    mirror([rocker, shanks, ear, blob(0.1, INK, 6, 3, at=(0.22, -0.85, 1.98))])
    blob((0.75, 1.5, 0.75), WHITE, at=(0, 0, 1.1))
    tube([(0, -0.42, 1.2), (0, -0.66, 1.9)], [0.27, 0.2], WHITE, 8, "open")
    head = tube([(0, -0.66, 1.92), (0, -0.95, 1.82), (0, -1.08, 1.76)], [0.27, 0.2], WHITE, 8, "round")
    paint(head, BLUSH, lambda p, _: p.y < -1.05)
    tube(curve([(0, -0.72, 2.2), (0, -0.42, 2), (0, -0.22, 1.5)], 2), [0.1, 0.15, 0.1], ORANGE, 5, "round")
    tube(curve([(0, 0.7, 1.25), (0, 0.95, 1.2), (0, 1.05, 0.8)], 2), [0.06, 0.15, 0.05], ORANGE, 5, "round")
    blob((0.8, 0.7, 0.45), BLUE, 8, at=(0, 0.08, 1.3))


@furniture("play_tent", occlusion=0.6)
def play_tent():
    """A striped big top, open at the front."""
    sides = 16
    wall = lathe([(2.3, 0), (2.15, 1.2), (2.15, 2.5)], sides=sides)
    roof = lathe([(2.35, 2.2), (2.35, 2.55), (1.3, 3.1), (0.5, 3.8), (0, 4.5)], sides=sides)
    paint([wall, roof], lambda p, _: RED if sector(p, sides) % 2 else CREAM)
    trim(wall, lambda p, _: p.y < -1.5)
    both_sides([wall, roof])
    mirror(tube([(1.62, -1.62, 0), (1.52, -1.52, 2.6)], 0.11, GOLD, 6, "open"))
    lathe([(2.38, 2.48), (2.44, 2.56), (2.28, 2.64)], GOLD, sides, crease=180)
    tube([(0, 0, 4.3), (0, 0, 5.2)], 0.04, WHITE, 4)
    prism([(0, 0), (0.8, 0.2), (0, 0.45)], 0.04, YELLOW, rot=FACING, at=(0, 0, 4.72))
    rings_mat(circle(2.25, sides), [(BLUE, 0.3), (SKY, 0)])
    decal(star(1.1), YELLOW, at=(0, 0, 0.07))
