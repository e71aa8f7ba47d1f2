"""Living-room furniture."""

from kit import *

from .parts import *


def seating(seats, colour):
    seat_width = 2.2 if seats > 1 else 1.8
    half = seats * seat_width / 2
    bun_feet(half + 0.2, 0.85)
    box((2 * half + 0.6, 2.3, 0.55), colour.darker(0.08), round=0.14, cuts=(seats, 0, 0), on=(0, 0, 0.28))
    cushion((2 * half + 0.9, 0.7, 2.15), colour, square=6, on=(0, 0.95, 0.28))
    roll = [(-0.26, 0.28), (0.26, 0.28), *arc(0.41, -45, 215, 8, (0.06, 1.4))]
    mirror(prism(roll, 2.45, colour, round=0.13, rot=FACING, at=(half + 0.28, -0.03, 0), crease=180))
    for x in spread(seats, seat_width / 2 - half, half - seat_width / 2):
        cushion((seat_width + 0.04, 2.05, 0.56), colour.lighter(0.22), square=5, at=(x, -0.27, 0.95))
        cushion((seat_width, 0.72, 1.6), colour.lighter(0.12), square=3.6, rot=(-12, 0, 0), at=(x, 0.55, 1.88))


@furniture("sofa", CORAL)
@furniture("sofa_teal", TEAL)
def sofa(colour):
    seating(2, colour)


@furniture("armchair", GOLD)
@furniture("armchair_blue", BLUE)
def armchair(colour):
    seating(1, colour)


@furniture("pouffe")
def pouffe():
    profile = [(0.6, 0), (0.82, 0.2), (0.86, 0.48), (0.76, 0.76), (0.45, 0.9), (0, 0.84)]
    paint(lathe(curve(profile, 2), sides=24), lambda p, _: TEAL if sector(p, 8) % 2 else MINT)
    blob((0.26, 0.26, 0.14), YELLOW, 8, 3, at=(0, 0, 0.87))


@furniture("coffee_table")
def coffee_table():
    prism(rectangle(3.6, 2, 0.8, 5), 0.22, OAK, round=0.06, at=(0, 0, 1.09))
    legs(1.2, 0.55, 1.02, WOOD, 0.16, splay=0.16)


@furniture("side_table")
def side_table():
    stem = [(0.56, 0), (0.48, 0.13), (0.15, 0.28), (0.22, 0.65), (0.11, 1.1), (0.22, 1.42)]
    lathe(curve(stem, 2), WOOD, sides=14)
    cylinder(0.85, 0.2, OAK, round=0.06, sides=18, at=(0, 0, 1.5))


@furniture("tv_stand")
def tv_stand():
    legs(1.9, 0.45, 0.4, WALNUT, splay=0.08)
    box((4.8, 1.5, 0.16), OAK, round=0.06, at=(0, 0, 1.42))
    box((4.6, 1.35, 0.14), OAK, at=(0, 0, 0.42))
    box((1.8, 0.1, 0.9), WOOD, round=0, at=(0, 0.6, 0.92))
    for x, colour in ((-1.55, TEAL), (1.55, YELLOW)):
        box((1.5, 1.35, 0.95), OAK, at=(x, 0, 0.92))
        drawer(1.25, 0.76, colour, (x, -0.675, 0.91), WHITE)
    box((0.9, 0.7, 0.22), WHITE, on=(-0.25, -0.15, 0.49))
    sticker(circle(0.04, 6), GREEN, -0.52, -0.53, 0.6)
    book_row(0.3, 0.78, -0.2, 0.49, 0.7)


@furniture("tv")
def tv():
    legs(1.0, 0.2, 0.3, CHARCOAL, 0.09, splay=0.12)
    prism(rectangle(3.5, 2.25, 0.4, 4), 0.55, RED, round=0.12, rot=FACING, at=(0, 0, 1.35))
    plaque(rectangle(2.8, 1.9, 0.32, 4), CREAM, (-0.18, -0.275, 1.35), 0.04, 0.03)
    for z in (1.9, 1.5):
        knob((1.43, -0.275, z), YELLOW, 0.12)
    for z in (0.7, 0.85, 1.0):
        sticker(rectangle(0.28, 0.06), BERRY.darker(), 1.43, -0.305, z)
    blob((0.5, 0.36, 0.3), CHARCOAL, 8, 3, at=(0, 0, 2.48))
    for tip in ((-0.55, 0, 3.25), (0.7, 0, 3.1)):
        tube([(0, 0, 2.5), tip], 0.03, SILVER, 4, "open")
        blob(0.16, YELLOW, 6, 3, at=tip)

    def show(outline, colour, x, z, layer=1):
        return sticker(outline, colour, x - 0.18, -0.315 - 0.03 * layer, z + 1.35, material="Glow")

    sea = airbrush(show(rectangle(2.55, 1.66, 0.24, 4), SKY, 0, 0), BLUE, lambda p: 1.3 - p.z / 1.7)
    picture = [show(fish(1.2), ORANGE, -0.15, 0, 2), show(circle(0.06, 6), INK, 0.22, 0.07, 3)]
    picture += [
        show(circle(r, 8), ICE, x, z, 2) for r, x, z in ((0.06, 0.62, 0.15), (0.09, 0.78, 0.38), (0.07, 0.66, 0.62))
    ]
    picture += [
        show(oval(0.16, tall, 8), LIME, x, tall / 2 - 0.8, 2) for x, tall in ((-1, 0.7), (-0.82, 0.45), (0.95, 0.55))
    ]
    node("Screen", sea, picture)


@model("furniture/tv_picture", against="", occlusion=0, mapped=True)
def tv_picture():
    """A blank screen to lay over the television's own, for the game to show its channels on."""
    width, height, x, z = 2.58, 1.69, -0.18, 1.35
    screen = sticker(rectangle(width, height, 0.24, 4), (1, 1, 1), x, -0.43, z, material="Glow")
    data = screen.data
    layer = data.uv_layers.active or data.uv_layers.new()
    for corner in data.loops:
        point = screen.matrix_world @ data.vertices[corner.vertex_index].co
        layer.data[corner.index].uv = ((point.x - x) / width + 0.5, (point.z - z) / height + 0.5)


@furniture("bookshelf")
def bookshelf():
    mirror(box((0.18, 1.1, 4.9), OAK, cuts=(0, 0, 2), on=(1.5, 0, 0)))
    box((3.4, 1.25, 0.2), OAK, round=0.07, at=(0, 0, 4.95))
    box((2.9, 0.08, 4.8), TEAL, round=0, cuts=(1, 0, 7), on=(0, 0.48, 0.05))
    box((2.9, 1.0, 0.3), OAK, round=0, on=(0, 0, 0))
    for z in (1.45, 2.6, 3.75):
        box((2.9, 1.0, 0.13), PINE, round=0, at=(0, 0, z - 0.065))
    book_row(-1.38, 0.1, -0.1, 0.3)
    box((1.05, 0.8, 0.7), CORAL, on=(0.8, -0.05, 0.3))
    sticker(rectangle(0.4, 0.12, 0.05, 2), BERRY.darker(), 0.8, -0.48, 0.8)
    book_row(-0.3, 1.4, -0.1, 1.45)
    shelf_book(0.24, 0.85, YELLOW, rot=(0, 22, 0), at=(-0.74, -0.1, 1.49))
    book_row(-1.38, -0.1, -0.1, 2.6)
    lathe([(0.2, 0), (0.06, 0.12), (0.06, 0.25), (0.26, 0.42), (0.3, 0.72), (0, 0.6)], GOLD, 8, at=(0.75, -0.1, 2.6))
    book_row(0.3, 1.4, -0.1, 3.75)
    closed_book(BLUE, rot=90, at=(-0.75, -0.12, 3.75))
    closed_book(PINK, rot=100, scale=0.9, at=(-0.72, -0.12, 3.93))


def flame(height, colour, **placement):
    profile = [(0, 0), (0.26, 0.08), (0.33, 0.3), (0.2, 0.6), (0.07, 0.82), (0, 1)]
    tongue = lathe(profile, colour, sides=7, material="Glow")
    airbrush(tongue, RED, lambda p: p.z * 0.7 - 0.15)
    deform(tongue, lambda p: Vector((p.x + 0.09 * sin(p.z * 6), p.y * 0.6, p.z)))
    return place(tongue, scale=height, **placement)


@furniture("fireplace")
def fireplace():
    box((4.6, 1.9, 0.2), SAND, round=0.07, cuts=(2, 0, 0), on=(0, 0, 0))
    arch = [(-1.05, 0.2), *arc(1.05, 180, 0, 9, (0, 1.15)), (1.05, 0.2)]
    prism([(-2, 0.2), *arch, (2, 0.2), (2, 2.9), (-2, 2.9)], 1.2, BRICK, rot=FACING, at=(0, 0.35, 0))
    airbrush(sticker(rectangle(2.3, 2.2), INK, 0, 0.8, 1.25), BRICK, lambda p: 0.8 - p.z)
    for i, (x, z) in enumerate(arc(1.24, 9, 171, 9, (0, 1.15))):
        stone = plaque([(-0.17, -0.2), (0.17, -0.2), (0.23, 0.2), (-0.23, 0.2)], CREAM, (0, 0, 0), 0.1)
        place(stone, rot=(0, 81 - i * 20.25, 0), at=(x, -0.25, z))
    mirror([plaque(rectangle(0.4, 0.42), CREAM, (1.25, -0.25, z), 0.1) for z in (0.44, 0.9)])
    for x, z in ((-1.72, 0.6), (-1.7, 1.75), (-1.55, 2.45), (1.72, 1.15), (1.62, 2.2), (1.2, 2.58)):
        plaque(rectangle(0.46, 0.24), BRICK.lighter(0.22), (x, -0.25, z), 0.05, 0.03)
    box((4.7, 1.6, 0.3), WHITE, round=0.1, segments=2, on=(0, 0.15, 2.9))
    for turn, y, z in ((12, 0, 0.37), (-16, 0.3, 0.45)):
        log = cylinder(0.17, 1.5, WALNUT, round=0.03, sides=7, rot=(0, 90, turn), at=(0, y, z))
        paint(log, PINE, lambda _, n: abs(n.x) > 0.9)
    tongues = ((0, 0.25, 1.35, ORANGE), (-0.42, 0.15, 0.85, GOLD), (0.42, 0.15, 0.95, GOLD), (0.02, -0.02, 0.7, BUTTER))
    node("Fire", [flame(tall, colour, at=(x, y, 0.45)) for x, y, tall, colour in tongues], origin=(0, 0.15, 0.45))


def lampshade(radius, height, z, trim_colour):
    r = radius
    lathe([(r, z), (r * 0.97, z + height * 0.12)], trim_colour, sides=14)
    outside = lathe(
        [(r * 0.97, z + height * 0.12), (r * 0.62, z + height), (0, z + height)], BUTTER, 14, material="Glow"
    )
    airbrush(outside, ORANGE, lambda p: (p.z - z) / height * 0.35 + abs(p.x) / r * 0.12)
    lathe([(0, z + height * 0.5), (r, z)], WHITE, sides=14, material="Glow")


@furniture("floor_lamp")
def floor_lamp():
    lathe([(0.6, 0), (0.58, 0.12), (0.2, 0.28), (0.07, 0.45, GOLD), (0.07, 4.2)], TEAL, sides=12)
    blob(0.3, TEAL, 8, at=(0, 0, 2))
    lampshade(0.9, 1.15, 3.6, CORAL)


@furniture("table_lamp")
def table_lamp():
    lathe([*arc(0.36, -60, 80, 7, (0, 0.31)), (0.06, 0.68, GOLD), (0.06, 1.1)], BLUE, sides=14)
    lampshade(0.55, 0.7, 0.8, CORAL)


@model("furniture/ceiling_lamp", against="ceiling", fixed=True)
def ceiling_lamp():
    """Hangs from its origin."""
    lathe([(0.04, -0.6), (0.04, -0.16), (0.3, -0.1), (0.34, 0)], WHITE, sides=8)
    lathe([(0, -0.85), (0.95, -1.3)], CREAM, sides=16, material="Glow")
    lathe([(0.95, -1.3), (0.9, -1.02), (0.62, -0.7), (0.2, -0.55), (0, -0.53)], CORAL, sides=16)
    blob(0.5, BUTTER, 8, at=(0, 0, -1.2), material="Glow")


@furniture("cat_bed")
def cat_bed():
    rim = torus(0.95, 0.3, sides=24, around=8, at=(0, 0, 0.28))
    paint(rim, lambda p, _: PURPLE.lighter(0.15) if sector(p, 12) % 2 else LILAC)
    deform(rim, lambda p: Vector((p.x * 1.12, p.y, p.z * (1 + p.y * 0.36))))
    lathe([(0.9, 0.08), (0.7, 0.2), (0, 0.22)], CREAM, sides=14, scale=(1.12, 1, 1))
    paw_print(0.75, PINK, at=(0, 0, 0.25))


@furniture("cat_tree")
def cat_tree():
    box((2, 1.8, 0.2), LILAC, round=0.08, on=(0, 0, 0))
    for x, y, top, colour in ((-0.5, -0.3, 1.5, PINK), (0.45, 0.35, 2.9, LILAC)):
        stripes(
            cylinder(0.2, top - 0.2, sides=8, on=(x, y, 0.2)), "z", spread(7, 0.4, top - 0.3), SAND, PINE.darker(0.1)
        )
        dish = [(0, -0.1), (0.62, -0.1), (0.76, 0.04), (0.68, 0.18), (0.56, 0.1, CREAM), (0, 0.08)]
        lathe(dish, colour, at=(x, y, top))
    tube([(0.8, -0.1, 2.82), (0.8, -0.1, 2.1)], 0.02, WHITE, 4, "open")
    blob(0.3, YELLOW, 8, at=(0.8, -0.1, 2))
