"""What marks a hiding place, and the box that a stealthy character hides under."""

from kit import *

from .parts import *


@model("props/stealth_box")
def stealth_box():
    """Upside down, lined, and with a slot at a pet's eye level: the player looks out from inside it."""
    card = OAK.lighter(0.15)
    wide, deep, high, thick = 1.4, 1.6, 1.0, 0.04
    front = -deep / 2
    box((wide, deep, thick), card.lighter(0.15), round=0, on=(0, 0, high - thick))
    box((wide, thick, high), card, round=0, on=(0, deep / 2, 0))
    mirror(box((thick, deep, high), card, round=0, on=(wide / 2, 0, 0)))
    box((wide, thick, 0.48), card, round=0, on=(0, front, 0))
    box((wide, thick, 0.07), card, round=0, on=(0, front, high - 0.07))
    mirror(box((0.12, thick, high - 0.55), card, round=0, on=(wide / 2 - 0.06, front, 0.48)))
    mirror(box((0.34, deep - 0.06, 0.03), card.lighter(0.15), round=0, rot=(0, -12, 0), on=(0.86, 0, 0.02)))
    box((0.26, deep + 0.06, 0.03), CREAM, round=0, on=(0, 0, high))
    sticker(rectangle(0.4, 0.24), WHITE, 0.36, front - 0.05, 0.24)
    sticker(fish(0.4), RED, -0.3, front - 0.05, 0.24)


@model("decor/safe_ring")
def safe_ring():
    """Of radius 1, since the game scales it to the safe zone's."""
    rim = [(1, 0.008, GREEN), (0.985, 0.024, LIME), (0.97, 0.008)]
    paint(lathe(rim, sides=48), material="Glow")
    marks = decal(heart(0.03), LIME, material="Glow", at=(0, -0.91, 0.012))
    radial(marks, 16)
