"""What the cat may eat."""

import random

from kit import *

from .parts import *

CRUST = srgb("e8a24e")


def food(name):
    return model(f"food/{name}", occlusion=0.5)


@food("fish")
def whole_fish():
    profile = [(0, -0.3), (0.07, -0.28), (0.2, -0.05), (0.23, 0.16), (0.14, 0.38), (0, 0.46)]
    body = lathe(curve(profile, 2), BLUE, 10, crease=180, scale=(1, 0.55, 1), rot=SIDEWAYS)
    airbrush(body, ICE, lambda p: 0.45 - p.z * 3.5)
    tail = [(-0.24, 0), (-0.42, 0.2), (-0.54, 0.22), (-0.46, 0), (-0.54, -0.22), (-0.42, -0.2)]
    fins = [prism(o, 0.05, CORAL, rot=FACING) for o in (tail, [(0.2, 0.18), (0.08, 0.33), (-0.14, 0.26), (-0.1, 0.12)])]
    eye = [
        blob((0.12, 0.05, 0.12), WHITE, 8, 3, at=(0.29, -0.09, 0.05)),
        blob((0.07, 0.04, 0.07), INK, 6, 3, at=(0.295, -0.11, 0.05)),
        blob((0.17, 0.04, 0.09), CORAL, 6, 3, rot=(0, -20, 0), at=(0.06, -0.125, -0.05)),
    ]
    place([body, fins, mirror(eye, "y")], rot=(-62, 0, 0), on=(0.04, 0, 0))


@food("sausage")
def sausage():
    path = [(x, y, 0.12) for x, y in arc(0.6, 55, 125, 6, (0, -0.53))]
    airbrush(tube(path, 0.12, BRICK.darker(0.15), 8, "round"), CORAL, lambda p: p.z * 4 - 0.4)
    mirror(cylinder(0.02, 0.1, BRICK, top=0.06, sides=5, rot=(0, 90, -35), at=(0.47, -0.13, 0.12)))
    tube(
        [(x, y + 0.04 * (-1) ** i, 0.24) for i, (x, y) in enumerate(arc(0.6, 62, 118, 8, (0, -0.53)))], 0.022, YELLOW, 4
    )


@food("cheese")
def cheese():
    wedge = prism([(-0.4, 0), (0.3, -0.28), (0.38, -0.1), (0.38, 0.1), (0.3, 0.28)], 0.36, YELLOW, 0.02, on=(0, 0, 0))
    paint(wedge, ORANGE, lambda _, n: n.x > 0.7)
    for x, y, radius in ((0.17, 0.08, 0.08), (-0.07, -0.02, 0.055), (0.22, -0.13, 0.045)):
        decal(circle(radius, 10), CRUST, at=(x, y, 0.368))
    holes = [
        sticker(circle(r, 10), CRUST, x, -0.008, z)
        for x, z, r in ((0.18, 0.2, 0.06), (0.4, 0.13, 0.08), (0.6, 0.24, 0.06))
    ]
    mirror(place(holes, rot=-21.8, at=(-0.4, 0, 0)), "y")


@food("cookie")
def cookie():
    lathe([(0, 0), (0.28, 0), (0.32, 0.05), (0.27, 0.11), (0, 0.14)], CRUST, 14, crease=180)
    for x, y in [*circle(0.19, 6), (0.01, -0.01)]:
        blob(
            (0.11, 0.085, 0.06), COCOA, 5, 3, rot=random.uniform(0, 180), at=(x + random.uniform(-0.03, 0.03), y, 0.125)
        )


@food("doughnut")
def doughnut():
    paint(torus(0.22, 0.12, CRUST, 14, 8, at=(0, 0, 0.12)), PINK, lambda p, _: p.z > 0.12)
    for i, (x, y) in enumerate(circle(0.22, 11)):
        box((0.08, 0.026, 0.026), (WHITE, YELLOW, SKY)[i % 3], round=0, rot=i * 77, at=(x, y, 0.24))


@food("drumstick")
def drumstick():
    profile = [(0, -0.12), (0.07, -0.1), (0.17, 0.1), (0.2, 0.26), (0.13, 0.4), (0, 0.44)]
    meat = airbrush(lathe(curve(profile, 2), WOOD, 10, crease=180, rot=SIDEWAYS), CRUST, lambda p: p.z * 4 + 0.2)
    bone = [tube([(-0.08, 0, 0), (-0.33, 0, 0)], 0.045, CREAM), mirror(blob(0.13, WHITE, 7, at=(-0.36, 0.05, 0)), "y")]
    place([meat, bone], on=(0, 0, 0))


@food("cake")
def cake():
    sponge = [
        (0, 0),
        (0.42, 0),
        (0.42, 0.12, CREAM),
        (0.43, 0.18, WALNUT),
        (0.42, 0.3, PINK),
        (0.45, 0.33),
        (0.42, 0.42),
    ]
    lathe([*sponge, (0, 0.44)], WALNUT, 14)
    radial(lathe([(0.06, 0), (0.075, 0.04), (0, 0.13)], WHITE, 6, crease=180, at=(0.3, 0, 0.42)), 8)
    cherry((0, 0, 0.51))


def cherry(at):
    place([blob(0.17, RED, 8), tube([(0, 0, 0.06), (0.04, 0, 0.2)], 0.012, FOREST, 4)], at=at)


@food("cupcake")
def cupcake():
    paint(cylinder(0.15, 0.22, top=0.22, sides=14, on=(0, 0, 0)), lambda p, _: (TEAL, MINT)[sector(p, 14) % 2])
    swirl = [(0.2, 0.2), (0.26, 0.26), (0.22, 0.33), (0.16, 0.34), (0.18, 0.39), (0.09, 0.45), (0, 0.48)]
    lathe(swirl, BLUSH, 12, crease=180)
    cherry((0, 0, 0.53))


@food("banana")
def banana():
    path = [(x, y, 0.1) for x, y in arc(0.48, 205, 335, 9, (0, 0.33))]
    fruit = tube(path, [0.03, 0.085, 0.11, 0.115, 0.11, 0.08, 0.03], YELLOW, 6)
    airbrush(fruit, LIME, lambda p: p.x * 4 - 1.1)
    tube([path[-1], Vector(path[-1]) + Vector((0.03, 0.1, 0))], 0.032, WALNUT, 5)
    blob(0.07, WALNUT, 5, 3, at=path[0])


@food("pizza")
def pizza():
    rim = arc(0.8, 66, 114, 5, (0, -0.44))
    paint(prism([(0, -0.44), *rim], 0.07, CRUST, on=(0, 0, 0)), YELLOW, lambda _, n: n.z > 0.9)
    tube([(x, y, 0.07) for x, y in rim], 0.07, CRUST, 6, "round")
    for x, y in ((-0.12, 0.17), (0.11, 0.13), (0, -0.1)):
        cylinder(0.08, 0.03, RED, sides=9, at=(x, y, 0.08))
    for x, y in ((-0.09, 0.02), (0.01, 0.24), (0, -0.26)):
        blob((0.07, 0.04, 0.03), GREEN, 5, 2, rot=x * 500, at=(x, y, 0.075))


@food("watermelon")
def watermelon():
    for radius, depth, colour in ((0.46, 0.14, FOREST), (0.41, 0.16, CREAM), (0.37, 0.18, RED)):
        prism(arc(radius, 180, 360, 10), depth, colour, rot=FACING, at=(0, 0, 0.39 + depth / 2))
    mirror([sticker(oval(0.04, 0.07, 6), INK, x, -0.098, 0.46 + z) for x, z in arc(0.22, 205, 335, 5)], "y")


@food("carrot")
def carrot():
    root = lathe([(0, -0.5), (0.05, -0.42), (0.1, -0.1), (0.125, 0.12), (0.09, 0.2), (0, 0.21)], ORANGE, 9, crease=180)
    top = radial(place(leaf(0.36, 0.14, GREEN, 10, 30), at=(0, 0, 0.18)), 4)
    place([root, top], rot=SIDEWAYS, on=(0, 0, 0))
