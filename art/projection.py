"""How the world camera sees the ground: yawed 45 degrees and pitched 30, so grid lines climb one pixel in two."""

import math

from sheet import PIXELS_PER_UNIT

# How many pixels to the side one cell along a grid axis is.
CELL = PIXELS_PER_UNIT / math.sqrt(2)


def to_screen(x, z):
    """A ground offset in cells, as pixels right and down."""
    return (x - z) * CELL, -(x + z) * CELL / 2


def to_ground(right, down):
    """A screen offset in pixels, as cells along x and z."""
    return (right / 2 - down) / CELL, (-right / 2 - down) / CELL
