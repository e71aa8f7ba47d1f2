"""Bits that many household models share. Most are made at the origin, to be placed by the caller."""

import random

from kit import *


def furniture(name, *arguments, **options):
    return model(f"furniture/{name}", *arguments, fixed=True, **options)


def hanging(name, *arguments, **options):
    """Hangs on a wall, with its origin on the wall's surface."""
    return model(f"decor/{name}", *arguments, against="wall", fixed=True, **options)


def legs(x, y, height, colour, radius=0.13, splay=0.0):
    """Four tapered legs whose tops are at (±x, ±y)."""
    return [
        tube([(px * (1 + splay / x), py * (1 + splay / y), 0), (px, py, height)], [radius * 0.68, radius], colour, 7)
        for px, py, _ in corners(x, y)
    ]


def bun_feet(x, y, height=0.3, colour=WALNUT):
    profile = [(0.13, 0), (0.22, height * 0.55), (0.18, height + 0.05)]
    return [lathe(profile, colour, sides=7, at=point) for point in corners(x, y)]


def knob(at, colour=GOLD, radius=0.1):
    """Sticks out of a front face."""
    profile = [(radius * 0.5, 0), (radius, radius * 0.9), (radius * 0.7, radius * 1.6), (0, radius * 1.8)]
    return lathe(profile, colour, sides=7, crease=180, rot=FACING, at=at)


def plaque(outline, colour, at, depth=0.06, bevel=0.05, **options):
    """A raised shape on a front face, with no back."""
    rings = [[(x, y, 0) for x, y in outline], [(x, y, depth) for x, y in inset(outline, bevel)]]
    shape = loft(rings, colour, rot=FACING, at=at, **{"crease": 80, **options})
    return trim(shape, lambda _, normal: normal.y > 0.99)


def panel(width, height, colour, at, depth=0.07):
    return plaque(rectangle(width, height, min(width, height, 1) * 0.14, 2), colour, at, depth)


def drawer(width, height, colour, at, handle=GOLD, knobs=1):
    x, y, z = at
    places = spread(knobs, -width / 4, width / 4)
    return [panel(width, height, colour, at), [knob((x + dx, y - 0.06, z), handle) for dx in places]]


def pull(start, end, colour=SILVER, radius=0.05, stand=0.16):
    """A D-shaped handle on a front face."""
    a, b, out = Vector(start), Vector(end), Vector((0, -stand, 0))
    return tube([a, a.lerp(b, 0.1) + out, a.lerp(b, 0.9) + out, b], radius, colour, 5, "open")


def sticker(outline, colour, x, y, z, **options):
    """A flat shape on a front face."""
    return decal(outline, colour, rot=FACING, at=(x, y, z), **options)


def oval(width, height, count=12):
    return [(x * width / 2, y * height / 2) for x, y in circle(1, count)]


def petals(radius, count=5):
    """The outline of a simple flower."""
    lobes = ((-0.5, 0.5), (-0.27, 0.92), (0, 1.0), (0.27, 0.92))
    turns = ((2 * pi * (i + offset) / count, reach * radius) for i in range(count) for offset, reach in lobes)
    return [(cos(angle) * reach, sin(angle) * reach) for angle, reach in turns]


def fish(length):
    body = [(0.5, 0), (0.4, 0.17), (0.2, 0.27), (-0.02, 0.24), (-0.26, 0.06), (-0.5, 0.24)]
    return [(x * length, y * length) for x, y in [*body, (-0.43, 0), *[(x, -y) for x, y in body[:0:-1]]]]


def paw_print(size, colour, **placement):
    toes = [(-0.38, 0.12), (-0.15, 0.36), (0.15, 0.36), (0.38, 0.12)]
    pads = [decal(oval(0.56, 0.44, 8), colour, at=(0, -0.16, 0))]
    pads += [decal(oval(0.22, 0.27, 6), colour, at=(x, y, 0)) for x, y in toes]
    return place(pads, scale=size, **placement)


def rings_mat(outline, bands, height=0.04):
    """A flat mat of (colour, width) bands from the rim inwards; the last colour fills the middle."""
    rings, depth = [[(x, y, 0) for x, y in inset(outline, -0.04)]], 0
    for _, width in bands:
        rings.append([(x, y, height) for x, y in inset(outline, depth)])
        depth += width
    return loft(rings, [bands[0][0], *[colour for colour, _ in bands]], crease=20)


def stripes(shape, axis, edges, *stripe_colours):
    """Cuts a shape at `edges` along an axis, and paints the slices in turn."""
    index = "xyz".index(axis)
    cut(shape, axis, *edges)
    return paint(shape, lambda p, _: stripe_colours[sum(p[index] > edge for edge in edges) % len(stripe_colours)])


def pillow(size, colour, **placement):
    """A square cushion with pinched corners and a button, lying flat."""
    plump = cushion((2, 2, 2), colour, square=4)

    def pinch(p):
        rim = max(abs(p.x), abs(p.y))
        ears = 1 + 0.22 * abs(p.x * p.y)
        return Vector((p.x * ears * 0.48, p.y * ears * 0.48, p.z * (0.2 - 0.14 * rim**2.5)))

    buttons = [blob((0.16, 0.16, 0.08), colour.lighter(0.6), 6, 2, at=(0, 0, z)) for z in (-0.2, 0.2)]
    return place([deform(plump, pinch), buttons], scale=size, **placement)


def leaf(length, width, colour, lean=40, droop=50):
    """Grows from the origin towards +x, `lean` degrees off upright, and curls over by `droop`."""
    widths = (0.06, 0.8, 1, 0.68, 0)
    rings, point = [], Vector()
    for i, share in enumerate(widths):
        angle = radians(lean + droop * i / 4)
        along, up = Vector((sin(angle), 0, cos(angle))), Vector((-cos(angle), 0, sin(angle)))
        side, fold = Vector((0, share * width / 2, 0)), up * share * width * 0.14
        rings.append([point + side + fold, point.copy(), point - side + fold, point - fold] if share else [point])
        point = point + along * length / 4
    blade = loft(rings, colour, caps=False, crease=100)
    return airbrush(blade, LIME, lambda p: 0.45 * p.length / length - abs(p.y) / width * 0.5)


def flower(colour, size=0.2, **placement):
    """A head that faces up."""
    rim = [(x, y, 0.25 * size) for x, y in petals(size)]
    head = loft([[(0, 0, -0.25 * size)], rim, [(0, 0, 0.1 * size)]], colour, crease=100)
    middle = blob(
        (size * 0.75, size * 0.75, size * 0.5), GOLD if colour != YELLOW else WALNUT, 6, 3, at=(0, 0, size / 4)
    )
    return place([head, middle], **placement)


def pot_profile(radius, height, colour, rim):
    r, h = radius, height
    return [(0, 0, colour), (r * 0.66, 0), (r * 0.9, h * 0.74, rim), (r, h * 0.78), (r, h * 0.96), (r * 0.9, h)]


def pot(radius, height, colour=BRICK, rim=None, sides=12):
    soil = [(radius * 0.8, height * 0.88, COCOA), (0, height * 0.92)]
    return lathe(pot_profile(radius, height, colour, rim or colour.lighter(0.15)) + soil, sides=sides)


def shelf_book(thickness, height, colour, depth=0.62, **placement):
    """A cheap upright book, spine to the front."""
    x, y = thickness / 2, depth / 2
    outline = [(-x, y), (-x, 0.04 - y), (0, -y), (x, 0.04 - y), (x, y)]
    rings = [[(px, py, z * height) for px, py in outline] for z in (0, 0.66, 0.8, 1)]
    book = loft(rings, [colour, colour.lighter(0.7), colour, CREAM], crease=75)
    trim(book, lambda _, n: n.y > 0.9 or n.z < -0.9)
    return place(book, **placement)


def book_row(left, right, y, z, height=0.85):
    """Fills a stretch of shelf."""
    books, turn = [], random.randrange(8)
    while left + 0.2 < right:
        thickness = min(random.uniform(0.2, 0.32), right - left)
        colour = BRIGHTS[(turn + len(books)) % len(BRIGHTS)]
        at = (left + thickness / 2, y + random.uniform(-0.04, 0.04), z)
        books.append(shelf_book(thickness - 0.01, height * random.uniform(0.75, 1), colour, at=at))
        left += thickness
    return books


def closed_book(colour, width=0.62, length=0.8, thickness=0.18, **placement):
    """Lies flat, spine to the left."""
    x, z, board = width / 2, thickness / 2, 0.03
    outside = [(x, z), (0.04 - x, z), (-x, z * 0.4), (-x, -z * 0.4), (0.04 - x, -z), (x, -z)]
    inside = [(x, board - z), (0.06 - x, board - z), (0.06 - x, z - board), (x, z - board)]
    cover = prism(outside + inside, length, colour, rot=FACING, at=(0, 0, z))
    pages = box((width - 0.08, length - 0.06, thickness - 0.05), WHITE, round=0, at=(0.01, 0, z))
    return place([cover, pages], **placement)


def tap(at, height=0.6, reach=0.5):
    """A swan-neck tap that reaches forwards, between hot and cold knobs."""
    neck = [(0, 0, 0), (0, 0, height * 0.75), (0, -reach / 2, height), (0, -reach, height * 0.68)]
    knobs = [cylinder(0.08, 0.18, c, top=0.12, sides=6, on=(x, 0, 0)) for x, c in ((-0.32, RED), (0.32, BLUE))]
    return place([tube(curve(neck, 2), 0.07, SILVER), knobs], at=at)
