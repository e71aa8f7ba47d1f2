"""Draws the shop's icons from the exported hats, companions and cat, into content/images/shop/."""

import re
from math import radians

import bpy
from mathutils import Matrix

from .build import clear_scene
from .export import MODELS, ROOT, bounds
from .palette import srgb
from .preview import add, light_like_the_game, load, pose, render

PIXELS = 192
TILT = Matrix.Rotation(radians(15), 4, "X")
TURN = Matrix.Rotation(radians(-30), 4, "Z")


def draw(address, name, clip="", fur=None):
    clear_scene()
    holder = load(address)
    pose(holder, clip, 0)
    holder.matrix_world = TILT @ TURN
    for material in bpy.data.materials:
        if fur and material.name.startswith("Fur"):
            material["factor"] = [*srgb(fur), 1.0]
        light_like_the_game(material, TILT.to_3x3())

    low, high = bounds([part for part in holder.children_recursive if part.type == "MESH"])
    middle = (low + high) / 2
    lens = bpy.data.cameras.new("Camera")
    lens.type, lens.ortho_scale = "ORTHO", 1.06 * max(high.x - low.x, high.z - low.z)
    bpy.context.scene.render.film_transparent = True
    file = ROOT / "content/images/shop" / f"{name}.png"
    render(add("Camera", lens, (middle.x, -20, middle.z)), PIXELS, PIXELS, file, samples=16)


def main(_arguments):
    for group, kind in (("hats", "hat"), ("companions", "pet")):
        for path in sorted((MODELS / group).glob("*.glb")):
            draw(f"{group}/{path.stem}", f"{kind}_{path.stem}")
    tints = re.findall(r'tint: "#(\w+)"', (ROOT / "content/data/skins.yaml").read_text())
    for skin, fur in enumerate([None, *tints]):
        draw("characters/cat", f"skin_{skin}", "Sit", fur)
