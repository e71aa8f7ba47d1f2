"""Draws exported models the way the game lights them: vertex colours, sky-and-ground ambient and one sun."""

import argparse
import json
import re
from math import ceil, radians, sqrt

import bpy
from mathutils import Matrix, Vector

from .build import clear_scene
from .export import MODELS, ROOT, bounds
from .palette import INK, srgb

SKY_LIGHT = (0.74, 0.74, 0.78)
GROUND_LIGHT = (0.56, 0.49, 0.46)
SUN_LIGHT = (0.44, 0.40, 0.32)
TO_SUN = Vector((-0.45, -0.55, 0.7)).normalized()
BACKDROP = srgb("b9d3e0")


def light_like_the_game(material, turn=Matrix.Identity(3)):
    """Rebuilds an imported material as the game's shading, with the light turned by `turn`."""
    tree = material.node_tree
    *tint, alpha = material.get("factor", (1, 1, 1, 1))
    tree.nodes.clear()

    def make(kind, *inputs, output=0, **settings):
        made = tree.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(made, name, value)
        for socket, value in zip(made.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                tree.links.new(value, socket)
            else:
                socket.default_value = value
        return made.outputs[output] if made.outputs else None

    def times(a, b):
        return make("VectorMath", a, b, operation="MULTIPLY")

    def facing(direction):
        return make("VectorMath", make("NewGeometry", output="Normal"), direction, operation="DOT_PRODUCT", output=1)

    colour = times(make("VertexColor"), tint)
    if not material.name.startswith("Glow"):
        up = make("Math", facing(turn @ Vector((0, 0, 1))), 0.5, 0.5, operation="MULTIPLY_ADD")
        ambient = make("MixRGB", up, (*GROUND_LIGHT, 1), (*SKY_LIGHT, 1))
        sun = times(make("Math", facing(turn @ TO_SUN), 0, operation="MAXIMUM"), SUN_LIGHT)
        colour = times(colour, make("VectorMath", ambient, sun, operation="ADD"))
    clear = make("Math", make("VertexColor", output="Alpha"), -alpha, 1, operation="MULTIPLY_ADD")
    clear = make("Math", make("NewGeometry", output="Backfacing"), clear, operation="MAXIMUM")
    make("OutputMaterial", make("MixShader", clear, make("Emission", colour), make("BsdfTransparent")))
    material.cycles.sample_as_light = False


def describe(path):
    """The JSON chunk of a .glb."""
    data = path.read_bytes()
    return json.loads(data[20 : 20 + int.from_bytes(data[12:16], "little")])


def load(address):
    """Imports a model under a new empty, and returns that."""
    path, before, old_materials = MODELS / f"{address}.glb", set(bpy.data.objects), set(bpy.data.materials)
    bpy.ops.import_scene.gltf(filepath=str(path))
    factors = {m["name"]: m["pbrMetallicRoughness"].get("baseColorFactor") for m in describe(path)["materials"]}
    for material in set(bpy.data.materials) - old_materials:
        material["factor"] = [float(c) for c in factors[material.name.split(".")[0]] or (1, 1, 1, 1)]
    holder = bpy.data.objects.new(address, None)
    for made in set(bpy.data.objects) - before - {holder}:
        made.parent = made.parent or holder
    bpy.context.collection.objects.link(holder)
    return holder


def pose(holder, clip, fraction):
    """Holds a model at a fraction of one clip, or at rest when there is none."""
    found = not clip
    for part in holder.children_recursive:
        for owner in (part, part.type == "MESH" and part.data.shape_keys):
            animation = owner and owner.animation_data
            if not animation:
                continue
            actions = [track.strips[0].action for track in animation.nla_tracks if track.name == clip]
            owner.animation_data_clear()
            for key in getattr(owner, "key_blocks", ()):
                key.value = 0
            for bone in owner.pose.bones if getattr(owner, "pose", None) else ():
                bone.matrix_basis = Matrix()
            for action in actions:
                found, (start, end) = True, action.frame_range
                for channel in action.fcurves:
                    value = channel.evaluate(start + (end - start) * fraction)
                    if channel.data_path.endswith(".value"):
                        owner.path_resolve(channel.data_path[: -len(".value")]).value = value
                    else:
                        owner.path_resolve(channel.data_path)[channel.array_index] = value
    if not found:
        raise SystemExit(f"{holder.name} has no clip {clip}")


def render(camera, width, height, file, samples=4):
    scene = bpy.context.scene
    scene.camera = camera
    scene.render.engine = "CYCLES"
    scene.render.resolution_x, scene.render.resolution_y = width, height
    scene.cycles.samples, scene.cycles.max_bounces, scene.cycles.transparent_max_bounces = samples, 0, 32
    scene.cycles.use_denoising, scene.cycles.filter_width = False, 1.0
    scene.view_settings.view_transform = "Standard"
    scene.world.node_tree.nodes["Background"].inputs[0].default_value = (*BACKDROP, 1)
    scene.render.filepath = str(file)
    bpy.ops.render.render(write_still=True)
    print(scene.render.filepath)


def add(name, data, location, rotation=(90, 0, 0)):
    made = bpy.data.objects.new(name, data)
    made.location, made.rotation_euler = location, [radians(angle) for angle in rotation]
    bpy.context.collection.objects.link(made)
    return made


def _cells(options):
    """The (address, clip, fraction, yaw) of each picture."""
    addresses = sorted(str(path.relative_to(MODELS).with_suffix("")) for path in MODELS.rglob("*.glb"))
    for request in options.models:
        pattern, _, clip = request.partition("@")
        clip, _, times = clip.partition(":")
        matches = [pattern] if pattern in addresses else [a for a in addresses if re.search(pattern, a)]
        if not matches:
            raise SystemExit(f"No model matches {pattern}")
        for address in matches:
            for fraction in (times or "0").split(","):
                for yaw in options.yaw.split(","):
                    yield address, clip, float(fraction), float(yaw)


def main(arguments):
    parser = argparse.ArgumentParser(prog="art/preview", description=__doc__)
    parser.add_argument("models", nargs="+", help="an address or a regex; add @Walk:0,0.25,0.5 for poses from a clip")
    parser.add_argument("--yaw", default="-30", help="degrees to turn each model by; a list gives several views")
    parser.add_argument("--pitch", type=float, default=15, help="degrees to look down by")
    parser.add_argument("--width", type=int, default=1400, help="of the sheet, in pixels")
    parser.add_argument("--out", default="preview", help="writes build/OUT.png")
    options = parser.parse_args(arguments)

    clear_scene()
    cells = list(_cells(options))
    columns = min(len(cells), ceil(sqrt(len(cells) * 1.6)))
    rows = ceil(len(cells) / columns)
    tilt = Matrix.Rotation(radians(options.pitch), 4, "X")
    ink = bpy.data.materials.new("Label")
    ink.diffuse_color = (*INK, 1)
    for i, (address, clip, fraction, yaw) in enumerate(cells):
        holder = load(address)
        pose(holder, clip, fraction)
        holder.matrix_world = tilt @ Matrix.Rotation(radians(yaw), 4, "Z")
        low, high = bounds([part for part in holder.children_recursive if part.type == "MESH"])
        scale = 0.84 / max(high.x - low.x, high.z - low.z)
        centre = Vector((i % columns + 0.5, 0, -(i // columns) - 0.46))
        fit = Matrix.Translation(centre - (low + high) / 2 * scale) @ Matrix.Scale(scale, 4)
        holder.matrix_world = fit @ holder.matrix_world
        label = bpy.data.curves.new("Label", "FONT")
        label.body = f"{address} {clip} {fraction:g}" if clip else address
        label.size, label.align_x = min(0.08, 0.014 * columns), "CENTER"
        label.materials.append(ink)
        add("Label", label, centre + Vector((0, -5, -0.5)))
    for material in bpy.data.materials:
        if material != ink:
            light_like_the_game(material, tilt.to_3x3())

    lens = bpy.data.cameras.new("Camera")
    lens.type, lens.ortho_scale = "ORTHO", max(columns, rows)
    cell = min(options.width // columns, 800)
    file = ROOT / "build" / f"{options.out}.png"
    render(add("Camera", lens, (columns / 2, -20, -rows / 2)), cell * columns, cell * rows, file)
