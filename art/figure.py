"""Pictures that stand somewhere: drawn round an anchor, which becomes the sprite's pivot."""

import math

import numpy as np

from canvas import Canvas, grow
from palette import INK
from sheet import Sheet


class Figure(Canvas):
    """A canvas whose shapes are measured from its anchor, in a frame that can be moved, turned and stretched."""

    def __init__(self, width=64, height=64, anchor=None):
        super().__init__(width, height)
        self.anchor = anchor or (width // 2, height * 3 // 4)
        self.pose()

    def pose(self, x=0, y=0, angle=0, scale=(1, 1)):
        """Sets the frame of the shapes to come: its origin, its clockwise turn in degrees and its stretch."""
        self._origin = (self.anchor[0] + x, self.anchor[1] + y)
        self._cos, self._sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        self._scale = scale
        return self

    @property
    def centres(self):
        x, y = super().centres
        x, y = x - self._origin[0], y - self._origin[1]
        return (x * self._cos + y * self._sin) / self._scale[0], (y * self._cos - x * self._sin) / self._scale[1]

    def locate(self, x, y):
        """The canvas position of a point of the frame."""
        x, y = x * self._scale[0], y * self._scale[1]
        return self._origin[0] + x * self._cos - y * self._sin, self._origin[1] + x * self._sin + y * self._cos

    def line(self, *points):
        return super().line(*(self.locate(*point) for point in points))

    def dot(self, x, y, color):
        return super().dot(*self.locate(x, y), color)

    def stamp(self, picture, x=0, y=0):
        """Pastes a figure by its anchor, or any other canvas by its middle."""
        x, y = self.locate(x, y)
        left, top = getattr(picture, "anchor", (picture.width / 2, picture.height / 2))
        return self.paste(picture, x - left + 0.5, y - top + 0.5)

    def edge(self, mask, color=INK):
        """Outlines a shape that is about to be painted over others."""
        return self.fill(grow(mask) & self.solid, color)

    def blank(self):
        return Figure(self.width, self.height, self.anchor)

    def copy(self):
        return self.blank().paste(self)

    def flipped(self):
        return Figure(self.width, self.height, (self.width - self.anchor[0], self.anchor[1])).paste(super().flipped())


def trim(figures, margin=1):
    """Cuts figures to the box that holds them all, and gives the pivot. The margin leaves room for a highlight."""
    spans = [np.argwhere(figure.solid) - figure.anchor[::-1] for figure in figures]
    points = np.concatenate(spans) if any(len(span) for span in spans) else np.zeros((1, 2), int)
    top, left = map(int, points.min(0) - margin)
    bottom, right = map(int, points.max(0) + 1 + margin)
    width, height = right - left, bottom - top
    frames = [figure.cropped(figure.anchor[0] + left, figure.anchor[1] + top, width, height) for figure in figures]
    return frames, (-left / width, bottom / height)


class FigureSheet(Sheet):
    """A sheet of figures, each trimmed, with its anchor as its pivot."""

    def __init__(self, key):
        super().__init__(key, pivot=(0.5, 0))
        self.figures = {}

    def still(self, name, figure):
        self.figures[name] = [figure]
        frames, pivot = trim([figure])
        self.add(name, frames[0], pivot)

    def loop(self, name, figures, fps=10):
        self._animate(name, list(figures), fps, loop=True)

    def once(self, name, figures, fps=10):
        self._animate(name, list(figures), fps, loop=False)

    def _animate(self, name, figures, fps, loop):
        self.figures[name] = figures
        frames, pivot = trim(figures)
        self.add_sequence(name, frames, fps, loop, pivot)


def phases(count):
    """The fractions 0, 1 / count, ... of one cycle."""
    return [index / count for index in range(count)]


def wave(phase):
    """A sine whose period is 1."""
    return math.sin(phase * math.tau)
