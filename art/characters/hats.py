"""Hats for a head one unit wide. The origin goes on a character's HatAnchor, whose scale fits the hat to it."""

from kit.build import model
from kit.face import Canvas
from kit.organic import *
from kit.palette import *
from kit.rig import Figure


def hat(name):
    """Declares a hat from a function that returns its parts."""

    def declare(parts):
        def build():
            figure = Figure()
            figure.add(None, parts())
            figure.build()

        build.__module__ = parts.__module__
        return model(f"hats/{name}", occlusion=0, against="")(build)

    return declare


def dome(colour, height=0.42, radius=0.5):
    angles = np.radians([0, 25, 48, 70, 90])
    return spin([(0, -0.04), *zip(radius * np.cos(angles), height * np.sin(angles) - 0.04)], colour, 14)


def brim(radius, colour, curl=0):
    """A flat ring whose sides rise by `curl`."""
    part = spin(
        [(0, -0.04), (radius * 0.7, -0.04), (radius, -0.02), (radius, 0.025), (radius * 0.7, 0.03), (0.3, 0.03)],
        colour,
        16,
    )
    part.points[:, 1] += curl * abs(part.points[:, 0] / radius) ** 3
    return part


def around(count, part):
    """`part()` repeated round the head."""
    return [part().place(turn=(0, 360 * i / count, 0)) for i in range(count)]


@hat("party")
def party():
    cone = spin([(0.4, 0), (0.21, 0.48), (0.02, 0.95)], PINK, 12).bands(
        (0.2, YELLOW), (0.38, TEAL), (0.56, YELLOW), (0.72, PINK)
    )
    return [cone, egg((0, 0.98, 0), 0.12, WHITE), hoop((0, 0.02, 0), 0.4, 0.07, WHITE, sides=12)]


@hat("top_hat")
def top_hat():
    crown = spin([(0.44, 0), (0.43, 0.25), (0.5, 0.76), (0.46, 0.8), (0, 0.8)], RED, 14).bands((0.22, CHARCOAL))
    return [crown, brim(0.7, CHARCOAL, 0.1), egg((0, 0.13, 0.44), (0.09, 0.08, 0.025), GOLD)]


@hat("cowboy")
def cowboy():
    crown = limb((0, 0, 0), (0, 0.28, 0), 0.47, 0.36).carved(limb((0, 0.68, -0.4), (0, 0.68, 0.4), 0.16), 0.12) & above(
        0
    )
    return [
        sculpt(crown, WALNUT, 180, 36).bands((0.14, OAK)),
        brim(0.88, OAK, 0.26),
        egg((0, 0.09, 0.46), (0.08, 0.07, 0.025), SILVER),
    ]


@hat("crown")
def crown():
    band = spin([(0.44, -0.03), (0.47, 0.14), (0.53, 0.24), (0.48, 0.24), (0.4, 0)], GOLD, 12)
    band.points[24:48:2, 1] += 0.24
    return [
        band,
        dome(BERRY, 0.36, 0.43),
        hoop((0, -0.01, 0), 0.46, 0.06, WHITE, sides=12, around=4),
        around(6, lambda: egg((0, 0.5, 0.505), 0.055, YELLOW, sides=5)),
        around(6, lambda: egg((0, 0.19, 0.48), (0.05, 0.07, 0.03), TEAL, sides=4)),
    ]


@hat("propeller")
def propeller():
    cap = (
        dome(RED)
        .paint(YELLOW, beyond((0, 0, 0), (1, 0, 0.01)))
        .paint(BLUE, beyond((0, 0, 0), (0, 0, -1)) & beyond((0, 0, 0), (1, 0, 0.01)))
    )
    return [
        cap,
        egg((0, -0.01, 0.48), (0.36, 0.035, 0.3), GREEN, (6, 0, 0), 10),
        egg((0, 0.58, 0), 0.055, RED, sides=6),
        tube([(0, 0.35, 0, 0.025), (0, 0.56, 0, 0.025)], SILVER, 5),
        around(2, lambda: egg((0.23, 0.56, 0), (0.22, 0.018, 0.08), TEAL, (25, 0, 0))),
    ]


@hat("chef")
def chef():
    puffs = [ball((0, 0.56, 0.32), 0.26).placed(turn=(0, yaw, 0)) for yaw in range(0, 360, 60)]
    return [
        sculpt(blend(0.03, ball((0, 0.64, 0), 0.3), *puffs), WHITE, 320, 40),
        spin([(0, -0.04), (0.47, -0.04), (0.46, 0.1), (0.43, 0.45)], RED, 14).bands((0.06, WHITE)),
    ]


@hat("wizard")
def wizard():
    cone = strand((0, 0, 0, 0.46), (0, 0.45, -0.02, 0.26), (0.04, 0.85, -0.1, 0.13), (0.24, 1, -0.22, 0.035)) & above(0)
    sparks = [
        Canvas(cone, (0, y, 0), (0, yaw, 0), 0.012).stroke(
            [(0, -0.09, 0.002), (0, 0, 0.06), (0, 0.09, 0.002)], YELLOW, 3
        )
        for y, yaw in ((0.34, -25), (0.55, 25), (0.33, 70), (0.5, 150), (0.34, 210), (0.55, 270))
    ]
    return [
        sculpt(cone, GOLD, 200, 40).bands((0.15, PURPLE)),
        brim(0.8, PURPLE, -0.06),
        sparks,
        egg((0.28, 0.99, -0.25), 0.07, YELLOW, sides=6),
    ]


@hat("pirate")
def pirate():
    felt = blend(
        0.15,
        ball((0, 0.12, 0.05), (0.5, 0.52, 0.42)),
        limb((0.2, 0.15, 0.05), (0.78, 0.16, 0.05), 0.25, 0.07).both_sides(),
    )
    felt = felt.within(above(-0.04), 0.04)
    front = Canvas(felt, (0, 0.3, 0.4), (-15, 0, 0), 0.012)
    fishbone = [
        front.stroke([(-0.2, 0, 0.014), (0, 0, 0.014), (0.1, 0, 0.014)], WHITE, 4),
        front.stroke([(0.09, 0, 0.085), (0.16, 0, 0.065), (0.23, 0, 0.004)], WHITE, 3),
        front.stroke([(-0.26, 0, 0.08), (-0.17, 0, 0.004)], WHITE, 2),
        [front.stroke([(x, -0.08, 0.012), (x, 0, 0.016), (x, 0.08, 0.012)], WHITE, 3) for x in (-0.1, -0.035, 0.03)],
    ]
    return [sculpt(felt, GOLD, 280, 44).bands((0.05, CHARCOAL)), fishbone]


@hat("viking")
def viking():
    horn = tube(
        [(0.4, 0.14, 0, 0.12), (0.65, 0.24, 0, 0.11), (0.76, 0.46, 0, 0.07), (0.7, 0.68, 0, 0.015)], CREAM, 6, 6
    )
    return [
        dome(SILVER, 0.48),
        hoop((0, 0, 0), 0.49, 0.065, WOOD, around=4),
        both(horn),
        egg((0, 0.45, 0), 0.07, GOLD, sides=6),
        around(7, lambda: egg((0, 0, 0.55), 0.035, GOLD, sides=4)),
    ]


@hat("sun_hat")
def sun_hat():
    petals = around(6, lambda: egg((0, 0, 0.13), (0.07, 0.03, 0.1), WHITE, sides=5))
    daisy = [part.place((0.3, 0.2, 0.42), (65, 35, 0)) for part in [*petals, egg((0, 0.02, 0), 0.07, ORANGE, sides=6)]]
    return [dome(PINK, 0.44, 0.48).bands((0.16, BUTTER)), brim(0.9, BUTTER, -0.12), daisy]
