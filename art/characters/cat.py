"""Fennick, the ginger cat."""

from kit.build import model
from kit.face import LINE, Canvas
from kit.house_clips import cat_clips
from kit.organic import *
from kit.palette import *
from kit.pets import Animal, pointed_ear
from kit.pet_clips import PET_MOODS, clicker_clips

COAT = ("Fur", srgb("ff9a36"))
FUR, STRIPE, BIB = tint(), tint(srgb("dba88f")), srgb("fff4de")


def head(cat):
    skull = blend(0.12, ball((0, 0.97, 0.33), (0.41, 0.34, 0.34)), ball((0, 0.845, 0.36), (0.45, 0.22, 0.31)))
    skull = blend(0.06, skull, ball((0.06, 0.815, 0.635), (0.1, 0.07, 0.075)).both_sides())
    tufts = blend(
        0.02,
        limb((0.35, 0.86, 0.33), (0.52, 0.865, 0.3), 0.115, 0.024),
        limb((0.32, 0.79, 0.34), (0.47, 0.745, 0.32), 0.1, 0.024),
    )
    whole = blend(0.04, skull, tufts.both_sides())
    mask = blend(0.08, ball((0, 0.68, 0.5), (0.62, 0.17, 0.42)), ball((0, 0.84, 0.68), (0.075, 0.13, 0.16)))
    cat.add("Head", sculpt(whole, FUR, 560).paint(bright(BIB), mask).sunny())

    cat.pair("EarL", pointed_ear(FUR, srgb("ffa9ad")).place((0.235, 1.15, 0.31), (6, 14, -27)))

    eyes = Canvas(skull, (0.178, 0.975, 0.62), (0, 20, 0), lift=0.004)
    face = Canvas(skull, (0, 0.8, 0.7), lift=0.004)
    brow = Canvas(skull, (0, 1.23, 0.53), (-48, 0, 0))
    nose = blend(0.03, ball((0, 0.012, 0), (0.046, 0.02, 0.028)), ball((0, -0.012, 0.002), 0.016))
    cat.add(
        "Head",
        eyes.eye((0.118, 0.132), srgb("6fd96a"), PET_MOODS, iris_size=0.83, gaze=(-0.13, -0.02)),
        sculpt(nose, srgb("f7708a"), 40, 24).place((0, 0.868, 0.712)),
        Canvas(skull, (0, 0.792, 0.7), (15, 0, 0), 0.003).mouth(
            0.052, 0.085, PET_MOODS, ajar=0.5, bend=0.05, teeth=False, columns=7
        ),
        brow.stroke([(0, -0.1, 0.004), (0, 0, 0.028), (0, 0.1, 0.03), (0, 0.18, 0.006)], STRIPE),
    )
    cat.pair(
        "Head",
        face.stroke(
            [
                (0, 0.06, 0.006),
                (0.008, 0.015, 0.006),
                (0.045, -0.008, 0.007),
                (0.09, 0.004, 0.007),
                (0.112, 0.035, 0.004),
            ],
            LINE,
            9,
            3,
        ),
        brow.stroke([(0.085, -0.055, 0.004), (0.1, 0.02, 0.024), (0.115, 0.09, 0.022), (0.12, 0.15, 0.005)], STRIPE),
        Canvas(whole, (0.29, 0.815, 0.58), (5, 32, 0)).spot((0, 0), (0.058, 0.032), bright(srgb("ffb3a6"))).sunny(),
        [
            tube(
                [(0.35, y, 0.53, 0.006), (0.48, y + rise * 0.7, 0.55, 0.006), (0.6, y + rise, 0.53, 0.003)],
                bright(WHITE),
                3,
            )
            for y, rise in ((0.85, 0.06), (0.81, -0.02))
        ],
    )


def body(cat):
    trunk = blend(
        0.15,
        ball((0, 0.45, 0.12), (0.235, 0.25, 0.24)),
        ball((0, 0.44, -0.24), (0.25, 0.235, 0.26)),
        limb((0, 0.5, 0.15), (0, 0.68, 0.26), 0.17),
    )
    bib = blend(0.1, ball((0, 0.46, 0.36), (0.16, 0.3, 0.2)), ball((0, 0.2, 0), (0.15, 0.12, 0.4)))
    cat.back(sculpt(trunk, FUR, 230).paint(BIB, bib).sunny(0.25))
    cat.legs(FUR, BIB)
    for z, reach in ((-0.08, 0.23), (-0.21, 0.19), (-0.34, 0.15)):
        line = [(reach * u, 0, 0.036 * width) for u, width in ((-1, 0.1), (-0.7, 0.7), (0, 1), (0.7, 0.7), (1, 0.1))]
        cat.back(Canvas(trunk, (0, 0.6, z), (-90, 0, 0), 0.004).stroke(line, STRIPE, 11))

    tail = tube(
        [
            (0, 0.53, -0.42, 0.055),
            (0, 0.62, -0.61, 0.07),
            (0, 0.82, -0.69, 0.095),
            (0, 1.02, -0.66, 0.108),
            (0, 1.16, -0.72, 0.06),
        ],
        FUR,
        8,
        9,
    )
    tail.bands((0.68, STRIPE), (0.76, FUR), (0.86, STRIPE), (0.94, FUR), (1.03, BIB))
    cat.add("Tail1", tail.bind("Tail2", above(0.68), 0.2).bind("Tail3", above(0.93), 0.2))
    cat.collar(TEAL)


@model("characters/cat", occlusion=0)
def fennick():
    cat = Animal(
        COAT,
        hips=(0, 0.44, -0.26),
        chest=(0, 0.46, 0),
        head=(0, 0.7, 0.27),
        crown=(0, 1.25, 0.34, 0.6),
        arm=(0.135, 0.42, 0.17),
        leg=(0.165, 0.4, -0.3),
        ear=(0.235, 1.17, 0.3),
        tail=[(0, 0.53, -0.44), (0, 0.68, -0.65), (0, 0.93, -0.68)],
    )
    head(cat)
    body(cat)
    cat.animate(**cat_clips(), **clicker_clips())
    cat.finish()
