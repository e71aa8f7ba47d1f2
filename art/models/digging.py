"""The dig patch in the garden: shovels by level, ores, the dig shop's booth, the bed's frame and the jetpack."""

from kit import *

from .props import prop

SHOVEL_BLADES = ((SILVER, WOOD, 0.34), (SKY, OAK, 0.4), (GOLD, BERRY, 0.46))


def shovel(blade_colour, shaft_colour, width, trim):
    """The handle stands up from the origin and the blade hangs below it, in a node of its own that pokes."""
    cylinder(0.05, 1.5, shaft_colour, sides=8, on=(0, 0, 0.2))
    torus(0.13, 0.05, shaft_colour, rot=FACING, at=(0, 0, 1.82))
    box((0.22, 0.08, 0.05), shaft_colour, round=0.02, at=(0, 0, 1.7))
    blade = [
        (-width / 2, 0.25),
        (width / 2, 0.25),
        (width / 2, -0.05),
        (width * 0.22, -0.28),
        (0, -0.34),
        (-width * 0.22, -0.28),
        (-width / 2, -0.05),
    ]
    head = [
        prism(blade, 0.05, blade_colour, round=0.02, rot=FACING, at=(0, 0, 0)),
        cylinder(0.08, 0.22, trim, sides=8, on=(0, 0, 0.18)),
        box((width * 0.7, 0.07, 0.04), WHITE, round=0.015, at=(0, -0.035, 0.1)),
    ]
    node("Head", *head, origin=(0, 0, 0.2))


@prop("shovel_1")
def shovel_1():
    shovel(SILVER, WOOD, 0.34, WALNUT)


@prop("shovel_2")
def shovel_2():
    shovel(SKY, OAK, 0.4, BLUE)


@prop("shovel_3")
def shovel_3():
    shovel(GOLD, BERRY, 0.46, ORANGE)


def ore(gem, glint, count):
    """A lump of rock with gems in it, which sits on the lowest of its faces."""
    rock = blob((0.5, 0.44, 0.38), SAND, 8, 5, on=(0, 0, 0))
    airbrush(rock, WALNUT, lambda p: 0.5 - p.z * 1.4)
    for i in range(count):
        turn = i * 360 / count
        crystal = lathe([(0, 0), (0.09, 0.04), (0.08, 0.2), (0, 0.27)], gem, 6, crease=30)
        place(crystal, rot=(35, 0, turn), at=(0, 0, 0.22))
    blob(0.08, glint, 6, material="Glow", at=(0.04, -0.1, 0.42))


@prop("ore_amber")
def ore_amber():
    ore(GOLD, BUTTER, 3)


@prop("ore_crystal")
def ore_crystal():
    ore(SKY, ICE, 4)


@prop("ore_ruby")
def ore_ruby():
    ore(BERRY, PINK, 5)


@model("garden/dig_frame", fixed=True)
def dig_frame():
    """A raised bed's timber sides, 12 by 10 and 3 high, open at the top and the bottom."""
    for x in (-6.15, 6.15):
        box((0.3, 10.6, 3.1), WOOD, round=0.08, at=(x, 0, 1.55))
        box((0.42, 10.7, 0.22), OAK, round=0.06, at=(x, 0, 3.1))
    for y in (-5.15, 5.15):
        box((12.6, 0.3, 3.1), WOOD, round=0.08, at=(0, y, 1.55))
        box((12.7, 0.42, 0.22), OAK, round=0.06, at=(0, y, 3.1))
    for x, y, _ in corners(6.15, 5.15):
        cylinder(0.3, 3.5, WALNUT, sides=8, round=0.1, on=(x, y, 0))
    for y in (-5.32, 5.32):
        for x in spread(7, -5.1, 5.1):
            box((0.12, 0.06, 2.6), WALNUT, round=0.03, at=(x, y, 1.5))
    for x in (-6.32, 6.32):
        for y in spread(5, -4.2, 4.2):
            box((0.06, 0.12, 2.6), WALNUT, round=0.03, at=(x, y, 1.5))
    for y in (-5.34, 5.34):
        box((12.2, 0.08, 0.2), OAK, round=0.04, at=(0, y, 0.9))


@model("garden/dig_stair", fixed=True)
def dig_stair():
    """Wooden steps from the lawn up to the bed's rim."""
    for i, height in enumerate((0.75, 1.5, 2.25, 3.0)):
        box((2.4, 0.8, height - 0.14), WOOD, round=0.04, on=(0, i * 0.8 - 1.2, 0))
        box((2.5, 0.86, 0.16), OAK, round=0.05, at=(0, i * 0.8 - 1.2, height - 0.08))


@model("garden/dig_booth", fixed=True)
def dig_booth():
    """The dig shop: a counter under a striped awning, with a shovel and ores on show."""
    box((4, 1.4, 2.1), PINE, round=0.12, on=(0, 0, 0))
    box((4.3, 1.7, 0.18), OAK, round=0.06, at=(0, 0, 2.15))
    for x in (-1.6, -0.5, 0.5, 1.6):
        box((0.7, 0.05, 1.5), (WOOD, OAK)[round(x) % 2], round=0.02, at=(x, -0.71, 1.05))
    for x in (-2, 2):
        cylinder(0.1, 3.2, WALNUT, sides=8, on=(x, 0.55, 2.2))
    for i, x in enumerate(spread(6, -1.95, 1.95)):
        colour = (ORANGE, CREAM)[i % 2]
        box((0.68, 2.3, 0.14), colour, round=0.05, rot=(-32, 0, 0), at=(x, -0.2, 5.0))
    box((2.4, 0.1, 0.7), CREAM, round=0.05, at=(0, -0.2, 4.2))
    for x, colour in ((-0.7, GOLD), (0, SKY), (0.7, BERRY)):
        blob(0.32, SAND, 7, at=(x, -0.2, 2.35))
        lathe([(0, 0), (0.08, 0.04), (0.07, 0.18), (0, 0.24)], colour, 6, at=(x, -0.2, 2.42))
    cylinder(0.04, 1.2, WOOD, sides=6, rot=(0, 30, 0), at=(1.6, -0.1, 2.8))
    box((0.3, 0.04, 0.34), SILVER, round=0.02, rot=(0, 30, 0), at=(1.92, -0.1, 2.3))


@model("props/jetpack", occlusion=0.5)
def jetpack():
    """Two tanks on a harness, with flames that the cutscene shows."""
    for x in (-0.28, 0.28):
        cylinder(0.22, 0.9, RED, round=0.1, sides=10, on=(x, 0, 0.2))
        blob((0.3, 0.3, 0.25), SILVER, 8, at=(x, 0, 1.12))
        lathe([(0, 0), (0.16, 0.05), (0.12, 0.2)], SLATE, 8, rot=(180, 0, 0), at=(x, 0, 0.22))
    box((0.4, 0.3, 0.6), SILVER, round=0.08, at=(0, 0, 0.7))
    for x in (-0.28, 0.28):
        flame = lathe([(0, 0), (0.14, 0.12), (0.08, 0.42), (0, 0.6)], ORANGE, 8, material="Glow")
        airbrush(flame, BUTTER, lambda p: 1 - p.z * 2)
        place(flame, rot=(180, 0, 0), at=(x, 0, 0.16))
