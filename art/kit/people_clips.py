"""The clips that all people share. At rest the arms hang a little out, so a roll of -24 brings one straight down."""

from .rig import Pose, arc, keys, pulse, stride, wave

EASY = Pose(UpperArm=(4, 0, -4), LowerArm=-16, UpperLeg=(0, 4, 2))
SQUAT = Pose(Hips=22, Spine=10, Head=-20, UpperLeg=(-88, 12, 4), LowerLeg=100, Foot=-34, Hips_move=(0, 0, -0.25))
HOORAY = Pose(UpperArm=(-12, 0, 118), LowerArm=(0, 0, 18), Chest=-8, Head=-10)
SLUMP = Pose(
    Spine=12, Chest=16, Head=8, UpperArm=(-26, 0, -12), LowerArm=-6, UpperLeg=(-8, -8, 0), LowerLeg=14, Foot=-6
)
HANDS_TO_FACE = Pose(UpperArm=(-68, -22, -14), LowerArm=-100, Hand=-15)
CRADLE = Pose(UpperArm=(-46, -12, -24), LowerArm=-44, Hand=(0, 75, 0), Spine=-4, Head=10)


def idle(t):
    return EASY + Pose(
        Hips=(0, 0, 1.5 * wave(t)),
        UpperLegL=(0, 0, -3 * wave(t)),
        UpperLegR=(0, 0, -3 * wave(t)),
        Hips_move=(0.04 * wave(t), 0, 0),
        Chest=(2 * wave(t, 2), 3 * wave(t, 1, 0.1), 0),
        Head=(-2 * wave(t, 2, 0.1), 12 * wave(t, 1, 0.05), -3 * wave(t)),
        UpperArm=(0, 0, 2 * wave(t, 2, 0.15)),
        LowerArm=3 * wave(t, 2, 0.25),
    )


def walk(t):
    def left(t):
        return Pose(
            UpperLegL=30 * wave(t) - 8,
            LowerLegL=6 + 58 * pulse(t, 0.12, 0.74),
            FootL=-10 * wave(t, 1, 0.5),
            UpperArmL=-30 * wave(t, 1, 0.03),
            LowerArmL=-14 - 16 * wave(t, 1, 0.12),
            HandL=-10 * wave(t, 1, 0.2),
        )

    return (
        EASY
        + stride(t, left)
        + Pose(
            Hips=(2, 7 * wave(t), 3 * wave(t, 1, 0.25)),
            Chest=(0, -14 * wave(t), -4 * wave(t, 1, 0.25)),
            Head=(2.5 * wave(t, 2, 0.1), 6 * wave(t), 0),
        )
    )


def running_leg(t):
    return Pose(UpperLegL=54 * wave(t) - 30, LowerLegL=58 + 48 * wave(t, 1, 0.22), FootL=12 * wave(t, 1, 0.05))


def run(t):
    def left(t):
        return running_leg(t) + Pose(UpperArmL=4 - 58 * wave(t), LowerArmL=-78 - 18 * wave(t, 1, 0.08))

    return stride(t, left) + Pose(
        Hips=(12, 9 * wave(t), 0),
        Spine=4 + 3 * wave(t, 2),
        Chest=(0, -22 * wave(t), 0),
        Head=(-12 + 4 * wave(t, 2, 0.15), 12 * wave(t), 0),
        hop=0.3 * pulse(t * 2 % 1, 0.1, 0.9),
    )


def jump(t):
    wind_up = SQUAT * 0.6 + Pose(UpperArm=40)
    tucked = HOORAY * 0.6 + Pose(UpperLegL=-65, LowerLegL=85, UpperLegR=10, LowerLegR=60, Foot=20)
    return keys(
        t, (0, EASY), (0.12, wind_up), (0.3, HOORAY + Pose(Foot=35)), (0.58, tucked), (0.84, SQUAT * 0.5), (1, EASY)
    ) + Pose(hop=0.5 * arc(t, 0.18, 0.8))


def tremble(t):
    return (
        SQUAT * 0.3
        + HANDS_TO_FACE * 0.85
        + Pose(
            UpperLeg=(0, -22, 3 * wave(t, 6, 0.25)),
            Chest=(6, 0, 2 * wave(t, 6, 0.25)),
            Head=(0, 16 * wave(t), 0),
            LowerArm=5 * wave(t, 6, 0.25),
            Scared=1,
        )
    )


def cheer(t):
    down = SQUAT * 0.45 + Pose(UpperArm=(-25, 0, 30), LowerArm=-110)
    return keys(
        t, (0, down), (0.3, HOORAY + Pose(Foot=30)), (0.6, HOORAY + Pose(LowerLeg=65, UpperLeg=(0, 0, 12))), (1, down)
    ) + Pose(hop=0.7 * arc(t, 0.15, 0.85), Laugh=1)


def twist(t):
    swing = wave(t, 2)
    return SQUAT * (0.3 - 0.15 * wave(t, 1, 0.25)) + Pose(
        Hips=(0, 26 * swing, 0),
        Chest=(0, -44 * swing, 6 * swing),
        Head=(0, 16 * swing, -8 * swing),
        UpperArm=(-10, 0, 22),
        LowerArm=-85,
        UpperArmL=25 * swing,
        UpperArmR=-25 * swing,
        Happy=1,
    )


def disco(t):
    point = Pose(
        UpperArmL=(-15, 0, 120),
        UpperArmR=(15, 0, -18),
        LowerArmR=(0, 0, 85),
        Hips=(0, 0, -9),
        Chest=(0, 0, 14),
        Head=(-10, 18, 0),
        UpperLegL=(-35, 10, 20),
        LowerLegL=60,
        UpperLegR=(0, 0, 9),
    )
    dip = SQUAT * 0.35 + Pose(LowerArm=-90)
    return keys(
        t, (0, dip), (0.2, point), (0.3, point), (0.5, dip), (0.7, point.mirrored()), (0.8, point.mirrored()), (1, dip)
    ) + Pose(Happy=1)


def lose(t):
    return SLUMP + Pose(Head=(0, 16 * wave(t), 0), Chest=3 * wave(t, 1, 0.25), UpperArm=4 * wave(t, 1, 0.4), Sad=1)


def die(t):
    jolt = HOORAY * 0.7 + Pose(Hips=-18, UpperLegL=-35, Surprised=1)
    flat = Pose(Hips=-86, Head=(10, 20, 0), UpperArm=(8, 0, 45), LowerArm=(0, 0, 35), UpperLeg=(4, 15, 12), Sleep=1)
    return keys(
        t, (0, EASY), (0.2, jolt), (0.55, flat + Pose(UpperLeg=-55, UpperArm=-40)), (0.85, flat), (1, flat)
    ) + Pose(hop=0.5 * arc(t, 0.05, 0.55) + 0.12 * arc(t, 0.55, 0.78))


def cry(t):
    return (
        SLUMP * 0.3
        + HANDS_TO_FACE
        + Pose(
            Chest=4 * wave(t, 4),
            Head=(-10 + 4 * wave(t, 4, 0.15), 10 * wave(t), 0),
            Hand=(0, 25 * wave(t, 2), 0),
            Damage=1,
        )
    )


def caught(t):
    kick = wave(t, 2)
    return Pose(
        UpperLegL=35 * kick,
        UpperLegR=-35 * kick,
        UpperLeg=-30,
        LowerLeg=45,
        Head=(0, 20 * wave(t), 0),
        UpperArm=(-20, 0, 60 + 35 * kick),
        Scared=1,
    )


def grab(t):
    reach = SQUAT * 0.55 + Pose(
        Spine=20, Chest=(12, 22, 0), UpperArmR=(-88, -16, 20), HandR=(0, 70, 0), UpperArmL=30, Head=-14
    )
    lifted = Pose(UpperArmR=(-62, 0, 14), LowerArmR=-55, Chest=(-5, 8, 0), Head=(4, -14, 0))
    return keys(
        t,
        (0, EASY),
        (0.12, EASY + Pose(UpperArmR=25, Chest=(-5, -10, 0))),
        (0.4, reach),
        (0.48, reach),
        (0.76, lifted),
        (1, EASY),
    )


def attack(t):
    wide = Pose(UpperArm=(-45, 25, 45), LowerArm=-30, Chest=-8)
    scoop = SQUAT * 0.85 + Pose(Spine=18, Chest=10, Head=-12, UpperArm=(-78, -10, -28), LowerArm=-14, Hand=(0, 50, 0))
    return keys(t, (0, EASY), (0.2, wide), (0.5, scoop), (0.85, CRADLE + Pose(Chest=-8, UpperArm=-14)), (1, CRADLE))


def carry(t):
    return CRADLE + Pose(Chest=(0, 9 * wave(t), 3 * wave(t)), Head=(0, 0, 7 * wave(t, 1, 0.1)), Happy=1)


def carry_run(t):
    return CRADLE + stride(t, running_leg) + Pose(UpperLeg=10, hop=0.12 * pulse(t * 2 % 1, 0.1, 0.9), Happy=1)


def put_down(t):
    low = SQUAT * 1.12 + Pose(Spine=18, Chest=12, UpperArm=(-76, -6, -24), LowerArm=-18, Hand=(0, 70, 0))
    return keys(t, (0, CRADLE), (0.45, low), (0.5, low), (0.64, low + Pose(UpperArm=(0, 18, 16))), (1, EASY))


def person_clips():
    return dict(
        Idle=(3, idle),
        Walk=(1, walk),
        Run=(0.6, run),
        Jump=(0.8, jump),
        Tremble=(0.8, tremble),
        Victory=(0.8, cheer),
        Victory2=(1.6, twist),
        Victory3=(1.6, disco),
        Lose=(2, lose),
        Die=(1, die),
        Cry=(1.2, cry),
    )


def child_clips():
    return dict(Caught=(0.8, caught))


def adult_clips():
    return dict(
        Grab=(1, grab), Attack=(0.6, attack), Carry=(1.2, carry), CarryRun=(0.6, carry_run), Sit=(1.2, put_down)
    )
