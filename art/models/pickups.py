"""Things to collect. Each is about a unit tall and reads from every side, as it will be spinning."""

from kit import *

from .parts import *


def pickup(name):
    return model(f"pickups/{name}", against="", occlusion=0.5)


def upright(shapes):
    place(shapes, rot=FACING, on=(0, 0, 0))


def both_faces(shapes):
    return mirror(shapes, "z")


@pickup("coin")
def coin():
    face = lathe(
        [(0.42, 0, GOLD), (0.41, 0.06, YELLOW), (0.33, 0.07, ORANGE), (0.31, 0.035, GOLD), (0, 0.035)],
        sides=14,
        crease=35,
    )
    upright(both_faces([face, paw_print(0.44, BUTTER, at=(0, 0, 0.065))]))


@pickup("key")
def key():
    bow = torus(0.2, 0.075, GOLD, 12, at=(0, 0.36, 0))
    shank = tube([(0, 0.16, 0), (0, -0.42, 0)], 0.065, GOLD, 6, "round")
    collar = blob((0.22, 0.1, 0.22), YELLOW, 6, at=(0, 0.06, 0))
    teeth = [box((0.22, 0.1, 0.09), GOLD, round=0.025, at=(0.13, y, 0)) for y in (-0.37, -0.21)]
    upright([bow, shank, collar, teeth])


@pickup("speed_bolt")
def speed_bolt():
    outline = [(-0.1, 0.58), (-0.36, -0.1), (-0.06, -0.1), (-0.2, -0.62), (0.38, 0.18), (0.1, 0.18), (0.3, 0.58)]
    bolt = prism(outline, 0.2, ORANGE, round=0.04, crease=30)
    upright(paint(bolt, YELLOW, lambda _, n: abs(n.z) > 0.9, material="Glow"))


@pickup("shield")
def shield():
    side = [(0.2, -0.42), (0.38, -0.18), (0.45, 0.1), (0.45, 0.4), (0.22, 0.44)]
    outline = [(0, -0.55), *side, (0, 0.55), *[(-x, y) for x, y in side[::-1]]]
    steps = ((0, 0), (0.02, 0.07), (0.09, 0.07), (0.1, 0.045))
    face = loft([[(x, y, z) for x, y in inset(outline, depth)] for depth, z in steps], [SILVER, WHITE, SILVER, BLUE])
    trim(face, lambda _, n: n.z < -0.99)
    upright(both_faces([face, decal(star(0.25), YELLOW, at=(0, 0.02, 0.08))]))


@pickup("potion")
def potion():
    """Invisibility, so the label is a little ghost."""
    flask = [
        (0, 0, PURPLE),
        *arc(0.38, -65, 20, 4, (0, 0.35)),
        (0.25, 0.64, ICE),
        (0.12, 0.73),
        (0.12, 0.86),
        (0.17, 0.9),
    ]
    bottle = lathe([*flask, (0.1, 0.94, WOOD), (0.12, 1.08), (0, 1.09)], sides=14)
    airbrush(bottle, PINK, lambda p: p.z * 0.8 if p.z < 0.66 else 0)
    ghost = [
        *arc(0.13, 0, 180, 6, (0, 0.03)),
        (-0.13, -0.15),
        (-0.065, -0.09),
        (0, -0.15),
        (0.065, -0.09),
        (0.13, -0.15),
    ]
    label = [prism(ghost, 0.08, WHITE, rot=FACING, at=(0, -0.36, 0.37))]
    radial([label, mirror(sticker(oval(0.04, 0.07, 6), INK, 0.05, -0.41, 0.41))], 2)


def slipper(colour, lining):
    """Lies flat, toe to the front."""
    sole = prism([(x * (1 - y * 0.3), y) for x, y in rectangle(0.38, 0.92, 0.185, 4)], 0.08, lining, on=(0, 0, 0))
    dome = [(0, 0.04), *arc(0.24, 0, 90, 5, (0, 0.04))]
    toe = lathe(dome, colour, 12, scale=(1, 1.25, 1), at=(0, -0.2, 0))
    return [sole, toe]


@pickup("slippers")
def slippers():
    ears = mirror(blob((0.15, 0.07, 0.34), WHITE, 5, 5, rot=(-20, 15, 0), at=(0.11, -0.12, 0.38)))
    face = [mirror(blob(0.06, INK, 5, 3, at=(0.085, -0.38, 0.2))), blob(0.09, BERRY, 6, 3, at=(0, -0.48, 0.14))]
    place(mirror(place([slipper(PINK, WHITE), ears, face], rot=8, at=(0.26, 0, 0))), rot=(22, 0, 0), on=(0, 0, 0))


@pickup("ear_muffs")
def ear_muffs():
    tube([(x, 0, z) for x, z in arc(0.42, -10, 190, 10, (0, 0.45))], 0.06, TEAL, 6, "open")
    muff = [(0, -0.14, WHITE), (0.2, -0.13), (0.27, -0.04), (0.24, 0.04, CORAL), (0.24, 0.1), (0.15, 0.19), (0, 0.22)]
    mirror(lathe(muff, sides=12, rot=SIDEWAYS, at=(0.36, 0, 0.27)))


# What an adult catches pets with. The origin is the grip, the business end is up, and it strikes forwards.


def tool(name):
    return model(f"props/{name}", against="", occlusion=0.6)


@tool("butterfly_net")
def butterfly_net():
    tube([(0, 0, -0.3), (0, 0, 0.35)], 0.085, RED, 7, "round")
    tube([(0, 0, 0.35), (0, 0, 1.6)], 0.055, PINE, 6, "open")
    torus(0.6, 0.06, RED, 16, 5, rot=FACING, at=(0, 0, 2.18))
    bag = lathe([(0.58, 0), (0.54, 0.35), (0.4, 0.7), (0.2, 0.95), (0, 1.02)], sides=12, crease=180)
    paint(bag, lambda p, _: ICE if (sector(p, 12) + int(p.z / 0.33)) % 2 else WHITE)
    deform(place(bag, rot=(-90, 0, 0), at=(0, 0, 2.18)), lambda p: p - Vector((0, 0, 0.35 * p.y**2)))
    both_sides(bag)
    node("Tip", origin=(0, 0, 2.18))


@tool("slipper")
def held_slipper():
    pompom = blob(0.18, WHITE, 7, at=(0, -0.2, 0.32))
    place([slipper(BLUE, BUTTER), pompom], scale=1.35, rot=(-90, 0, 0), at=(0, -0.05, 0.42))
    node("Tip", origin=(0, 0, 0.85))


@tool("broom")
def broom():
    tube([(0, 0, -0.6), (0, 0, 1.7)], 0.065, WOOD, 6, "round")
    straw = lathe([(0, 1.55), (0.17, 1.6), (0.2, 1.75), (0.19, 1.88), (0.42, 2.2), (0.54, 2.65), (0, 2.6)], sides=16)
    paint(straw, lambda p, _: RED if 1.75 < p.z < 1.88 else GOLD if sector(p, 16) % 2 else YELLOW)
    place(straw, scale=(1, 0.55, 1))
    node("Tip", origin=(0, 0, 2.4))


@tool("newspaper")
def newspaper():
    heights = spread(12, -0.3, 1.25)
    profile = [(0.1 + 0.06 * (z + 0.3), z) for z in heights]
    roll = lathe(
        [(0, -0.28), *profile, (0.15, 1.25, GREY), (0.14, 1.15, WHITE), (0.1, 1.3), (0.07, 1.3, SLATE), (0, 1.1)],
        WHITE,
        10,
    )

    def print_at(p, _):
        row = int((p.z + 0.3) / (heights[1] - heights[0]))
        return RED if row == 4 else WHITE if row % 2 == 0 or sector(p, 10) % 5 == 0 else SLATE if row == 9 else GREY

    paint(roll, print_at, lambda p, _: p.z < 1.19 and p.xy.length > 0.085)
    node("Tip", origin=(0, 0, 1.15))


@tool("frying_pan")
def frying_pan():
    tube([(0, 0, -0.25), (0, 0, 0.55)], [0.08, 0.06], WALNUT, 6, "round")
    pan = [(0, 0, RED), (0.42, 0), (0.54, 0.17), (0.5, 0.18, CHARCOAL), (0.4, 0.05), (0, 0.05)]
    egg = [decal(petals(0.28, 4), WHITE, at=(0, 0, 0.08)), blob((0.2, 0.2, 0.1), GOLD, 8, 3, at=(0, 0, 0.09))]
    place([lathe(pan, sides=16), egg], rot=(-90, 0, 0), at=(0, -0.13, 1.05))
    node("Tip", origin=(0, 0, 1.05))


@tool("feather_duster")
def feather_duster():
    tube([(0, 0, -0.25), (0, 0, 0.8)], 0.06, TEAL, 6, "round")
    for i in range(7):
        feather = blob((0.38, 0.38, 0.9), (PINK, LILAC, BUTTER)[i % 3], 6, 6, at=(0, 0, 0.45))
        place(feather, rot=(0, 24 if i else 0, i * 60), scale=1 if i else 1.15, at=(0, 0, 0.7))
    node("Tip", origin=(0, 0, 1.4))
