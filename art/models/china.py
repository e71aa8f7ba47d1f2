"""Breakable ornaments and crockery. Each is a turned shell with trimmings, and is made both whole and in pieces."""

from kit import *

from .parts import *
from .props import pieces, prop, shatter


def breakable(name, shards):
    """Declares both models from a function that takes the shell's number of sides, and returns (shell, trimmings)."""

    def declare(make):
        prop(name)(lambda: make(14))

        @pieces(name)
        def broken():
            shell, trimmings = make(9)
            shatter(shell, shards, trimmings)

    return declare


def handle(radius, centre, colour, width=0.035):
    return tube([(x, 0, z) for x, z in arc(radius, -100, 100, 7, centre)], width, colour, 5, "open")


@breakable("teapot", 6)
def teapot(sides):
    belly = [(0, 0), (0.22, 0), (0.35, 0.15, PINK), (0.38, 0.26, WHITE), (0.35, 0.42), (0.21, 0.55, PINK), (0.12, 0.62)]
    shell = lathe([*belly, (0.03, 0.64, GOLD), (0.07, 0.7), (0, 0.75)], WHITE, sides)
    spout = tube(curve([(-0.3, 0, 0.2), (-0.48, 0, 0.32), (-0.58, 0, 0.54)], 2), [0.1, 0.045], WHITE)
    return join(shell, handle(0.16, (0.36, 0.32), PINK)), [spout]


@breakable("tea_cup", 4)
def tea_cup(sides):
    saucer = lathe([(0, 0), (0.18, 0), (0.33, 0.06, GOLD), (0.29, 0.06, WHITE), (0, 0.03)], WHITE, sides)
    cup = [(0.09, 0.03), (0.19, 0.14), (0.22, 0.29, GOLD), (0.21, 0.32, WHITE), (0.19, 0.26, WOOD), (0, 0.26)]
    return lathe(cup, LILAC, sides), [saucer, handle(0.08, (0.22, 0.2), GOLD, 0.022)]


@breakable("bowl", 5)
def bowl(sides):
    outside = [(0, 0), (0.18, 0), (0.34, 0.13, WHITE), (0.38, 0.21, ORANGE), (0.42, 0.33, CREAM)]
    return lathe([*outside, (0.37, 0.33), (0.28, 0.15), (0, 0.07)], ORANGE, sides), []


@breakable("bottle", 6)
def bottle(sides):
    body = [(0, 0), (0.16, 0), (0.19, 0.05), (0.19, 0.16, CREAM), (0.19, 0.27, RED), (0.19, 0.35, CREAM)]
    neck = [(0.19, 0.46, FOREST), (0.18, 0.58), (0.07, 0.75), (0.07, 0.92, GOLD), (0.085, 0.98), (0, 0.98)]
    return lathe(body + neck, FOREST, sides), [cylinder(0.055, 0.12, OAK, sides=7, at=(0, 0, 1.02))]


@breakable("jam_jar", 5)
def jam_jar(sides):
    body = [(0, 0), (0.2, 0), (0.24, 0.05), (0.24, 0.13, CREAM), (0.24, 0.31, BERRY), (0.24, 0.38), (0.18, 0.46)]
    lid = lathe([(0, 0.45), (0.28, 0.41), (0.21, 0.54), (0, 0.55)], sides=12)
    paint(lid, lambda p, _: (RED, WHITE)[sector(p, 12) % 2])
    return lathe(body, BERRY, sides), [lid]


@breakable("lamp", 5)
def lamp(sides):
    base = [(0, 0), (0.2, 0), (0.29, 0.18, WHITE), (0.29, 0.28, TEAL), (0.2, 0.45), (0.06, 0.56, GOLD), (0.05, 0.8)]
    shade = [
        (0, 0.8, BUTTER),
        (0.44, 0.7, CORAL),
        (0.42, 0.77, BUTTER),
        (0.26, 1.14, CORAL),
        (0.24, 1.2, CREAM),
        (0, 1.15),
    ]
    return lathe(base, TEAL, sides), [lathe(shade, sides=sides)]


@breakable("piggy_bank", 6)
def piggy_bank(sides):
    trunk = [*arc(0.33, -90, 65, 7), (0.12, 0.33, CORAL), (0.12, 0.41), (0, 0.41)]
    body = lathe(trunk, PINK, sides, scale=(1, 1, 1.15), rot=FACING, at=(0, 0, 0.4))
    feet = [cylinder(0.075, 0.2, PINK, top=0.1, sides=6, on=at) for at in corners(0.16, 0.17)]
    features = [
        cylinder(0.1, 0.17, CORAL, top=0, sides=5, rot=(20, 28, 0), at=(0.19, -0.17, 0.7)),
        blob(0.07, INK, 6, 3, at=(0.13, -0.29, 0.55)),
        blob((0.04, 0.02, 0.07), BERRY, 5, 2, at=(0.045, -0.472, 0.4)),
    ]
    coin = cylinder(0.13, 0.04, GOLD, sides=10, rot=SIDEWAYS, at=(0, 0.04, 0.77))
    return join(body, feet, mirror(features)), [coin]


@breakable("photo_frame", 4)
def photo_frame(_sides):
    edges = ((0.66, 0.82, 0.04), (0.66, 0.82, -0.04), (0.5, 0.66, -0.04), (0.48, 0.64, 0))
    frame = loft([[(x, y, -z) for x, y in rectangle(w, h, 0.05, 2)] for w, h, z in edges], GOLD, caps=False, rot=FACING)
    photo = [
        box((0.6, 0.03, 0.76), SKY, round=0, at=(0, 0.025, 0)),
        sticker(oval(0.36, 0.3), GINGER, 0, 0, -0.05),
        mirror([sticker([(0, 0), (0.14, -0.06), (0.13, 0.15)], GINGER, 0.03, 0, 0.07)]),
        mirror(sticker(oval(0.05, 0.07, 6), INK, 0.075, -0.01, -0.02)),
        sticker([(-0.03, 0), (0, -0.04), (0.03, 0)], BERRY, 0, -0.01, -0.08),
    ]
    place([frame, photo], rot=(-12, 0, 0), on=(0, 0, 0))
    return frame, [photo, tube([(0, 0.06, 0.55), (0, 0.32, 0.02)], 0.04, WALNUT, 4)]


@breakable("gnome", 5)
def gnome(sides):
    coat = lathe(
        [(0, 0.06), (0.3, 0.06), (0.33, 0.22, COCOA), (0.32, 0.3, BLUE), (0.27, 0.5), (0.15, 0.66)], BLUE, sides
    )
    boots = mirror(blob((0.22, 0.34, 0.16), WALNUT, 6, 4, on=(0.14, -0.14, 0)))
    head = [
        blob(0.42, SKIN_LIGHT, 9, at=(0, 0, 0.76)),
        tube([(0, 0.02, 0.87), (0, 0.05, 1.12), (0.08, 0.1, 1.38)], [0.24, 0.12, 0.015], RED, 9),
        tube([(0, -0.1, 0.7), (0, -0.2, 0.55), (0, -0.31, 0.34)], [0.17, 0.16, 0.02], WHITE, 7),
        blob(0.12, CORAL, 6, at=(0, -0.23, 0.76)),
        mirror(blob(0.05, INK, 5, 3, at=(0.085, -0.18, 0.82))),
    ]
    return join(coat, boots, mirror(blob(0.14, SKIN_LIGHT, 6, 3, at=(0.3, -0.12, 0.38)))), head
