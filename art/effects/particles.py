"""Single pictures for particle systems, shadows and markers. Each is anchored at its middle."""

from canvas import Canvas, shrink
from figure import Figure, phases, wave
from motifs import ALERT, DROP, HEART, bubble, cloud, note, sparkle
from palette import (CLAY, CREAM, GOLD, INK, LEAF, LIME, MIST, NIGHT, OLIVE, ORANGE, ORCHID, PINK, PLUM, RED, SAND,
                     SLATE, STONE, STRAW, TEAL_LIGHT, VIOLET, WHITE, WINE, WOOD, alpha)

SHADOW = alpha(INK, 0.28)
SHADOW_RADII = {"tiny": 7, "small": 12, "medium": 20, "large": 36, "huge": 52}

_LEGEND = dict(w=WHITE, m=MIST, s=STONE, d=SLATE, l=LIME, g=LEAF, c=CLAY, b=WOOD, e=CREAM, a=SAND, o=ORANGE, y=GOLD,
               v=VIOLET, h=ORCHID, p=PLUM, r=RED, n=WINE, k=NIGHT, t=TEAL_LIGHT, i=PINK)
_CRUMBS = dict(pixel="ww ww", leaf="..lll .llgg lggg. g....", petal=".ii iiw ii.", chip="..aac accb. cb...",
               pebble=".mm. mssd .dd.", shell="w..e ewee .aa.", bone="w...w wwwww m...m", ember=".o. oyo .o.",
               sludge=".hv. hvvp vvpp .pp.", blood=".r. rrn .n.", gnat="w.w .k. kkk", crumb="er rn",
               heal="..t.. ..w.. twwwt ..w.. ..t..", confetti="www www", rain="w w w m m")


def _frame(size=128):
    return Figure(size, size, (size // 2, size // 2))


def add_all(sheet):
    for name, radius in SHADOW_RADII.items():
        figure = _frame()
        sheet.still(f"shadow_{name}", figure.fill(figure.ellipse(0, 0, radius, radius / 2), SHADOW))
    for cells in (2, 3):
        figure, half = _frame(160).pose(4, 0), cells * 21
        diamond = figure.polygon((-half, 0), (0, -half / 2), (half, 0), (0, half / 2))
        sheet.still(f"shadow_{cells}x{cells}", figure.fill(diamond, SHADOW))
    for name, rows in _CRUMBS.items():
        sheet.still(name, _frame().stamp(Canvas.from_rows(rows, _LEGEND)))
    for name, picture in dict(heart=HEART, drop=DROP, alert=ALERT, note=note(WHITE), bubble=bubble(3.5),
                              sparkle=sparkle(3), star=sparkle(4, WHITE)).items():
        sheet.still(name, _frame().stamp(picture))
    sheet.still("smoke", cloud(_frame(), [(-4, 1, 4), (4, 2, 4), (0, -2, 5.4), (0, 3, 4)]))
    sheet.still("smoke_small", cloud(_frame(), [(0, 0, 3.2)]))
    sheet.still("glow", _glow())
    sheet.still("cell", _cell())
    sheet.still("ring", _ring())
    sheet.loop("pointer", (_pointer(round(2 * wave(phase))) for phase in phases(6)))
    sheet.loop("stink", map(_stink, phases(6)), 8)


def _glow():
    figure = _frame()
    for radius, opacity in ((32, 0.12), (25, 0.24), (18, 0.4), (11, 0.6)):
        figure.fill(figure.ellipse(0, 0, radius), alpha(WHITE, opacity))
    return figure


def _cell():
    figure = _frame()
    square = figure.stroke(3, (-12, -12), (12, -12), (12, 12), (-12, 12), (-12, -12)) | figure.rect(-12, -12, 24, 24)
    return figure.fill(square, WHITE).fill(shrink(square, 2), alpha(WHITE, 0.45))


def _ring():
    figure = _frame(136)
    return figure.fill(figure.ellipse(0, 0, 64), WHITE).fill(figure.ellipse(0, 0, 62), alpha(WHITE, 0.14))


def _pointer(bob):
    figure = _frame().pose(0, bob - 2)
    arrow = figure.polygon((-8, -8), (8, -8), (0, 1)) | figure.rect(-3, -15, 6, 8)
    return figure.bevel(arrow, ORANGE, GOLD, WHITE).outline().pose()


def _stink(phase):
    figure = _frame()
    for x, lag in ((-6, 0), (0, 0.3), (6, 0.6)):
        wisp = [(x + 1.6 * wave(step / 9 + phase + lag), step - 6 + abs(x) / 3) for step in range(10)]
        figure.fill(figure.line(*wisp), OLIVE if x else STRAW)
    return figure
