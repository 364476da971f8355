"""The personality card: a portrait and two banners for each profile, and white parts that the profile tints."""

import numpy as np

from canvas import Canvas, grow, shrink
from creature.body import Pose, draw
from motifs import HEART, flame, note, sparkle
from palette import *
from ui import icons
from ui.cast import sprite
from ui.glyphs import glyph
from ui.shapes import blend, polar, rim, ring, ui_sheet

_GRAPH = 96


def _hexagon(c, radius):
    return c.polygon(*(polar(c.width / 2, c.height / 2, radius, angle) for angle in range(0, 360, 60)))


def _wireframe():
    c = Canvas(_GRAPH, _GRAPH)
    middle = _GRAPH / 2
    for angle in range(0, 360, 60):
        c.fill(c.line((middle, middle), polar(middle, middle, middle - 1, angle)), alpha(WHITE, 0.5))
    for share, opacity in ((1 / 3, 0.5), (2 / 3, 0.5), (1, 1)):
        c.fill(rim(_hexagon(c, middle * share)), alpha(WHITE, opacity))
    return c


def _gradient():
    c = Canvas(4, 64)
    c.pixels[:] = WHITE
    c.pixels[..., 3] = np.linspace(0, 255, 64)[:, None]
    return c


def _dress(figure, mask, ramp):
    return figure.fill(grow(mask), INK).bevel(mask, *ramp)


def _volatile():
    figure = draw(Pose(turn=0, eyes="angry", mouth="grin", ears=(20, 20), blush=False))
    return figure.blank().stamp(flame(0.2, 17, 46), 0, -2).stamp(figure).stamp(sprite("tnt"), 17, 3)


def _efficient():
    figure = draw(Pose(turn=0, eyes="half", mouth="flat", ears=(80, 80)))
    _dress(figure, figure.ellipse(0, -17, 9, 8) & figure.rect(-12, -26, 24, 10) | figure.rect(-11, -18, 22, 2),
           GOLDS[1:])
    return figure.fill(figure.rect(-1, -25, 2, 7), ORANGE).stamp(icons.raised("settings", GREYS[2:]), 17, -5)


def _caring():
    figure = draw(Pose(turn=0.2, x=-6, eyes="happy", lean=8, ears=(35, 35))).stamp(sprite("egg"), 13, 2)
    return figure.stamp(HEART, 4, -33).stamp(HEART, -19, -28)


def _inquiring():
    figure = draw(Pose(turn=0, mouth="small", ears=(20, 75)))
    _dress(figure, ring(figure, 5, -12, 6.5, 2) | figure.stroke(1.3, (10, -7), (16, -1)), GOLDS[1:])
    return figure.stamp(icons.raised("help", (MIST, WHITE, WHITE)), 11, -31)


def _protective():
    figure = draw(Pose(turn=0, mouth="flat", gaze=(0, -1), scarf=True, ears=(75, 75)))
    canopy = figure.ellipse(2, -26, 20, 12) & figure.rect(-24, -40, 52, 14)
    _dress(figure, figure.rect(12, -27, 1, 22), BROWNS[1:4])
    x, _ = figure.centres
    return _dress(figure, canopy, REDS[:3]).fill(shrink(canopy) & ((x + 2) // 8 % 2 == 0), WHITE)


def _creative():
    figure = draw(Pose(turn=0, eyes="shut", mouth="round", ears=(70, 55), lean=-6))
    _dress(figure, figure.ellipse(-3, -21, 9, 3.6, -14) | figure.rect(-4, -27, 2, 3), REDS[:3])
    return figure.stamp(note(GOLD), 18, -24).stamp(note(WHITE), -20, -27).stamp(note(LIME), 8, -35)


def _balanced():
    return (draw(Pose(turn=0)).stamp(sparkle(4), -17, -27).stamp(sparkle(3), 15, -31)
            .stamp(sprite("flowers_pink"), 18, 1))


# Each profile's figure, colours and the glyph on its banners.
_PROFILES = {
    "volatile": (_volatile, (INK, WINE, RED), "bolt"), "efficient": (_efficient, (BARK, WOOD, ORANGE), "settings"),
    "caring": (_caring, (WINE, RED, PINK), "heart"), "inquiring": (_inquiring, (NAVY, SEA, SKY), "eye"),
    "protective": (_protective, (PINE, LEAF, MOSS), "home"), "creative": (_creative, (PLUM, VIOLET, ORCHID), "music"),
    "balanced": (_balanced, (NIGHT, SLATE, STONE), "sun"),
}


def _portrait(figure, ramp):
    c = Canvas(64, 64)
    window = c.ellipse(32, 32, 29)
    x, y = c.centres
    blend(c, window, (ramp[2], ramp[2], ramp[1]), np.hypot(x - 32, y - 38) / 34, 0.9)
    c.fill(window & c.ellipse(32, 66, 40, 20), ramp[0]).paste(figure, 32 - figure.anchor[0], 51 - figure.anchor[1])
    return c.fill(~window, CLEAR).outline().bevel(ring(c, 32, 32, 31, 2), *GOLDS[1:]).outline()


def _banner(width, height, ramp, symbol):
    c = Canvas(width, height)
    x, y = c.centres
    blend(c, y < height, (ramp[0], ramp[0], ramp[1]), y / height, 1)
    for row, top in enumerate(range(-6, height, 22)):
        for left in range(-10 + row % 2 * 16, width, 32):
            c.paste(glyph(symbol, alpha(ramp[2], 0.22)), left, top)
    for depth, color, lag in ((13, ramp[2], 0), (7, INK, 2)):
        c.fill(y > height - depth + 2 * np.sin(x / 7 + lag), color)
    return c


def card_sheet():
    sheet = ui_sheet("card")
    hexagon = Canvas(_GRAPH, _GRAPH)
    sheet.add("hex", hexagon.fill(_hexagon(hexagon, _GRAPH / 2), WHITE))
    sheet.add("wireframe", _wireframe())
    sheet.add("gradient", _gradient())
    for name, (figure, ramp, symbol) in _PROFILES.items():
        sheet.add(f"portrait_{name}", _portrait(figure(), ramp))
        sheet.add(f"banner_{name}", _banner(180, 80, ramp, symbol))
        sheet.add(f"banner_{name}_wide", _banner(280, 56, ramp, symbol))
    return sheet
