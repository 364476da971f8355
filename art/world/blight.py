"""Turns any picture into its polluted or its eaten look."""

from random import Random

import numpy as np

from canvas import shift, shrink
from palette import COLORS, INK, LIME, NIGHT, OLIVE, ORCHID, PLUM, SLATE, STRAW, VIOLET

_GRIME = (NIGHT, SLATE, OLIVE, STRAW)


def polluted(figure):
    """Drained of colour, with sludge running down it."""
    result = figure.recolored({color: _GRIME[np.digitize(np.dot(color[:3], (0.3, 0.59, 0.11)), (70, 125, 180))]
                               for color in COLORS.values() if color != INK})
    result = figure.blank().paste(result)
    rng, body = Random(1), shrink(figure.solid)
    spots = np.argwhere(shrink(body, 2)) - figure.anchor[::-1]
    sludge = np.zeros_like(body)
    for y, x in (spots[rng.randrange(len(spots))] for _ in range(2 + len(spots) // 330)):
        sludge |= result.ellipse(x, y, rng.uniform(4, 7), rng.uniform(2.4, 3.6))
        for drip in (-2.5, 2.5):
            sludge |= result.stroke(1.3, (x + drip, y), (x + drip, y + rng.uniform(3, 11)))
    sludge &= body
    result.fill(shift(sludge, 0, 1) & body, PLUM).bevel(sludge, PLUM, VIOLET, ORCHID)
    x, y = result.centres
    return result.fill(shrink(sludge) & ((x * 3 + y * 7) % 29 < 1), LIME)


def eaten(figure, progress):
    """Nibbled away from the top, with gnats at the edge; nothing is left at 1."""
    x, y = figure.centres
    top, bottom = y[figure.solid].min() - 4, y[figure.solid].max() + 4
    level = top + (bottom - top) * progress
    left = figure.solid & (y > level + 2 * np.sin(x * 1.3 + progress * 9))
    result = figure.blank().fill(left, figure.pixels[left]).fill(left & ~shrink(left), INK)
    rng = Random(round(progress * 100))
    for _ in range(7 if progress < 1 else 0):
        result.fill(result.rect(rng.uniform(-9, 8), level + rng.uniform(-5, 3), 2, 2), NIGHT)
    return result
