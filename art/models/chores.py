"""What the grown-ups hold. Each tool is drawn about the hand as it is seen in use, then turned to fit HoldR."""

from mathutils import Matrix

from kit import *
from kit import house_clips as clips
from kit.people import Person
from kit.rig import TO_BLENDER

from .parts import *
from .props import prop


def tool(name, pose):
    def declare(draw):
        @model(f"tools/{name}", against="", occlusion=0.4)
        def fitted():
            anyone = Person(WHITE, SKIN_LIGHT, hips=(0.3, 1.5), shoulders=(0.5, 2.5), head=(3.4, 1.3))
            undo = Matrix(TO_BLENDER.T @ anyone.axes("HandR", pose).T @ TO_BLENDER)
            deform(draw(), lambda p: undo @ p)

    return declare


@tool("spoon", clips.STIRRING)
def spoon():
    return [
        tube([(0, 0.04, 0.3), (0, -0.1, -0.55)], 0.04, OAK, 6, "round"),
        blob((0.26, 0.1, 0.34), OAK, 8, at=(0, -0.12, -0.66)),
    ]


@tool("broom", clips.SWEEPING)
def broom():
    bristles = [(0, -1.85), (0.42, -1.85), (0.3, -1.4, RED), (0.26, -1.28, GOLD), (0, -1.15)]
    parts = [tube([(0, 0, 0.45), (0, 0, -1.3)], 0.05, WOOD, 6, "round"), lathe(bristles, GOLD, 10, scale=(1, 0.45, 1))]
    return place(parts, rot=(-26, 14, 0), scale=(1, 1, 0.92))


@tool("book", clips.BOOK_HELD)
def book():
    half = [
        box((0.5, 0.04, 0.7), BERRY, round=0.015, at=(0.25, 0, 0)),
        box((0.45, 0.06, 0.63), WHITE, round=0, at=(0.235, 0.05, 0)),
    ]
    half.append(sticker(rectangle(0.28, 0.12), GOLD, 0.26, -0.028, 0.14))
    return place(mirror(place(half, rot=18)), rot=(32, 0, 0), at=(0.24, -0.16, 0.16))


@tool("phone", clips.PHONING)
def phone():
    receiver = tube([(0.1, 0, -0.28), (0, 0, -0.14), (0, 0, 0.14), (0.1, 0, 0.28)], 0.065, TEAL)
    cups = [cylinder(0.13, 0.12, TEAL, round=0.03, sides=8, rot=SIDEWAYS, at=(0.12, 0, z)) for z in (-0.28, 0.28)]
    return place([receiver, cups], rot=(-25, 0, 0))


def watering_can():
    """Stands on the origin, with its spout to the front."""
    body = [(0, 0), (0.3, 0), (0.3, 0.2, WHITE), (0.29, 0.3, TEAL), (0.27, 0.56), (0.2, 0.58, NAVY), (0, 0.5)]
    return [
        lathe(body, TEAL),
        tube([(0, -0.25, 0.14), (0, -0.68, 0.56)], [0.07, 0.045], TEAL),
        cylinder(0.05, 0.12, YELLOW, top=0.14, sides=8, rot=(46, 0, 0), at=(0, -0.71, 0.59)),
        tube([(0, y, z) for y, z in arc(0.27, -55, 150, 8, (0.12, 0.52))], 0.035, YELLOW, 5, "open"),
    ]


@prop("watering_can")
def standing_can():
    place(watering_can(), at=(0, 0.2, 0))


@tool("watering_can", clips.WATERING)
def pouring_can():
    return place(place(watering_can(), at=(0, -0.25, -0.75)), rot=(32, 0, 0))


@tool("duster", clips.DUSTING)
def duster():
    feathers = [place(leaf(0.62, 0.26, PINK, 8, 40), rot=i * 51, at=(0, 0, 0.4)) for i in range(7)]
    paint(feathers, lambda p, _: (PINK, LILAC)[sector(p, 6) % 2])
    return place([tube([(0, 0, -0.2), (0, 0, 0.5)], 0.04, WALNUT), feathers], rot=(45, 0, 0), scale=1.3)


@tool("cup", clips.CUP_HELD)
def cup():
    mug = [
        (0, -0.14),
        (0.13, -0.14),
        (0.18, 0.02, WHITE),
        (0.19, 0.1, CORAL),
        (0.19, 0.2),
        (0.16, 0.2, WALNUT),
        (0, 0.13),
    ]
    return lathe(mug, CORAL, 10, scale=1.2, at=(0.16, 0, 0.12))
