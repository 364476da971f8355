"""Draws buildings from convex solids, so that all share one perspective, light and line.

Model space is measured in screen pixels: `a` runs to the lower right (the world's -z), `b` to the lower left
(the world's -x) and `h` up. One cell is `projection.CELL` long.
"""

import math
from dataclasses import dataclass

import numpy as np

from canvas import shift
from figure import Figure
from palette import INK

_VIEW = np.array([1.0, 1.0, 1.0])
_SUN = np.array([-0.42, 0.56, 0.72])
_FAR = 1e6
# A step in depth larger than this is drawn as a line.
_CREASE = 3.4


@dataclass(frozen=True)
class Material:
    """Four colours (line, shade, lit, highlight) and a pattern: a function of a `Surface`, true where it is darker."""

    ramp: tuple
    pattern: object = None


@dataclass
class Surface:
    """Where each pixel's ray meets one solid. `u` runs along the face and `v` up it."""

    mask: np.ndarray
    a: np.ndarray
    b: np.ndarray
    h: np.ndarray
    normal: np.ndarray

    @property
    def top(self):
        return self.mask & (self.normal[..., 2] > 0.99)

    @property
    def left(self):
        return self.mask & ~self.top & (self.normal[..., 1] > self.normal[..., 0])

    @property
    def right(self):
        return self.mask & ~self.top & ~self.left

    @property
    def u(self):
        return np.where(self.right, self.b, self.a)

    @property
    def v(self):
        return np.where(self.top, self.b, self.h)

    def patch(self, u, width, v, height, arched=False):
        """A rectangle on the faces, centred on `u` and standing on `v`."""
        across, up = abs(self.u - u), self.v - v
        inside = (across < width / 2) & (up >= 0) & (up < height)
        if arched:
            spring = height - width / 2
            inside &= (up < spring) | (np.hypot(across, up - spring) < width / 2)
        return inside & self.mask

    def radius(self, a=0, b=0):
        return np.hypot(self.a - a, self.b - b)


class Model:
    """Solids seen by the world camera. The anchor is the middle of the footprint, on the ground."""

    def __init__(self, width=160, height=176):
        self._frame = Figure(width, height, (width // 2, height - width // 4 - 4))
        x, y = self._frame.centres
        # The small offsets keep rays off the exact edges of solids with whole-number sides.
        self._ground = np.stack([y + x / 2 + 0.013, y - x / 2 + 0.007, np.zeros_like(x)], -1)
        self._depth = np.full(x.shape, -_FAR)
        self._tone = np.zeros(x.shape, int)
        self._ramps = np.zeros((*x.shape, 4, 4), np.uint8)
        self._solids = []

    @staticmethod
    def at(a, b, h):
        """Where a point of the model lies in its figure."""
        return a - b, (a + b) / 2 - h

    def box(self, a, b, h, material):
        """A block; each side is a (from, to) range."""
        return self.solid(_box(a, b, h), material)

    def block(self, a, b, size, h, material):
        """A square post round a point."""
        return self.box((a - size / 2, a + size / 2), (b - size / 2, b + size / 2), h, material)

    def gable(self, a, b, h, material, ridge="a"):
        """A prism whose ridge runs along the named axis."""
        return self.solid(_box(a, b, h) + _slopes(1 if ridge == "a" else 0, b if ridge == "a" else a, h), material)

    def roof(self, a, b, h, material, ridge="a", thickness=3):
        """Two leaning slabs that meet at a ridge; gives the nearer one."""
        slopes = _slopes(1 if ridge == "a" else 0, b if ridge == "a" else a, h)
        for normal, offset in slopes:
            underside = (-normal, thickness * normal[2] - offset)
            near = self.solid(_box(a, b, (h[0] - thickness, h[1])) + slopes + [underside], material)
        return near

    def cone(self, a, b, radii, h, material, sides=24):
        """A cylinder or cone; `radii` are the bottom's and the top's. With four sides it is a pyramid."""
        return self.solid(_lathe(np.array([a, b, h[0]]), np.array([a, b, h[1]]), radii, sides), material)

    def beam(self, start, end, radii, material, sides=12):
        """A round bar between two points."""
        return self.solid(_lathe(np.array(start), np.array(end), radii, sides), material)

    def lump(self, a, b, radius, h, material, facets=60, rng=None):
        """A dome on the level h[0]; few facets and a random generator make it a rock."""
        planes = [(np.array([0, 0, -1.0]), -h[0])]
        for index in range(facets):
            up, turn = 1 - 1.15 * index / (facets - 1), index * 2.39996 + (rng.uniform(-0.4, 0.4) if rng else 0)
            flat = math.sqrt(1 - up * up)
            normal = np.array([flat * math.cos(turn) / radius, flat * math.sin(turn) / radius, up / (h[1] - h[0])])
            planes.append((normal, normal @ (a, b, h[0]) + (rng.uniform(0.8, 1) if rng else 1)))
        return self.solid(planes, material)

    def solid(self, planes, material):
        """The points p with normal . p <= offset for every plane; gives the part of it that is in view so far."""
        normals = np.array([normal for normal, _ in planes], float)
        lengths = np.linalg.norm(normals, axis=1)
        normals, offsets = normals / lengths[:, None], np.array([offset for _, offset in planes]) / lengths
        self._solids.append((normals, offsets))
        entry, depth, face = _span(self._ground, _VIEW, normals, offsets)
        mask = (entry < depth) & (depth > self._depth)
        point = self._ground + depth[..., None] * _VIEW
        surface = Surface(mask, *np.moveaxis(point, -1, 0), normals[face])
        self._depth[mask] = depth[mask]
        self._tone[mask] = np.digitize(surface.normal @ _SUN, (0.12, 0.7))[mask] + 1
        self.paint(mask, material)
        if material.pattern:
            self.darken(mask & material.pattern(surface))
        return surface

    def paint(self, mask, material):
        """Changes the material, keeping the light."""
        self._ramps[mask] = material.ramp

    def ink(self, mask, color):
        """Paints a colour that light does not change."""
        self._ramps[mask] = color

    def darken(self, mask):
        self._tone[mask] -= 1

    def figure(self):
        """The finished picture, with cast shadows, creases and an outline."""
        seen = self._depth > -_FAR
        tone = self._tone.copy()
        points = self._ground[seen] + self._depth[seen][:, None] * _VIEW
        tone[seen] -= self._in_shadow(points) & (tone[seen] > 1)
        rows, columns = np.indices(tone.shape)
        figure = self._frame.blank()
        figure.fill(seen, self._ramps[rows, columns, tone.clip(0, 3)][seen])
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            step = np.where(shift(seen, dx, dy), shift(self._depth, dx, dy) - self._depth, 0)
            crease = seen & (step > _CREASE)
            figure.fill(crease, self._ramps[..., 0, :][crease]).fill(seen & (step > 2.5 * _CREASE), INK)
        return figure.outline()

    def _in_shadow(self, points):
        shaded = np.zeros(len(points), bool)
        for normals, offsets in self._solids:
            entry, leave, _ = _span(points, _SUN, normals, offsets)
            shaded |= (entry < leave) & (entry > 0.3)
        return shaded


def _span(origins, direction, normals, offsets):
    """Where rays enter and leave a convex solid, and the face they leave by."""
    speed = normals @ direction
    speed = np.where(abs(speed) < 1e-9, 1e-9, speed)
    distance = (offsets - np.einsum("...k,pk->...p", origins, normals)) / speed
    exits = np.where(speed > 0, distance, _FAR)
    return np.where(speed < 0, distance, -_FAR).max(-1), exits.min(-1), exits.argmin(-1)


def _box(*ranges):
    return [plane for axis, (low, high) in zip(np.eye(3), ranges) for plane in ((axis, high), (-axis, -low))]


def _slopes(axis, span, h):
    planes = []
    for sign, edge in zip((-1, 1), span):
        normal = np.eye(3)[axis] * sign * (h[1] - h[0]) + np.eye(3)[2] * (span[1] - span[0]) / 2
        planes.append((normal, normal[axis] * edge + normal[2] * h[0]))
    return planes


def _lathe(start, end, radii, sides):
    length = np.linalg.norm(end - start)
    axis = (end - start) / length
    first = np.array([1.0, 0, 0]) if abs(axis[2]) > 0.999 else np.cross(axis, (0, 0, 1))
    first /= np.linalg.norm(first)
    second = np.cross(axis, first)
    bottom, top = radii if isinstance(radii, tuple) else (radii, radii)
    planes = [(axis, axis @ end), (-axis, -axis @ start)]
    for side in range(sides):
        angle = math.tau * side / sides
        normal = first * math.cos(angle) + second * math.sin(angle) + axis * (bottom - top) / length
        planes.append((normal, normal @ start + bottom))
    return planes
