"""The game's one palette. Colours are written in sRGB and held linear, as vertex colours are."""


class Colour(tuple):
    """Linear red, green and blue."""

    def mix(self, other, amount=0.5):
        """Blends as the eye would, not as light does."""
        amount = min(1, max(0, amount))
        return Colour((a**0.5 * (1 - amount) + b**0.5 * amount) ** 2 for a, b in zip(self, other))

    def lighter(self, amount=0.25):
        return self.mix(WHITE, amount)

    def darker(self, amount=0.2):
        """Shadows lean to plum, never to grey."""
        return self.mix(Colour(c * shade for c, shade in zip(self, (0.12, 0.05, 0.09))), amount)


def srgb(code):
    channels = (int(code[i : i + 2], 16) / 255 for i in (0, 2, 4))
    return Colour(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels)


# Under a material that the game tints, and nowhere else.
UNTINTED = srgb("ffffff")

WHITE = srgb("fffbf2")
CREAM = srgb("ffefd0")
SAND = srgb("f2d5a4")
SILVER = srgb("d8dde6")
GREY = srgb("a6a6b8")
SLATE = srgb("68698a")
CHARCOAL = srgb("423c54")
INK = srgb("281f33")

PINE = srgb("f2c588")
OAK = srgb("dfa060")
WOOD = srgb("bf7a45")
WALNUT = srgb("8a5237")
COCOA = srgb("5c372d")

RED = srgb("ea4a45")
BERRY = srgb("c23a62")
CORAL = srgb("ff7d66")
BRICK = srgb("d86a4c")
ORANGE = srgb("ff9838")
GINGER = srgb("f28a33")
GOLD = srgb("ffbe2e")
YELLOW = srgb("ffd84d")
BUTTER = srgb("ffe99a")
LIME = srgb("a9dc52")
GREEN = srgb("5cbd5a")
FOREST = srgb("2f9160")
MINT = srgb("a4e6c8")
TEAL = srgb("2fb7ae")
ICE = srgb("cdeefb")
SKY = srgb("7fcdf5")
BLUE = srgb("448fe6")
NAVY = srgb("34498f")
LILAC = srgb("c6a8f0")
PURPLE = srgb("8c62d4")
PINK = srgb("ff94b4")
BLUSH = srgb("ffc8c4")
PEACH = srgb("ffc59a")

SKIN_LIGHT = srgb("ffd2b0")
SKIN_TAN = srgb("e5a577")
SKIN_BROWN = srgb("b4744c")
SKIN_DARK = srgb("80503a")

# For rows of books, toys and anything else that comes in many colours.
BRIGHTS = (RED, YELLOW, TEAL, ORANGE, BLUE, PINK, GREEN, PURPLE)
