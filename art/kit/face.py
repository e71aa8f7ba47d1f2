"""Crisp features drawn onto a sculpted surface: marks and strokes, and eyes, brows and mouths that change with mood.

A feature is built once per mood with the same points, so every mood becomes a shape key.
"""
from dataclasses import dataclass

import numpy as np

from .organic import Part, above, bright, curve, length, rotation, unit, vec
from .palette import WHITE, srgb

LINE, PUPIL, THROAT, TONGUE = map(srgb, ("3d2019", "21131a", "6e1f2b", "ff7d8c"))


@dataclass(frozen=True)
class Mood:
    """Lids are heights in the eye (1 its top, -1 its bottom); slants raise the outer end."""

    lid: float = 1
    lower_lid: float = -1
    lid_slant: float = 0
    lid_arch: float = 0
    eye_size: float = 1
    iris_size: float = 1
    squint: float = 0  # sends one iris up and the other down
    brow: float = 0
    brow_slant: float = 0
    smile: float = 1
    gape: float = 0
    mouth_width: float = 1


def _shut(height, arch, **rest):
    return Mood(lid=height, lower_lid=height, lid_arch=arch, **rest)


# In the order of the game's emotions, which pick a shape key by its index.
MOODS = {
    "Angry": Mood(lid=0.4, lid_slant=0.55, iris_size=0.85, brow=-0.75, brow_slant=1.3, smile=-0.9, gape=0.35),
    "Sad": Mood(lid=0.55, lid_slant=-0.45, iris_size=1.1, brow_slant=-1.1, smile=-1.2, gape=0.1, mouth_width=0.8),
    "Surprised": Mood(eye_size=1.2, iris_size=0.65, brow=0.8, smile=0, gape=1, mouth_width=0.55),
    "Scared": Mood(eye_size=1.15, iris_size=0.55, brow=0.5, brow_slant=-1.1, smile=-0.9, gape=0.55),
    "Damage": _shut(-0.1, 0.15, lid_slant=0.4, brow=-0.6, brow_slant=-0.9, smile=-1.2, gape=0.9),
    "Happy": Mood(iris_size=1.1, brow=0.4, smile=1.3, gape=0.7, mouth_width=1.15),
    "Sleep": _shut(-0.15, -0.4, brow=-0.2, smile=0.3, gape=0.25, mouth_width=0.45),
    "Laugh": _shut(-0.25, 0.6, brow=0.5, brow_slant=-0.3, smile=1.4, gape=1, mouth_width=1.2),
    "Sick": Mood(lid=0.1, lid_slant=-0.2, brow=-0.3, brow_slant=-0.7, smile=-0.7, gape=0.2, mouth_width=0.6),
    "Crazy": Mood(eye_size=1.15, iris_size=0.55, squint=0.45, brow=0.7, brow_slant=0.7, smile=1.5, gape=0.8),
    "Blink": _shut(-0.15, -0.35),
}


def _circle(count):
    angle = np.linspace(0, 2 * np.pi, count, endpoint=False)
    return np.stack([np.cos(angle), np.sin(angle)], -1)


def _fan(count):
    """Triangles for a ring of points followed by its centre."""
    return [(i, (i + 1) % count, count) for i in range(count)]


def _band(count, closed):
    """Triangles between two rows of points: outer then inner, or lower then upper."""
    pairs = [(i, (i + 1) % count) for i in range(count if closed else count - 1)]
    return [t for i, j in pairs for t in ((i, j, count + j), (i, count + j, count + i))]


class Canvas:
    """A view of a volume from outside, on which features are drawn in (right, up) coordinates about `at`.

    Unturned it looks at the front; a pitch of -90 looks down on the top and a yaw of 90 at the left side.
    """

    def __init__(self, volume, at, turn=(0, 0, 0), lift=0.005):
        self.volume, self.at, self.axes, self.lift = volume, vec(at), rotation(*turn).T, lift

    def project(self, flat, layer=1):
        reach = length(self.volume.high - self.volume.low)
        depths = np.linspace(reach, -reach / 4, 160)
        rays = (self.at + vec(flat) @ self.axes[:2])[:, None] + depths[:, None] * self.axes[2]
        distances = self.volume(rays.reshape(-1, 3)).reshape(len(rays), -1)
        first = np.maximum(distances, 0).argmin(1)  # a ray that misses takes its closest approach
        points, step = rays[np.arange(len(rays)), first], depths[0] - depths[1]
        for _ in range(12):
            step /= 2
            points = points + np.where(self.volume(points) < 0, step, -step)[:, None] * self.axes[2]
        points = self.volume.nearest(points, reach / 20)
        return points + unit(self.volume.slope(points, reach / 100)) * (vec(layer) * self.lift)[..., None]

    def draw(self, outline, triangles, colour, moods=()):
        """A flat part from `outline(mood)`, which gives its points and how many layers above the surface they lie."""
        points = self.project(*outline(Mood()))
        part = Part(points, triangles, colour, unit(self.volume.slope(points, 4 * self.lift)))
        part.shapes = {name: self.project(*outline(MOODS[name])) for name in moods}
        part.casts_shade = False
        return part

    def spot(self, centre, radii, colour, sides=10, layer=1):
        flat = np.vstack([_circle(sides), [0, 0]]) * radii + centre
        return self.draw(lambda _: (flat, layer), _fan(sides), colour)

    def stroke(self, points, colour, steps=6, layer=1):
        """A brush stroke through (right, up, half width) points."""
        return self.draw(lambda _: (_ribbon(points, steps), layer), _band(steps, False), colour)

    def eye(self, size, iris, moods, iris_size=0.68, gaze=(-0.12, -0.02), line=0.09, lashes=False, sides=16):
        """Both eyes, given the left one at the canvas's origin; `size` is its half width and half height."""
        parts = []
        for side in (1, -1):
            eye = _Eye(self, vec(size), moods, side).parts(iris, iris_size, vec(gaze), line, lashes, sides)
            parts += eye if side > 0 else [part.mirrored() for part in eye]
        return parts

    def brow(self, height, width, thickness, colour, moods):
        """Both eyebrows, `height` above the eye at the canvas's origin."""

        def outline(mood):
            line = [
                (u * width, height + width * (0.4 * mood.brow + 0.36 * mood.brow_slant * u + rise), thickness * w)
                for u, rise, w in ((-1, -0.06, 0.55), (-0.6, 0.06, 1), (0.4, 0.08, 0.85), (1, -0.16, 0.3))
            ]
            return _ribbon(line, 6), 5.5

        left = self.draw(outline, _band(6, False), colour, moods)
        return [left, left.mirrored()]

    def mouth(self, width, depth, moods, ajar=0.1, bend=0.35, teeth=True, columns=9):
        """A mouth whose top lip passes through the canvas's origin; `depth` is how far it can open."""
        u = -np.cos(np.linspace(0, np.pi, columns))

        def layer(span, top, bottom, level):
            def outline(mood):
                x, gape = u * span, max(mood.gape, ajar)
                rounded = np.sqrt(1 - x * x)
                lip = width * bend * (mood.smile * x * x + min(mood.smile, 0) * 0.1)
                lip = lip + depth * gape * 0.3 * max(0, 1 - abs(mood.smile)) * (rounded - 1)
                drop = depth * gape * rounded
                rows = [np.stack([x * width * mood.mouth_width, lip - drop * part], -1) for part in (bottom, top)]
                return np.vstack(rows), level + 1.5 * gape if level == 2 or gape > 0.25 else 0.5

            return outline

        hump = np.sqrt(1 - u * u)
        layers = [(layer(1, 0, 1, 2), THROAT), (layer(0.62, 0.9 - 0.4 * hump, 0.9, 3), TONGUE)]
        if teeth:
            layers.append((layer(0.8, 0.05, 0.05 + 0.27 * hump**0.4, 3), WHITE))
        return [self.draw(outline, _band(columns, False), bright(colour), moods) for outline, colour in layers]


def _ribbon(points, steps):
    line = curve(points, steps)
    ahead = unit(np.gradient(line[:, :2], axis=0))
    side = ahead[:, ::-1] * (-1, 1) * line[:, 2:]
    return np.vstack([line[:, :2] - side, line[:, :2] + side])


class _Eye:
    """Discs in a unit circle, squeezed between the lids; shut, only the lash line is left."""

    def __init__(self, canvas, size, moods, side):
        self.canvas, self.size, self.moods, self.side = canvas, size, moods, side

    def parts(self, iris, iris_size, gaze, line, lashes, sides):
        ring = _circle(sides)

        def disc(points, layer, in_iris=True):
            def outline(mood):
                flat = points
                if in_iris:
                    flat = points * iris_size * mood.iris_size + gaze + (0, mood.squint * self.side)
                    flat = flat / np.maximum(length(flat), 1)[:, None]
                shut = mood.lid <= mood.lower_lid
                return self._between_lids(flat, mood), layer + (0 if shut else 2.0) * (1 - (flat**2).sum(1))

            return outline

        def lash_line(mood):
            inner = self._between_lids(ring, mood)
            weight = 0.45 + 1.15 * np.maximum(ring[:, 1:], 0) ** 0.7
            flick = lashes * 0.3 * np.maximum(ring @ (0.9, 0.43), 0)[:, None] ** 24
            overlap = 0.1 if mood.lid <= mood.lower_lid else 0.02
            return (
                np.vstack([inner + ring * (line * weight + flick) * self.size, inner - ring * overlap * self.size]),
                4.4,
            )

        def round_spot(centre, radius, count):
            return np.vstack([_circle(count), [0, 0]]) * radius * (1, self.size[0] / self.size[1]) + centre

        pupil = 0.64
        layers = [
            (disc(np.vstack([ring, [0, 0]]), 1.4, False), _fan(sides), WHITE),
            (disc(np.vstack([ring, ring * pupil]), 2.2), _band(sides, True), iris),
            (disc(np.vstack([ring * pupil, [0, 0]]), 2.2), _fan(sides), PUPIL),
            (disc(round_spot((-0.33 * self.side, 0.42), 0.3, 8), 3.2), _fan(8), WHITE),
            (disc(round_spot((0.36 * self.side, -0.38), 0.14, 5), 3.2), _fan(5), WHITE),
            (lash_line, _band(sides, True), LINE),
        ]
        parts = [
            self.canvas.draw(outline, triangles, bright(colour), self.moods) for outline, triangles, colour in layers
        ]
        parts[1].glaze(srgb("8c96a0"), above(self.canvas.at[1]), self.size[1])
        return [part.sunny(0.7) for part in parts]

    def _between_lids(self, flat, mood):
        u, v = flat.T
        bend = mood.lid_slant * u + mood.lid_arch * (1 - u * u)
        v = np.minimum(np.maximum(v, mood.lower_lid + (bend if mood.lower_lid > -1 else 0)), mood.lid + bend)
        return np.stack([u, v], -1) * self.size * mood.eye_size
