"""Removes buried faces, and bakes soft occlusion into vertex colours."""

from collections import defaultdict
from math import cos, pi, sin, sqrt

import bmesh
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .shapes import colours, edit

SHADOW = (0.30, 0.20, 0.26)
LIFT = 0.004
RAYS = 12
GOLDEN_ANGLE = pi * (3 - sqrt(5))
# Where a triangle is sampled, as weights of its corners.
SAMPLES = ((0.74, 0.13, 0.13), (0.13, 0.74, 0.13), (0.13, 0.13, 0.74), (0.34, 0.33, 0.33))
SKEW = Vector((0.31, 0.47, 0.83)).normalized()


def _material(shape, face):
    slots = shape.data.materials
    return slots[face.material_index].name


def _solids(shape, bm):
    """Each closed, opaque island of a mesh: its faces, its bounds and a tree of it."""
    seen = set()
    for first in bm.faces:
        if first in seen:
            continue
        island = [first]
        seen.add(first)
        for face in island:
            for neighbour in (f for edge in face.edges for f in edge.link_faces):
                if neighbour not in seen:
                    seen.add(neighbour)
                    island.append(neighbour)
        if all(_material(shape, f) != "Glass" and all(e.is_manifold for e in f.edges) for f in island):
            points = [vertex.co for face in island for vertex in face.verts]
            indices = iter(range(len(points)))
            tree = BVHTree.FromPolygons(points, [[next(indices) for _ in face.verts] for face in island])
            yield set(island), [(min(axis), max(axis)) for axis in zip(*points)], tree


def _contains(bounds, tree, point):
    if not all(low <= c <= high for c, (low, high) in zip(point, bounds)):
        return False
    normal = tree.ray_cast(point, SKEW)[1]
    return normal is not None and normal.dot(SKEW) > 0


def remove_buried_faces(shape):
    """Drops the faces that lie wholly inside, or flat against, another solid of the same node."""
    with edit(shape) as bm:
        solids = list(_solids(shape, bm))
        buried = []
        for face in bm.faces:
            centre = face.calc_center_median()
            rim = [v.co for v in face.verts] + [(e.verts[0].co + e.verts[1].co) / 2 for e in face.edges]
            points = [point.lerp(centre, 0.002) + face.normal * LIFT for point in [centre, *rim]]
            if any(face not in own and all(_contains(*solid, p) for p in points) for own, *solid in solids):
                buried.append(face)
        bmesh.ops.delete(bm, geom=buried, context="FACES")


def _fan(turn):
    """Cosine-weighted directions about z; each `turn` gives another set."""
    for i in range(RAYS):
        radius, angle = sqrt((i + (turn * 0.618) % 1) / RAYS * 0.94), (i + turn * RAYS) * GOLDEN_ANGLE
        yield Vector((radius * cos(angle), radius * sin(angle), sqrt(1 - radius**2)))


FANS = [list(_fan(turn)) for turn in range(16)]


def _shadow_at(tree, point, directions, reach, planes):
    """How shut in a point is, from 0 to 1, or None if it is inside something and so never seen."""
    shadow = from_inside = 0
    for direction in directions:
        _, normal, _, distance = tree.ray_cast(point, direction)
        from_inside += normal is not None and normal.dot(direction) > 0
        distance = reach if distance is None else min(distance, reach)
        for plane in planes:
            if direction.dot(plane) < -1e-6:
                distance = min(distance, max(0, point.dot(plane)) / -direction.dot(plane))
        shadow += 1 - (distance / reach) ** 2
    return None if from_inside > RAYS // 2 else shadow / RAYS


def bake_occlusion(shapes, strength, reach, planes):
    """Darkens shapes where they shade each other, or `planes` (normals of planes through the origin) shade them.

    A vertex takes the mean of the visible surface round it, so one that is tucked into another shape does not
    blacken its whole face.
    """
    points, triangles = [], []
    for shape in shapes:
        shape.data.calc_loop_triangles()
        solid = [t for t in shape.data.loop_triangles if _material(shape, t) != "Glass"]
        triangles += [[len(points) + i for i in triangle.vertices] for triangle in solid]
        points += [shape.matrix_world @ vertex.co for vertex in shape.data.vertices]
    tree = BVHTree.FromPolygons(points, triangles)

    for shape in shapes:
        data, matrix = shape.data, shape.matrix_world
        data.calc_normals_split()
        keys = [(loop.vertex_index, *(round(c, 2) for c in loop.normal)) for loop in data.loops]
        shadows, weights = defaultdict(float), defaultdict(float)
        for triangle in data.loop_triangles:
            a, b, c = (matrix @ data.vertices[i].co for i in triangle.vertices)
            normal = (b - a).cross(c - a).normalized()
            frame = normal.to_track_quat("Z", "Y").to_matrix()
            repeats = 1 + min(3, int(triangle.area / reach**2 * 8))
            for turn, sample in enumerate(SAMPLES * repeats):
                point = a * sample[0] + b * sample[1] + c * sample[2] + normal * LIFT
                shadow = _shadow_at(tree, point, [frame @ ray for ray in FANS[turn]], reach, planes)
                if shadow is None:
                    continue
                for corner, share in zip(triangle.loops, sample):
                    weight = share**2 * sqrt(triangle.area) / repeats
                    shadows[keys[corner]] += shadow * weight
                    weights[keys[corner]] += weight

        layer = colours(shape)
        for face in data.polygons:
            if _material(shape, face) in ("Glow", "Glass"):
                continue
            for corner in face.loop_indices:
                key = keys[corner]
                shadow = min(1, strength * (shadows[key] / weights[key] if weights[key] else 0.6))
                lit = layer[corner].color
                layer[corner].color = (*(c * (1 + (s - 1) * shadow) for c, s in zip(lit, SHADOW)), 1)
