"""The clips that all animals share."""

from .rig import REST, Pose, arc, keys, pulse, stride, wave

PET_MOODS = ("Sad", "Scared", "Happy", "Laugh", "Blink")


def swish(t, cycles, degrees):
    return Pose(**{f"Tail{i + 1}": (0, 0, degrees * wave(t, cycles, 0.14 * i)) for i in range(3)})


def squash(amount):
    return Pose(Hips_grow=(amount / 2, -amount, amount / 2))


def shiver(t, cycles):
    return Pose(Hips=(0, 0, 2 * wave(t, cycles, 0.25)), Head=(0, 3.5 * wave(t, cycles, 0.25), 0))


def alive(t):
    """Breath, a curious tilt of the head, a flick of an ear and a blink."""
    return (
        swish(t, 2, 13)
        + squash(0.018 * wave(t, 2))
        + Pose(
            Head=(2 * wave(t, 2, 0.2), 7 * wave(t), 12 * pulse(t, 0.35, 1)),
            EarL=(0, 0, -24 * pulse(t, 0.2, 0.3)),
            EarR=(0, 0, 16 * pulse(t, 0.5, 0.9)),
            Blink=min(1, 1.6 * pulse(t, 0.1, 0.2)),
        )
    )


DROOP = Pose(Ear=(12, 0, -42), Tail1=-15, Tail2=-25, Tail3=-20)


class FourLegs:
    """Poses and gaits of a cat, a dog or a pig."""

    sit = Pose(
        Hips=-33, Chest=-4, Head=33, Arm=36, Leg=(-52, 0, 20), Foot=8, Tail1=(14, 0, -25), Arm_move=(0, -0.06, 0.03)
    )
    crouch = Pose(Hips=4, Arm=(-55, 0, 8), Paw=-25, Leg=(-60, 0, 18), Foot=-15, Head=4) + squash(0.08)
    stretch = Pose(Hips=-22, Head=10, Arm=-55, Paw=25, Leg=62, Foot=20, Ear=-22, Tail1=-25) + squash(-0.08)
    cheer = Pose(Hips=-68, Chest=-8, Head=66, Leg=(66, 0, 6), Arm=(-25, 35, 0), Paw=-25, Tail1=20)
    cover = sit + Pose(Arm=(-112, 6, 0), Paw=-45)

    @staticmethod
    def wave_arms(amount):
        return Pose(ArmL=(35 * amount, 0, 0), ArmR=(-35 * amount, 0, 0))

    @staticmethod
    def walk(t):
        def left(t):
            return Pose(
                ArmL=32 * wave(t),
                PawL=50 * pulse(t, 0.2, 0.72),
                LegR=32 * wave(t, 1, 0.05),
                FootR=35 * pulse(t, 0.2, 0.75),
            )

        return (
            stride(t, left)
            + swish(t, 1, 14)
            + Pose(
                Hips=(0, 4 * wave(t), 4 * wave(t, 1, 0.25)),
                Chest=(0, -6 * wave(t), -5 * wave(t, 1, 0.25)),
                Head=(3 * wave(t, 2, 0.15), 2 * wave(t), 0),
                Ear=6 * wave(t, 2, 0.3),
            )
        )

    @staticmethod
    def run(t):
        return Pose(
            Hips=13 * wave(t, 1, 0.42),
            Chest=-9 * wave(t, 1, 0.05),
            Head=-9 * wave(t, 1, 0.36),
            ArmL=-8 - 58 * wave(t),
            ArmR=-8 - 58 * wave(t, 1, 0.07),
            Paw=28 - 28 * wave(t, 1, -0.15),
            LegL=12 + 58 * wave(t, 1, -0.05),
            LegR=12 + 58 * wave(t, 1, 0.02),
            Foot=18 + 18 * wave(t, 1, 0.1),
            Ear=-22 + 12 * wave(t, 1, 0.5),
            Tail1=-28 + 12 * wave(t, 1, 0.1),
            Tail2=-15 + 16 * wave(t, 1, 0.25),
            Tail3=16 * wave(t, 1, 0.4),
            Hips_grow=(0, 0, 0.08 * wave(t)),
            hop=0.2 * arc(t, 0, 0.6),
        )


class TwoLegs:
    """Poses and gaits of a bird."""

    sit = Pose(Leg=(-80, 0, 14), Hips=-8, Head=8) + squash(0.06)
    crouch = Pose(Leg=55, Foot=-130, Hips=12, Head=-4) + squash(0.12)
    stretch = Pose(Arm=(0, 0, 115), Leg=35, Hips=-10, Head=-6) + squash(-0.1)
    cheer = Pose(Hips=-12, Leg=12, Arm=(0, 0, 90), Head=-4)
    cover = sit + Pose(Arm=(-100, -10, 20))

    @staticmethod
    def wave_arms(amount):
        return Pose(Arm=(0, 0, 32 * amount))

    @staticmethod
    def walk(t):
        return stride(t, lambda t: Pose(LegL=34 * wave(t), FootL=-22 * wave(t) + 25 * pulse(t, 0.25, 0.7))) + Pose(
            Hips=(0, 8 * wave(t), 9 * wave(t, 1, 0.25)),
            Head=(0, -8 * wave(t), -7 * wave(t, 1, 0.25)),
            Head_move=(0, 0, 0.04 * wave(t, 2)),
            Arm=(0, 0, 12 + 6 * wave(t, 2)),
            Tail1=(0, 16 * wave(t, 1, 0.15), 0),
        )

    @staticmethod
    def run(t):
        return stride(t, lambda t: Pose(LegL=62 * wave(t) - 16, FootL=45 * pulse(t, 0.2, 0.7) - 15)) + Pose(
            Hips=(18, 7 * wave(t), 6 * wave(t, 1, 0.25)),
            Head=-16 + 5 * wave(t, 2),
            Arm=(0, 0, 72 + 42 * wave(t, 2)),
            Tail1=12 * wave(t, 2, 0.2),
            hop=0.06 - 0.06 * wave(t, 2, 0.25),
        )


def pet_clips(body):
    """Every clip of a playable animal, for `FourLegs` or `TwoLegs`."""
    asleep = Pose(Hips=(0, 0, 84), Head=(8, 0, -22), Arm=(-22, 0, 0), Paw=35, Leg=14, LegL=(-25, 0, 0), Blink=1) + DROOP
    glum = body.sit + DROOP + Pose(Head=16, Sad=1)

    def jump(t):
        return keys(
            t,
            (0, REST),
            (0.12, body.crouch * 0.6),
            (0.32, body.stretch),
            (0.62, body.stretch * 0.4),
            (0.84, body.crouch * 0.5),
            (1, REST),
        ) + Pose(hop=0.12 * arc(t, 0.15, 0.8))

    def tremble(t):
        return body.crouch + DROOP + shiver(t, 6) + Pose(Scared=1, Head=(0, 14 * wave(t), 0))

    def victory(t):
        return (
            body.cheer
            + body.wave_arms(wave(t, 2))
            + swish(t, 2, 22)
            + squash(0.07 * wave(t, 2, -0.25))
            + Pose(hop=0.3 * arc(t * 2 % 1, 0.1, 0.9), Head=(0, 0, 10 * wave(t)), Ear=14 * wave(t, 2, 0.1), Happy=1)
        )

    def flip(t):
        spin = keys(t, (0.2, 0), (0.75, -360))
        return keys(
            t,
            (0, REST),
            (0.15, body.crouch),
            (0.3, body.stretch),
            (0.5, body.crouch),
            (0.7, REST),
            (0.82, body.crouch * 0.7),
            (1, REST),
        ) + Pose(Hips=spin, hop=0.7 * arc(t, 0.18, 0.78), Laugh=1)

    def dance(t):
        return (
            body.cheer
            + body.wave_arms(wave(t, 4))
            + swish(t, 2, 25)
            + Pose(
                Hips=(0, 32 * wave(t, 2), 0),
                Hips_move=(0.1 * wave(t, 2), 0, 0),
                Head=(0, 0, 14 * wave(t, 2, 0.1)),
                hop=0.08 * arc(t * 4 % 1, 0, 1),
                Laugh=1,
            )
        )

    def die(t):
        return keys(t, (0, REST), (0.2, body.stretch + Pose(Scared=1)), (0.55, asleep), (1, asleep)) + Pose(
            hop=0.3 * arc(t, 0.05, 0.55) + 0.07 * arc(t, 0.55, 0.78)
        )

    def cry(t):
        return (
            body.cover
            + DROOP
            + body.wave_arms(0.25 * wave(t, 2))
            + squash(0.035 * wave(t, 4))
            + Pose(Head=(-6 + 4 * wave(t, 4), 12 * wave(t), 0), Sad=1)
        )

    def caught(t):
        return body.walk(t * 2 % 1) + DROOP + Pose(Scared=1, Head=(0, 22 * wave(t), 0), Hips=(0, 0, 6 * wave(t)))

    return dict(
        Idle=(3, alive),
        Walk=(0.6, body.walk),
        Run=(0.4, body.run),
        Jump=(0.8, jump),
        Sit=(3, lambda t: body.sit + alive(t)),
        Tremble=(0.8, tremble),
        Victory=(1, victory),
        Victory2=(1.2, flip),
        Victory3=(1.6, dance),
        Lose=(2, lambda t: glum + squash(0.03 * wave(t)) + Pose(Head=(0, 13 * wave(t), 0))),
        Die=(1, die),
        Cry=(1.2, cry),
        Caught=(0.8, caught),
    )


def companion_clips(body):
    clips = pet_clips(body)
    return dict(Idle=clips["Idle"], Run=clips["Run"], Action=clips["Victory2"])


def clicker_clips():
    """The cat at play on the house's machines: all loops, sped up by the player's taps."""
    sit, upright = FourLegs.sit, FourLegs.cheer

    def treadmill(t):
        return FourLegs.run(t) + Pose(Happy=1)

    def piano(t):
        # Up on its haunches, paws on the keys, hammering in turn and swaying to the tune.
        keys_down = Pose(
            ArmL=(-78 + 22 * wave(t, 2), 0, 6),
            ArmR=(-78 + 22 * wave(t, 2, 0.5), 0, -6),
            Paw=-30 + 20 * wave(t, 4),
        )
        return sit + keys_down + swish(t, 1, 20) + Pose(Chest=(0, 9 * wave(t), 0), Head=(-6, 10 * wave(t), 8 * wave(t, 1, 0.2)), Laugh=1)

    def drum(t):
        # Sticks high and down hard, each paw in turn, with the head nodding to every beat.
        beat = Pose(ArmL=(-115 + 55 * wave(t, 2), 0, 10), ArmR=(-115 + 55 * wave(t, 2, 0.5), 0, -10), Paw=-20)
        return sit + beat + swish(t, 2, 16) + Pose(Head=-4 + 10 * wave(t, 4), Happy=1) + squash(0.03 * wave(t, 4))

    def toy_horse(t):
        # Astride the horse, rocking with it and waving one paw.
        rock = Pose(Hips=(-10 + 12 * wave(t), 0, 0), Head=(10 - 12 * wave(t), 0, 6 * wave(t, 1, 0.25)))
        reins = Pose(ArmL=(-62 + 8 * wave(t, 2), 0, 8), ArmR=(-140, -40 + 25 * wave(t, 2), 0))
        return upright * 0.4 + sit * 0.6 + rock + reins + swish(t, 1, 24) + Pose(Laugh=1, hop=0.05 * arc(t, 0, 0.5))

    return dict(
        Treadmill=(0.4, treadmill),
        Piano=(1.2, piano),
        Drum=(0.8, drum),
        ToyHorse=(1.2, toy_horse),
    )
