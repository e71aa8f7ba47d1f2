"""The office: its lifts and the furniture of a floor of desks."""

from kit import *

from .parts import knob, panel, pull, sticker

DOOR_HALF, DOOR_HEIGHT = 1.3, 5.4


def office(name, *arguments, **options):
    return model(f"office/{name}", *arguments, fixed=True, **options)


@office("elevator")
def elevator():
    """A lift behind an outside wall: the car stands beyond the wall's line, and its two doors slide apart behind the
    wall's face, where the walls beside it hide them."""
    depth, width, height = 5, 5.6, 6.8
    frame_colour, door_colour = SLATE, SILVER
    # The car: floor, walls and ceiling, seen through the open doors.
    box((width, depth, 0.2), CHARCOAL, at=(0, depth / 2 + 0.5, 0.1))
    for x in (-width / 2, width / 2):
        box((0.2, depth, height), ICE, at=(x, depth / 2 + 0.5, height / 2))
    box((width, 0.2, height), ICE, at=(0, depth + 0.5, height / 2))
    box((width, depth, 0.2), WHITE, at=(0, depth / 2 + 0.5, height))
    tube([(-2.4, depth + 0.3, 2.2), (2.4, depth + 0.3, 2.2)], 0.07, GOLD, 6)
    lathe([(0, -0.4), (0.9, -0.3), (0, 0)], BUTTER, sides=12, at=(0, depth / 2 + 0.5, height - 0.1), material="Glow")
    # The surround on the office side.
    for x in (-DOOR_HALF - 0.35, DOOR_HALF + 0.35):
        box((0.5, 0.5, DOOR_HEIGHT + 0.4), frame_colour, round=0.12, at=(x, -0.2, (DOOR_HEIGHT + 0.4) / 2))
    box((2 * DOOR_HALF + 1.2, 0.5, 0.6), frame_colour, round=0.12, at=(0, -0.2, DOOR_HEIGHT + 0.5))
    arrow = [(-0.25, -0.15), (0.25, -0.15), (0.25, 0.05), (0.45, 0.05), (0, 0.45), (-0.45, 0.05), (-0.25, 0.05)]
    sticker(arrow, GOLD, 0, -0.47, DOOR_HEIGHT + 0.42, material="Glow")
    box((0.5, 0.2, 0.9), frame_colour, round=0.08, at=(DOOR_HALF + 1.2, -0.35, 2.6))
    for z, colour in ((2.85, LIME), (2.4, CORAL)):
        cylinder(0.12, 0.08, colour, sides=8, rot=(90, 0, 0), at=(DOOR_HALF + 1.2, -0.47, z), material="Glow")
    # Two leaves, which the game slides.
    for name, side in (("DoorL", -1), ("DoorR", 1)):
        leaf = box((DOOR_HALF, 0.18, DOOR_HEIGHT), door_colour, round=0.05, at=(side * DOOR_HALF / 2, 0.15, DOOR_HEIGHT / 2))
        stripe = box((0.08, 0.2, DOOR_HEIGHT - 0.6), GREY, round=0.02, at=(side * 0.06, 0.14, DOOR_HEIGHT / 2))
        node(name, leaf, stripe)


@office("filing_cabinet")
def filing_cabinet():
    box((1.6, 1.5, 3.2), SKY.darker(0.15), round=0.1, on=(0, 0, 0))
    for z in (0.55, 1.55, 2.55):
        panel(1.3, 0.8, SKY, (0, -0.75, z))
        pull((-0.3, -0.8, z + 0.15), (0.3, -0.8, z + 0.15), SILVER, 0.04, 0.1)
        sticker(rectangle(0.4, 0.16), WHITE, 0, -0.83, z - 0.15)
    for x, colour, tilt in ((-0.4, RED, 8), (-0.2, GOLD, 0), (0.05, GREEN, -12)):
        box((0.5, 0.1, 0.7), colour, round=0.02, rot=(0, tilt, 0), at=(x, 0, 3.55))


@office("water_cooler")
def water_cooler():
    box((1.1, 1.1, 2.6), WHITE, round=0.15, on=(0, 0, 0))
    panel(0.8, 0.9, SILVER, (0, -0.55, 1.6))
    for x, colour in ((-0.2, BLUE), (0.2, RED)):
        knob((x, -0.6, 1.75), colour, 0.09)
    bottle = lathe([(0, 0), (0.12, 0), (0.16, 0.15), (0.5, 0.3), (0.55, 1.2), (0.45, 1.45), (0, 1.5)], SKY,
                   sides=14, at=(0, 0, 2.6), material="Glass")
    airbrush(bottle, ICE, lambda p: 0.5 - (p.z - 2.6) * 0.3)
    cylinder(0.2, 0.3, WHITE, sides=8, on=(0.7, -0.2, 2.2))


@office("monitor")
def monitor():
    """Stands on a desk."""
    cylinder(0.35, 0.06, CHARCOAL, sides=10, on=(0, 0, 0))
    box((0.14, 0.1, 0.7), CHARCOAL, at=(0, 0.05, 0.4))
    box((2, 0.14, 1.25), CHARCOAL, round=0.08, at=(0, 0, 1.25))
    screen = sticker(rectangle(1.8, 1.05, 0.05), SKY, 0, -0.08, 1.25, material="Glow")
    airbrush(screen, TEAL, lambda p: 0.6 - (p.z - 0.7) * 0.5)
    box((1.5, 0.55, 0.08), SILVER, round=0.04, at=(0, -0.8, 0.05))


@office("partition")
def partition():
    """A low screen between two desks, 4 wide."""
    box((3.9, 0.25, 2.9), LILAC, round=0.12, cuts=(2, 0, 1), on=(0, 0, 0.1))
    box((4, 0.35, 0.15), SLATE, round=0.06, at=(0, 0, 3.05))
    for x in (-1.8, 1.8):
        box((0.3, 0.8, 0.1), SLATE, round=0.04, at=(x, 0, 0.05))
    for x, colour in ((-1, YELLOW), (0.4, PINK), (1.2, LIME)):
        sticker(rectangle(0.4, 0.4), colour, x, -0.14, 2.2 + 0.1 * x)


@office("office_chair")
def office_chair():
    for angle in range(0, 360, 72):
        direction = Vector((cos(radians(angle)), sin(radians(angle)), 0))
        tube([(0, 0, 0.25), direction * 0.8 + Vector((0, 0, 0.2))], 0.07, CHARCOAL, 5)
        blob(0.18, CHARCOAL, 6, at=direction * 0.8 + Vector((0, 0, 0.09)))
    cylinder(0.1, 0.9, SILVER, sides=8, on=(0, 0, 0.25))
    cushion((1.5, 1.4, 0.35), TEAL, at=(0, 0, 1.25))
    cushion((1.4, 0.3, 1.6), TEAL, rot=(-8, 0, 0), at=(0, 0.6, 2.2))
