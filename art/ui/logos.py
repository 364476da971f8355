"""The game's logo and the marks of the studio, the publisher and Halvedra."""

import numpy as np

from canvas import Canvas, grow, shift, shrink
from creature.body import Pose, draw
from motifs import sparkle
from palette import *
from ui.shapes import blend, centred, polar, rounded, tight, ui_sheet

# Capitals as strokes in a box 4 wide and 6 high.
_BOWL = [(0, 0), (3, 0), (4, 0.8), (4, 2.4), (3, 3.2), (0, 3.2)]
_STEM = [(0, 0), (0, 6)]
_LETTERS = {
    "A": [[(0, 6), (0, 1.5), (1.2, 0), (2.8, 0), (4, 1.5), (4, 6)], [(0, 3.6), (4, 3.6)]],
    "B": [_STEM, _BOWL, [(3, 3.2), (4, 4), (4, 5.2), (3, 6), (0, 6)]],
    "D": [[(0, 0), (2.6, 0), (4, 1.4), (4, 4.6), (2.6, 6), (0, 6), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "H": [_STEM, [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(2, 0), (2, 6)], [(0.5, 0), (3.5, 0)], [(0.5, 6), (3.5, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "R": [_STEM, _BOWL, [(2, 3.2), (4, 6)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
}


def _word(canvas, text, left, top, unit=2, gap=5):
    mask = np.zeros((canvas.height, canvas.width), bool)
    for index, letter in enumerate(text):
        start = left + index * (4 * unit + gap)
        for points in _LETTERS[letter]:
            mask |= canvas.stroke(1.1, *((start + x * unit, top + y * unit) for x, y in points))
    return mask


def _title_letters(c):
    def arc(cx, cy, radius, start, end):
        return [(cx + radius * np.sin(a), cy - radius * np.cos(a)) for a in np.radians(np.linspace(start, end, 24))]

    return (c.stroke(6, (10, 17), (46, 15)) | c.stroke(6.3, (28, 17), (28, 59))
            | c.stroke(5.6, *arc(60, 47, 12.5, 0, 360)) | c.stroke(5.6, (73.5, 35), (73.5, 59.5))
            | c.stroke(5.6, (91, 35), (91, 59.5)) | c.stroke(5.4, *arc(104, 48, 13, -90, 15))
            | c.stroke(5.6, (126, 35), (126, 59.5)) | c.stroke(5.6, *arc(138, 46.5, 12, -90, 90), (150, 59.5)))


def title():
    """The name, half full of lake water, with a Quimble sitting on the last letter."""
    c = Canvas(160, 78)
    x, y = c.centres
    letters = _title_letters(c)
    side = letters | shift(letters, 0, 2) | shift(letters, 0, 4)
    c.fill(side, NAVY).outline().fill(grow(letters), INK)
    level = 46 + 1.6 * np.sin(x / 4.5)
    blend(c, letters, (WHITE, WHITE, CREAM), (y - 8) / 38)
    blend(c, letters & (y > level), (TEAL_LIGHT, TEAL, TEAL), (y - 44) / 24)
    c.fill(letters & (abs(y - level) < 0.8), MINT)
    shaded = letters & ~(shift(letters, -1, -1) & shift(letters, 0, -2))
    c.fill(shaded & (y <= level), SAND).fill(shaded & (y > level), TEAL_DARK)
    for bx, by, radius in ((26, 57, 1.6), (30, 52, 1), (50, 53, 1.2), (73, 56, 1.5), (90, 55, 1.4), (127, 58, 1.2),
                           (149, 54, 1.5)):
        c.fill(c.ellipse(bx, by, radius) & shrink(letters), MINT)
    c.paste(draw(Pose(turn=-0.15, mouth="grin", ears=(35, 50))), 138 - 48, 31 - 60)
    c = c.padded(3).outline(WHITE).outline()
    return tight(c.paste(sparkle(4), 62, 10).paste(sparkle(2), 76, 19))


def halvedra_emblem():
    """A sun rising from the sea."""
    c = Canvas(32, 32)
    x, y = c.centres
    mask = c.ellipse(16, 18, 7.2) & (y < 18)
    for angle in (-72, -36, 0, 36, 72):
        mask |= c.stroke(1.05, polar(16, 18, 10.5, angle), polar(16, 18, 14.5, angle))
    for depth, reach in ((21.5, 15), (26, 11), (30.2, 5)):
        mask |= (abs(y - depth - 0.8 * np.cos((x - 16) * 0.63)) < 1) & (abs(x - 16) < reach)
    return c.fill(mask, WHITE)


def halvedra():
    c = Canvas(144, 32).paste(halvedra_emblem())
    return tight(c.fill(_word(c, "HALVEDRA", 40, 10), WHITE))


def publisher():
    c = Canvas(100, 64)
    c.bevel(c.polygon((28, 4), (42, 4), (57, 38), (46, 38)), WINE, RED, PINK)
    wing = c.polygon((60, 0), (74, 0), (57, 38), (46, 38))
    c.fill(grow(wing), CLEAR).bevel(wing, ORANGE, GOLD, CREAM)
    return tight(c.fill(_word(c, "VANTLE", 12, 48, gap=6), WHITE))


def studio():
    """A striped pebble."""
    c = Canvas(100, 64)
    x, y = c.centres
    pebble = c.ellipse(50, 21, 23, 16, -14)
    c.ball(50, 21, 24, 18, BROWNS[1:], pebble)
    c.ball(50, 21, 24, 18, (INK, BARK, WOOD), pebble
           & ((x + y * 0.5 + 2.5 * np.sin(y / 3.5)) % 10 < 3.2 + np.sin(y / 5)))
    return tight(c.fill(_word(c, "BRINDLE", 7, 48), WHITE))


def app_icon():
    c = Canvas(48, 48)
    x, y = c.centres
    tile = rounded(c, 0, 0, 48, 48, 10)
    blend(c, tile, (SKY, FOAM, CREAM), y / 34)
    c.fill(tile & (y > 33), SEA).bevel(c.ellipse(24, 48, 26, 13) & tile, LEAF, GRASS, LIME)
    return c.paste(centred(draw(Pose(turn=0, mouth="grin")), 48), 0, 2)


def logo_sheet():
    sheet = ui_sheet("logos")
    for name, picture in dict(tarn=title(), halvedra=halvedra(), halvedra_emblem=halvedra_emblem(), vantle=publisher(),
                              brindle=studio(), app_icon=app_icon()).items():
        sheet.add(name, picture)
    return sheet
