"""The turntable on which the family's figures stand while a role is drawn."""

from kit import *

SLICES = 7


@model("props/role_wheel")
def role_wheel():
    lathe([(3, 0, BERRY), (3, 0.16, RED), (2.9, 0.24), (0, 0.24)], sides=28)
    prism([(-0.4, -3.25), (0.4, -3.25), (0, -2.55)], 0.62, YELLOW, round=0.06, at=(0, 0, 0.31))

    half = 180 / SLICES
    slices = [
        prism([(0, 0), *arc(2.7, -90 - half, -90 + half, 5)], 0.2, BRIGHTS[i], rot=-2 * half * i, at=(0, 0, 0.35))
        for i in range(SLICES)
    ]
    rim = torus(2.7, 0.1, GOLD, 28, 5, at=(0, 0, 0.42))
    bulbs = radial(blob(0.24, BUTTER, 6, material="Glow", at=(0, 2.7, 0.54)), 2 * SLICES)
    hub = lathe([(0.6, 0.45, GOLD), (0.45, 0.7, CREAM), (0.14, 0.85, RED), (0.12, 3, GOLD), (0, 3)], sides=10)
    crown = prism(star(0.55), 0.18, YELLOW, round=0.04, rot=FACING, at=(0, 0, 3.35))
    node("Rotor", slices, rim, bulbs, hub, crown)
