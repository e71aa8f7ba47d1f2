"""The skeleton that all people share, and the body parts that are the same on everyone."""

from .face import MOODS, Canvas
from .organic import (
    Volume,
    above,
    ball,
    below,
    beyond,
    blend,
    both,
    flatten,
    limb,
    rotation,
    sculpt,
    smoothstep,
    tube,
    vec,
)
from .palette import WHITE, srgb
from .people_clips import adult_clips, child_clips, person_clips
from .rig import Figure

ARM_SPREAD = 24  # degrees from the body, at rest
ADULT_HIPS = 1.6
# A head is drawn one unit wide about the origin; `Person.wear` puts it in place.
SKULL = blend(0.15, ball((0, 0.08, -0.01), (0.48, 0.46, 0.47)), ball((0, -0.18, 0.05), (0.46, 0.33, 0.41)))


def hair_cap(fringe, nape, thickness=0.06):
    """Hair over the skull, from the height `fringe` on the forehead back and down to `nape`."""
    face = ball((0, fringe - 0.5, 0.42), (0.56, 0.5, 0.5))
    return SKULL.grown(thickness).carved(face, 0.06).within(beyond((0, nape, -0.4), (0, 1, -0.5)), 0.08)


def hand_shape(curl=0.05):
    """A left hand that hangs from its wrist at the origin, palm to -x and thumb to +z."""
    fingers = [
        limb((0, -0.22, z), (-curl, -reach, z * 1.45), 0.058, 0.054)
        for z, reach in ((0.1, 0.41), (0, 0.44), (-0.1, 0.39))
    ]
    palm = blend(
        0.06,
        ball((0, -0.16, 0), (0.09, 0.15, 0.16)),
        limb((0, 0.02, 0), (0, -0.1, 0), 0.095),
        limb((-0.02, -0.12, 0.1), (-0.07, -0.22, 0.24), 0.065, 0.055),
    )
    return blend(0.03, palm, blend(0, *fingers))


class Person(Figure):
    """A two-legged figure. `hips` and `shoulders` are the left joint's (x, y); `head` is its (height, width).

    `hat` enlarges hats to clear big hair.
    """

    def __init__(self, shirt, skin, hips, shoulders, head, arm_length=1.15, hat=1):
        self.skin, self.arm_length, (self.head_y, self.head_size) = skin, arm_length, head
        (leg_x, hips_y), top = hips, shoulders[1]
        self.shoulder = vec((*shoulders, 0))
        super().__init__(
            {
                "Hips": (None, (0, hips_y, 0)),
                "Spine": ("Hips", (0, hips_y + 0.3 * (top - hips_y), 0)),
                "Chest": ("Spine", (0, hips_y + 0.65 * (top - hips_y), 0)),
                "Head": ("Chest", (0, self.head_y - 0.45 * self.head_size, 0)),
                "UpperArm*": ("Chest", self.shoulder),
                "LowerArm*": ("UpperArm*", self._along_arm(0.52)),
                "Hand*": ("LowerArm*", self._along_arm(1)),
                "UpperLeg*": ("Hips", (leg_x, hips_y * 0.96, 0)),
                "LowerLeg*": ("UpperLeg*", (leg_x, hips_y * 0.53, 0)),
                "Foot*": ("LowerLeg*", (leg_x, hips_y * 0.14, 0)),
            },
            ("Shirt", shirt),
            size=hips_y / ADULT_HIPS,
        )
        for side, roll in (("L", ARM_SPREAD), ("R", -ARM_SPREAD)):
            self.hinges["LowerArm" + side] = self.hinges["Hand" + side] = (0, 0, roll)
        self.anchor("HatAnchor", "Head", (0, self.head_y + 0.44 * self.head_size * hat, 0.06), self.head_size * hat)
        self.anchor("HoldR", "HandR", (self._along_arm(1.2) - (0.14 * arm_length, 0.05, 0)) * (-1, 1, 1))

    def _along_arm(self, share):
        return self.shoulder + rotation(roll=ARM_SPREAD) @ (0, -self.arm_length * share, 0)

    def wear(self, *parts, mesh="Body"):
        """Adds parts that were drawn on SKULL."""
        self.add(
            "Head", [part.place((0, self.head_y, 0.03), scale=self.head_size) for part in flatten(parts)], mesh=mesh
        )

    def face(
        self,
        iris,
        brows,
        nose=0.075,
        eyes=0.105,
        brow_weight=0.024,
        lashes=False,
        mouth=(-0.24, 0.15),
        teeth=True,
        moods=tuple(MOODS),
    ):
        """The head with ears, nose and features; `mouth` is its height and half width."""
        ear = ball((0.49, -0.08, 0), (0.07, 0.115, 0.09), (0, -30, -8))
        snout = ball((0, -0.09, 0.44 + nose * 0.4), (nose * 1.15, nose * 0.9, nose))
        rosy = srgb("ffc4c0")
        eye = Canvas(SKULL, (0.185, 0.06, 0.44), (0, 18, 0), lift=0.0035)
        head = sculpt(SKULL, self.skin, 330, 48).glaze(rosy, ball((0.3, -0.15, 0.37), 0.1).both_sides(), 0.2)
        self.wear(
            head.sunny(0.3),
            sculpt(snout, self.skin, 60, 20).glaze(srgb("ffdcd2"), snout.grown(1), 0.1),
            both(sculpt(ear, self.skin, 44, 20)),
            eye.eye((eyes, eyes * 1.2), iris, moods, gaze=(-0.14, -0.02), lashes=lashes, sides=14),
            eye.brow(eyes * 1.2 + 0.065, 0.1, brow_weight, brows, moods),
            Canvas(SKULL, (0, mouth[0], 0.45), (12, 0, 0), 0.003).mouth(mouth[1], 0.15, moods, 0.22, teeth=teeth),
        )
        neck = 0.15 * self.head_size
        self.add(
            "Chest",
            tube([(0, self.shoulder[1], 0, neck), (0, self.at("Head")[1] + neck, 0, neck)], self.skin, 6).bind(
                "Head", above(self.at("Head")[1]), neck
            ),
        )

    def yoke(self, thickness):
        """A volume from shoulder to shoulder, to blend into a trunk so that the sleeves grow out of it."""
        return limb(self.shoulder * (0.9, 1, 1), self.shoulder * (0.2, 1.03, 1), thickness).both_sides()

    def dress(self, *parts):
        """Adds parts of the trunk, which bend with the spine."""
        for part in flatten(parts):
            for bone in ("Spine", "Chest"):
                part.bind(bone, above(self.at(bone)[1]), 0.6 * self.size)
        self.add("Hips", parts)

    def skirt(self, *parts):
        """Adds parts that hang from the waist and swing with the thighs."""
        waist, knee = self.at("Hips")[1], self.at("LowerLegL")[1]

        def pull(p):
            share = 0.8 * smoothstep((waist + 0.1 - p[:, 1]) / (waist - knee)) * smoothstep(0.5 + p[:, 0] / 0.9)
            return 0.5 - share

        self.dress([part.bind("UpperLeg*", Volume(pull), 1) for part in flatten(parts)])

    def arms(self, radius, sleeve, colour, cuff=None, hand=1):
        """Both arms, in sleeves that cover this share of them."""

        def hose(shares, girth, colour):
            return tube([(0, -self.arm_length * s, 0, girth * (1.02 - 0.26 * s)) for s in shares], colour)

        joints = (0, 0.2, 0.4, 0.52, 0.64, 0.82, 1)
        end = -self.arm_length * sleeve
        cloth = hose([s for s in joints if s < sleeve - 0.12] + [sleeve - 0.08, sleeve], radius * 1.25, colour)
        cloth.points[:, 1] = cloth.points[:, 1].clip(end - 0.02)
        if cuff:
            cloth.paint(cuff, below(end + 0.08 * self.arm_length))
        bare = hose([sleeve - 0.1] + [s for s in joints if s > sleeve], radius, self.skin)
        elbow = below(-self.arm_length * 0.52)
        parts = [part.bind("LowerArmL", elbow, 0.32 * self.arm_length) for part in (cloth, bare)]
        parts.append(sculpt(hand_shape(), self.skin, 190, 40).place((0, -self.arm_length, 0), scale=hand).bind("HandL"))
        self.pair("UpperArmL", [part.place(self.shoulder, (0, 0, ARM_SPREAD)) for part in parts])

    def legs(self, thigh, ankle, colour, *bands):
        """Both legs, in one colour and then `bands` (see `Part.bands`)."""
        x, top, _ = self.at("UpperLegL")
        leg = tube(
            [(x, top * s, 0, ankle + (thigh - ankle) * s**1.3) for s in (1, 0.85, 0.67, 0.55, 0.43, 0.22)], colour
        )
        self.pair("UpperLegL", leg.bands(*bands).bind("LowerLegL", below(top * 0.55), top * 0.3))

    def shoes(self, colour, sole=WHITE, size=1):
        shape = blend(0.12, ball((0, 0.11, 0.24), (0.22, 0.18, 0.27)), ball((0, 0.15, -0.02), (0.19, 0.22, 0.21)))
        shoe = sculpt(shape.within(above(0), 0.03), colour, 110, 32).paint(sole, below(0.065))
        self.pair("FootL", shoe.place((self.at("FootL")[0], 0, 0), (0, 7, 0), size))

    def finish(self, adult=True):
        """Adds the clips and builds the figure. An adult can catch, and holds its catch at the node Carry."""
        if adult:
            self.bones["Carry"] = (None, (self.at("HandL") + self.at("HandR")) / 2)
            self.followers["Carry"] = ("HandL", "HandR")
        self.animate(**person_clips(), **(adult_clips() if adult else child_clips()))
        self.build()
