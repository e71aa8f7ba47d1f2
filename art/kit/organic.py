"""Soft bodies for characters: volumes that melt into each other, and the painted, weighted parts made from them.

Characters are drawn in the space of the finished model: x to the character's left, y up, z forward. A turn is
(pitch, yaw, roll) in degrees about x, y and z, applied roll first and yaw last.
"""
from dataclasses import dataclass

import bpy
import numpy as np

from .palette import UNTINTED

MIRROR = np.array([-1.0, 1.0, 1.0])
FAR = np.full(3, 1e3)


def vec(value):
    return np.asarray(value, dtype=float)


def length(v):
    return np.linalg.norm(v, axis=-1)


def unit(v):
    return v / np.maximum(length(v), 1e-12)[..., None]


def smoothstep(x):
    x = np.clip(x, 0, 1)
    return x * x * (3 - 2 * x)


def rotation(pitch=0, yaw=0, roll=0):
    (cp, cy, cr), (sp, sy, sr) = (f(np.radians([pitch, yaw, roll])) for f in (np.cos, np.sin))
    return (
        vec([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
        @ vec([[1, 0, 0], [0, cp, -sp], [0, sp, cp]])
        @ vec([[cr, -sr, 0], [sr, cr, 0], [0, 0, 1]])
    )


def other_side(bone):
    return bone[:-1] + {"L": "R", "R": "L"}.get(bone[-1], bone[-1])


def curve(points, count):
    """`count` points on a smooth line through `points`, which may have any number of coordinates."""
    p = vec(points)
    p = np.concatenate([[2 * p[0] - p[1]], p, [2 * p[-1] - p[-2]]])
    at = np.linspace(0, len(p) - 3, count)
    i = np.minimum(at.astype(int), len(p) - 4)
    t = (at - i)[:, None]
    a, b, c, d = p[i], p[i + 1], p[i + 2], p[i + 3]
    return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2


@dataclass(frozen=True)
class Ink:
    """A linear colour. A tinted ink is a shade of the figure's tint, which the game may change."""

    rgb: tuple
    tinted: bool = False
    shaded: bool = True


def ink(colour):
    return colour if isinstance(colour, Ink) else Ink(colour)


def tint(shade=UNTINTED):
    return Ink(shade, tinted=True)


def bright(colour):
    """An ink that occlusion leaves alone."""
    return Ink(colour, shaded=False)


class Volume:
    """A solid, as the signed distance from its surface. Combine with | (either), & (both) and - (but not)."""

    def __init__(self, distance, low=-FAR, high=FAR):
        self.distance, self.low, self.high = distance, vec(low), vec(high)

    def __call__(self, points):
        return self.distance(points)

    def __or__(self, other):
        return blend(0, self, other)

    def __and__(self, other):
        return self.within(other, 0)

    def __sub__(self, other):
        return self.carved(other, 0)

    def within(self, other, soft):
        return Volume(
            lambda p: -_soft_min(-self(p), -other(p), soft),
            np.maximum(self.low, other.low),
            np.minimum(self.high, other.high),
        )

    def carved(self, other, soft):
        return self.within(Volume(lambda p: -other(p)), soft)

    def grown(self, by):
        return Volume(lambda p: self(p) - by, self.low - by, self.high + by)

    def both_sides(self):
        wide = max(abs(self.low[0]), abs(self.high[0]))
        low, high = [-wide, *self.low[1:]], [wide, *self.high[1:]]
        return Volume(lambda p: np.minimum(self(p), self(p * MIRROR)), low, high)

    def placed(self, at=(0, 0, 0), turn=(0, 0, 0), scale=1):
        scale, matrix = vec(scale) * np.ones(3), rotation(*turn)
        corners = np.stack(np.meshgrid(*zip(self.low, self.high)), -1).reshape(-1, 3) * scale @ matrix.T + at
        return Volume(lambda p: self((p - at) @ matrix / scale) * scale.min(), corners.min(0), corners.max(0))

    def slope(self, points, step=1e-3):
        return np.stack([self(points + d) - self(points - d) for d in np.eye(3) * step], -1) / (2 * step)

    def nearest(self, points, reach):
        """The points moved onto the surface, by little more than `reach`."""
        for _ in range(3):
            slope = self.slope(points)
            steepness = np.maximum(length(slope), 0.2)
            points = points - unit(slope) * np.clip(self(points) / steepness, -reach, reach)[:, None]
        return points


def _soft_min(a, b, soft):
    if not soft:
        return np.minimum(a, b)
    return np.minimum(a, b) - np.maximum(soft - abs(a - b), 0) ** 2 / (4 * soft)


def blend(soft, *volumes):
    """The volumes melted together, with fillets about `soft` wide."""

    def distance(p):
        d = volumes[0](p)
        for volume in volumes[1:]:
            d = _soft_min(d, volume(p), soft)
        return d

    return Volume(
        distance, np.min([v.low for v in volumes], 0) - soft / 2, np.max([v.high for v in volumes], 0) + soft / 2
    )


def ball(at, radii, turn=(0, 0, 0)):
    r = vec(radii) * np.ones(3)

    def distance(p):
        p = p + 1e-7
        k = length(p / r)
        return k * (k - 1) / length(p / r**2)

    return Volume(distance, -r, r).placed(at, turn)


def limb(start, end, radius, end_radius=None):
    """A sausage that tapers from one radius to the other."""
    a, b, ra, rb = vec(start), vec(end), radius, end_radius or radius

    def distance(p):
        t = np.clip((p - a) @ (b - a) / ((b - a) @ (b - a)), 0, 1)
        return length(p - a - t[:, None] * (b - a)) - (ra + (rb - ra) * t)

    return Volume(distance, np.minimum(a - ra, b - rb), np.maximum(a + ra, b + rb))


def strand(*points):
    """A curved sausage through (x, y, z, radius) points."""
    line = curve(points, 3 * len(points))
    return blend(0, *(limb(a[:3], b[:3], a[3], b[3]) for a, b in zip(line, line[1:])))


def slab(at, half, rounding, turn=(0, 0, 0)):
    """A box of half-sizes `half` with rounded edges."""

    def distance(p):
        q = abs(p) - vec(half) + rounding
        return length(np.maximum(q, 0)) + np.minimum(q.max(-1), 0) - rounding

    return Volume(distance, -vec(half), half).placed(at, turn)


def beyond(point, direction):
    """Everything past the plane through `point` that faces `direction`."""
    return Volume(lambda p: (vec(point) - p) @ unit(vec(direction)))


def above(y):
    return beyond((0, y, 0), (0, 1, 0))


def below(y):
    return beyond((0, y, 0), (0, -1, 0))


class Part:
    """A piece of a figure: triangles with an ink each, and the bones that move them. Operations chain."""

    def __init__(self, points, triangles, colour, normals=None, volume=None):
        self.points, self.triangles, self.volume = vec(points), np.array(triangles), volume
        self.normals = self._smooth_normals() if normals is None else normals
        self.inks = [ink(colour)] * len(self.triangles)
        self.glazes, self.bindings, self.shapes = [], [], {}
        self.casts_shade = True

    def bind(self, bone, region=None, soft=1e-4):
        """Gives `region` (or everything) to the bone, fading over `soft`. "Arm*" is ArmL and its mirror image."""
        if bone.endswith("*"):
            self.bind(bone[:-1] + "L", region, soft)
            return self.bind(bone[:-1] + "R", Volume(lambda p: region(p * MIRROR)), soft)
        self.bindings.append((bone, region, soft))
        return self

    def glaze(self, colour, region, soft):
        """Multiplies a colour into `region` with a soft edge: a blush, a darker back."""
        self.glazes.append((vec(ink(colour).rgb), region, soft))
        return self

    def paint(self, colour, region):
        """Colours `region` with a crisp edge, by cutting the triangles along it."""
        self._cut(region)
        inside = region(self.points)[self.triangles].mean(1) < 0
        self.inks = [ink(colour) if covered else old for covered, old in zip(inside, self.inks)]
        return self

    def bands(self, *levels):
        """Paints horizontal bands from (y, colour) pairs, lowest first: each colour runs from its height upwards."""
        for y, colour in levels:
            self.paint(colour, above(y))
        return self

    def sunny(self, amount=0.45):
        """Leans the normals to the sky, so that a face stays bright under its chin."""
        self.normals = unit(self.normals + vec((0, 1, 0.4)) * amount)
        return self

    def hide(self, region):
        """Drops the triangles that are buried in `region`."""
        seen = (region(self.points) > 0)[self.triangles].any(1)
        self.triangles, self.inks = self.triangles[seen], [i for i, keep in zip(self.inks, seen) if keep]
        return self

    def place(self, at=(0, 0, 0), turn=(0, 0, 0), scale=1):
        """Scales, turns and moves the part, with all that is painted on it and bound in it."""
        self.glazes, self.bindings = (
            [(what, region and region.placed(at, turn, scale), soft * np.min(scale)) for what, region, soft in regions]
            for regions in (self.glazes, self.bindings)
        )
        matrix = rotation(*turn)
        self.points = self.points * scale @ matrix.T + at
        self.shapes = {name: points * scale @ matrix.T + at for name, points in self.shapes.items()}
        self.normals = unit(self.normals / scale @ matrix.T)
        self.volume = self.volume and self.volume.placed(at, turn, scale)
        return self

    def mirrored(self):
        def flip(region):
            return region and Volume(lambda p: region(p * MIRROR))

        twin = Part(self.points * MIRROR, self.triangles[:, ::-1], self.inks[0], self.normals * MIRROR)
        twin.inks, twin.casts_shade = self.inks, self.casts_shade
        twin.glazes = [(colour, flip(region), soft) for colour, region, soft in self.glazes]
        twin.bindings = [(other_side(bone), flip(region), soft) for bone, region, soft in self.bindings]
        twin.shapes = {name: points * MIRROR for name, points in self.shapes.items()}
        return twin

    def weights(self, bones):
        weights = np.zeros((len(self.points), len(bones)))
        for bone, region, soft in self.bindings:
            share = self._cover(region, soft)
            weights = weights * (1 - share) + share * np.eye(len(bones))[bones.index(bone)]
        return weights

    def glazing(self):
        colours = np.ones((len(self.points), 3))
        for colour, region, soft in self.glazes:
            colours *= 1 + (colour - 1) * self._cover(region, soft)
        return colours

    def _cover(self, region, soft):
        return (smoothstep(0.5 - region(self.points) / soft) if region else np.ones(len(self.points)))[:, None]

    def _facets(self):
        a, b, c = self.points[self.triangles.T]
        return np.cross(b - a, c - a)

    def _smooth_normals(self):
        normals = np.zeros_like(self.points)
        np.add.at(
            normals, self.triangles, unit(self._facets())[:, None] * np.sqrt(length(self._facets()))[:, None, None]
        )
        return unit(normals)

    def _edges(self):
        return np.unique(np.sort(self.triangles[:, [0, 1, 1, 2, 2, 0]].reshape(-1, 2)), axis=0)

    def _cut(self, region):
        """Lays edges along the border of `region`: nearby points slide onto it, other edges are split."""

        def crossings():
            inside = region(self.points) < 0
            edges = np.array([e for e in self._edges() if inside[e[0]] != inside[e[1]] and not border & set(e)], int)
            edges = edges.reshape(-1, 2)
            a, b = self.points[edges.T]
            t = np.full(len(edges), 0.5)
            for step in 0.5 ** np.arange(2, 14):
                t += np.where((region(a + (b - a) * t[:, None]) < 0) == inside[edges[:, 0]], step, -step)
            return edges, t, a + (b - a) * t[:, None]

        border, slack = set(), 0.3 * np.median(length(np.subtract(*self.points[self._edges().T])))
        for edge, t, point in sorted(zip(*crossings()), key=lambda crossing: -abs(crossing[1] - 0.5)):
            near = edge[int(t > 0.5)]
            if abs(t - 0.5) > 0.25 and length(self.points[near] - point) < slack and not border & set(edge):
                border.add(near)
                self.points[near] = point
        edges, t, points = crossings()
        normals = unit(self.normals[edges[:, 0]] * (1 - t[:, None]) + self.normals[edges[:, 1]] * t[:, None])
        middle = {frozenset(edge): len(self.points) + i for i, edge in enumerate(edges)}
        self.points, self.normals = np.vstack([self.points, points]), np.vstack([self.normals, normals])

        def divide(a, b, c):
            for p, q, r in ((a, b, c), (b, c, a), (c, a, b)):
                if (m := middle.get(frozenset((p, q)))) is not None:
                    return divide(p, m, r) + divide(m, q, r)
            return [(a, b, c)]

        pieces = [(piece, colour) for old, colour in zip(self.triangles, self.inks) for piece in divide(*old)]
        self.triangles, self.inks = np.array([p for p, _ in pieces]), [colour for _, colour in pieces]


def flatten(parts):
    return [part for item in parts for part in ([item] if isinstance(item, Part) else flatten(item))]


def both(*parts):
    """The parts and their mirror images."""
    return [*flatten(parts), *(part.mirrored() for part in flatten(parts))]


def _surface_net(volume, cell):
    """A fine quad mesh of the volume's surface: one point in every grid cell that the surface crosses."""
    axes = [
        np.arange(np.floor(low / cell) - 2, np.ceil(high / cell) + 3) * cell + cell / 2
        for low, high in zip(volume.low, volume.high)
    ]
    grid = np.stack(np.meshgrid(*axes, indexing="ij"), -1)
    inside = volume(grid.reshape(-1, 3)).reshape(grid.shape[:3]) < 0
    quads = []
    for axis, (step, u, v) in enumerate(np.roll(np.eye(3, dtype=int), -i, 0) for i in range(3)):
        at = np.argwhere(np.diff(inside, axis=axis))
        ring = np.stack([at - u - v, at - v, at, at - u], 1)
        quads.append(np.where(inside[tuple(at.T)][:, None, None], ring, ring[:, ::-1]))
    cells, quads = np.unique(np.concatenate(quads).reshape(-1, 3), axis=0, return_inverse=True)
    return volume.nearest(grid[tuple(cells.T)] + cell / 2, cell / 2), quads.reshape(-1, 4)


def sculpt(volume, colour, triangles, detail=64):
    """The volume's surface in about so many triangles, shaded as smoothly as the volume itself."""
    size = volume.high - volume.low
    cell = size.prod() ** (1 / 3) / detail
    points, quads = _surface_net(volume, cell)
    mesh = bpy.data.meshes.new("Sculpt")
    mesh.from_pydata(points.tolist(), [], quads.tolist())
    holder = bpy.data.objects.new("Sculpt", mesh)
    bpy.context.collection.objects.link(holder)
    holder.modifiers.new("Relax", "SMOOTH").iterations = 2
    decimate = holder.modifiers.new("Decimate", "DECIMATE")
    decimate.ratio, decimate.use_collapse_triangulate = triangles / (2 * len(quads)), True
    decimate.use_symmetry = bool(abs(volume(points * MIRROR)).max() < cell)
    light = holder.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
    points = volume.nearest(vec([v.co for v in light.vertices]), cell)
    part = Part(points, [tuple(face.vertices) for face in light.polygons], colour, volume=volume)
    part.normals = unit(unit(volume.slope(points, 1.5 * cell)) + 0.4 * part.normals)
    bpy.data.objects.remove(holder)
    bpy.data.meshes.remove(mesh)
    return part


def _skin(rings, colour):
    """Joins rings of points into a surface; a ring that has shrunk to a point closes it."""
    count, sides = rings.shape[:2]
    index = np.arange(count * sides).reshape(count, sides)
    for i in range(count):
        if np.ptp(rings[i], axis=0).max() < 1e-6:
            index[i] = index[i, 0]
    a, d = index[:-1], index[1:]
    b, c = np.roll(a, -1, 1), np.roll(d, -1, 1)
    triangles = np.stack([a, b, c, a, c, d], -1).reshape(-1, 3)
    triangles = triangles[(triangles != np.roll(triangles, 1, 1)).all(1)]
    used, triangles = np.unique(triangles, return_inverse=True)
    return Part(rings.reshape(-1, 3)[used], triangles.reshape(-1, 3), colour)


def spin(profile, colour, sides=12):
    """A shape turned about the y axis from (radius, y) pairs, bottom to top."""
    angle = np.linspace(0, 2 * np.pi, sides, endpoint=False)
    return _skin(
        vec([np.stack([r * np.sin(angle), np.full(sides, y), r * np.cos(angle)], -1) for r, y in profile]), colour
    )


def egg(at, radii, colour, turn=(0, 0, 0), sides=8):
    angle = np.linspace(0, np.pi, max(4, sides * 2 // 3 + 1))
    part = spin(list(zip(np.sin(angle), -np.cos(angle))), colour, sides)
    part.normals = unit(part.points)
    return part.place(at, turn, vec(radii))


def hoop(at, radius, thickness, colour, turn=(0, 0, 0), scale=1, sides=14, around=5):
    """A ring that lies flat until it is turned."""
    angle = np.linspace(-np.pi, np.pi, around + 1)
    profile = list(zip(radius + thickness * np.cos(angle), thickness * np.sin(angle)))
    return spin(profile, colour, sides).place(at, turn, vec(scale))


def tube(points, colour, sides=8, rings=None):
    """A round-ended hose through (x, y, z, radius) points; `rings` resamples them along a smooth curve."""
    line = curve(points, rings) if rings else vec(points)
    centres, radii = line[:, :3], line[:, 3]
    ahead = unit(np.gradient(centres, axis=0))
    cap = [(0.0, 0.8), (0.7, 0.55)] if sides > 5 else [(0.0, 0.8)]
    sections = [(centres[0] - ahead[0] * radii[0] * out, radii[0] * r, ahead[0]) for r, out in cap]
    sections += zip(centres, radii, ahead)
    sections += [(centres[-1] + ahead[-1] * radii[-1] * out, radii[-1] * r, ahead[-1]) for r, out in cap[::-1]]
    angle = np.linspace(0, 2 * np.pi, sides, endpoint=False)[:, None]
    across, loops = np.eye(3)[np.argmin(abs(ahead[0]))], []
    for centre, radius, direction in sections:
        across = unit(across - direction * (across @ direction))
        loops.append(centre + radius * (np.cos(angle) * across + np.sin(angle) * np.cross(direction, across)))
    return _skin(vec(loops), colour)
