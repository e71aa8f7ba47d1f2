"""The skeleton that all animals share, and the body parts that many have. A bird has wings for arms, and no paws."""

from .face import Canvas
from .organic import above, ball, below, beyond, blend, egg, flatten, hoop, limb, sculpt, strand, tube, vec
from .palette import GOLD, ORANGE
from .pet_clips import FourLegs, TwoLegs, pet_clips
from .rig import Figure

KNEE = 0.42  # of a leg's height


def pointed_ear(fur, lining, triangles=130):
    """An ear that stands 0.45 high on the origin and opens forwards."""
    leaf = strand((0, 0, 0, 0.17), (0, 0.14, 0, 0.165), (0, 0.29, 0, 0.105), (0, 0.41, 0, 0.035))
    shell = leaf.placed(scale=(1, 1, 0.6)).carved(ball((0, 0.15, 0.135), (0.13, 0.27, 0.1)), 0.04) & above(-0.1)
    hollow = leaf.placed((0, 0.03, 0.05), scale=(0.7, 0.8, 1)) & beyond((0, 0, 0.005), (0, 0, 1))
    return sculpt(shell, fur, triangles, 48).paint(lining, hollow)


class Animal(Figure):
    """A figure with its joints at these points.

    `arm` and `leg` are the left shoulder and hip, `tail` is up to three points, `crown` is (x, y, z, hat size).
    """

    def __init__(self, tint, hips, chest, head, arm, leg, tail, crown=None, ear=None, bird=False, size=1):
        self.body = TwoLegs if bird else FourLegs
        bones = {
            "Hips": (None, hips),
            "Chest": ("Hips", chest),
            "Head": ("Chest", head),
            "Arm*": ("Chest", arm),
            "Leg*": ("Hips", leg),
            "Foot*": ("Leg*", vec(leg) * (1, KNEE, 1)),
        }
        if not bird:
            bones["Paw*"] = ("Arm*", vec(arm) * (1, KNEE, 1))
        if ear:
            bones["Ear*"] = ("Head", ear)
        for i, at in enumerate(tail):
            bones[f"Tail{i + 1}"] = (f"Tail{i}" if i else "Hips", at)
        super().__init__(bones, tint, size)
        if crown:
            self.anchor("HatAnchor", "Head", crown[:3], crown[3])

    def back(self, *parts):
        """Adds parts of a four-legged trunk, which bend between hips and chest."""
        front = beyond(self.at("Chest") - (0, 0, 0.05 * self.size), (0, 0, 1))
        self.add("Hips", [part.bind("Chest", front, 0.4 * self.size) for part in flatten(parts)])

    def legs(self, fur, sock, sock_height=0.15, paw=1):
        """Four legs with round feet and marked toes."""
        for top, end in (("ArmL", "PawL"), ("LegL", "FootL")):
            x, y, z = self.at(top)
            shape = blend(
                0.05,
                limb((x, y - 0.04, z), (x, 0.1, z), 0.095, 0.075),
                ball((x, 0.065, z + 0.04 * paw), vec((0.098, 0.07, 0.118)) * (paw, 1, paw)),
            )
            if top == "LegL":
                shape = blend(0.05, shape, ball((x, y - 0.06, z + 0.01), (0.12, 0.17, 0.155)))
            self.pair(top, sculpt(shape, fur, 120, 40).paint(sock, below(sock_height)).bind(end, below(y * KNEE), 0.14))
            toes = Canvas(shape, (x, 0.06, z + 0.12), (-20, 0, 0), 0.0005)
            self.pair(
                end,
                [
                    toes.stroke([(u, -0.035, 0.005), (u, 0, 0.005), (u, 0.035, 0.002)], sock.darker(0.35), 3)
                    for u in (-0.032, 0.032)
                ],
            )

    def bird_legs(self, webbed=False):
        x, y, z = self.at("LegL")
        toes = [
            limb((x, 0.035, z), (x + side, 0.03, z + reach), 0.038, 0.03)
            for side, reach in ((-0.09, 0.15), (0.01, 0.2), (0.11, 0.15))
        ]
        shape = blend(0.09 if webbed else 0.02, *toes).within(above(0) & below(0.07), 0.02)
        self.pair("FootL", sculpt(shape, ORANGE, 90, 32))
        shank = tube([(x, y * share, z, 0.038) for share in (1.1, 0.6, 0.15)], ORANGE, 6)
        self.pair("LegL", shank.bind("FootL", below(y * KNEE), 0.15))

    def collar(self, colour):
        neck = self.at("Head")
        self.add(
            "Chest",
            hoop(neck + (0, -0.085, -0.055), 0.215, 0.036, colour, (30, 0, 0), sides=12, around=4),
            egg(neck + (0, -0.235, 0.16), 0.058, GOLD),
        )

    def finish(self, clips=pet_clips):
        self.animate(**clips(self.body))
        self.build()
