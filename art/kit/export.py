"""Finishes the scene's meshes and writes them as one .glb."""

from pathlib import Path

import bpy
import numpy
from mathutils import Vector

from .occlusion import bake_occlusion, remove_buried_faces
from .shapes import COLOUR_LAYER, colours, get_material, join, trim
from .slim import slim

ROOT = Path(__file__).resolve().parents[2]
MODELS = ROOT / "content" / "models"
SURFACES = {"floor": Vector((0, 0, 1)), "wall": Vector((0, -1, 0)), "ceiling": Vector((0, 0, -1))}


def _mend_gltf_add_on():
    """Blender 3.4's add-on uses an alias that numpy has dropped, and looks corner colours up by vertex."""
    from io_scene_gltf2.blender.exp.gltf2_blender_gather_primitives_extract import PrimitiveCreator

    def read_corner_colours(creator, attribute):
        values = numpy.empty(len(creator.dots) * 4, dtype=numpy.float32)
        creator.blender_mesh.color_attributes[COLOUR_LAYER].data.foreach_get("color", values)
        for i in range(4):
            creator.dots[f"{attribute['gltf_attribute_name']}{i}"] = values[i::4].clip(0, 1)

    numpy.bool = bool
    PrimitiveCreator._PrimitiveCreator__get_color_attribute = read_corner_colours


if bpy.app.version[:2] == (3, 4):
    _mend_gltf_add_on()


def meshes():
    return [shape for shape in bpy.context.scene.objects if shape.type == "MESH"]


def bounds(shapes):
    """The low and high corners of shapes as they are posed now."""
    graph = bpy.context.evaluated_depsgraph_get()
    points = [s.matrix_world @ v.co for s in shapes for v in s.evaluated_get(graph).data.vertices]
    return Vector(map(min, zip(*points))), Vector(map(max, zip(*points)))


def _deforms(shape):
    return bool(shape.vertex_groups or shape.data.shape_keys)


def _prepare(shape, fixed_planes, normal):
    data = shape.data
    colours(shape)
    data.color_attributes.render_color_index = data.color_attributes.find(COLOUR_LAYER)
    data.color_attributes.active_color_index = data.color_attributes.render_color_index
    if not data.materials:
        data.materials.append(None)
    for i, material in enumerate(data.materials):
        data.materials[i] = material or get_material("Paint")
    data.polygons.foreach_set("use_smooth", [True] * len(data.polygons))
    if _deforms(shape):
        return

    # Weighting normals by area keeps broad faces flat, and lets a single bevel shade as a round edge.
    data.use_auto_smooth, data.auto_smooth_angle = True, numpy.pi
    data.calc_normals_split()
    keys = [(loop.vertex_index, *(round(c, 3) for c in loop.normal)) for loop in data.loops]
    sums = {key: Vector() for key in keys}
    for face in data.polygons:
        for corner in face.loop_indices:
            sums[keys[corner]] += face.normal * (face.area + 1e-9)
    known = data.attributes.new("Normal", "FLOAT_VECTOR", "CORNER")
    known.data.foreach_set("vector", [c for key in keys for c in sums[key].normalized()])

    remove_buried_faces(shape)
    for plane in fixed_planes:
        trim(shape, lambda p, n: n.dot(plane) < -0.99 and (shape.matrix_world @ p).dot(plane) < 0.01)
    normals = [normal or item.vector.copy() for item in data.attributes["Normal"].data]
    data.attributes.remove(data.attributes["Normal"])
    data.normals_split_custom_set(normals)


def export(address, against="floor", fixed=False, occlusion=1.0, reach=None, apart=False, normal=None, mapped=False):
    """Writes the whole scene, with any skins, shape keys and clips (actions or NLA tracks), and prints its cost.

    against    what shades it from outside: any of "floor" (z = 0), "wall" (y = 0, behind it), "ceiling"; or ""
    fixed      it never tumbles, so faces that lie on those surfaces are dropped
    occlusion  how dark the creases get; 0 bakes none
    reach      how far a surface casts its shade, by default a quarter of the model's size
    apart      nodes do not shade each other, because they will part
    normal     lights every face as if it looked this way
    mapped     keeps its texture coordinates, for a texture that the game supplies
    """
    loose = [shape for shape in meshes() if shape.name.startswith("Shape") and not shape.parent]
    if loose:
        join(loose, name="Body")
    armatures = list(bpy.data.armatures)
    for armature in armatures:
        armature.pose_position = "REST"
    bpy.context.view_layer.update()

    shapes, planes = meshes(), [SURFACES[name] for name in against.split()]
    low, high = bounds(shapes)
    for shape in shapes:
        shape.data.name = shape.name
        _prepare(shape, planes if fixed else [], normal)
    if occlusion:
        for group in [[shape] for shape in shapes] if apart else [shapes]:
            bake_occlusion(group, occlusion, reach or min(1.0, max(high - low) / 4), planes)
    for armature in armatures:
        armature.pose_position = "POSE"

    path = MODELS / f"{address}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    textured = any(n.type == "TEX_IMAGE" for m in bpy.data.materials if m.node_tree for n in m.node_tree.nodes)
    bpy.ops.export_scene.gltf(
        filepath=str(path),
        export_format="GLB",
        export_texcoords=textured or mapped,
        export_morph_normal=False,
        export_optimize_animation_size=True,
    )
    if armatures and bpy.data.actions and not textured:
        slim(path)
    triangles = sum(len(face.vertices) - 2 for shape in shapes for face in shape.data.polygons)
    size = high - low
    print(
        f"{address:36} {triangles:5} triangles {path.stat().st_size / 1024:5.0f} kB"
        f"  {size.x:.2f} wide, {size.z:.2f} high, {size.y:.2f} deep"
    )
