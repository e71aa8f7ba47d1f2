"""Rugs, pictures, plants and the clutter of a lived-in house."""

from kit import *

from .parts import *


def standing(name, *arguments, **options):
    return model(f"decor/{name}", *arguments, fixed=True, **options)


@standing("rug_round", TEAL, YELLOW, occlusion=0)
@standing("rug_round_pink", PINK, LILAC, occlusion=0)
def rug_round(main, accent):
    bands = [
        (main, 0.4),
        (CREAM, 0.22),
        (accent, 0.3),
        (CREAM, 0.22),
        (main.lighter(0.45), 1.1),
        (CREAM, 0.2),
        (main, 0.45),
    ]
    rings_mat(circle(3.8, 32), [*bands, (accent, 0)])


@standing("rug", BLUE, YELLOW, 7, 5, occlusion=0)
@standing("rug_runner", BERRY, GOLD, 7, 2.4, occlusion=0)
def rug(main, accent, width, depth):
    rings_mat(rectangle(width, depth, 0.05, 1), [(main, 0.3), (CREAM, 0.16), (accent, 0.16), (main.lighter(0.25), 0)])
    for x in (-2, 0, 2):
        decal(oval(1.6, depth * 0.42, 4), CREAM if x else accent, at=(x, 0, 0.07))
    for y in spread(int(depth * 2.5), 0.15 - depth / 2, depth / 2 - 0.15):
        mirror(decal([(0, -0.06), (0.34, -0.12), (0.34, 0.12), (0, 0.06)], CREAM, at=(width / 2, y, 0.03)))


@standing("mat", SKY, occlusion=0)
@standing("doormat", OAK, occlusion=0)
def mat(colour):
    rings_mat(rectangle(2.6, 1.6, 0.45, 4), [(colour.darker(0.15), 0.16), (colour.lighter(), 0)])
    paw_print(0.9, colour.darker(0.3), at=(0, 0, 0.07))


def framed(outline, colour, ground):
    """Makes a frame and canvas, and returns a function that paints a flat shape on a layer above it."""
    steps = ((0, 0), (0.02, 0.14), (0.1, 0.19), (0.18, 0.14), (0.2, 0.04))
    loft([[(x, y, z) for x, y in inset(outline, depth)] for depth, z in steps], [colour] * 4 + [ground], rot=FACING)
    return lambda shape, paint, x, z, layer=1: sticker(shape, paint, x, -0.04 - 0.03 * layer, z)


@hanging("picture_hills", occlusion=0.5)
def picture_hills():
    draw = framed(rectangle(3.2, 2.1), OAK, SKY)
    draw(circle(0.26), YELLOW, 0.85, 0.42)
    draw([(-1.4, -0.85), (0.6, -0.85), *curve([(0.6, -0.5), (-0.5, 0.1), (-1.4, -0.2)])], GREEN, 0, 0)
    draw([(-0.9, -0.85), (1.4, -0.85), *curve([(1.4, -0.3), (0.6, -0.2), (-0.9, -0.85)])[:-1]], LIME, 0, 0, 2)
    draw(rectangle(0.42, 0.34), WHITE, 0.55, -0.16, 3)
    draw([(-0.3, 0), (0.3, 0), (0, 0.28)], RED, 0.55, 0.01, 3)
    draw(
        [*arc(0.14, -90, 90, 4, (0.25, 0)), *arc(0.2, 30, 150, 4, (0, 0.08)), *arc(0.14, 90, 270, 4, (-0.25, 0))],
        WHITE,
        -0.6,
        0.5,
    )


@hanging("picture_fish", occlusion=0.5)
def picture_fish():
    draw = framed(rectangle(1.7, 1.4), WHITE, BLUE)
    draw(fish(1), YELLOW, -0.04, -0.05)
    draw(circle(0.05, 6), INK, 0.26, 0, 2)
    draw(circle(0.06, 6), ICE, 0.5, 0.3)


@hanging("picture_cat", occlusion=0.5)
def picture_cat():
    draw = framed(oval(1.7, 2, 18), GOLD, NAVY.lighter(0.15))
    draw(oval(0.66, 0.6), GINGER.darker(0.1), 0, -0.44)
    draw(oval(0.95, 0.76, 14), GINGER, 0, 0.04, 2)
    mirror([draw([(0.1, 0.3), (0.45, 0.12), (0.42, 0.6)], GINGER, 0, 0), draw(oval(0.11, 0.17, 8), INK, 0.2, 0.1, 3)])
    draw(oval(0.4, 0.24, 10), CREAM, 0, -0.15, 3)
    draw([(-0.07, 0), (0, -0.09), (0.07, 0)], BERRY, 0, -0.04, 4)


@hanging("picture_flower", occlusion=0.5)
def picture_flower():
    draw = framed(rectangle(1.4, 1.8), CORAL, CREAM)
    draw(rectangle(0.07, 0.7), GREEN, 0, -0.32)
    mirror(draw([(0, 0), (0.24, 0.04), (0.34, 0.26), (0.1, 0.2)], GREEN, 0.03, -0.6))
    draw(petals(0.38, 6), PINK, 0, 0.22, 2)
    draw(circle(0.13, 8), GOLD, 0, 0.22, 3)


@hanging("picture_rainbow", occlusion=0.5)
def picture_rainbow():
    draw = framed(rectangle(2, 1.5), TEAL, WHITE)
    for i, colour in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE)):
        draw(arc(0.72 - i * 0.1, 0, 180, 9) + arc(0.62 - i * 0.1, 180, 0, 9), colour, 0, -0.36)


@hanging("wall_clock", occlusion=0.5)
def wall_clock():
    lathe([(0.75, 0), (0.75, 0.14), (0.67, 0.22), (0.58, 0.16), (0.57, 0.08, WHITE), (0, 0.08)], RED, 20, rot=FACING)
    for i, (x, z) in enumerate(circle(0.46, 12)):
        sticker(circle(0.03 if i % 3 else 0.055, 6), SLATE if i % 3 else TEAL, x, -0.11, z)
    for name, length, turn, y in (("HourHand", 0.28, -55, -0.14), ("MinuteHand", 0.42, 60, -0.17)):
        hand = sticker([(-0.05, 0), (0, -0.07), (0.05, 0), (0.025, length), (-0.025, length)], INK, 0, y, 0)
        node(name, place(hand, rot=(0, turn, 0)))


@hanging("wall_shelf")
def wall_shelf():
    box((2.8, 0.8, 0.14), WHITE, at=(0, -0.4, -0.07))
    mirror(prism([(0, 0), (0.55, 0), (0, -0.5)], 0.12, WHITE, rot=(90, 0, -90), at=(1, 0, -0.14)))
    book_row(-1.25, -0.2, -0.36, 0, 0.8)
    place(cactus(), scale=0.9, at=(0.75, -0.4, 0))


@hanging("mirror", occlusion=0.5)
def wall_mirror():
    draw = framed(oval(1.7, 2.1, 18), GOLD, ICE)
    for x, width in ((-0.1, 0.16), (0.16, 0.06)):
        draw([(-0.3, -0.4), (width - 0.3, -0.4), (width + 0.2, 0.45), (0.2, 0.45)], WHITE, x, 0)


@hanging("bunting", occlusion=0)
def bunting():
    def sag(x):
        return 0.13 * x * x - 0.5

    tube([(x, -0.08, sag(x)) for x in spread(8, -2, 2)], 0.02, WHITE, 3, "open")
    for colour, x in zip(BRIGHTS, spread(7, -1.65, 1.65)):
        sticker([(-0.23, sag(x - 0.23)), (0, sag(x) - 0.55), (0.23, sag(x + 0.23))], colour, x, -0.08, 0)


@standing("plant_tall")
def plant_tall():
    pot(0.7, 1.1, WHITE, CORAL)
    for i in range(9):
        height, out = 1.5 + i * 0.2, 0.42 - i * 0.035
        stem = tube(
            [(0.05, 0, 1), (out * 0.45, 0, height * 0.75 + 0.2), (out + 0.02, 0, height + 0.04)],
            0.04,
            FOREST,
            4,
            "open",
        )
        blade = place(leaf(1.3, 0.85, GREEN if i % 2 else FOREST, 55 - i * 5, 65), at=(out, 0, height))
        place([stem, blade], rot=i * 137.5)


@standing("plant_fern")
def plant_fern():
    pot(0.45, 0.62, YELLOW, GOLD)
    for i in range(10):
        place(leaf(1.05, 0.32, GREEN if i % 2 else FOREST, 45 - i * 4.5, 85 - i * 5), rot=i * 137.5, at=(0, 0, 0.55))


@standing("cactus")
def cactus():
    return [
        pot(0.3, 0.4, CORAL, sides=8),
        tube([(0, 0, 0.3), (0, 0, 0.9)], [0.13, 0.16], GREEN, 7, "round"),
        tube([(0, 0, 0.58), (0.24, 0, 0.6), (0.28, 0, 0.78)], 0.075, GREEN, 5, "round"),
        blob(0.14, PINK, 5, 3, at=(0.03, 0, 1.08)),
    ]


@standing("book_stack")
def book_stack():
    for i, colour in enumerate((BLUE, RED, YELLOW)):
        closed_book(colour, rot=80 + 22 * (i % 2) + i * 4, scale=(1.1 - i * 0.1,) * 2 + (1,), at=(0, 0, i * 0.18))


@standing("candles")
def candles():
    for x, height in ((-0.2, 0.75), (0.2, 0.55)):
        lathe(
            [(0.18, 0), (0.05, 0.1), (0.13, 0.22), (0.08, 0.24, CREAM), (0.08, height), (0, height)],
            GOLD,
            8,
            at=(x, 0, 0),
        )
        lathe([(0, 0), (0.06, 0.07), (0, 0.22)], GOLD, 5, at=(x, 0, height), material="Glow")


@standing("photo")
def photo():
    box((0.62, 0.08, 0.78), PURPLE, round=0.03, on=(0, 0, 0))
    sticker(rectangle(0.46, 0.62), WHITE, 0, -0.07, 0.39)
    sticker(heart(0.17), RED, 0, -0.1, 0.39)
    prism([(0, 0), (0.3, 0), (0, 0.5)], 0.1, PURPLE, rot=(90, 0, 90))


@standing("fish_bowl")
def fish_bowl():
    lathe([(0.3, 0, SAND), (0.43, 0.14), (0, 0.17)], sides=12)
    glass = [(0.43, 0.14, SKY), (0.54, 0.42), (0.48, 0.7, WHITE), (0.32, 0.88), (0.38, 0.95)]
    lathe(glass, sides=12, material="Glass", crease=180)
    place(leaf(0.45, 0.14, GREEN, 5, 20), at=(-0.2, 0.12, 0.15), rot=90)
    body = prism(fish(0.5), 0.12, ORANGE, round=0.03, rot=FACING, at=(0, 0, 0.46))
    node("Fish", body, mirror(sticker(circle(0.025, 5), INK, 0.13, -0.065, 0.49), "y"), origin=(0, 0, 0.46))


@standing("pet_bowls")
def pet_bowls():
    for x, colour, filling in ((-0.5, RED, WALNUT), (0.5, BLUE, ICE)):
        profile = [(0.46, 0), (0.38, 0.24), (0.33, 0.26), (0.29, 0.17, filling), (0, 0.17 + 0.08 * (x < 0))]
        lathe(profile, colour, at=(x, 0, 0))
        decal(fish(0.26), WHITE, rot=(72, 0, 0), at=(x, -0.44, 0.13))
    for x, y in circle(0.15, 5):
        blob(0.13, WOOD, 5, 2, at=(x - 0.5, y, 0.24))


@standing("fruit_bowl")
def fruit_bowl():
    lathe([(0.25, 0), (0.28, 0.08), (0.52, 0.2), (0.62, 0.38), (0.56, 0.38, WHITE), (0, 0.2)], BLUE)
    for (x, y), colour in zip(circle(0.25, 3), (RED, ORANGE, LIME)):
        blob(0.4, colour, 8, at=(x, y, 0.43))
    tube(curve([(-0.4, -0.1, 0.72), (0, 0, 0.66), (0.38, 0.1, 0.8)], 2), [0.03, 0.09, 0.09, 0.03], YELLOW, 5)
