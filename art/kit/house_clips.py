"""Life at home: the family's chores and mishaps, the baby's day and the cat's naps.

The grown-ups' clips leave the face alone, because the game sets their emotion.
"""

from .face import MOODS
from .people_clips import EASY, HANDS_TO_FACE, HOORAY, SLUMP, SQUAT, cry, die, disco, run
from .pet_clips import DROOP, FourLegs, squash, swish
from .rig import REST, Pose, arc, keys, pulse, stride, wave

SEAT = 1.5  # the height of the hips on a sofa
MATTRESS = 0.38  # and above a bed


def right_arm(upper, lower, hand=0):
    """The right arm, in the angles that would pose the left."""
    return Pose(UpperArmL=upper, LowerArmL=lower, HandL=hand).mirrored()


def faceless(pose):
    return Pose(**{name: value for name, value in pose.values.items() if name not in MOODS})


def breath(t, cycles=1):
    return Pose(Chest=2 * wave(t, cycles), Head=-1.5 * wave(t, cycles, 0.1))


LEGS = Pose(UpperLeg=(0, 4, 2))
LEFT_ON_HIP = Pose(UpperArmL=(15, 0, 18), LowerArmL=(0, 0, -85))
SEATED = Pose(Hips=-10, Head=8, UpperLeg=(-76, 6, 0), LowerLeg=62, perch=SEAT)

# The poses in which a hand tool is held as it was drawn.
STIRRING = LEGS + LEFT_ON_HIP + right_arm((-88, 0, 0), -32, 20) + Pose(Spine=4, Head=14)
SWEEPING = LEGS + Pose(Spine=10, Head=8, UpperArm=(-30, -14, -26), LowerArm=-48, LowerArmL=-28)
BOOK_HELD = Pose(UpperArm=(-34, -4, -16), LowerArm=-68, Head=18)
PHONING = LEGS + LEFT_ON_HIP + right_arm((-62, 38, 8), -118) + Pose(Head=(0, 0, 8))
WATERING = LEGS + LEFT_ON_HIP + right_arm((-58, 0, -8), -22) + Pose(Spine=8, Head=14)
DUSTING = LEGS + LEFT_ON_HIP + right_arm((-95, 12, 0), -35) + Pose(Head=-10)
CUP_HELD = LEGS + LEFT_ON_HIP + right_arm((-26, -10, -14), -78)


def hit(t):
    flinch = SQUAT * 0.3 + Pose(Spine=-24, Chest=-12, Head=(-8, 0, 14), UpperArm=(-55, 20, 45), LowerArm=-75)
    return keys(t, (0, EASY), (0.18, flinch), (0.55, SLUMP * 0.7), (1, EASY)) + Pose(hop=0.25 * arc(t, 0, 0.45))


def get_up(t):
    sitting = Pose(Hips=-15, Spine=14, Head=8, UpperLeg=(-78, 14, 0), LowerLeg=20, UpperArm=(30, 0, 5))
    pushing = SQUAT * 1.1 + Pose(Spine=14, UpperArm=-55)
    shake = Pose(Head=(0, 28 * wave(t, 6) * pulse(t, 0.65, 1), 0))
    return keys(t, (0, faceless(die(1))), (0.3, sitting), (0.55, pushing), (0.8, EASY), (1, EASY)) + shake


def on_fire(t):
    def left(t):
        return Pose(
            UpperLegL=-42 - 42 * wave(t), LowerLegL=55 + 45 * wave(t), UpperArmL=(25 * wave(t, 2), 0, 90 + 30 * wave(t))
        )

    return stride(t, left) + Pose(
        LowerArm=(0, 0, 25), Chest=(-8, 0, 7 * wave(t)), Head=(-8, 25 * wave(t), 0), hop=0.35 * arc(t * 2 % 1, 0, 1)
    )


def shocked(t):
    jerk, twitch = wave(t, 5), wave(t, 3, 0.2)
    return Pose(
        Hips=(0, 0, 5 * jerk),
        Chest=(-8, 0, -9 * jerk),
        Head=(-8, 8 * twitch, 10 * jerk),
        UpperArm=(0, 0, 72 + 16 * twitch),
        LowerArm=(0, 0, 30 - 35 * jerk),
        UpperLeg=(0, 0, 24 + 7 * jerk),
        Foot=30,
        hop=0.25 + 0.08 * twitch,
    )


def scold(t):
    wag = wave(t, 3)
    return (
        LEGS
        + LEFT_ON_HIP
        + right_arm((-72, 10, 0), -62 + 26 * wag, 18 * wave(t, 3, 0.12))
        + Pose(Hips=10, UpperLeg=-10, Spine=12, Head=(4 + 4 * wag, 10 * wave(t), 0))
    )


def slap(t):
    raised = LEGS + right_arm((-125, 45, 20), -55) + Pose(Chest=(-8, -28, 0))
    down = SQUAT * 0.7 + right_arm((-70, -20, -20), -8) + Pose(Spine=22, Chest=(12, 28, 0), UpperArmL=35)
    return keys(t, (0, EASY), (0.17, raised), (0.34, down), (0.55, down), (1, EASY))


def laugh(t):
    belly = Pose(UpperArm=(-12, -38, 0), LowerArm=-72)
    rock = Pose(Spine=-3 + 12 * wave(t), Chest=4 * wave(t, 5), Head=-14 + 8 * wave(t, 1, 0.1))
    return SQUAT * 0.15 + belly + rock + Pose(hop=0.05 * arc(t * 5 % 1, 0, 1))


def sick(t):
    heave = pulse(t, 0.5, 0.9)
    return (
        SQUAT * (0.25 + 0.2 * heave)
        + right_arm((-68, -22, -14), -100, -15)
        + Pose(UpperArmL=(-12, -38, 0), LowerArmL=-72, Spine=(8 + 16 * heave, 0, 7 * wave(t)), Head=(0, 0, 9 * wave(t)))
    )


def crazy(t):
    return faceless(run(t * 2 % 1)) + Pose(
        Hips=(-12, 30 * wave(t), 0),
        UpperArm=(0, 0, 70 + 30 * wave(t, 3)),
        LowerArm=45,
        Head=(14 + 14 * wave(t, 2), 0, 22 * wave(t, 2, 0.25)),
    )


def love(t):
    return (
        HANDS_TO_FACE * 0.85
        + Pose(Hips=(0, 18 * wave(t), 0), Chest=(-6, 0, 8 * wave(t)), Head=(-6, 0, 12 * wave(t, 1, 0.08)))
        + Pose(LowerLegL=80 * pulse(t, 0, 0.5), LowerLegR=80 * pulse(t, 0.5, 1))
    )


def watch_tv(t):
    chuckle = pulse(t, 0.55, 0.85)
    return (
        SEATED
        + breath(t, 2)
        + Pose(UpperArm=(-22, 0, -8), LowerArm=-42, LowerLegL=10 * wave(t, 3), LowerLegR=-10 * wave(t, 3))
        + Pose(Chest=(4 * wave(t, 14) - 5) * chuckle, Head=(-8 * chuckle, 5 * wave(t), 0))
    )


def reading(t):
    return BOOK_HELD + breath(t) + Pose(Head=(0, 11 * wave(t, 3), 0))


def doze(t):
    return SEATED + breath(t) * 2 + Pose(UpperArm=(-14, 0, -4), LowerArm=-30, Head=(12 + 7 * wave(t), 0, 14))


def lying(t):
    return breath(t) + Pose(
        Hips=-90, Head=(18, 14, 0), UpperArm=(10, 0, 4), LowerArm=-16, Foot=20, Spine_grow=(0, 0, 0.03 * wave(t))
    )


def stir(t):
    return (
        STIRRING
        + right_arm((7 * wave(t, 2), 11 * wave(t, 2, 0.25), 0), -12 * wave(t, 2))
        + Pose(Hips=(0, 4 * wave(t, 2), 0), Head=(0, 0, 5 * wave(t)))
    )


def sweep(t):
    return SWEEPING + Pose(Spine=(0, 20 * wave(t), 0), Chest=(0, 8 * wave(t), 6 * wave(t)), Head=(0, -16 * wave(t), 0))


def phone(t):
    return PHONING + Pose(Spine=(0, 14 * wave(t), 0), Head=4 * wave(t, 5), FootL=-18 * pulse(t * 4 % 1, 0, 1))


def water(t):
    return WATERING + right_arm((0, 12 * wave(t), 0), 0, 8 * wave(t, 2)) + Pose(Head=(0, -8 * wave(t), 0))


def dust(t):
    return (
        DUSTING
        + right_arm((0, 16 * wave(t, 2), 0), 0, (0, 0, 25 * wave(t, 2, 0.12)))
        + Pose(Hips=(0, 7 * wave(t, 2), 0), Head=(0, 0, 5 * wave(t)))
    )


def sip(t):
    drinking = CUP_HELD + right_arm((-40, -8, 0), -12, 25) + Pose(Head=-6)
    return keys(t, (0, CUP_HELD), (0.3, CUP_HELD), (0.48, drinking), (0.72, drinking), (0.9, CUP_HELD)) + breath(t)


def greet(t):
    arm = right_arm((-15, 0, 85), (0, 0, 40 + 26 * wave(t, 2)), (0, 0, 18 * wave(t, 2, 0.12)))
    return EASY + arm + Pose(Chest=(0, 0, -5), Head=(0, 0, 6 * wave(t)))


def coo(t):
    return Pose(
        Hips=18,
        UpperLeg=(-30, 6, 2),
        LowerLeg=22,
        Foot=-10,
        Spine=14,
        Head=(-4, 0, 14 * wave(t)),
        UpperArm=(-66, 6, -8),
        LowerArm=-40,
        Hand=25 * wave(t, 4),
    )


def household_clips():
    return dict(
        Hit=(0.5, hit),
        GetUp=(1.2, get_up),
        OnFire=(0.6, on_fire),
        Shocked=(0.5, shocked),
        Scold=(1.2, scold),
        Slap=(0.6, slap),
        Laugh=(1, laugh),
        Sick=(1.6, sick),
        Crazy=(1.2, crazy),
        Love=(1.6, love),
        Sob=(1.2, lambda t: faceless(cry(t))),
        Dance=(1.6, lambda t: faceless(disco(t))),
        WatchTv=(4, watch_tv),
        SitRead=(4, lambda t: SEATED + reading(t)),
        Doze=(3, doze),
        Sleep=(3, lambda t: lying(t) + Pose(perch=MATTRESS)),
        Stir=(1.2, stir),
        Sweep=(1.2, sweep),
        Read=(4, lambda t: LEGS + reading(t)),
        Phone=(3, phone),
        Water=(2, water),
        Dust=(1, dust),
        Sip=(3, sip),
        Wave=(1, greet),
        Coo=(1.6, coo),
    )


def baby_clips():
    sitting = Pose(UpperLeg=(-86, 24, 0), LowerLeg=6)

    def kick(t, cycles, degrees):
        return Pose(
            UpperLegL=-degrees * pulse(t * cycles % 1, 0, 0.5), UpperLegR=-degrees * pulse(t * cycles % 1, 0.5, 1)
        )

    def sit(t):
        arms = Pose(UpperArm=(-35 + 12 * wave(t, 3), 0, 0), LowerArm=-25)
        return sitting + arms + kick(t, 2, 10) + Pose(Head=(-4, 18 * wave(t), 7 * wave(t, 2)))

    def wail(t):
        arms = HOORAY * (0.5 + 0.2 * wave(t, 3))
        return sitting + arms + kick(t, 3, 25) + Pose(Head=(-10, 14 * wave(t, 2), 0), Damage=1)

    def drink(t):
        arms = Pose(UpperArm=(-102, -14, -16), LowerArm=-14)
        return sitting + arms + kick(t, 1, 14) + Pose(Chest=-5, Head=-12 + 3 * wave(t, 3))

    def clap(t):
        arms = Pose(UpperArm=(-62, -2 + 26 * wave(t, 2), -20), LowerArm=-25)
        return sitting + arms + Pose(Head=(-6, 0, 8 * wave(t)), Laugh=1)

    def crawl(t):
        limbs = stride(t, lambda t: Pose(UpperArmL=20 * wave(t), UpperLegR=22 * wave(t)))
        return limbs + Pose(
            Hips=(62, 0, 5 * wave(t)), Head=-62, UpperArm=(-70, 0, -16), Hand=-50, UpperLeg=-58, LowerLeg=88, Foot=40
        )

    return dict(
        Sit=(3, sit),
        SitCry=(1.2, wail),
        Drink=(1.2, drink),
        Clap=(0.8, clap),
        Crawl=(1, crawl),
        Sleep=(3, lambda t: lying(t) + Pose(Head=10, Sleep=1, perch=0.27)),
        Hit=(0.5, hit),
    )


def cat_clips():
    sit, crouch = FourLegs.sit, FourLegs.crouch
    curled = Pose(
        Chest=(0, 12, 0),
        Head=(2, -10, 14),
        Head_move=(0, -0.12, 0.04),
        Arm=(-84, 0, 6),
        Leg=(-80, 0, 24),
        Ear=(8, 0, -18),
        Tail1=(0, 0, -82),
        Tail2=(45, 0, 0),
        Tail3=(40, 0, 0),
        Blink=1,
    )
    bow = Pose(Hips=20, Chest=4, Head=-40, Arm=(-98, 0, 6), Leg=-14, Ear=-20, Tail1=10, Hips_grow=(0, 0, 0.1), Laugh=1)
    flat = Pose(Arm=(-60, 0, 62), Leg=(55, 0, 55), Head=(14, 0, 16), Head_move=(0, -0.14, 0.04), Tail1=-55, Blink=1)

    def sleep(t):
        return curled + squash(0.03 * wave(t)) + Pose(EarL=(0, 0, -20 * pulse(t, 0.6, 0.7)), Tail3=12 * wave(t))

    def lie_down(t):
        return keys(t, (0, REST), (0.45, crouch + Pose(Head=-16, Laugh=1)), (1, curled))

    def wake(t):
        shake = Pose(Head=(0, 0, 16 * wave(t, 12) * pulse(t, 0.74, 1)))
        return keys(t, (0, curled), (0.2, crouch), (0.42, bow), (0.64, bow), (0.8, REST), (1, REST)) + shake

    def swat(t):
        raised = sit + Pose(
            ArmR=(-135, -75, 0),
            ArmR_grow=(0.2, 0.3, 0.2),
            ArmR_move=(-0.08, 0.08, 0),
            Chest=(-6, -16, 0),
            Head=(0, 12, -8),
            Happy=1,
        )
        through = sit + Pose(ArmR=(-85, 32, 0), ArmR_move=(0, 0, 0.1), Hips=10, Chest=(0, 20, 0), Laugh=1)
        return keys(t, (0, sit), (0.32, raised), (0.45, through), (0.65, through), (1, sit))

    def hello(t):
        paw = Pose(ArmR=(-125, -50 + 20 * wave(t, 2), 0), ArmR_move=(-0.08, 0.1, 0.06), ArmR_grow=(0.2, 0.3, 0.2))
        return sit + paw + swish(t, 1, 18) + Pose(Head=(0, 0, -10 + 3 * wave(t)), Happy=1)

    def groom(t):
        lick = wave(t, 3)
        paw = Pose(ArmL=(-105 + 8 * lick, -8, 0), PawL=-35, ArmL_move=(0, 0.04, 0.08))
        return sit + paw + swish(t, 1, 12) + Pose(Head=(14 + 7 * lick, 12, 0), Laugh=1)

    def faint(t):
        reel = pulse(t, 0, 0.65)
        dizzy = Pose(Hips=(0, 0, 14 * wave(t, 3)), Head=(14 * wave(t, 3, 0.25), 0, 18 * wave(t, 3))) * reel
        tired = DROOP + Pose(Sad=1)
        fall = keys(t, (0, REST), (0.2, tired), (0.55, tired), (0.7, flat + DROOP), (1, flat + DROOP))
        return fall + dizzy + squash(0.15 * pulse(t, 0.66, 0.85))

    return dict(
        Sleep=(3, sleep),
        LieDown=(1.2, lie_down),
        Wake=(2.4, wake),
        Slap=(0.8, swat),
        Greet=(1.2, hello),
        Groom=(2, groom),
        Faint=(1.6, faint),
    )
