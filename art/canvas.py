"""A pixel canvas without anti-aliasing.

x runs right and y down. Shapes are boolean masks of the canvas's size, so they combine with & | ~ before
they are painted. A pixel belongs to a shape when its centre (x + 0.5, y + 0.5) does.
"""

import math

import numpy as np
from PIL import Image, ImageDraw

from palette import CLEAR, INK

LIGHT = (-0.48, -0.62, 0.62)


def shift(mask, dx, dy):
    """The array moved by whole pixels; what leaves it is lost."""
    height, width = mask.shape[:2]
    moved = np.zeros_like(mask)
    if abs(dx) < width and abs(dy) < height:
        moved[max(dy, 0):height + min(dy, 0), max(dx, 0):width + min(dx, 0)] = \
            mask[max(-dy, 0):height + min(-dy, 0), max(-dx, 0):width + min(-dx, 0)]
    return moved


def grow(mask, steps=1):
    """The mask with its four-way neighbours."""
    for _ in range(steps):
        mask = mask | shift(mask, 1, 0) | shift(mask, -1, 0) | shift(mask, 0, 1) | shift(mask, 0, -1)
    return mask


def shrink(mask, steps=1):
    """The mask without its border pixels."""
    for _ in range(steps):
        mask = mask & shift(mask, 1, 0) & shift(mask, -1, 0) & shift(mask, 0, 1) & shift(mask, 0, -1)
    return mask


class Canvas:
    """An RGBA picture. Methods that paint return the canvas, so calls chain."""

    def __init__(self, width, height, color=CLEAR):
        self.width, self.height = width, height
        self.pixels = np.full((height, width, 4), color, np.uint8)

    @classmethod
    def of(cls, pixels):
        """A canvas holding a copy of an RGBA array or Pillow image."""
        canvas = cls(0, 0)
        canvas.pixels = np.array(pixels, np.uint8)
        canvas.height, canvas.width = canvas.pixels.shape[:2]
        return canvas

    @classmethod
    def from_rows(cls, text, legend):
        """A picture typed as whitespace-separated rows of characters; "." is clear."""
        rows = text.split()
        canvas = cls(max(map(len, rows)), len(rows))
        for y, row in enumerate(rows):
            for x, character in enumerate(row):
                if character != ".":
                    canvas.pixels[y, x] = legend[character]
        return canvas

    @property
    def centres(self):
        """The x and y of every pixel's centre."""
        y, x = np.mgrid[:self.height, :self.width]
        return x + 0.5, y + 0.5

    @property
    def solid(self):
        """The mask of everything painted so far."""
        return self.pixels[..., 3] > 0

    def where(self, *colors):
        """The mask of the pixels that have one of the colours."""
        return np.any([(self.pixels == color).all(-1) for color in colors], 0)

    def rect(self, left, top, width, height):
        x, y = self.centres
        return (x > left) & (x <= left + width) & (y > top) & (y <= top + height)

    def ellipse(self, cx, cy, rx, ry=None, angle=0):
        """An ellipse, turned clockwise by `angle` degrees; a circle without `ry`."""
        x, y = self.centres
        cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        u, v = (x - cx) * cos + (y - cy) * sin, (y - cy) * cos - (x - cx) * sin
        return (u / rx) ** 2 + (v / (ry or rx)) ** 2 <= 1

    def polygon(self, *points):
        x, y = self.centres
        inside = np.zeros(x.shape, bool)
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if y0 != y1:
                inside ^= ((y0 > y) != (y1 > y)) & (x < x0 + (y - y0) * (x1 - x0) / (y1 - y0))
        return inside

    def line(self, *points):
        """A one-pixel line through the given pixels."""
        image = Image.new("1", (self.width, self.height))
        ImageDraw.Draw(image).line([(math.floor(x), math.floor(y)) for x, y in points], 1)
        return np.array(image)

    def stroke(self, radius, *points):
        """A thick line with round ends."""
        x, y = self.centres
        mask = np.zeros(x.shape, bool)
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            dx, dy = x1 - x0, y1 - y0
            along = np.clip(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy or 1), 0, 1)
            mask |= np.hypot(x - x0 - along * dx, y - y0 - along * dy) <= radius
        return mask

    def checker(self):
        """Every other pixel, for dithering."""
        x, y = self.centres
        return (x + y) % 2 == 0

    def fill(self, mask, color):
        self.pixels[mask] = color
        return self

    def dot(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[int(y), int(x)] = color
        return self

    def bevel(self, mask, dark, base, light, depth=1):
        """Paints a flat shape with a lit upper left edge and a shaded lower right one."""
        self.fill(mask, base)
        self.fill(mask & ~(shift(mask, 1, 0) & shift(mask, 0, 1)), light)
        return self.fill(mask & ~(shift(mask, -depth, 0) & shift(mask, 0, -depth)), dark)

    def ball(self, cx, cy, rx, ry, ramp, mask=None, steps=(0.2, 0.74, 0.96)):
        """Paints an ellipse, or `mask`, lit as a ball; `steps` are the brightnesses where the ramp moves on."""
        x, y = self.centres
        u, v = (x - cx) / rx, (y - cy) / ry
        brightness = u * LIGHT[0] + v * LIGHT[1] + np.sqrt(np.clip(1 - u * u - v * v, 0, 1)) * LIGHT[2]
        mask = self.ellipse(cx, cy, rx, ry) if mask is None else mask
        self.pixels[mask] = np.array(ramp)[np.digitize(brightness, steps[:len(ramp) - 1])][mask]
        return self

    def outline(self, color=INK):
        """Draws a line round the outside of everything painted."""
        return self.fill(grow(self.solid) & ~self.solid, color)

    def paste(self, other, left=0, top=0):
        """Draws another canvas over this one, blending where it is translucent."""
        left, top = math.floor(left), math.floor(top)
        x0, y0 = max(left, 0), max(top, 0)
        x1, y1 = min(left + other.width, self.width), min(top + other.height, self.height)
        if x0 < x1 and y0 < y1:
            below = Image.fromarray(self.pixels[y0:y1, x0:x1])
            above = Image.fromarray(other.pixels[y0 - top:y1 - top, x0 - left:x1 - left])
            self.pixels[y0:y1, x0:x1] = Image.alpha_composite(below, above)
        return self

    def blank(self):
        """An empty canvas of the same size."""
        return Canvas(self.width, self.height)

    def copy(self):
        return Canvas.of(self.pixels)

    def flipped(self):
        return Canvas.of(self.pixels[:, ::-1])

    def cropped(self, left, top, width, height):
        return Canvas(width, height).paste(self, -left, -top)

    def padded(self, margin=1):
        return self.cropped(-margin, -margin, self.width + 2 * margin, self.height + 2 * margin)

    def scaled(self, factor):
        return Canvas.of(self.pixels.repeat(factor, 0).repeat(factor, 1))

    def recolored(self, mapping):
        """A copy with each colour of the mapping replaced."""
        result = self.copy()
        for old, new in mapping.items():
            result.fill(self.where(old), new)
        return result

    def image(self):
        return Image.fromarray(self.pixels)

    def save(self, path):
        path.parent.mkdir(parents=True, exist_ok=True)
        self.image().save(path, optimize=True)
