"""Trees, rocks and undergrowth."""

import math
from random import Random

import numpy as np

from canvas import shift
from figure import Figure
from palette import (BARK, CLAY, CREAM, GOLD, GRASS, LEAF, LIME, MOSS, NAVY, NIGHT, ORANGE, PINE, PINK, RED, SAND,
                     VIOLET, WHITE, WINE, WOOD)
from world import items
from world.materials import BRASS, DARK_TIMBER, ROCK, TURF, VELVET
from world.model import Material, Model

FOLIAGE = {"green": (PINE, LEAF, MOSS, LIME), "industrial": (BARK, WOOD, ORANGE, GOLD),
           "blossom": (WINE, RED, PINK, CREAM)}

# Where the apple tree's fruit hangs, from its anchor.
APPLE_SLOTS = ((-14, -30), (2, -42), (14, -27))


def _canopy(figure, clumps, ramp, rng):
    """Clumps of leaves, each an (x, y, radius), painted back to front."""
    for x, y, radius in clumps:
        leaves = [(x + math.cos(angle) * reach, y + math.sin(angle) * reach * 0.85)
                  for reach, count in ((radius - 2, int(radius * 1.15)), (radius * 0.5, int(radius * 0.6)), (0, 1))
                  for angle in (math.tau * (index + rng.random() * 0.5) / count for index in range(count))]
        clump = figure.ellipse(x, y, radius - 1, (radius - 1) * 0.85)
        for leaf in leaves:
            clump |= figure.ellipse(*leaf, 3.2, 2.8)
        figure.fill(shift(clump, 1, 2) & figure.solid, ramp[0]).fill(clump, ramp[1])
        figure.fill(clump & ~shift(clump, -2, -3), ramp[0])
        for color, limit, size in ((ramp[2], 0.12, 3.3), (ramp[3], 0.72, 2.1)):
            for leaf_x, leaf_y in leaves:
                if ((x - leaf_x) * 0.6 + (y - leaf_y) * 0.95) / radius + 0.16 - (y > -26) * 0.14 > limit:
                    figure.fill(clump & figure.ellipse(leaf_x, leaf_y + 0.4, size, size * 0.75), color)
        for leaf_x, leaf_y in leaves[-int(radius * 0.6) - 1:]:
            figure.fill(figure.line((leaf_x - 1, leaf_y + 1), (leaf_x, leaf_y + 2), (leaf_x + 1, leaf_y + 2)), ramp[1])
    return figure


def _trunk(figure, height, width=3.5, ramp=(BARK, WOOD, CLAY)):
    wood = figure.polygon((-width - 4, 2), (-width, -4), (-width + 0.5, -height), (width - 0.5, -height), (width, -4),
                          (width + 4, 2), (2, 1), (0, 3), (-2, 1))
    figure.bevel(wood, *ramp, depth=2)
    return figure.fill(figure.line((-1, -4), (-1, -8)) | figure.line((1, -10), (1, -13)), ramp[0])


def broadleaf(foliage="green", seed=0):
    rng = Random(seed)
    figure = _trunk(Figure(80, 88, (40, 78)), 26)
    clumps = [(0, -45, 13), (-12, -35, 11), (12, -35, 11), (-8, -25, 10), (9, -24, 10), (0, -32, 10)]
    clumps = [(x + rng.uniform(-2, 2), y + rng.uniform(-2, 2), radius) for x, y, radius in clumps]
    return _canopy(figure, clumps, FOLIAGE[foliage], rng).outline()


def apple_tree():
    """Wider and lighter than the wild trees, and without fruit: that is drawn slot by slot."""
    figure = _trunk(Figure(88, 88, (44, 78)), 26, 4.5)
    clumps = [(-7, -47, 12), (9, -46, 12), (-18, -35, 11), (19, -34, 11), (-10, -26, 10), (11, -25, 10), (0, -35, 12)]
    _canopy(figure, clumps, (PINE, LEAF, GRASS, LIME), Random(11))
    for x, y in ((-21, -39), (-8, -50), (13, -48), (22, -36), (-3, -28), (8, -35), (-9, -39)):
        figure.fill(figure.rect(x - 1, y, 3, 1) | figure.rect(x, y - 1, 1, 3), WHITE).dot(x, y, PINK)
    return figure.outline()


def conifer(ramp=(NIGHT, PINE, LEAF, MOSS), tiers=4):
    figure = _trunk(Figure(64, 88, (32, 78)), 14, 2)
    x, y = figure.centres
    for tier in range(tiers):
        half, base = 18 - tier * 14 / tiers, -8 - tier * 10
        hem = base + 2.5 * (1 - (x / half) ** 2) - abs((x + tier * 3) % 6 - 3) * 0.9
        bough = (y < hem) & (abs(x) < half * ((y - base + 21) / 19).clip(0, 1) ** 1.25)
        across = x / np.maximum(y - base + 21, 1) * 19 / half + (y % 4 < 2) * 0.14
        figure.fill(shift(bough, 0, 1) & figure.solid, ramp[0]).fill(bough, ramp[1])
        figure.fill(bough & (across < 0.2), ramp[2]).fill(bough & (across < -0.42), ramp[3])
    return figure.outline()


def dead_tree(seed):
    rng, ramp = Random(seed), (NIGHT, BARK, WOOD)
    figure = Figure(80, 88, (40, 78))

    def branch(x, y, angle, length, radius):
        end = (x + math.sin(angle) * length, y - math.cos(angle) * length)
        mask = figure.stroke(radius, (x, y), end)
        for side in (-1, 1) if radius > 1 else ():
            mask |= branch(*end, angle + side * rng.uniform(0.3, 0.8), length * rng.uniform(0.55, 0.85), radius * 0.62)
        return mask

    _trunk(figure, 14, 3, ramp)
    return figure.bevel(figure.solid | branch(0, -8, rng.uniform(-0.2, 0.2), 15, 3), *ramp).outline()


def bush(foliage="green", berries=None):
    figure = _canopy(Figure(), [(0, -10, 7), (-6, -4, 6), (6, -4, 6)], FOLIAGE[foliage], Random(2))
    for x, y in ((-7, -6), (0, -11), (6, -5), (-1, -4)) if berries else ():
        figure.fill(figure.rect(x, y, 2, 2), berries).dot(x, y, WHITE)
    return figure.outline()


def stump():
    model = Model(64, 64)
    model.cone(0, 0, (7, 4.5), (0, 3), DARK_TIMBER, sides=7)
    cut = model.cone(0, 0, 5, (0, 7), DARK_TIMBER)
    model.ink(cut.top, SAND)
    model.ink(cut.top & (abs(cut.radius() - 2.4) < 0.7), CLAY)
    return model.figure()


def boulder(seed, size=9, mossy=False):
    model, rng = Model(96, 96), Random(seed)
    rock = model.lump(0, 0, size, (0, size * 1.7), ROCK, facets=16, rng=rng)
    if mossy:
        model.paint(rock.mask & (rock.h + 1.5 * np.sin(rock.a - rock.b) > size * 1.05), TURF)
    model.lump(size * 0.9, size * 0.1, size * 0.45, (0, size * 0.7), ROCK, facets=12, rng=rng)
    model.lump(-size * 0.1, size, size * 0.3, (0, size * 0.4), ROCK, facets=12, rng=rng)
    return model.figure()


def mountain_node(kind):
    """A crag with crystals of one ore."""
    model, rng = Model(), Random(2)
    for a, b, radius, height in ((-4, -4, 12, 28), (10, -5, 9, 17), (-8, 9, 8, 14), (11, 12, 4, 6)):
        model.lump(a, b, radius, (0, height), ROCK, facets=16, rng=rng)
    crystal = Material(items.ORES[kind])
    for start, end, radius in (((4, 7, 6), (7, 11, 26), 3.4), ((8, 6, 6), (17, 6, 21), 2.6),
                               ((0, 9, 8), (-4, 17, 21), 2.4), ((0, -7, 16), (6, -12, 36), 3)):
        shoulder = tuple(low + (high - low) * 0.72 for low, high in zip(start, end))
        model.beam(start, shoulder, radius, crystal, sides=5)
        model.beam(shoulder, end, (radius, 0.2), crystal, sides=5)
    return model.figure()


def flowers(color):
    figure = Figure(24, 24)
    for x, y in ((-4, -4), (0, -7), (4, -3)):
        figure.fill(figure.line((x, y), (x / 2, 0)), PINE).dot(x / 2 + 1, -1, LEAF)
        figure.fill(figure.rect(x - 1, y, 3, 1) | figure.rect(x, y - 1, 1, 3), color)
        figure.dot(x, y, ORANGE if color == GOLD else GOLD)
    return figure


def tuft(dark, light):
    figure = Figure(24, 24)
    for x, height in ((-4, 4), (-2, 7), (1, 8), (4, 5)):
        figure.fill(figure.line((x / 2, 0), (x * 0.7, -height / 2), (x, -height)), dark).dot(x, -height, light)
    return figure


def mushrooms(ramp):
    figure = Figure(32, 32)
    for x, y, size in ((4, -1, 2.8), (-2, 1, 4.2)):
        cap = figure.ellipse(x, y - size, size, size) & (figure.centres[1] < y - size + 1)
        figure.edge(cap).fill(figure.rect(x - 1, y - size, 2, size), CREAM).ball(x, y - size, size, size, ramp, cap)
        figure.dot(x - 1, y - size * 1.6, WHITE).dot(x + 1, y - size * 1.2, WHITE)
    return figure.outline()


def lily_pad():
    figure = Figure(32, 32, (16, 16))
    pad = figure.ellipse(0, 0, 7, 3.6) & ~figure.polygon((0, 0), (8, 1), (4, 5))
    figure.fill(shift(pad, 0, 1), NAVY).bevel(pad, LEAF, MOSS, LIME)
    bloom = figure.polygon((-5, -4), (-3, -3), (-2, -6), (0, -3), (2, -4), (0, 0), (-3, 0))
    return figure.bevel(bloom, RED, PINK, WHITE)


def barrel():
    model = Model(64, 64)
    drum = model.cone(0, 0, 5.5, (0, 15), BRASS)
    model.darken(drum.mask & ~drum.top & (drum.h % 5 > 4))
    model.ink(drum.top & (drum.radius() < 4.4), VIOLET)
    model.paint(drum.mask & (abs(drum.a - drum.b + 1) < 2) & (drum.h > 8 + drum.a - drum.b), VELVET)
    return model.figure()
