"""What a fighter swings. As with the adults' tools, the origin is the grip, the business end is up, and it strikes
forwards."""

from kit import *


def arm(name):
    return model(f"props/{name}", against="", occlusion=0.6)


@arm("bat")
def bat():
    """A fat wooden club with a taped grip."""
    wood = [(0, -0.42, RED), (0.13, -0.41), (0.14, -0.34), (0.075, -0.3), (0.075, 0.3, WOOD), (0.1, 0.7), (0.16, 1.1)]
    barrel = [(0.21, 1.5, OAK), (0.235, 1.85), (0.22, 2.0), (0.15, 2.08), (0, 2.1)]
    club = lathe([*wood, *barrel], sides=12)
    paint(club, lambda p, _: WHITE if 0.4 < p.z < 0.48 or 0.58 < p.z < 0.66 else RED, lambda p, _: -0.3 < p.z < 0.72)
    node("Tip", origin=(0, 0, 1.85))


@arm("sword")
def sword():
    """A toy knight's sword: a broad round-tipped blade, a golden guard and a gem in the pommel."""
    tube([(0, 0, -0.32), (0, 0, 0.3)], 0.075, BERRY, 6, "flat")
    blob(0.2, GOLD, 8, at=(0, 0, -0.38))
    blob(0.09, SKY, 6, 4, at=(0, -0.09, -0.38))
    box((0.85, 0.2, 0.16), GOLD, round=0.07, at=(0, 0, 0.36))
    mirror(blob(0.2, YELLOW, 8, 5, at=(0.44, 0, 0.36)))
    outline = [(-0.17, 0.44), (0.17, 0.44), (0.19, 1.8), (0.12, 2.2), (0, 2.34), (-0.12, 2.2), (-0.19, 1.8)]
    blade = prism(outline, 0.11, SILVER, round=0.04, rot=(90, 0, 0))
    paint(blade, WHITE, lambda p, n: abs(p.x) < 0.05 and abs(n.y) > 0.9)
    node("Tip", origin=(0, 0, 1.9))


@arm("claws")
def claws():
    """A monster's big hairy paw, held up, with three hooked claws."""
    blob((0.6, 0.5, 0.75), GREEN, 10, 7, at=(0, 0, 0.2))
    blob((0.36, 0.3, 0.3), LIME, 8, 5, at=(0, -0.2, 0.18))
    for x, lean in ((-0.2, 14), (0, 0), (0.2, -14)):
        curl = [(x, 0, 0.45), (x * 1.2, -0.06, 0.78), (x * 1.35, -0.22, 1.02), (x * 1.4, -0.42, 1.12)]
        tube(curl, [0.09, 0.03], CREAM, 6, "round")
        blob(0.17, FOREST, 6, 4, at=(x, 0, 0.5))
    node("Tip", origin=(0, -0.3, 1.05))
