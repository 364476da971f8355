"""Effects that play once, standing on their anchor."""

import math
from random import Random

from figure import Figure, phases
from motifs import cloud, sparkle
from palette import (CLAY, CREAM, FOAM, GOLD, MIST, NIGHT, ORANGE, ORCHID, PLUM, RED, SAND, SEA, SLATE, STONE, VIOLET,
                     WHITE, WINE)


def add_all(sheet):
    sheet.once("poof", (_poof(age, (MIST, WHITE)) for age in phases(7)), 16)
    sheet.once("dust", (_poof(age, (CLAY, SAND, CREAM)) for age in phases(7)), 16)
    sheet.once("splash", (_splash(age, (SEA, FOAM, WHITE)) for age in phases(8)), 14)
    sheet.once("sludge_splash", (_splash(age, (PLUM, VIOLET, ORCHID)) for age in phases(8)), 14)
    sheet.once("void_fall", map(_void_fall, phases(8)), 14)
    sheet.once("impact", map(_impact, phases(5)), 20)
    sheet.once("slash", map(_slash, phases(5)), 20)
    sheet.once("sparkle_clean", map(_clean, phases(10)), 12)
    sheet.once("explosion", map(_explosion, phases(12)), 15)
    sheet.once("mushroom_cloud", map(_mushroom, phases(16)), 8)


def _around(count, turn=0.0):
    return [(math.cos(turn + math.tau * index / count), math.sin(turn + math.tau * index / count))
            for index in range(count)]


def _ease(age):
    return 1 - (1 - age) ** 2.5


def _poof(age, ramp):
    reach = 4 + 15 * _ease(age)
    return cloud(Figure(), [(x * reach, y * reach * 0.6 - 6 - 5 * age, (6.5 - index % 2 * 1.5) * (1 - age) + 0.5)
                            for index, (x, y) in enumerate(_around(8, 0.3))], ramp)


def _ripple(figure, radius, width, color):
    ring = figure.ellipse(0, 0, radius, radius / 2) & ~figure.ellipse(0, 0, radius - 2 * width, radius / 2 - width)
    return figure.fill(ring, color)


def _splash(age, ramp):
    figure = _ripple(Figure(), 7 + 15 * _ease(age), 2.2 - 1.6 * age, ramp[1])
    height = 22 * math.sin(min(age * 1.4 + 0.2, 1) * math.pi)
    figure.bevel(figure.polygon((-8, 1), (-10, -height * 0.6), (-4, -height * 0.3), (0, -height), (4, -height * 0.3),
                                (10, -height * 0.6), (8, 1), (0, 3)) & (height > 1), *ramp)
    arc = 4 * age * (1 - age)
    return cloud(figure, [(x * (5 + 15 * age), y * 7 * age - (20 + 6 * y) * arc, 2.2 - age) for x, y in _around(7)],
                 ramp[1:])


def _void_fall(age):
    figure = _ripple(Figure(), 20 * (1 - age) + 2, 1, VIOLET)
    for x, y in _around(6, age * 3):
        figure.stamp(sparkle(1, ORCHID), x * 16 * (1 - age), y * 8 * (1 - age))
    return figure.stamp(sparkle(round(9 * age), ORCHID)) if age > 0.5 else figure


def _impact(age):
    figure = Figure(64, 64, (32, 32))
    for index, (x, y) in enumerate(_around(8, 0.2)):
        far = (10 + 12 * _ease(age)) * (1 - index % 2 * 0.3)
        figure.fill(figure.stroke(1.8 - 1.3 * age, (x * far * age, y * far * age), (x * far, y * far)),
                    GOLD if index % 2 else WHITE)
    return figure


def _slash(age):
    figure = Figure(64, 64, (32, 32)).pose(angle=-40)
    x, _ = figure.centres
    arc = figure.ellipse(0, 6, 20, 11) & ~figure.ellipse(0, 11 - 4 * age, 22, 11.5)
    return figure.bevel(arc & (abs(x - 20 + 44 * age) < 24), FOAM, WHITE, WHITE).pose()


def _clean(age):
    figure = Figure()
    for index, (x, y) in enumerate(((-13, -18), (12, -24), (-4, -30), (14, -7), (-11, -4))):
        size = round(5 * math.sin(min(max(age * 1.9 - index * 0.2 + 0.1, 0), 1) * math.pi))
        if size:
            figure.stamp(sparkle(size, FOAM if index % 2 else GOLD), x, y - 4 * age)
    return figure


def _heat(age):
    """The ramp of a fireball as it cools into smoke."""
    ramps = ((GOLD, CREAM, WHITE), (ORANGE, GOLD, CREAM), (RED, ORANGE, GOLD), (WINE, RED, ORANGE),
             (NIGHT, SLATE, STONE))
    return ramps[min(max(int(age * 7), 0), len(ramps) - 1)]


def _explosion(age):
    figure, rng = Figure(176, 160, (88, 112)), Random(2)
    if age < 0.6:
        _ripple(figure, 24 + 66 * _ease(age), 3.4 - 5 * age, CREAM)
    for count, reach, lag in ((10, 40, 0.1), (6, 22, 0), (2, 6, -0.1)):
        for x, y in _around(count, reach):
            size, far = rng.uniform(13, 19) * min(0.6 + 3 * age, 1, 2.3 * (1 - age)), reach * (0.3 + 0.8 * _ease(age))
            cloud(figure, [(x * far, y * far * 0.62 - 14 - 26 * age, size)], _heat(age + lag))
    return figure


def _mushroom(age):
    figure, rng = Figure(256, 256, (128, 208)), Random(3)
    grown, left = 0.2 + 0.8 * _ease(age), min(1, 3.4 * (1 - age))
    skirt = sorted(((x * 84 * grown, y * 26 * grown - 4, rng.uniform(12, 17) * left) for x, y in _around(22)),
                   key=lambda puff: puff[1])
    cloud(figure, skirt[:11], _heat(age + 0.2))
    cloud(figure, [(rng.uniform(-5, 5), -step * 12 * grown, (14 + (step - 5) ** 2 / 4) * left) for step in range(10)],
          _heat(age * 0.7))
    cloud(figure, skirt[11:], _heat(age + 0.2))
    for count, reach, lift in ((9, 38, 22), (14, 58, 0), (5, 24, 4)):
        cloud(figure, [(x * reach * grown, (y * reach * 0.3 - 130 - lift) * grown,
                        rng.uniform(19, 25) * left * grown ** 0.5) for x, y in _around(count)],
              _heat(age * 0.7 + (reach - 38) / 200))
    return figure
