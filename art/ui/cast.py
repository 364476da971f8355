"""The world's sprites, for pictures that borrow them."""

from functools import cache

import numpy as np
from PIL import Image

import creature
from canvas import Canvas, shift
from palette import CLEAR, INK
from ui.shapes import centred, rim, tight
from world import sheets


@cache
def _figures():
    return {name: frames for draw in (*sheets.ALL, creature.draw_sheet) for name, frames in draw().figures.items()}


def sprite(name, phase=0):
    """A sprite by its name in the world's or the creature's sheets; `phase` picks the frame of an animation."""
    frames = _figures()[name]
    return frames[int(phase % 1 * len(frames))]


def _doubled(picture):
    """Twice the size, with diagonals kept smooth."""
    picture = picture.padded()
    result = picture.scaled(2)
    for row, column in np.ndindex(2, 2):
        dx, dy = 1 - 2 * column, 1 - 2 * row
        beside, above, across, below = (shift(picture.pixels, *step) for step in ((dx, 0), (0, dy), (-dx, 0), (0, -dy)))
        is_corner = (beside == above).all(-1) & (beside != below).any(-1) & (above != across).any(-1)
        result.pixels[row::2, column::2][is_corner] = beside[is_corner]
    return tight(result)


def _reduced(picture, size):
    """Each new pixel takes the colour that covers most of it, so the palette holds."""
    factor = size / max(picture.width, picture.height)
    extent = (round(picture.width * factor), round(picture.height * factor))
    colors = np.unique(picture.pixels[picture.solid], axis=0)
    shares = np.array([np.array(Image.fromarray(np.float32(picture.where(color))).resize(extent, Image.BOX))
                       for color in colors])
    return Canvas.of(colors[shares.argmax(0)]).fill(shares.sum(0) < 0.45, CLEAR)


def fitted(picture, size):
    """The picture enlarged or reduced to sit well in a square, its outline still one pixel wide."""
    inner = tight(Canvas.of(picture.pixels).fill(rim(picture.solid) & picture.where(INK), CLEAR))
    if max(inner.width, inner.height) < size * 0.62:
        inner = _doubled(inner)
    if max(inner.width, inner.height) > size - 2:
        inner = _reduced(inner, size - 2)
    return centred(inner.padded().outline(), size)
