"""Small drawings that creatures, buildings and effects share."""

import math

from canvas import Canvas, shrink
from figure import Figure, wave
from palette import CREAM, FOAM, GOLD, INK, MIST, ORANGE, PINK, RED, SKY, WHITE

_LEGEND = {"k": INK, "w": WHITE, "g": GOLD, "r": RED, "p": PINK, "f": FOAM, "s": SKY, "o": ORANGE}


def _glyph(rows):
    return Canvas.from_rows(rows, _LEGEND).padded().outline()


HEART = _glyph(".pr.rr. pwrrrrr rrrrrrr .rrrrr. ..rrr.. ...r...")
DROP = _glyph(".f. .f. fwf ffs .s.")
ALERT = _glyph("gg gg gg go .. go")
SNORE = _glyph("wwww ..w. .w.. wwww")


def note(color):
    return Canvas.from_rows("..cc. ..ccc ..c.c ..c.. ccc.. ccc..", {"c": color}).padded().outline()


def sparkle(size, color=GOLD):
    """A four-pointed star whose arms are `size` pixels long."""
    star = Canvas(2 * size + 1, 2 * size + 1)
    star.fill(star.line((0, size), (2 * size, size)) | star.line((size, 0), (size, 2 * size)), color)
    if size > 2:
        star.fill(star.rect(size - 1, size - 1, 3, 3), color)
    return star.fill(star.ellipse(size + 0.5, size + 0.5, max(size / 2.9, 0.5)), WHITE)


def bubble(radius):
    picture = Figure(20, 20, (10, 10))
    ring = picture.ellipse(radius % 1, radius % 1, radius)
    picture.fill(ring & ~shrink(ring), FOAM)
    return picture.dot(-radius / 2.5, -radius / 2.5, WHITE)


def cloud(figure, puffs, ramp=(MIST, WHITE)):
    """Paints overlapping round puffs, each an (x, y, radius)."""
    for x, y, radius in puffs:
        if radius >= 1:
            figure.ball(x, y, radius, radius, ramp)
    return figure


def flame(phase, width=9, height=24):
    """A fire standing on its anchor."""
    fire = Figure(48, 64, (24, 56))
    _, y = fire.centres
    for color, size in ((RED, 1), (ORANGE, 0.8), (GOLD, 0.55), (CREAM, 0.28)):
        body = fire.ellipse(0, -width * 0.62 * size - 1 + size, width * size, width * 0.7 * size)
        for offset, reach, lag in ((-0.55, 0.62, 0.35), (0, 1, 0), (0.55, 0.7, 0.65)):
            tall = height * size * reach * (0.88 + 0.12 * wave(phase + lag))
            root = width * 0.6 * size
            for rise in (step / 8 for step in range(9)):
                sway = wave(rise * 0.9 - phase + lag) * rise * width * 0.24
                radius = max(width * size * (0.72 - abs(offset) * 0.5) * (1 - rise), 0.6)
                body |= fire.ellipse(offset * width * size + sway, -root - rise * (tall - root), radius, radius + 1.2)
        fire.fill(body & (y < 1), color)
    for lag, side in ((0, -0.5), (0.5, 0.6)):
        rise = (phase + lag) % 1
        fire.dot(side * width + math.sin(rise * 6), -height * (0.75 + 0.45 * rise), GOLD if rise < 0.6 else RED)
    return fire
