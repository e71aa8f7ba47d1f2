"""Shapes to build models from. Space is Blender's: x right, z up, and a model's front faces -y.

Every shape is a plain Blender mesh object whose vertices are in model space, painted and smooth-shaded. After its own
arguments each takes a colour and these keywords:
    at=(x, y, z)      where its centre goes (for a lathe, prism or tube: the origin of its points)
    on=(x, y, z)      instead of `at`: where its lowest point goes, to stand it on something
    rot=(x, y, z)     degrees; a single number turns about z
    scale=(x, y, z)   or a single number
    material="Glow"   "Paint" when left out; see `get_material`
Functions that change shapes take one shape or any nest of lists of them, and return what they were given.
"""

from math import atan2, copysign, cos, pi, radians, sin

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector

from .palette import UNTINTED, Colour

COLOUR_LAYER = "Colour"
CREASE_DEGREES = 62
GLASS_ALPHA = 0.35
CLOTH_THICKNESS = 0.015

# Values for `rot` that point a shape's z axis at the viewer, or to the right.
FACING = (90, 0, 0)
SIDEWAYS = (0, 90, 0)


def get_material(name, tint=None):
    """White unless given a tint, which the game may replace. "Glass" is blended, and "Glow" shines."""
    material = bpy.data.materials.get(name)
    if material is None:
        material = bpy.data.materials.new(name)
        material.use_nodes = True
        material.use_backface_culling = True
        inputs = material.node_tree.nodes["Principled BSDF"].inputs
        inputs["Base Color"].default_value = (*UNTINTED, 1)
        inputs["Roughness"].default_value = 1
        if name == "Glass":
            material.blend_method = "BLEND"
            inputs["Alpha"].default_value = GLASS_ALPHA
        if name == "Glow":
            inputs["Emission"].default_value = (*UNTINTED, 1)
    if tint:
        material.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (*tint, 1)
    return material


def each(shapes):
    """A flat list of the shapes in a nest of lists."""
    if isinstance(shapes, bpy.types.Object):
        return [shapes]
    return [shape for item in shapes for shape in each(item)]


def _triple(value):
    return Vector((value,) * 3 if isinstance(value, (int, float)) else value)


# Making shapes


def mesh(points, faces, colour=UNTINTED, material="Paint", crease=CREASE_DEGREES, **placement):
    """A shape from corners and counter-clockwise faces. Edges that bend by more than `crease` stay sharp."""
    data = bpy.data.meshes.new("Shape")
    data.from_pydata([tuple(point) for point in points], [], faces)
    shape = bpy.data.objects.new("Shape", data)
    bpy.context.collection.objects.link(shape)
    data.materials.append(get_material(material))
    return place(paint(smooth(shape, crease), colour), **placement)


def loft(rings, colour=UNTINTED, caps=True, closed=False, **options):
    """A skin over rings of points, each counter-clockwise seen from the next. A ring of one point is a tip.

    `colour` may be a list, with one for the band that starts at each ring.
    """
    points, rows, faces = [], [], []
    count = max(map(len, rings))
    for ring_points in rings:
        rows.append([len(points) + i % len(ring_points) for i in range(count)])
        points += ring_points
    for low, high in zip(rows, rows[1:] + rows[:1] * closed):
        for i in range(count):
            j = (i + 1) % count
            faces.append(list(dict.fromkeys((low[i], low[j], high[j], high[i]))))
    if caps and not closed:
        faces += [row for row in (rows[0][::-1], rows[-1]) if row[0] != row[1]]
    if not isinstance(colour, list):
        return mesh(points, faces, colour, **options)
    shape = mesh(points, faces, **options)
    layer = colours(shape)
    for face in shape.data.polygons:
        for corner in face.loop_indices:
            layer[corner].color = (*colour[min(face.index // count, len(colour) - 1)], 1)
    return shape


def _lattice(xs, ys, zs, bend):
    """The surface of a grid box, as points and faces, with each point passed through `bend`."""
    axes, index, faces = (xs, ys, zs), {}, []
    for axis in range(3):
        u, v = (axis + 1) % 3, (axis + 2) % 3
        for end in (0, len(axes[axis]) - 1):
            for i in range(len(axes[u]) - 1):
                for j in range(len(axes[v]) - 1):
                    face = []
                    for du, dv in ((0, 0), (1, 0), (1, 1), (0, 1)):
                        key = [0, 0, 0]
                        key[axis], key[u], key[v] = end, i + du, j + dv
                        face.append(index.setdefault(tuple(key), len(index)))
                    faces.append(face if end else face[::-1])
    return [bend(Vector((xs[i], ys[j], zs[k]))) for i, j, k in index], faces


def box(size, colour=UNTINTED, round=0.05, segments=1, cuts=(0, 0, 0), **options):
    """A box with rounded edges: 12 triangles when sharp, 44 with one segment, 108 with two, 188 with three.

    `cuts` adds slices across each axis, for occlusion and paint to land on.
    """
    half = _triple(size) / 2
    shape = mesh(*_lattice(*[(-h, h) for h in half], lambda point: point))
    with edit(shape) as bm:
        if round:
            radius = min(round, min(half) * 0.9)
            bmesh.ops.bevel(bm, geom=bm.edges[:], offset=radius, segments=segments, profile=0.5, affect="EDGES")
    for axis, count in enumerate(cuts):
        cut(shape, "xyz"[axis], *spread(count + 2, -half[axis], half[axis])[1:-1])
    return _finish(shape, colour, **options)


def _finish(shape, colour, material="Paint", crease=CREASE_DEGREES, **placement):
    shape.data.materials[0] = get_material(material)
    return place(paint(smooth(shape, crease), colour), **placement)


def cushion(size, colour=UNTINTED, square=4, detail=4, **options):
    """A plump block of 12 * detail² triangles: `square` is 2 for an egg and 8 for a firm mattress."""
    half = _triple(size) / 2
    even = spread(detail + 1, -1, 1)
    steps = [copysign(abs(t) ** min(1, 2.4 / square), t) for t in even]

    def inflate(point):
        return point / sum(abs(c) ** square for c in point) ** (1 / square) * half

    return mesh(*_lattice(steps, steps, steps, inflate), colour, **{"crease": 180, **options})


def blob(size, colour=UNTINTED, sides=10, rings=None, **options):
    """An ellipsoid; `size` is its diameter, or one for each axis."""
    half = _triple(size) / 2
    profile = arc(1, -90, 90, (rings or sides // 2 + 1) + 1)
    circles = [[Vector((x, y, z)) * half for x, y in circle(r, sides)] for r, z in profile]
    return loft([circles[0][:1], *circles[1:-1], circles[-1][:1]], colour, **{"crease": 180, **options})


def lathe(profile, colour=UNTINTED, sides=12, **options):
    """Turns (radius, z) points about z: up the outside, then down any inside. A radius of 0 closes an end.

    A point's third item is the colour from there on.
    """
    rings = [[(x, y, z) for x, y in circle(r, sides)] if r > 1e-6 else [(0, 0, z)] for r, z, *_ in profile]
    bands = [colour := (*point, colour)[2] for point in profile]
    return loft(rings, bands, caps=False, **options)


def cylinder(radius, height, colour=UNTINTED, top=None, round=0, sides=12, **options):
    """Stands along z; `top` is the upper radius where it differs, 0 for a cone."""
    top, z = radius if top is None else top, height / 2
    lower = [(radius - round, -z), (radius, round - z)] if round else [(radius, -z)]
    upper = [(top, z - round), (top - round, z)] if round and top else [(top, z)]
    return loft(
        [[(x, y, z) for x, y in circle(r, sides)] if r else [(0, 0, z)] for r, z in lower + upper], colour, **options
    )


def torus(radius, thickness, colour=UNTINTED, sides=14, around=6, **options):
    """A ring lying flat; `thickness` is the radius of its wire."""
    profile = [(radius + r, z) for r, z in circle(thickness, around)]
    rings = [[(x, y, z) for x, y in circle(r, sides)] for r, z in profile]
    return loft(rings, colour, closed=True, **{"crease": 180, **options})


def tube(path, radius, colour=UNTINTED, sides=6, ends="flat", **options):
    """A pipe along 3D points. `radius` is a number, or a list spread along it; `ends` is flat, round or open."""
    path = [Vector(point) for point in path]
    radii = [radius] * 2 if isinstance(radius, (int, float)) else radius
    rings, frame, heading = [], Matrix.Identity(3), Vector((0, 0, 1))
    for i, point in enumerate(path):
        ahead, behind = path[min(i + 1, len(path) - 1)] - point, point - path[max(i - 1, 0)]
        tangent = (ahead.normalized() + behind.normalized()).normalized()
        frame, heading = heading.rotation_difference(tangent).to_matrix() @ frame, tangent
        along = i / (len(path) - 1) * (len(radii) - 1)
        k = min(int(along), len(radii) - 2)
        r = radii[k] + (radii[k + 1] - radii[k]) * (along - k)
        sections = [(r, 0)]
        if ends == "round" and i == 0:
            sections = [(0, -r), (r * 0.72, -r * 0.7), (r, 0)]
        if ends == "round" and i == len(path) - 1:
            sections = [(r, 0), (r * 0.72, r * 0.7), (0, r)]
        for width, z in sections:
            rings.append([point + frame @ Vector((x, y, z)) for x, y in circle(width, sides if width else 1)])
    return loft(rings, colour, caps=ends != "open", **{"crease": 180 if ends == "round" else 75, **options})


def _anticlockwise(outline):
    area = sum(a[0] * b[1] - a[1] * b[0] for a, b in zip(outline, [*outline[1:], outline[0]]))
    return list(outline) if area > 0 else list(outline)[::-1]


def prism(outline, depth, colour=UNTINTED, round=0, **options):
    """An (x, y) outline given thickness along z. With rot=FACING the outline stands up as drawn."""
    outline, z = _anticlockwise(outline), depth / 2
    layers = [(outline, -z), (outline, z)]
    if round:
        face = inset(outline, round)
        layers = [(face, -z), (outline, round - z), (outline, z - round), (face, z)]
        if round >= z:
            layers[1:3] = [(outline, 0)]
    return loft([[(x, y, height) for x, y in points] for points, height in layers], colour, **options)


def decal(outline, colour=UNTINTED, **options):
    """A flat, one-sided outline that faces up, or forwards with rot=FACING."""
    return mesh([(x, y, 0) for x, y in _anticlockwise(outline)], [range(len(outline))], colour, **options)


def sheet(columns, rows, surface, colour=UNTINTED, **options):
    """A one-sided grid over surface(u, v), both 0 to 1. It faces whoever sees u run right and v run up."""
    points = [surface(i / columns, j / rows) for j in range(rows + 1) for i in range(columns + 1)]
    corners = (j * (columns + 1) + i for j in range(rows) for i in range(columns))
    return mesh(points, [(k, k + 1, k + columns + 2, k + columns + 1) for k in corners], colour, **options)


# Outlines and paths


def spread(count, first, last):
    """Evenly spaced numbers, both ends included."""
    return [first + (last - first) * i / (count - 1) for i in range(count)] if count > 1 else [(first + last) / 2]


def arc(radius, start, end, count, centre=(0, 0)):
    """Points between two angles, in degrees anticlockwise from +x."""
    angles = map(radians, spread(count, start, end))
    return [(centre[0] + radius * cos(angle), centre[1] + radius * sin(angle)) for angle in angles]


def circle(radius, count=12, centre=(0, 0)):
    return arc(radius, 0, 360, count + 1, centre)[:-1]


def rectangle(width, height, round=0, count=3):
    """`count` points on each rounded corner."""
    x, y = width / 2 - round, height / 2 - round
    corners = ((x, y), (-x, y), (-x, -y), (x, -y))
    return [p for i, c in enumerate(corners) for p in arc(round, 90 * i, 90 * i + 90, count if round else 1, c)]


def star(radius, inner=0.5, tips=5):
    points = arc(radius, 90, 450, 2 * tips + 1)[:-1]
    return [(x * inner, y * inner) if i % 2 else (x, y) for i, (x, y) in enumerate(points)]


def heart(radius):
    right = [(x * radius, y * radius) for x, y in arc(0.52, -40, 135, 6, (0.48, 0.35))]
    return [(0, -0.9 * radius), *right, (0, 0.55 * radius), *[(-x, y) for x, y in reversed(right)]]


def inset(outline, distance):
    """An anticlockwise outline moved inwards."""
    points = [Vector(point) for point in outline]
    moved = []
    for before, point, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        a, b = (point - before).normalized(), (after - point).normalized()
        moved.append(tuple(point + Vector((-a.y - b.y, a.x + b.x)) * distance / max(0.4, 1 + a.dot(b))))
    return moved


def curve(points, steps=3):
    """A smooth path through 2D or 3D points, with `steps` pieces between each two."""
    p = [Vector(point) for point in points]
    p = [2 * p[0] - p[1], *p, 2 * p[-1] - p[-2]]
    path = [
        b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
        for a, b, c, d in zip(p, p[1:], p[2:], p[3:])
        for t in spread(steps + 1, 0, 1)[:-1]
    ]
    return [tuple(point) for point in path + [p[-2]]]


def corners(x, y, z=0):
    """The four places (±x, ±y, z), for legs."""
    return [(sx * x, sy * y, z) for sx in (-1, 1) for sy in (-1, 1)]


def sector(point, count):
    """Which of `count` slices about z a point lies in, for painting gores and stripes."""
    return int(atan2(point.y, point.x) % (2 * pi) / (2 * pi) * count)


# Changing shapes


class edit:
    """`with edit(shape) as bm:` opens a shape as a bmesh."""

    def __init__(self, shape):
        self.data, self.bm = shape.data, bmesh.new()

    def __enter__(self):
        self.bm.from_mesh(self.data)
        self.bm.normal_update()
        return self.bm

    def __exit__(self, *_):
        self.bm.to_mesh(self.data)
        self.bm.free()
        self.data.update()


def place(shapes, at=(0, 0, 0), rot=0, scale=1, on=None):
    """Scales and turns shapes about the model's origin, then moves them."""
    angles = (0, 0, rot) if isinstance(rot, (int, float)) else rot
    matrix = Matrix.LocRotScale(None, Euler(map(radians, angles)), _triple(scale))
    if on is not None:
        lowest = min((matrix @ vertex.co).z for shape in each(shapes) for vertex in shape.data.vertices)
        at = (on[0], on[1], on[2] - lowest)
    for shape in each(shapes):
        shape.data.transform(Matrix.Translation(at) @ matrix)
        if matrix.determinant() < 0:
            flip(shape)
        shape.data.update()
    return shapes


def flip(shapes):
    """Turns shapes inside out."""
    for shape in each(shapes):
        with edit(shape) as bm:
            bmesh.ops.reverse_faces(bm, faces=bm.faces[:])
    return shapes


def copy(shapes, **placement):
    """Returns placed copies."""
    if not isinstance(shapes, bpy.types.Object):
        return place([copy(shape) for shape in each(shapes)], **placement)
    twin = shapes.copy()
    twin.data = shapes.data.copy()
    bpy.context.collection.objects.link(twin)
    return place(twin, **placement)


def mirror(shapes, axis="x"):
    """Returns the shapes and their reflections."""
    return each([shapes, copy(shapes, scale=[-1 if name == axis else 1 for name in "xyz"])])


def radial(shapes, count):
    """Returns the shapes and copies of them, evenly round z."""
    return each([shapes] + [copy(shapes, rot=360 * i / count) for i in range(1, count)])


def both_sides(shapes):
    """Returns one-sided shapes and their backs, for cloth, leaves and nets."""
    backs = flip(copy(each(shapes)))
    for back in backs:
        with edit(back) as bm:
            for vertex in bm.verts:
                vertex.co += vertex.normal * CLOTH_THICKNESS
    return each([shapes, backs])


def deform(shapes, move):
    """Puts each vertex at move(point)."""
    for shape in each(shapes):
        for vertex in shape.data.vertices:
            vertex.co = move(vertex.co.copy())
        shape.data.update()
    return shapes


def cut(shapes, axis, *positions):
    """Slices edges into shapes across "x", "y", "z" or a direction, so that paint can change there."""
    normal = Vector([name == axis for name in "xyz"] if isinstance(axis, str) else axis).normalized()
    for shape in each(shapes):
        with edit(shape) as bm:
            for position in positions:
                geometry = bm.verts[:] + bm.edges[:] + bm.faces[:]
                bmesh.ops.bisect_plane(bm, geom=geometry, dist=1e-4, plane_co=normal * position, plane_no=normal)
    return shapes


def trim(shapes, where):
    """Removes the faces for which where(centre, normal) holds."""
    for shape in each(shapes):
        with edit(shape) as bm:
            doomed = [face for face in bm.faces if where(face.calc_center_median(), face.normal)]
            bmesh.ops.delete(bm, geom=doomed, context="FACES")
    return shapes


def smooth(shapes, crease=180):
    """Shades smoothly, except across edges that bend by more than `crease` degrees."""
    for shape in each(shapes):
        with edit(shape) as bm:
            for face in bm.faces:
                face.smooth = True
            for edge in bm.edges:
                edge.smooth = edge.calc_face_angle(0) <= radians(crease)
    return shapes


def modify(shape, kind, **settings):
    """Applies one Blender modifier: modify(shape, "SUBSURF", levels=1)."""
    modifier = shape.modifiers.new(kind, kind)
    for name, value in settings.items():
        setattr(modifier, name, value)
    with bpy.context.temp_override(object=shape, active_object=shape):
        bpy.ops.object.modifier_apply(modifier=modifier.name)
    return shape


def remove(shapes):
    for shape in each(shapes):
        bpy.data.objects.remove(shape)


# Painting


def colours(shape):
    """A shape's colours, one for each corner of each face; white if it had none."""
    attributes = shape.data.color_attributes
    if COLOUR_LAYER not in attributes:
        layer = attributes.new(COLOUR_LAYER, "FLOAT_COLOR", "CORNER").data
        layer.foreach_set("color", [1.0] * (4 * len(layer)))
    return attributes[COLOUR_LAYER].data


def paint(shapes, colour=None, where=None, material=None):
    """Paints whole faces, with crisp borders: all, or those for which where(centre, normal) holds.

    `colour` may be a function of (centre, normal). `material` moves the same faces to that material.
    """
    for shape in each(shapes):
        layer, slots = colours(shape), shape.data.materials
        if material and material not in slots:
            if not slots:
                slots.append(get_material("Paint"))
            slots.append(get_material(material))
        for face in shape.data.polygons:
            if where and not where(face.center, face.normal):
                continue
            if material:
                face.material_index = slots.find(material)
            if colour:
                value = (*(colour(face.center, face.normal) if callable(colour) else colour), 1)
                for corner in face.loop_indices:
                    layer[corner].color = value
    return shapes


def airbrush(shapes, colour, amount):
    """Blends a colour in softly: amount(point) is how much at each vertex, and is clamped to 0..1."""
    for shape in each(shapes):
        layer = colours(shape)
        amounts = [amount(vertex.co) for vertex in shape.data.vertices]
        for corner in shape.data.loops:
            old = Colour(layer[corner.index].color[:3])
            layer[corner.index].color = (*old.mix(colour, amounts[corner.vertex_index]), 1)
    return shapes


# Assembling


def join(*shapes, name=None):
    """Makes one shape of many, keeping paint, materials, vertex groups and shape keys."""
    shapes = each(shapes)
    if len(shapes) > 1:
        with bpy.context.temp_override(active_object=shapes[0], selected_editable_objects=shapes):
            bpy.ops.object.join()
    if name:
        shapes[0].name = shapes[0].data.name = name
    return shapes[0]


def node(name, *shapes, origin=(0, 0, 0), parent=None):
    """A named node that the game can find and move, turning about `origin`; without shapes, a marker.

    Call it last: the shapes are used up. Whatever is in no node becomes the node "Body".
    """
    if shapes:
        made = place(join(shapes, name=name), at=-Vector(origin))
    else:
        made = bpy.data.objects.new(name, None)
        bpy.context.collection.objects.link(made)
    bpy.context.view_layer.update()
    made.parent = parent
    made.location = Vector(origin) - (parent.matrix_world.translation if parent else Vector())
    return made
