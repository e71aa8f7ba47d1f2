"""Draws icons from exported models: the shop's into content/images/shop/, and the tasks' into things/."""

import re
from math import radians

import bpy
from mathutils import Matrix

from .build import clear_scene
from .export import MODELS, ROOT, bounds
from .palette import srgb
from .preview import add, light_like_the_game, load, pose, render

PIXELS = 192
FURNITURE = ("tv", "sofa", "cat_bed", "crib", "fridge", "toilet", "bathtub", "cat_tree")
TURN = Matrix.Rotation(radians(-30), 4, "Z")


def draw(address, name, clip="", fur=None, pitch=15):
    tilt = Matrix.Rotation(radians(pitch), 4, "X")
    clear_scene()
    holder = load(address)
    pose(holder, clip, 0)
    holder.matrix_world = tilt @ TURN
    for material in bpy.data.materials:
        if fur and material.name.startswith("Fur"):
            material["factor"] = [*srgb(fur), 1.0]
        light_like_the_game(material, tilt.to_3x3())

    low, high = bounds([part for part in holder.children_recursive if part.type == "MESH"])
    middle = (low + high) / 2
    lens = bpy.data.cameras.new("Camera")
    lens.type, lens.ortho_scale = "ORTHO", 1.06 * max(high.x - low.x, high.z - low.z)
    output = bpy.context.scene.render
    output.film_transparent, output.dither_intensity, output.image_settings.compression = True, 0, 100
    file = ROOT / "content/images" / f"{name}.png"
    render(add("Camera", lens, (middle.x, -20, middle.z)), PIXELS, PIXELS, file, samples=16)


def draw_shop():
    for group, kind in (("hats", "hat"), ("companions", "pet")):
        for path in sorted((MODELS / group).glob("*.glb")):
            draw(f"{group}/{path.stem}", f"shop/{kind}_{path.stem}")
    tints = re.findall(r'tint: "#(\w+)"', (ROOT / "content/data/skins.yaml").read_text())
    for skin, fur in enumerate([None, *tints]):
        draw("characters/cat", f"shop/skin_{skin}", "Sit", fur)


def draw_things(pattern=""):
    small = [path for group in ("creatures", "food", "props", "minigames") for path in sorted((MODELS / group).glob("*.glb"))]
    addresses = [f"{path.parent.name}/{path.stem}" for path in small if not path.stem.endswith("_pieces")]
    for address in [*addresses, *(f"furniture/{name}" for name in FURNITURE), "home/door"]:
        if pattern and not re.search(pattern, address):
            continue
        group, name = address.split("/")
        draw(address, f"things/{name}", pitch=40 if group == "food" else 22)


def draw_quests():
    """The pictures on the chase missions' panels."""
    for address in ("pickups/card", "pickups/bubble_tea", "chase/computer_pieces", "chase/safe_pieces"):
        draw(address, f"quests/{address.split('/')[1].removesuffix('_pieces')}", pitch=20)


def main(arguments):
    """Draws every icon. A group's name draws only that group; any other word, only the things whose address matches it."""
    groups = {"shop": draw_shop, "things": draw_things, "quests": draw_quests}
    for word in arguments or groups:
        if word in groups:
            groups[word]()
        else:
            draw_things(word)
