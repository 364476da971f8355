"""The player's tools. Each one's anchor is the point that it works on."""

import numpy as np

from canvas import shift
from figure import Figure, wave
from motifs import DROP, bubble, cloud, sparkle
from palette import (BARK, CLAY, CREAM, FOAM, GOLD, INK, LEAF, LIME, MIST, MOSS, NAVY, NIGHT, ORANGE, ORCHID, PINE,
                     PINK, PLUM, PURPLES, RED, SAND, SEA, SKY, SLATE, STONE, VIOLET, WHITE, WINE, WOOD)

_METAL = (STONE, MIST, WHITE)
_HANDLE = (WOOD, CLAY, SAND)
_RED = (WINE, RED, PINK)
_YELLOW = (ORANGE, GOLD, CREAM)
_DARK = (NIGHT, SLATE, STONE)


def _frame(x=0, y=0, angle=0):
    return Figure(112, 112, (56, 72)).pose(x, y, angle)


def _part(figure, mask, ramp, depth=1):
    return figure.edge(mask).bevel(mask, *ramp, depth)


def _hafted(swing):
    """A handle that turns about its butt, with the head's place at (0, -24)."""
    figure = _frame(23, -6, swing - 45)
    figure.bevel(figure.stroke(1.9, (0, 0), (0, -28)), *_HANDLE)
    return figure.bevel(figure.stroke(2.3, (0, 0), (0, -6)), *_RED)


def axe(swing=0):
    figure = _hafted(swing)
    blade = figure.polygon((4, -27), (-4, -27), (-11, -31), (-13.5, -24), (-11, -16), (-4, -21), (4, -21))
    _part(figure, blade, (SLATE, STONE, MIST))
    return figure.fill(blade & (figure.centres[0] < -9), WHITE).outline().pose()


def hammer(swing=0):
    figure = _hafted(swing)
    _part(figure, figure.rect(-8, -29, 16, 10), _DARK, 2)
    figure.bevel(figure.rect(-11, -30, 4, 12) | figure.rect(7, -30, 4, 12), *_METAL)
    return figure.outline().pose()


def pick(swing=0):
    """The miners' small pick, anchored at its butt."""
    figure = _frame(angle=swing + 30)
    figure.fill(figure.stroke(1, (0, 0), (0, -15)), CLAY)
    head = figure.ellipse(0, -11, 8, 6) & ~figure.ellipse(0, -8, 10, 5.6)
    return figure.bevel(head, *_METAL).outline().pose()


def chainsaw(phase=0, tilt=0):
    figure = _frame(0, -4 + round(wave(phase * 2 + 0.25) * 0.6), tilt - 20)
    x, y = figure.centres
    figure.fill(figure.stroke(4.9, (2, 0), (20, 0)) & ((np.sign(y) * x + 4 * phase) % 4 < 2), WHITE)
    figure.fill(figure.stroke(3.6, (2, 0), (20, 0)), SLATE).bevel(figure.stroke(2.5, (2, 0), (20, 0)), *_METAL)
    figure.bevel(figure.stroke(1.4, (30, -4), (39, -3), (39, 4), (30, 4)), *_DARK)
    _part(figure, figure.stroke(6, (23, 0), (28, 0)), (RED, ORANGE, GOLD), 2)
    _part(figure, figure.stroke(1.3, (19, 1), (19, -10), (25, -10), (26, -7)), _DARK)
    return figure.ball(27, 1, 3, 3, _DARK).outline().pose()


def jackhammer(thrust=0):
    figure = _frame(0, -thrust)
    figure.bevel(figure.polygon((-2, -14), (2, -14), (2, -3 + thrust), (0, 1 + thrust), (-2, -3 + thrust)), *_METAL)
    figure.bevel(figure.stroke(2, (-11, -29), (11, -29)), *_DARK)
    _part(figure, figure.rect(-4, -16, 8, 5), _DARK)
    _part(figure, figure.polygon((-6, -33), (6, -33), (7, -22), (5, -16), (-5, -16), (-7, -22)), _YELLOW, 2)
    figure.fill(figure.rect(-3, -28, 6, 1) | figure.rect(-3, -25, 6, 1) | figure.rect(-3, -22, 6, 1), WOOD)
    figure.outline().pose()
    return figure.stamp(sparkle(3), 5, -2).stamp(sparkle(2), -6, -4) if thrust > 2 else figure


def bug(phase=0, size=1, shell=(PINE, LEAF, LIME)):
    figure = _frame().pose(0, -11 * size + round(wave(phase)), -35, (size, size))
    for side in (-1, 1):
        for leg in (-1, 0, 1):
            kick = 1.4 * wave(phase + leg / 3 + side / 4)
            figure.fill(figure.stroke(0.55, (0, leg * 2 + 1), (side * 8.5, leg * 4.5 + 1 + kick)), NIGHT)
        bite = 1.6 + wave(phase)
        figure.fill(figure.stroke(0.8, (side * 2, -7), (side * 3.6, -10), (side * bite, -12)), CREAM)
    figure.ball(0, -5.5, 4, 3.2, _DARK)
    back = figure.ellipse(0, 2, 5.6, 6.4)
    figure.edge(back).ball(0, 2, 5.6, 6.4, (*shell, WHITE)).fill(back & figure.rect(-0.5, -5, 1 / size, 14), INK)
    for side in (-1, 1):
        figure.fill(figure.ellipse(side * 2.2, -6.6, 1.1), GOLD if size > 1 else RED)
    return figure.outline().pose()


def super_bug(phase=0):
    return bug(phase, 1.55, (PLUM, VIOLET, ORCHID))


def vacuum(phase=None):
    """At rest without a phase."""
    figure = _frame()
    hose = figure.stroke(2.2, (0, -10), (1, -22), (6, -28), (13, -28), (17, -22))
    figure.bevel(hose, *_DARK).fill(hose & (sum(figure.centres) % 4 < 1), NIGHT)
    _part(figure, figure.polygon((-3, -12), (3, -12), (9, -4), (9, -2), (-9, -2), (-9, -4)), _METAL)
    puff = 0 if phase is None else 0.8 * wave(phase)
    figure.edge(figure.ellipse(21, -14, 9 + puff, 8 - puff)).ball(21, -14, 9 + puff, 8 - puff, (*_RED, WHITE))
    figure.edge(figure.ellipse(23, -8, 4)).ball(23, -8, 4, 4, _DARK).fill(figure.ellipse(23, -8, 1.4), GOLD).outline()
    for x in (-1, 0, 1) if phase is not None else ():
        far = 1 - (phase + x / 3) % 1
        figure.fill(figure.line((x * (4 + 6 * far), 7 * far), (x * (5 + 6 * far), 2 + 7 * far)), WHITE)
    return figure


def water_bucket(tilt=0, poured=0):
    """`poured` runs from 0 to 1 while the water falls."""
    figure = _frame(6, -22, -tilt)
    figure.fill(figure.ellipse(0, -7, 9.6, 11) & ~figure.ellipse(0, -7, 8.2, 9.6) & (figure.centres[1] < -6), MIST)
    pail = figure.polygon((-9, -6), (9, -6), (7, 8), (-7, 8)) | figure.ellipse(0, 8, 7, 2.4)
    figure.bevel(pail, *_HANDLE, 3).fill(pail & figure.ellipse(0, 1, 12, 4) & ~figure.ellipse(0, -1, 12, 4), SLATE)
    figure.fill(figure.ellipse(0, -6, 9.4, 4), MIST)
    figure.ball(0, -6, 7.6, 2.7, (BARK,) if poured > 0.7 else (SEA, SKY, FOAM))
    figure.outline().pose()
    if 0 < poured < 1:
        stream = figure.stroke(2.6, (-2, -17), (-5, -10), (-5, 0)) & (figure.centres[1] > 60 * (poured - 0.9))
        figure.bevel(stream | figure.ellipse(-5, 1, 5 + 12 * poured, 2 + 5 * poured), SEA, SKY, FOAM)
        figure.stamp(DROP, -12 - 12 * poured, -8).stamp(DROP, 4 + 14 * poured, -5)
    return figure


def suds(phase):
    """Lather that covers a creature being scrubbed."""
    figure = _frame()
    spots = ((-10, -7), (10, -7), (-6, -4), (6, -4), (0, -3), (-5, -20), (0, -22), (5, -20))
    cloud(figure, [(x, y, 3.8 + 0.9 * wave(phase + index * 0.3)) for index, (x, y) in enumerate(spots)], (FOAM, WHITE))
    for lag, x in ((0, -14), (0.33, 13), (0.66, -2)):
        figure.stamp(bubble(2.5 + (x > 0)), x, -14 - 20 * ((phase + lag) % 1))
    return figure


def mop(sway=0):
    figure = _frame(sway, -8, 28 - sway * 3)
    figure.bevel(figure.stroke(1.5, (0, 0), (0, -30)), *_HANDLE)
    collar = figure.rect(-4.5, -4, 9, 4)
    figure.pose(sway, -8)
    for strand in (-4, 4, -3, 3, -2, 2, -1, 1, 0):
        tip = (strand * 2.2 - sway, 9 - abs(strand) / 2)
        yarn = figure.stroke(1.3, (strand * 0.7, 0), (strand * 1.5 - sway / 2, 5), tip)
        figure.fill(shift(yarn, 1, 0) & figure.solid, STONE).fill(yarn, MIST if strand % 2 else WHITE)
    return _part(figure, collar, (NAVY, SEA, SKY)).outline().pose()


def sponge(sway=0):
    figure = _frame(sway, -7, sway * 4 - 12)
    pad = figure.stroke(4, (-7, -2), (7, -2), (7, 2), (-7, 2))
    figure.bevel(pad, *_YELLOW, 2).bevel(pad & (figure.centres[1] < -2.5), LEAF, MOSS, LIME)
    for x, y, radius in ((-6, 1, 1.3), (-1, 2.5, 1), (3, 0, 1.3), (7, 2, 0.9)):
        figure.fill(figure.ellipse(x, y, radius), ORANGE)
    figure.outline().pose()
    return figure.stamp(bubble(2.5), -12 - sway, -15).stamp(bubble(3.5), 11 - sway, -19)


def ineffable(phase=0):
    """A tuning fork that rings with no sound."""
    figure = _frame(0, -2, 20)
    spread = 4.5 + 0.7 * wave(phase * 2)
    fork = figure.stroke(1.6, (-spread, -31), (-4, -16), (0, -12), (4, -16), (spread, -31))
    figure.bevel(fork | figure.stroke(1.6, (0, -12), (0, 0)), *_YELLOW).ball(0, 0, 3, 3, PURPLES[1:]).outline()
    x, y = figure.centres
    for radius in (9 + 4 * phase, 13 + 4 * phase):
        ring = figure.ellipse(0, -26, radius + 1) & ~figure.ellipse(0, -26, radius)
        figure.fill(ring & (abs(y + 26) < abs(x) / 2), PINK)
    return figure.pose()
