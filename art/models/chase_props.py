"""What the chase levels' missions put about the map: things to pick up, and things to break into pieces."""

from kit import *

from .parts import *
from .props import shatter


def pickup(name, **options):
    return model(f"pickups/{name}", **{"against": "", "occlusion": 0.5, **options})


def breakable(name):
    """Pieces that stand whole until the prop breaks; they part, so they do not shade each other."""
    return model(f"chase/{name}", apart=True, occlusion=0.7)


def map_card(shape, width, height):
    """Lays the whole texture on the front, the same the right way round on the back, and its bottom edge on the rim."""
    data = shape.data
    layer = data.uv_layers.active or data.uv_layers.new()
    for polygon in data.polygons:
        normal = shape.matrix_world.to_3x3() @ polygon.normal
        for index in polygon.loop_indices:
            point = shape.matrix_world @ data.vertices[data.loops[index].vertex_index].co
            u, v = point.x / width + 0.5, (point.z - height / 2) / height + 0.5
            if normal.y < -0.5:
                layer.data[index].uv = (u, v)
            elif normal.y > 0.5:
                layer.data[index].uv = (1 - u, v)
            else:
                layer.data[index].uv = (0.5, 0.03)


@pickup("letter", mapped=True, occlusion=0)
def letter():
    """A chunky token; the game paints its letter on both faces."""
    size = 0.8
    token = prism(rectangle(size, size, 0.2, 4), 0.14, WHITE, round=0.04, rot=FACING, at=(0, 0, size / 2))
    paint(token, material="Glow")
    map_card(token, size, size)


@pickup("card")
def card():
    """The elevator's key card, on a lanyard clip."""
    body = prism(rectangle(0.62, 0.9, 0.08, 3), 0.05, SKY, round=0.02, rot=FACING, at=(0, 0, 0.45))
    stripe = sticker(rectangle(0.62, 0.14), NAVY, 0, -0.03, 0.7)
    chip = sticker(rectangle(0.2, 0.16, 0.03), GOLD, -0.13, -0.031, 0.42)
    arrow = sticker([(0.04, 0.3), (0.2, 0.3), (0.12, 0.42)], WHITE, 0, -0.031, 0)
    clip = torus(0.07, 0.025, SILVER, 10, 5, rot=FACING, at=(0, 0, 0.95))
    both = mirror([stripe, chip, arrow], "y")
    return [body, both, clip]


@pickup("bubble_tea")
def bubble_tea():
    """A cup of tea with pearls and a fat straw, the thing that collect missions scatter."""
    cup = lathe([(0, 0, PEACH), (0.2, 0), (0.26, 0.62), (0.27, 0.66, WHITE), (0, 0.66)], PEACH, 12)
    lid = blob((0.56, 0.56, 0.22), WHITE, 12, at=(0, 0, 0.68))
    pearls = [blob(0.08, COCOA, 6, at=(0.16 * cos(t), 0.16 * sin(t), 0.1)) for t in (0, 2.1, 4.2)]
    straw = tube([(0.05, 0, 0.5), (0.08, 0, 1.05)], 0.045, PINK, 6, "round")
    face = [blob(0.035, INK, 5, 3, at=(x, -0.255, 0.42)) for x in (-0.08, 0.08)]
    smile = tube([(x, -0.262, 0.34 - 0.3 * x * x) for x in (-0.05, 0, 0.05)], 0.014, INK, 4, "round")
    return [cup, lid, pearls, straw, face, smile]


def pieces(*parts):
    """Each part becomes a node, turning about its own middle."""
    for number, shapes in enumerate(parts, 1):
        points = [vertex.co for shape in each(shapes) for vertex in shape.data.vertices]
        node(f"Piece{number}", shapes, origin=[(min(axis) + max(axis)) / 2 for axis in zip(*points)])


@breakable("computer_pieces")
def computer_pieces():
    """A fat old desktop computer on its own low stand, the bomb's target."""
    stand = box((1.9, 1.2, 0.7), WALNUT, round=0.08, on=(0, 0, 0))
    case = box((1.3, 1.0, 1.05), CREAM, round=0.14, on=(0, 0.05, 0.7))
    screen = box((1.06, 0.08, 0.78), CHARCOAL, round=0.06, at=(0, -0.46, 1.24))
    glow = sticker(rectangle(0.86, 0.6, 0.06), TEAL, 0, -0.51, 1.24, material="Glow")
    face = [sticker(circle(0.05, 6, (x, 1.3)), INK, 0, -0.52, 0) for x in (-0.15, 0.15)]
    bomb = [cylinder(0.16, 0.5, RED, round=0.06, rot=(0, 90, 0), at=(0.55, 0.1, 1.9)),
            tube([(0.85, 0.1, 1.9), (1.0, 0.1, 2.05)], 0.02, CHARCOAL, 4, "round")]
    keyboard = box((1.1, 0.38, 0.1), SILVER, round=0.04, at=(0, -0.7, 0.75))
    keys = [sticker(rectangle(0.12, 0.08, 0.02), GREY, x, -0.9, 0.75) for x in (-0.3, -0.1, 0.1, 0.3)]
    pieces(stand, [case, bomb], [screen, glow, face], [keyboard, keys])


@breakable("safe_pieces")
def safe_pieces():
    """A squat coin safe with a big dial."""
    low = box((1.5, 1.3, 0.8), SLATE, round=0.1, on=(0, 0, 0))
    high = box((1.5, 1.3, 0.75), SLATE, round=0.1, on=(0, 0, 0.8))
    door = box((1.2, 0.1, 1.25), GREY, round=0.06, at=(0, -0.66, 0.78))
    dial = cylinder(0.2, 0.08, SILVER, round=0.03, rot=FACING, at=(0.2, -0.74, 0.85))
    handle = tube([(-0.35, -0.75, 0.6), (-0.35, -0.82, 0.78), (-0.35, -0.75, 0.96)], 0.04, GOLD, 5, "round")
    coins = [cylinder(0.14, 0.05, GOLD, round=0.02, at=(x, 0, 1.58 + 0.05 * i)) for i, x in enumerate((-0.3, 0, 0.25))]
    pieces(low, high, [door, dial, handle], coins)


@breakable("plant_pieces")
def plant_pieces():
    """A potted palm for the office, which breaks pot and all."""
    shell = lathe(pot_profile(0.5, 0.9, TEAL, TEAL.lighter(0.2)), sides=10)
    fronds = [place(leaf(1.1, 0.4, GREEN, 30, 70), rot=turn, at=(0, 0, 0.9)) for turn in (0, 72, 144, 216, 288)]
    trunk = tube([(0, 0, 0.7), (0.05, 0, 1.2)], 0.08, WOOD, 6, "round")
    soil = blob((0.9, 0.9, 0.3), COCOA, 7, at=(0, 0, 0.75))
    shatter(shell, 4, [fronds, trunk, soil])


@breakable("stone_pieces")
def stone_pieces():
    """A garden boulder that splits into lumps."""
    lumps = []
    for x, y, z, size in ((-0.35, 0, 0.4, 0.85), (0.38, 0.05, 0.38, 0.8), (0, -0.1, 0.95, 0.7), (0.05, 0.3, 0.5, 0.6)):
        lump = blob((size, size * 0.9, size * 0.8), GREY, 8, at=(x, y, z))
        airbrush(lump, SLATE, lambda p: 0.4 - p.z * 0.2)
        lumps.append([lump, blob((size * 0.4, size * 0.4, 0.1), LIME, 6, 3, at=(x, y, z + size * 0.38))])
    pieces(*lumps)


@breakable("chest_pieces")
def chest_pieces():
    """A toy chest whose boards fall apart and lie where they land."""
    bottom = box((1.8, 1.1, 0.2), WOOD, round=0.04, on=(0, 0, 0))
    front = box((1.8, 0.14, 0.9), OAK, round=0.05, on=(0, -0.5, 0.2))
    back = box((1.8, 0.14, 0.9), OAK, round=0.05, on=(0, 0.5, 0.2))
    sides = [box((0.14, 0.9, 0.9), OAK, round=0.05, on=(x, 0, 0.2)) for x in (-0.83, 0.83)]
    lid = [box((1.9, 1.2, 0.22), RED, round=0.08, on=(0, 0, 1.1)),
           sticker(star(0.22), YELLOW, 0, -0.61, 1.21)]
    latch = box((0.2, 0.08, 0.25), GOLD, round=0.03, at=(0, -0.6, 1.05))
    pieces(bottom, [front, latch], back, sides[0], sides[1], lid)


@breakable("tree_pieces")
def tree_pieces():
    """A little tree in a tub: the crown comes down in three puffs."""
    tub = box((1.1, 1.1, 0.7), BRICK, round=0.12, on=(0, 0, 0))
    trunk = tube([(0, 0, 0.6), (0.1, 0, 1.5), (0, 0, 2.2)], 0.14, WOOD, 7, "round")
    crowns = [blob(size, colour, 10, at=at) for size, colour, at in
              ((1.1, GREEN, (0, 0, 2.4)), (0.8, LIME, (0.45, 0.1, 2.0)), (0.8, FOREST, (-0.45, -0.1, 2.1)))]
    apples = [blob(0.14, RED, 6, at=(x, -0.5, z)) for x, z in ((0.2, 2.3), (-0.3, 2.0))]
    pieces(tub, trunk, [crowns[0], apples], crowns[1], crowns[2])


@model("chase/fire_pit", occlusion=0.8)
def fire_pit():
    """A ring of stones round a stack of logs; the flames are the game's."""
    for turn in range(8):
        angle = turn * pi / 4
        blob((0.42, 0.36, 0.3), GREY, 7, at=(0.75 * cos(angle), 0.75 * sin(angle), 0.14))
    for turn in (0, 60, 120):
        place(cylinder(0.1, 1.0, WALNUT, round=0.04, rot=(0, 90, 0)), rot=(0, 20, turn), at=(0, 0, 0.25))
    blob((0.9, 0.9, 0.1), CHARCOAL, 8, at=(0, 0, 0.03))


@model("chase/lift", against="floor wall", occlusion=0.8)
def lift():
    """A little goods lift that stands against a wall, with a shutter that rolls up into its head."""
    width, height, depth = 3.2, 5.6, 1.3
    mirror(box((0.35, depth, height), TEAL, round=0.1, on=(width / 2 - 0.175, -depth / 2, 0)))
    box((width, depth, 0.7), TEAL, round=0.12, on=(0, -depth / 2, height - 0.7))
    box((width - 0.7, 0.1, height - 0.9), CHARCOAL, round=0, on=(0, -0.06, 0.1))
    box((width, depth + 0.1, 0.12), GREY, round=0.04, on=(0, -depth / 2, 0))
    sticker([(-0.25, -0.1), (0.25, -0.1), (0, 0.2)], YELLOW, 0, -depth - 0.01, height - 0.35, material="Glow")
    for x in (-0.9, 0.9):
        blob(0.14, LIME if x < 0 else RED, 6, at=(x, -depth - 0.02, height - 0.35))
    cylinder(0.09, 0.05, GOLD, round=0.02, rot=FACING, at=(width / 2 - 0.175, -depth - 0.02, 2.3))
    slats = [box((width - 0.7, 0.12, 0.4), SILVER, round=0.06, at=(0, -depth + 0.2, 0.3 + 0.42 * i)) for i in range(11)]
    node("Shutter", slats, origin=(0, -depth + 0.2, height - 0.9))
