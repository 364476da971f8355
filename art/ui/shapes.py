"""Masks and helpers that the interface's pictures share."""

import math

import numpy as np

from canvas import Canvas, shrink
from sheet import Sheet

# Two canvas units to a pixel, at the interface's reference of 100 units.
PIXELS_PER_UNIT = 50


def ui_sheet(name):
    return Sheet(f"art/ui/{name}", pixels_per_unit=PIXELS_PER_UNIT)


def rounded(canvas, left, top, width, height, radius):
    x, y = canvas.centres
    dx = np.maximum(abs(x - left - width / 2) - width / 2 + radius, 0)
    dy = np.maximum(abs(y - top - height / 2) - height / 2 + radius, 0)
    return canvas.rect(left, top, width, height) & (np.hypot(dx, dy) <= radius)


def rim(mask, width=1):
    return mask & ~shrink(mask, width)


def ring(canvas, cx, cy, radius, width):
    return canvas.ellipse(cx, cy, radius) & ~canvas.ellipse(cx, cy, radius - width)


def polar(cx, cy, radius, degrees):
    """The point at a bearing: 0 is up, 90 right."""
    return cx + radius * math.sin(math.radians(degrees)), cy - radius * math.cos(math.radians(degrees))


def bearing(canvas, cx, cy):
    """Every pixel's bearing from a point, from 0 to 360."""
    x, y = canvas.centres
    return np.degrees(np.arctan2(x - cx, cy - y)) % 360


def star(canvas, cx, cy, outer, inner, points=5):
    return canvas.polygon(*(polar(cx, cy, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)))


def heart(canvas, cx, cy, size):
    lobes = canvas.ellipse(cx - size * 0.47, cy - size * 0.35, size * 0.55) | \
        canvas.ellipse(cx + size * 0.47, cy - size * 0.35, size * 0.55)
    return lobes | canvas.polygon((cx - size * 0.95, cy - size * 0.08), (cx + size * 0.95, cy - size * 0.08),
                                  (cx, cy + size))


def drop(canvas, cx, cy, radius):
    return canvas.ellipse(cx, cy, radius) | canvas.polygon((cx - radius * 0.85, cy - radius * 0.5),
                                                           (cx, cy - radius * 2.1),
                                                           (cx + radius * 0.85, cy - radius * 0.5))


def cloud(canvas, cx, cy, size):
    """A flat-bottomed cloud about 2 * `size` wide, standing on `cy`."""
    puffs = ((-0.62, 0.32), (-0.2, 0.5), (0.28, 0.42), (0.68, 0.28))
    mask = canvas.rect(cx - size * 0.62, cy - size * 0.3, size * 1.3, size * 0.3)
    for offset, radius in puffs:
        mask |= canvas.ellipse(cx + offset * size, cy - radius * size * (0.6 + radius * 1.3), radius * size)
    return mask


def dither(canvas):
    """Each pixel's threshold, from 0 to 1, in an ordered four-by-four dither."""
    matrix = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16
    y, x = np.mgrid[:canvas.height, :canvas.width]
    return matrix[y % 4, x % 4]


def blend(canvas, mask, colors, position, softness=0.45):
    """Paints bands of `colors` as `position` runs from 0 to 1, dithered where two meet."""
    band = position * len(colors) + (dither(canvas) - 0.5) * softness
    return canvas.fill(mask, np.array(colors)[np.clip(band, 0, len(colors) - 1).astype(int)][mask])


def tight(picture):
    """The picture without its empty margins."""
    rows, columns = np.nonzero(picture.solid)
    return Canvas.of(picture.pixels[rows.min():rows.max() + 1, columns.min():columns.max() + 1])


def centred(picture, width, height=None):
    picture, height = tight(picture), height or width
    return Canvas(width, height).paste(picture, (width - picture.width) // 2, (height - picture.height) // 2)
