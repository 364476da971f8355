"""The small things that lie on the island."""

from random import Random

import numpy as np

from canvas import shift, shrink
from figure import Figure, wave
from motifs import bubble, sparkle
from palette import (BARK, CLAY, CLEAR, CREAM, FOAM, GOLD, INK, LIME, MINT, MIST, MOSS, NAVY, NIGHT, ORANGE, ORCHID,
                     PINK, PLUM, RED, SAND, SEA, SKY, SLATE, STONE, TEAL, TEALS, TEAL_LIGHT, VIOLET, WHITE, WINE, WOOD)
from world.materials import ROCK
from world.model import Material, Model

ORES = {"copper": (BARK, WOOD, ORANGE, SAND), "gold": (WOOD, ORANGE, GOLD, CREAM),
        "crystal": (PLUM, VIOLET, ORCHID, PINK)}


def apple(bites_left=4, size=1, ramp=(WINE, RED, PINK)):
    figure = Figure(32, 32).pose(0, -10 + 5 * size, scale=(size, size))
    fruit = figure.ellipse(-1.8, 0, 4, 5) | figure.ellipse(1.8, 0, 4, 5)
    figure.ball(0, 0, 6.4, 6, ramp, fruit, (0.2, 0.93))
    for x, y, radius in ((6, -1.5, 3.2), (-6, 0.5, 3.8), (5, 1, 3.6))[:4 - bites_left]:
        figure.fill(fruit & figure.solid & figure.ellipse(x, y, radius + 1.8, radius + 0.2), CREAM)
        figure.fill(figure.ellipse(x, y, radius), CLEAR)
    if bites_left == 4:
        figure.dot(-3, -3, WHITE)
    figure.fill(figure.rect(-1, -7, 1, 3), WOOD).fill(figure.ellipse(2, -6.6, 2.4, 1.1, -20), LIME)
    return figure.outline().pose()


def ball(phase=0):
    figure = Figure(32, 32).pose(0, -6, 25 + 180 * phase)
    x, _ = figure.centres
    band, stripe = abs(x) < 1.9, x > 0
    figure.pose(0, -6).ball(0, 0, 6.2, 6.2, (WINE, RED, PINK))
    figure.ball(0, 0, 6.2, 6.2, (NAVY, SEA, SKY), figure.solid & stripe)
    figure.ball(0, 0, 6.2, 6.2, (SAND, WHITE), figure.solid & band)
    return figure.outline().pose()


def egg(tilt=0, squash=0, crack=0, lid=0):
    """`crack` runs across from 0 to 1; `lid` lifts the top off, and None leaves only the bottom."""
    figure = Figure(64, 72).pose(0, 0, tilt, (1 + squash, 1 - squash))
    x, y = figure.centres
    shell = figure.ellipse(0, -8, 9, 8.4) | (figure.ellipse(0, -8, 9, 15) & (y < -8))
    figure.ball(0, -10, 10, 14, (SAND, CREAM, WHITE), shell, (0.25, 0.86))
    tide = y + 8.5 - 1.1 * np.sin(x * 0.9) + x * x / 50
    figure.ball(0, -8, 10, 11, TEALS[:3], shell & (tide > 0), (0.02, 0.7))
    figure.fill(shell & (abs(tide - 3.4) < 0.55), MINT)
    for freckle in ((2, -18), (4, -15), (0, -15)):
        figure.fill(figure.rect(*freckle, 1.4, 1.4), PINK)
    upper = shell & (y < -13.5 + abs(x % 6 - 3))
    if lid == 0:
        return figure.fill(shell & shift(upper, 0, 1) & ~upper & (x < 18 * crack - 9), INK).outline().pose()
    top = figure.copy().fill(~upper, CLEAR).outline()
    figure.fill(upper, CLEAR).fill(upper & figure.ellipse(0, -11, 8.4, 3), CLAY).outline().pose()
    return figure if lid is None else figure.stamp(top, lid * 0.4, -lid)


def _bone(figure, start, end):
    shape = figure.stroke(1.3, start, end)
    for x, y in (start, end):
        shape |= figure.ellipse(x, y - 1.4, 1.8) | figure.ellipse(x, y + 1.4, 1.8)
    figure.edge(shape).bevel(shape, MIST, WHITE, WHITE)


def bones():
    figure = Figure(32, 32)
    _bone(figure, (-6, -8), (6, -2))
    _bone(figure, (-6, -2), (6, -8))
    return figure.outline()


def wood():
    figure = Figure(48, 48)
    for x, y in ((-7, -3), (0, -1), (-3, -8)):
        log = figure.stroke(3.3, (x, y), (x + 8, y - 4))
        figure.edge(log).bevel(log, BARK, WOOD, CLAY)
        figure.fill(figure.ellipse(x, y, 3), SAND).fill(figure.ellipse(x, y, 1.2), CLAY)
    return figure.outline()


def ore(kind, pile=False):
    model, rng = Model(64, 64), Random(4)
    for a, b, h in ((-4, 2, 0), (2, -4, 0), (3, 3, 0), (0, 0, 5)) if pile else ((0, 0, 0),):
        size = 4 if pile else 5.4
        model.lump(a, b, size, (h, h + size * 1.6), ROCK, facets=12, rng=rng)
    figure = model.figure()
    for x, y in ((-6, -4), (5, -5), (0, -10), (0, 0)) if pile else ((-3, -4), (3, -2), (2, -7)):
        nugget = figure.polygon((x - 3, y), (x, y - 3), (x + 3, y), (x, y + 2.6))
        figure.edge(nugget, ORES[kind][0]).bevel(nugget, *ORES[kind][1:])
    return figure.fill(figure.solid & ~shrink(figure.solid), INK)


def gem():
    figure = Figure(32, 32)
    figure.fill(figure.polygon((-6, -7), (-3, -11), (3, -11), (6, -7), (0, 0)), ORCHID)
    figure.fill(figure.polygon((2, -7), (6, -7), (0, 0)), VIOLET).fill(figure.solid & figure.rect(-6, -11, 8, 4), PINK)
    return figure.fill(figure.rect(-3, -10, 2, 2), WHITE).outline()


def juice():
    figure = Figure(32, 32)
    flask = figure.ellipse(0, -5, 5.4) | figure.rect(-2, -14, 4, 6)
    figure.bevel(flask, SKY, FOAM, WHITE)
    figure.ball(0, -5, 5, 5, (RED, ORANGE, GOLD), shrink(flask) & figure.rect(-6, -7, 12, 8))
    return figure.bevel(figure.rect(-2, -16, 4, 3), WOOD, CLAY, SAND).dot(-3, -6, WHITE).outline()


def soap():
    model = Model(32, 32)
    model.box((-3.5, 3.5), (-2.5, 2.5), (0, 3), Material((WINE, RED, PINK, PINK)))
    return model.figure().stamp(bubble(2), 2, -6)


def tnt(pressed=False):
    figure, top = Figure(), -22 if pressed else -28
    figure.bevel(figure.rect(-1, top, 2, 12), STONE, MIST, WHITE).bevel(figure.rect(-6, top, 12, 3), WOOD, CLAY, SAND)
    for x, y in ((-6, -1), (6, -1), (0, 1)):
        stick = figure.stroke(3, (x, y - 15), (x, y - 2))
        figure.edge(stick).bevel(stick, WINE, RED, PINK, 2).fill(figure.ellipse(x, y - 16, 2.4, 1.5), CREAM)
        figure.bevel(stick & figure.rect(-9, y - 9, 18, 4), ORANGE, GOLD, GOLD)
    return figure.outline()


def nuke(pressed=False):
    figure = Figure(64, 80, (32, 68))
    figure.bevel(figure.polygon((-14, 1), (-12, -12), (0, -20), (12, -12), (14, 1), (6, -4), (-6, -4)), WINE, RED, PINK)
    shell = figure.ellipse(0, -19, 12, 17)
    figure.edge(shell).ball(0, -19, 12, 17, (NIGHT, SLATE, STONE, MIST))
    figure.bevel(figure.rect(-2, -7, 4, 10), WINE, RED, PINK).fill(figure.ellipse(0, -20, 7.2), GOLD)
    x, y = figure.centres
    blades = (np.arctan2(x, y + 20) / np.pi * 1.5 + 0.25) % 1 < 0.5
    figure.fill(figure.ellipse(0, -20, 6.2) & ~figure.ellipse(0, -20, 2) & blades | figure.rect(-1, -21, 2, 2), INK)
    rise = 2 if pressed else 5
    figure.bevel(figure.rect(-4, -36 - rise, 8, rise), *((ORANGE, GOLD, WHITE) if pressed else (WINE, RED, PINK)))
    return figure.bevel(figure.rect(-6, -36, 12, 3), STONE, MIST, WHITE).outline()


def _puddle(figure, radius, ramp, seed):
    rng = Random(seed)
    pool = figure.ellipse(0, 0, radius * 0.75, radius * 0.36)
    for index in range(9):
        reach, size = radius * rng.uniform(0.55, 0.8), radius * rng.uniform(0.16, 0.32)
        pool |= figure.ellipse(wave(index / 9) * reach, wave(index / 9 + 0.25) * reach / 2, size, size * 0.58)
    return figure.bevel(pool, *ramp)


def pollution(phase=0):
    figure = _puddle(Figure(), 22, (PLUM, VIOLET, ORCHID), 1)
    figure.fill(figure.ellipse(3, 2, 8, 3) | figure.ellipse(-6, -1, 5, 2), PLUM).outline(PLUM)
    for lag, x, y in ((0, -7, 1), (0.35, 7, -2), (0.7, 2, 5)):
        age = (phase + lag) % 1
        if age < 0.75:
            size = 1.4 + 3.4 * age
            blister = figure.ellipse(x, y, size, size) & (figure.centres[1] < y + 1)
            figure.edge(blister, PLUM).ball(x, y, size, size, (MOSS, LIME, WHITE), blister, (0.3, 0.93))
        else:
            figure.dot(x - 3, y - 7 * age, LIME).dot(x + 3, y - 6 * age, LIME).dot(x, y - 10 * age, LIME)
    return figure


def splat():
    figure = _puddle(Figure(), 15, (WINE, WINE, RED), 6)
    for x, y in ((-17, 2), (16, -4), (9, 8), (-9, -8)):
        figure.fill(figure.ellipse(x, y, 1.8, 1.1), WINE)
    return figure


def ineffable(phase=0):
    """A floating knot of light that is never the same shape twice."""
    figure = Figure().pose(0, -15 + round(1.5 * wave(phase)), 90 * phase)
    figure.bevel(figure.rect(-6, -6, 12, 12), VIOLET, ORCHID, PINK)
    figure.pose(0, -15 + round(1.5 * wave(phase)), 45 - 90 * phase)
    inner = figure.rect(-5, -5, 10, 10)
    figure.edge(inner).bevel(inner, TEAL, TEAL_LIGHT, MINT).fill(figure.ellipse(0, 0, 2.6), INK)
    return figure.outline().stamp(sparkle(1, WHITE)).pose()
