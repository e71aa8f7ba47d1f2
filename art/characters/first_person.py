"""What the player sees of their own body: drawn round a camera at the origin that looks along +z."""

from characters.cat import BIB, COAT, FUR, STRIPE
from kit.build import model
from kit.face import Canvas
from kit.organic import *
from kit.palette import *
from kit.people import hand_shape
from kit.rig import REST, Figure, Pose, keys, pulse, stride, wave

BEAN, CREASE = srgb("ff8fa6"), srgb("d6ab8c")
TOES = ((-0.059, 0.036), (-0.022, 0.066), (0.022, 0.066), (0.059, 0.036))


def foreleg():
    """A left foreleg and its claws, with the paw at the origin, toes to +z and pads down."""
    palm = blend(0.03, ball((0, 0, -0.005), (0.08, 0.05, 0.07)), limb((0, 0.004, -0.07), (0, 0, -0.13), 0.05, 0.054))
    paw = blend(0.012, palm, blend(0, *(ball((x, 0, z), (0.028, 0.037, 0.035)) for x, z in TOES)))
    leg = blend(0.002, paw, limb((0, 0, -0.13), (0, 0, -0.62), 0.054, 0.085))
    coat = sculpt(leg, FUR, 700, 80).sunny(0.15)
    for z, colour in ((-0.255, STRIPE), (-0.22, FUR), (-0.185, STRIPE), (-0.155, FUR), (-0.122, STRIPE), (-0.1, FUR)):
        coat.paint(colour, beyond((0, 0, z), (0, -0.15, 1)))
    coat.paint(BIB, beyond((0, 0, -0.045), (0, -0.5, 1)))
    pad = blend(
        0.015,
        ball((0, 0, 0.008), (0.026, 0.016, 0.024)),
        ball((0.021, 0.002, -0.012), (0.021, 0.016, 0.018)).both_sides(),
    )
    beans = [egg((x * 0.95, -0.033, z), (0.016, 0.012, 0.019), BEAN, sides=10) for x, z in TOES]
    back = Canvas(paw, (0, 0, 0), (-90, 0, 0), 0.001)
    creases = [
        back.stroke([(x * 0.85, 0.04 - z, 0.0006), (x, 0.02 - z, 0.0022), (x * 1.1, -z, 0.0018)], CREASE, 5)
        for x, z in ((-0.043, 0.062), (0, 0.082), (0.043, 0.062))
    ]
    claws = [
        tube([(x * 0.9, 0, z - 0.025, 0.008), (x * 0.95, 0.004, z, 0.007), (x, -0.006, z + 0.022, 0.001)], WHITE, 5)
        for x, z in TOES
    ]
    body = [
        part.bind("PawL", beyond((0, 0, -0.075), (0, 0, 1)), 0.1)
        for part in [coat, sculpt(pad, BEAN, 120, 32).place((0, -0.047, -0.014)), *beans, *creases]
    ]
    return body + [claw.bind("ClawsL") for claw in claws]


def limbs(parts, end, tip, turn, wrist, tint, extra_bones=()):
    """A pair of limbs with the left one's origin at `tip`. Each swings about its wrist, in its own axes."""
    wrist = vec(tip) + rotation(*turn) @ (0, 0, -wrist)
    bones = {"Arm*": ("Root", wrist), end + "*": ("Arm*", wrist)} | {b + "*": (end + "*", wrist) for b in extra_bones}
    figure = Figure({"Root": (None, (0, 0, 0))} | bones, tint, grounded=False)
    for bone in ("Arm", end):
        figure.hinges[bone + "L"], figure.hinges[bone + "R"] = turn, vec(turn) * -MIRROR
    parts = [part.place(tip, turn) for part in parts]
    figure.add("ArmR", [part.mirrored() for part in parts], mesh="Right")
    figure.add("ArmL", parts, mesh="Left")
    return figure


def right(move, turn=(0, 0, 0), **rest):
    """A pose of the right limb, written as for the left: x is outwards, and a roll of -180 turns the palm up."""
    return Pose(
        ArmL_move=move,
        ArmL=turn,
        **{name.replace("_", "L_") if "_" in name else name + "L": value for name, value in rest.items()}
    ).mirrored()


def breathe(t):
    return Pose(Arm_move=(0, 0.005 * wave(t, 2), 0), Paw=3 * wave(t, 2, 0.15))


def pad_along(t):
    return stride(
        t,
        lambda t: Pose(
            ArmL_move=(0, 0.028 * wave(t) - 0.012, 0.04 * wave(t, 1, 0.2)),
            ArmL=-5 * wave(t),
            PawL=12 + 20 * wave(t, 1, -0.12),
        ),
    )


@model("characters/cat_paws", occlusion=0)
def cat_paws():
    tip, turn = vec((0.265, -0.19, 0.47)), (-46, -8, -10)
    paws = limbs(foreleg(), "Paw", tip, turn, 0.075, COAT, ["Claws"])
    holding = right((0.02, 0.0, 0.04), (14, 0, -165), Paw=-6)
    paws.anchor("HoldR", "PawR", (tip + rotation(*turn) @ (0, -0.06, 0.01)) * MIRROR, upright_in=holding)
    unsheathed = dict(Claws_grow=(0.35, 0.4, 0.42))

    def idle(t):
        admire = right((0, 0.035, 0), (0, 0, -160), Paw=18 * wave(t, 6) * pulse(t, 0.5, 0.85)).mirrored()
        return breathe(t) + keys(t, (0.42, REST), (0.55, admire), (0.82, admire), (0.95, REST))

    def jump(t):
        flung = Pose(Arm_move=(0.05, 0.11, 0.02), Arm=(-12, 4, -150), Paw=-10)
        return keys(
            t, (0, REST), (0.25, flung), (0.55, flung * 0.9), (0.82, Pose(Arm_move=(0, -0.05, 0), Paw=20)), (1, REST)
        )

    def grab(t):
        reach = right((-0.09, 0.08, 0.2), (20, -4, -20), Paw=-25)
        return keys(t, (0, REST), (0.35, reach), (0.5, reach + right((0, -0.03, 0), Paw=65)), (1, holding))

    def throw(t):
        back = right((0.06, 0.17, 0), (-24, 8, -60), Paw=-25)
        out = right((-0.08, 0.09, 0.24), (6, -4, -10), Paw=35)
        return keys(t, (0, holding), (0.32, back), (0.55, out), (1, REST))

    def claw(t):
        raised = right((0.07, 0.27, 0.04), (-8, 6, -25), Paw=-22, **unsheathed)
        through = right((-0.25, -0.05, 0.14), (12, -35, -30), Paw=20, **unsheathed)
        return keys(t, (0, REST), (0.22, raised), (0.48, through), (0.58, through), (1, REST))

    def eat(t):
        mouth = right((-0.16, 0.01, -0.07), (-10, -35, -165), Paw=30)
        nibble = right((0, 0.016 * wave(t, 6) * pulse(t, 0.25, 0.8), 0))
        return keys(t, (0, holding), (0.33, mouth), (0.7, mouth), (1, REST)) + nibble

    paws.animate(
        Idle=(6, idle),
        Walk=(0.6, pad_along),
        Jump=(0.8, jump),
        Grab=(0.4, grab),
        Hold=(3, lambda t: holding + breathe(t)),
        Throw=(0.5, throw),
        Claw=(0.5, claw),
        ClawLeft=(0.5, lambda t: claw(t).mirrored()),
        Eat=(0.8, eat),
    )
    paws.build()


def small_limbs(parts, colour, turn=(-46, -8, -10)):
    """The limbs of a hider other than the cat, which only stand and walk."""
    parts = [part.bind("PawL", beyond((0, 0, -0.075), (0, 0, 1)), 0.1) for part in parts]
    pair = limbs(parts, "Paw", vec((0.285, -0.2, 0.47)), turn, 0.075, colour)
    pair.animate(Idle=(6, breathe), Walk=(0.6, pad_along))
    pair.build()


@model("characters/duck_wings", YELLOW, occlusion=0)
@model("characters/chicken_wings", WHITE, occlusion=0)
@model("characters/cock_wings", srgb("c9552e"), occlusion=0)
def wings(feathers):
    quills = [
        limb((x * 0.3, 0, -0.2), (x, 0, z), 0.05, 0.027)
        for x, z in ((-0.05, 0.1), (0.005, 0.085), (0.055, 0.04), (0.095, -0.025), (0.12, -0.1))
    ]
    wing = blend(0.008, *quills, limb((0.01, 0, -0.17), (0.03, 0, -0.62), 0.08, 0.12)).placed(scale=(1, 0.55, 1))
    coat = sculpt(wing, tint(srgb("ffe6c0")), 700, 80).sunny(0.15).paint(FUR, ball((-0.02, 0, -0.35), (0.2, 0.2, 0.3)))
    small_limbs([coat], ("Fur", feathers), (-50, 4, 22))


@model("characters/pig_trotters", occlusion=0)
def pig_trotters():
    leg = sculpt(limb((0, 0, -0.02), (0, 0, -0.62), 0.06, 0.095), FUR, 400, 64).sunny(0.15)
    hoof = [egg((x, 0, 0.035), (0.034, 0.046, 0.062), WALNUT, sides=12) for x in (-0.027, 0.027)]
    small_limbs([leg, *hoof], ("Fur", srgb("ffaebc")))


@model("characters/baby_arms", occlusion=0)
def baby_arms():
    fingers = [limb((x * 0.8, 0, 0.02), (x, -0.008, z + 0.02), 0.02, 0.017) for x, z in TOES]
    thumb = limb((-0.04, -0.005, -0.02), (-0.092, -0.012, 0.005), 0.023, 0.018)
    palm = blend(0.012, ball((0, 0, -0.005), (0.066, 0.038, 0.062)), blend(0, *fingers, thumb))
    hand = sculpt(blend(0.01, palm, limb((0, 0, -0.09), (0, 0, -0.2), 0.048, 0.06)), SKIN_LIGHT, 700, 80)
    sleeve = sculpt(limb((0, 0, -0.22), (0, 0, -0.62), 0.072, 0.095), tint(), 200, 48)
    small_limbs([hand.sunny(0.15), sleeve], ("Shirt", YELLOW))


@model("characters/arms", occlusion=0)
def arms():
    forearm = blend(0.05, hand_shape(0.07), limb((0, 0, 0), (0, 0.2, 0), 0.098, 0.11))
    sleeve = spin(
        [(0.08, 0.1), (0.135, 0.08), (0.15, 0.12), (0.14, 0.19), (0.155, 0.22), (0.21, 1.9), (0, 2)], WHITE, 14
    )
    parts = [sculpt(forearm, SKIN_LIGHT, 800, 64).bind("HandL", below(0), 0.16), sleeve.bands((0.2, tint()))]
    tip, turn = vec((0.72, -0.56, 1.08)), (-36, -4, 88)
    body = limbs([part.place(turn=(-90, 0, 0)) for part in parts], "Hand", tip, turn, 0, ("Shirt", srgb("58b4f0")))
    body.anchor("HoldR", "HandR", (tip + rotation(*turn) @ (-0.16, 0, 0.2)) * MIRROR)
    body.bones["Carry"], body.followers["Carry"] = (None, tip * (0, 1, 1)), ("HandL", "HandR")

    cradle = Pose(Arm_move=(-0.22, -0.04, 0.14), Arm=(0, -8, -165))

    def run(t):
        return stride(
            t,
            lambda t: Pose(
                ArmL_move=(-0.05 * wave(t), 0.13 * wave(t) - 0.06, 0.16 * wave(t, 1, 0.08)),
                ArmL=(0, 8 * wave(t), 8),
                HandL=(0, -14 * wave(t, 1, 0.15), 0),
            ),
        )

    def attack(t):
        wide = Pose(Arm_move=(0.25, 0.3, 0.1), Arm=(-14, 8, 15), Hand=(0, 20, 0))
        scoop = Pose(Arm_move=(-0.36, -0.12, 0.6), Arm=(14, -20, -100), Hand=(0, -18, 0))
        return keys(t, (0, REST), (0.2, wide), (0.5, scoop), (0.85, cradle + Pose(Arm_move=(0, 0.1, 0))), (1, cradle))

    def put_down(t):
        low = cradle + Pose(Arm_move=(0, -0.28, 0.5), Arm=(0, -12, 0))
        return keys(t, (0, cradle), (0.45, low), (0.5, low), (0.66, low + Pose(Arm_move=(0.3, 0, 0))), (1, REST))

    body.animate(
        Idle=(3, lambda t: Pose(Arm_move=(0, 0.018 * wave(t), 0), Hand=(0, 5 * wave(t, 1, 0.15), 0))),
        Run=(0.6, run),
        Attack=(0.6, attack),
        Sit=(1.2, put_down),
        Carry=(1.2, lambda t: cradle + Pose(Root=(0, 2 * wave(t), 2 * wave(t)))),
    )
    body.build()
