"""Floors, walls, doors and stairs, on a grid of 4 units with 7.5 between storeys.

A wall stands centred on a grid line. Its nodes Front and Back are the wallpaper of each side, in the tintable material
"Wall", and each holds that side's woodwork. Walls are shaded by hand, because baked occlusion would show their joins.
"""

from kit import *

from .parts import knob, panel, plaque, sticker

HALF = 2
HEIGHT = 7
STOREY = 7.5
FACE = 0.25
DOOR_WIDTH, DOOR_HEIGHT = 2.8, 5.4
DADO, CORNICE = 2.2, 6.6
STEPS, STAIR_RUN = 15, 12

# An opening is (half its width, its bottom, its top).
DOORWAY = (DOOR_WIDTH / 2, 0, DOOR_HEIGHT)
WINDOW = (1.25, 2.3, 5.5)

WALLPAPER = MINT
WOODWORK = WHITE
WAINSCOT = CREAM
SIDING = BUTTER


def piece(name, *arguments, **options):
    return model(f"home/{name}", *arguments, **{"occlusion": 0, **options})


def grid(xs, ys, colour_at, **options):
    """One sheet with no T-junctions, which would sparkle."""
    columns, rows = len(xs) - 1, len(ys) - 1
    made = sheet(columns, rows, lambda u, v: (xs[round(u * columns)], ys[round(v * rows)], 0), **options)
    return paint(made, lambda centre, _: colour_at(centre))


@piece("floor_planks")
def floor_planks():
    width, groove = 0.8, 0.05
    ys = [row * width + offset - HALF for row in range(5) for offset in (0, groove)] + [HALF]
    tones = [(0.15, 0.6), (0.85, 0.85), (0.5, 0.05), (0.3, 0.3), (0.95, 0.55)]

    def colour_at(p):
        row, across = divmod(p.y + HALF, width)
        return OAK.mix(WOOD, 0.55) if across < groove else OAK.mix(PINE, tones[int(row)][p.x > 0] * 0.7 + 0.1)

    grid([-HALF, 0, HALF], ys, colour_at)


@piece("floor_tiles", WHITE, CORAL.lighter(0.3))
@piece("floor_tiles_blue", WHITE, SKY)
def floor_tiles(light, dark):
    edges = spread(5, -HALF, HALF)
    grid(edges, edges, lambda p: dark if (int(p.x + HALF) + int(p.y + HALF)) % 2 else light)


@piece("floor_carpet")
def floor_carpet():
    get_material("Carpet", LILAC)
    for x, y, _ in corners(1, 1):
        diamond = circle(1, 4, (x, y))
        decal(diamond, material="Carpet")
        for a, b in zip(diamond, diamond[1:] + diamond[:1]):
            decal([a, (a[0] + b[0] - x, a[1] + b[1] - y), b], Colour((0.84, 0.84, 0.86)), material="Carpet")


@piece("lawn")
def lawn():
    edges = spread(5, -8, 8)
    grid(edges, [-8, 8], lambda p: GREEN.mix(LIME, 0.35 + 0.2 * (int((p.x + 8) / 4) % 2)))


@piece("ceiling", normal=(0, 0, 1))
def ceiling():
    """Lit as a floor is: by the ground's light alone it would be a gloomy third of a cat's view."""
    flip(decal(rectangle(2 * HALF, 2 * HALF), CREAM.lighter(0.25).darker(0.04), at=(0, 0, HEIGHT)))


def moulding(profile, left, right, colour, crease=50):
    """Runs (distance from the wall, z) points, listed upwards, along the front of a wall."""
    points = [(x, -FACE - out, z) for out, z in profile for x in (left, right)]
    return mesh(points, [(i, i + 1, i + 3, i + 2) for i in range(0, len(points) - 2, 2)], colour, crease=crease)


def patches(opening, left, right, bottom, top):
    """What is left of a rectangle of wall round an opening, as (left, right, bottom, top)."""
    half, sill, lintel = opening or (0, 0, 0)
    if min(right, half) <= max(left, -half) or min(top, lintel) <= max(bottom, sill):
        return [(left, right, bottom, top)]
    inner = (max(left, -half), min(right, half))
    around = [(left, -half, bottom, top), (half, right, bottom, top), (*inner, bottom, sill), (*inner, lintel, top)]
    return [patch for patch in around if patch[0] < patch[1] and patch[2] < patch[3]]


def flat(opening, left, right, bottom, top, colour, **options):
    return [
        decal([(x0, z0), (x1, z0), (x1, z1), (x0, z1)], colour, rot=FACING, at=(0, -FACE, 0), **options)
        for x0, x1, z0, z1 in patches(opening, left, right, bottom, top)
    ]


def indoor_side(opening):
    """The wallpaper and the woodwork of a wall's front."""
    paper = []
    for i, left in enumerate(spread(9, -HALF, HALF)[:-1]):
        tone = Colour((0.86, 0.88, 0.88)) if i % 2 else UNTINTED
        paper += flat(opening, left, left + 0.5, DADO, CORNICE, tone, material="Wall")
    airbrush(paper, Colour((0.55, 0.52, 0.56)), lambda p: 0.3 * (p.z - DADO) / (CORNICE - DADO))

    cornice = [(0, CORNICE - 0.02), (0.08, CORNICE), (0.26, HEIGHT), (0, HEIGHT)]
    wood = [moulding(cornice, -HALF, HALF, WOODWORK)]
    for left, right, *_ in patches(opening, -HALF, HALF, 0, DADO):
        skirting = moulding([(0.1, 0), (0.1, 0.38), (0, 0.48)], left, right, WOODWORK)
        wood += [
            airbrush(skirting, SAND.darker(0.25), lambda p: 0.5 - p.z * 2),
            airbrush(boarding(left, right), SAND, lambda p: 0.75 - p.z * 0.2),
            moulding([(0, DADO - 0.2), (0.11, DADO - 0.08), (0, DADO + 0.06)], left, right, WOODWORK, 180),
        ]
    return paper, wood


def boarding(left, right):
    """Narrow upright boards between the skirting and the rail: a pet with its nose to the wall still sees their
    grooves, where a plain panel would fill its view with one colour."""
    width, groove, bottom, top = 0.25, 0.035, 0.46, DADO - 0.15
    edges = spread(max(1, round((right - left) / width)) + 1, left, right)
    strips = []
    for i, (x0, x1) in enumerate(zip(edges, edges[1:])):
        strips += flat(None, x0, x1 - groove, bottom, top, WAINSCOT.darker(0.03 * (i % 2)))
        strips += flat(None, x1 - groove, x1, bottom, top, SAND.darker(0.35))
    return strips


def pane():
    """Clear from indoors. From outdoors it mirrors the sky, so the rooms behind it need not be drawn."""
    half, sill, lintel = WINDOW
    glass = decal([(-half, sill), (half, sill), (half, lintel), (-half, lintel)], SKY, rot=FACING, at=(0, -0.02, 0))
    return airbrush(glass, WHITE, lambda p: 0.2 * (p.z - sill) + 0.08 * p.x)


def outdoor_side(opening):
    boards = []
    for bottom in spread(11, 0, STOREY)[:-1]:
        board = flat(opening, -HALF, HALF, bottom, bottom + STOREY / 10, SIDING)
        boards += airbrush(board, WOOD, lambda p: (p.z - bottom) * 0.4)
    if opening == WINDOW:
        boards.append(pane())
    return boards, []


def frame(opening):
    """Lines an opening, and stands proud of both faces."""
    half, sill, lintel = opening
    section = [(0.24, FACE), (0.2, FACE + 0.14), (0.02, FACE + 0.14), (-0.02, FACE + 0.06)]
    section += [(out, -y) for out, y in reversed(section)]
    path = [(-1, sill, -bool(sill)), (-1, lintel, 1), (1, lintel, 1), (1, sill, -bool(sill))]
    rings = [[(side * (half + out), y, z + up * out) for out, y in section[::-1]] for side, z, up in path]
    return loft(rings, WOODWORK, caps=False, closed=bool(sill), crease=80)


def build_wall(opening, back_side):
    get_material("Wall", WALLPAPER)
    for name, side, turn in (("Front", indoor_side, 0), ("Back", back_side, 180)):
        paper, wood = place(side(opening), rot=turn)
        made = node(name, paper)
        if wood:
            node(f"{name}Trim", wood, parent=made)
    if opening:
        frame(opening)


for name, opening in (("wall", None), ("wall_doorway", DOORWAY)):
    piece(name, opening, indoor_side)(build_wall)
    piece(f"{name}_outer", opening, outdoor_side)(build_wall)


def curtain(colour):
    """The left one, tied back."""

    def drape(u, v):
        width = 0.62 - 0.27 * max(0, 1 - abs(v - 0.25) / 0.5) + 0.42 * v**2
        return (-1.85 + u * width, -FACE - 0.3 - 0.1 * cos(u * 6 * pi + pi) + 0.2 * (u == 0), 2.3 + 3.7 * v)

    cloth = sheet(6, 4, drape, colour, crease=180)
    airbrush(cloth, colour.darker(0.35), lambda p: (p.y + FACE + 0.4) * 3)
    return [cloth, cylinder(0.26, 0.16, GOLD, sides=8, scale=(1, 0.85, 1), at=(-1.66, -FACE - 0.28, 3.22))]


@piece("wall_window", CORAL)
@piece("wall_window_yellow", YELLOW)
@piece("wall_window_blue", BLUE.lighter())
def wall_window(colour):
    build_wall(WINDOW, outdoor_side)
    half, sill, lintel = WINDOW
    middle = (sill + lintel) / 2
    box((0.12, 0.12, lintel - sill), WOODWORK, round=0, at=(0, 0, middle))
    box((2 * half, 0.1, 0.12), WOODWORK, round=0, at=(0, 0, middle + 0.3))
    box((3.1, 0.75, 0.18), WOODWORK, round=0.07, at=(0, -0.42, sill - 0.04))
    mirror([curtain(colour), blob(0.26, GOLD, 6, 3, at=(-1.86, -FACE - 0.34, 6.05))])
    tube([(-1.85, -FACE - 0.34, 6.05), (1.85, -FACE - 0.34, 6.05)], 0.08, WOOD, 5, "open")


@piece("post")
def post():
    """Covers an outside corner or the free end of a wall."""
    profile = [(0.5, 0), (0.5, 0.4), (0.42, 0.5), (0.42, CORNICE), (0.56, HEIGHT), (0.56, STOREY - 0.03)]
    rings = [[(x, y, z) for x, y in rectangle(2 * half, 2 * half, 0.1, 2)] for half, z in profile]
    loft(rings, WOODWORK, caps=False)


@piece("floor_edge")
def floor_edge():
    """Fills the gap between a ceiling and the floor above, round a stairwell."""
    box((2 * HALF, 2 * FACE + 0.1, STOREY - HEIGHT + 0.06), WOODWORK, round=0, at=(0, 0, (HEIGHT - STOREY) / 2))


@piece("door", WHITE, SKY.lighter(0.3), occlusion=0.7)
@piece("door_red", RED, CORAL, occlusion=0.7)
def door(colour, inlay):
    """The origin is the hinge."""
    width, height = DOOR_WIDTH - 0.08, DOOR_HEIGHT - 0.08
    slab = box((width, 0.2, height), colour, round=0.04, on=(0, 0, 0.03))
    face = [panel(0.88, tall, inlay, (x, -0.1, z)) for x in (-0.56, 0.56) for z, tall in ((1.25, 1.6), (3.8, 2.2))]
    face.append(knob((-1.08, -0.1, 2.38), radius=0.16))
    node("Leaf", place([slab, mirror(face, "y")], at=(-DOOR_WIDTH / 2, 0, 0)))


def stair_side(outline):
    """Panelled, with a mouse hole in the skirting."""
    end, slope = STAIR_RUN / 2, STOREY / STAIR_RUN

    def under(x, drop):
        return x, (x + end) * slope - drop

    side = [sticker(outline, WAINSCOT, 0, 0, 0), box((STAIR_RUN, 0.16, 0.46), WOODWORK, round=0, on=(0, 0, 0))]
    side.append(plaque([under(-5, 0.5), under(end, 0.5), under(end, 0.05), under(-5.7, 0.05)], WOODWORK, (0, 0, 0)))
    for left in (-2.6, -0.5, 1.6, 3.7):
        points = [(left, 0.8), (left + 1.75, 0.8), under(left + 1.75, 0.9), under(left, 0.9)]
        side.append(plaque(points, SAND, (0, 0, 0), 0.06, 0.1, crease=20))
    return [side, sticker([(-0.2, 0), (0.2, 0), *arc(0.2, 0, 180, 7, (0, 0.18))], INK, 1.4, -0.11, 0)]


@piece("stairs", occlusion=0.5, fixed=True)
def stairs():
    """Climbs from the front of three grid squares to the back."""
    rise, run, front = STOREY / STEPS, STAIR_RUN / STEPS, -STAIR_RUN / 2
    profile, side = [], [(-front, 0), (front, 0)]
    for step in range(STEPS):
        y, z = front + step * run, (step + 1) * rise
        profile += [(y, z - rise), (y, z - 0.16), (y - 0.09, z - 0.09), (y - 0.02, z)]
        side += [(y, z), (y + run, z)]
    profile.append((-front, STOREY))
    xs = (-HALF, -1.25, -1.05, 1.05, 1.25, HALF)
    rows = len(profile) - 1
    treads = sheet(5, rows, lambda u, v: (xs[round(u * 5)], *profile[round(v * rows)]), crease=85)

    def colour_at(p, normal):
        if abs(p.x) < 1.25:
            return CORAL if abs(p.x) < 1 else BUTTER
        return WOODWORK if normal.y < -0.99 else OAK

    paint(treads, colour_at)
    mirror(place(stair_side(side), rot=90, at=(HALF, 0, 0)))
    decal(rectangle(2 * HALF, STOREY), WAINSCOT, rot=(-90, 0, 0), at=(0, -front, STOREY / 2))


def baluster(**placement):
    return lathe([(0.06, 0), (0.13, 0.5), (0.06, 1.1), (0.06, 2.1)], WOODWORK, sides=5, crease=180, **placement)


@piece("railing", occlusion=0.6)
def railing():
    for x in spread(6, -HALF + 1 / 3, HALF - 1 / 3):
        baluster(at=(x, 0, 0.1))
    tube([(-HALF, 0, 2.2), (HALF, 0, 2.2)], 0.15, WOOD, 8)
    box((2 * HALF, 0.3, 0.14), WOODWORK, round=0, on=(0, 0, 0))


@piece("stair_railing", occlusion=0.6)
def stair_railing():
    """Shares the stairs' origin, moved sideways to either edge."""
    run, front = STAIR_RUN / STEPS, -STAIR_RUN / 2
    for step in range(STEPS):
        baluster(at=(0, front + (step + 0.5) * run, (step + 1) * STOREY / STEPS), scale=(1, 1, 0.93))
    tube([(0, front, 2.2), (0, -front, STOREY + 2.2)], 0.15, WOOD, 8)


@piece("newel", occlusion=0.8, fixed=True)
def newel():
    box((0.44, 0.44, 2.5), WOODWORK, on=(0, 0, 0))
    blob(0.52, WOOD, on=(0, 0, 2.46))


@model("decor/shadow_square", rectangle(1, 1, 0.25, 4), occlusion=0)
@model("decor/shadow_round", circle(0.5, 16), occlusion=0)
def shadow(outline):
    """Scaled to a piece of furniture's footprint, it seats the piece on the floor."""
    rings = [[(x * size, y * size, 0.075) for x, y in outline] for size in (1.25, 0.8)]
    patch = trim(loft(rings, COCOA, material="Glass"), lambda _, normal: normal.z < 0)
    layer = colours(patch)
    for corner in patch.data.loops:
        layer[corner.index].color[3] = corner.vertex_index >= len(outline)
