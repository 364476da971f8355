"""The weather station's read-outs: flashed behind the console's text, and seen in the intro."""

import numpy as np

from canvas import Canvas
from creature.body import Pose, draw
from palette import *
from ui.shapes import bearing, centred, dither, polar, rim, ring

_PHOSPHOR = (INK, TEAL_DARK, TEAL, TEAL_LIGHT, MINT)


def phosphor(picture):
    """The picture as the console's tube shows it."""
    brightness = picture.pixels[..., :3] @ np.array([0.3, 0.6, 0.1])
    shades = np.array(_PHOSPHOR)[np.digitize(brightness, (45, 100, 150, 210))]
    return picture.blank().fill(picture.solid, shades[picture.solid])


def radar(size, sweep, contact=None):
    """`sweep` is the beam's bearing; `contact` is an echo's (bearing, share of the range)."""
    c = Canvas(size, size)
    middle = size / 2
    scope = c.ellipse(middle, middle, middle)
    behind = (sweep - bearing(c, middle, middle)) % 360
    c.fill(scope, INK).fill(scope & (dither(c) > behind / 80), TEAL_DARK).fill(scope & (dither(c) > behind / 22), TEAL)
    grid = c.rect(middle, 0, 1, size) | c.rect(0, middle, size, 1)
    for share in (0.33, 0.66):
        grid |= rim(c.ellipse(middle, middle, middle * share))
    c.fill(grid & scope & c.where(INK), TEAL_DARK).fill(rim(scope), TEAL)
    c.fill(c.line((middle, middle), polar(middle, middle, middle - 1, sweep)), MINT)
    if contact:
        age = (sweep - contact[0]) % 360 / 360
        spot = polar(middle, middle, middle * contact[1], contact[0])
        c.fill(ring(c, *spot, 3 + 22 * age, 1) & scope & (dither(c) > age * 2), GOLD)
        c.fill(c.ellipse(*spot, 3.4 - 2 * age), CREAM if age < 0.3 else GOLD)
    return c


def _chart(width, height):
    c = Canvas(width, height, INK)
    x, y = c.centres
    return c.fill(((x // 1 % 8 == 0) | (y // 1 % 8 == 0)) & c.checker(), TEAL_DARK).fill(rim(c.solid), TEAL)


def trace(width, height, time=0, pulse=1):
    """A pen line: calm water, with a heartbeat of strength `pulse`."""
    x = np.arange(1, width - 1)
    beat = (x + time * 30) % 30 - 15
    y = height / 2 + np.sin((x + time * 30) / 4) + pulse * height * 0.3 * beat * np.exp(-(beat / 2.2) ** 2)
    c = _chart(width, height)
    return c.fill(c.line(*zip(x, y)), TEAL_LIGHT)


def isobars(width, height, time=0):
    c = _chart(width, height)
    x, y = c.centres
    pressure = np.hypot(x - width * 0.6, (y - height * 0.45) * 1.2) + 4 * np.sin(x / 11 + time) + 3 * np.sin(y / 7)
    for level in range(7, width, 8):
        c.fill(rim(pressure > level) & ~rim(c.solid), TEAL_LIGHT if level < 20 else TEAL)
    return c


def bars(width, height, time=0):
    c = _chart(width, height)
    for left in range(4, width - 6, 6):
        tall = round((height - 8) * (0.5 + 0.25 * np.sin(left * 0.11 + time * 2) + 0.2 * np.sin(left * 1.7 + time * 3)))
        c.fill(c.rect(left, height - 3 - tall, 4, tall), TEAL).fill(c.rect(left, height - 3 - tall, 4, 1), MINT)
    return c


def specimen(width, height):
    return _chart(width, height).paste(centred(phosphor(draw(Pose(turn=0))), width, height))
