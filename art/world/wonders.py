"""The things that nobody built: the monolith, the portal and the maw."""

import math
from random import Random

import numpy as np

from canvas import Canvas, grow, shrink
from figure import Figure, wave
from motifs import sparkle
from palette import (BARK, CLAY, CREAM, GOLD, INK, MINT, MIST, ORANGE, ORCHID, PINK, PLUM, RED, SAND, SLATE, STONE,
                     TEAL, TEAL_DARK, VIOLET, WHITE, WINE, WOOD)
from world.materials import IRON, MASONRY, ROCK
from world.model import Model

_GLOWS = {1: (TEAL, MINT), 2: (ORANGE, GOLD), 3: (RED, PINK)}
_RUNES = Canvas.from_rows("""
    ...x... ..x.x.. .x...x. x..x..x .x...x. ..x.x.. ...x... ....... ....... .xx..x. x..xx.. ....... .xx..x. x..xx..
    ....... ....... ...x... .xxxxx. ...x... ..x.x..""", {"x": WHITE})


def monolith(act, glow=True, risen=1):
    """A leaning shard, more cracked in each act."""
    model, rng = Model(96, 128), Random(3)
    top = 64 * risen
    shard = model.solid([((1, 0, 0.05), 9), ((-1, 0, 0.05), 9), ((0, 1, 0.03), 6), ((0, -1, 0.03), 6), ((0, 0, -1), 0),
                         ((-0.9, 0.2, 1), top), ((1.6, 0, 1), top + 3)], IRON)
    down = top - shard.h
    column, row = np.floor(shard.a + 3.5).astype(int), np.floor((down - 14) / 1.6).astype(int)
    runes = _RUNES.padded().solid[(row + 1).clip(0, _RUNES.height + 1), (column + 1).clip(0, _RUNES.width + 1)]
    model.ink(shard.left & runes, _GLOWS[act][1] if glow else INK)
    for crack in range(2 * (act - 1)):
        seam = abs(down - 12 - crack * 12 - abs(shard.u % 6 - 3) - shard.u * (crack % 2 - 0.5)) < 0.6
        model.ink((shard.right if crack % 2 else shard.mask & (shard.a > 3)) & seam, _GLOWS[act][0] if glow else INK)
    for a, b, radius in ((-9, 6, 4), (8, 8, 3.4), (11, -4, 4.4), (-1, 10, 2.4)):
        model.lump(a, b, radius, (0, radius * 1.3), ROCK, facets=14, rng=rng)
    return model.figure()


def portal(phase):
    figure = Figure(96, 96, (48, 76)).pose(0, -29, scale=(1, 1.2))
    x, y = figure.centres
    reach, turn = np.hypot(x, y), np.arctan2(y, x) / math.tau
    swirl = (turn * 3 + reach / 9 + phase) % 1 * 2 + (18 - reach) / 6
    inside = reach < 19
    figure.fill(inside, np.array((PLUM, VIOLET, ORCHID, PINK, WHITE))[swirl.astype(int).clip(0, 4)][inside])
    for stone in range(11):
        angle = 360 * (stone + 0.5) / 11
        figure.pose(20 * math.sin(math.radians(angle)), -29 - 24 * math.cos(math.radians(angle)), angle)
        block = figure.polygon((-6.4, -4), (6.4, -4), (5, 4), (-5, 4))
        figure.edge(block).bevel(block, SLATE, STONE, MIST, 2)
        figure.fill(figure.ellipse(0, 0, 1.4), MINT if (stone / 11 - phase) % 1 < 0.3 else TEAL_DARK)
    steps = Model(96, 96)
    steps.cone(0, 0, 20, (0, 3), MASONRY, sides=8)
    steps.cone(0, 0, 15, (3, 6), MASONRY, sides=8)
    return steps.figure().stamp(figure.outline().pose()).stamp(sparkle(2, PINK), 8 * wave(phase), -22 - 20 * phase)


def maw(radius, teeth):
    """A pit with lips and teeth, seen from above; the anchor is its middle."""
    figure = Figure(2 * radius + 24, radius + 32, (radius + 12, radius // 2 + 16)).pose(scale=(1, 0.56))
    x, y = figure.centres
    turn = np.arctan2(y, x)
    reach = np.hypot(x, y) / radius
    earth = reach < 1.1 + 0.035 * np.sin(turn * 9) + 0.025 * np.sin(turn * 14 + 1)
    figure.bevel(earth, BARK, WOOD, CLAY, 2)
    lips = reach < 0.96 + 0.03 * abs(np.sin(turn * teeth / 2))
    figure.edge(lips, BARK).bevel(lips, WINE, RED, PINK, 2)
    throat = reach < 0.8
    figure.edge(throat, WINE)
    for size, drop, color in ((0.8, 0, WINE), (0.7, 0.2, PLUM), (0.56, 0.32, INK)):
        figure.fill(throat & figure.ellipse(0, drop * radius, size * radius), color)
    figure.bevel(throat & figure.ellipse(radius * 0.1, radius * 0.72, radius * 0.34), WINE, RED, PINK)
    for angle in sorted((math.tau * (index + 0.5) / teeth for index in range(teeth)), key=math.sin):
        cos, sin = math.cos(angle), math.sin(angle)
        root_x, root_y, half = cos * radius * 0.82, sin * radius * 0.82, radius * 1.7 / teeth
        tooth = figure.polygon((root_x - sin * half, root_y + cos * half), (root_x + sin * half, root_y - cos * half),
                               (root_x * 0.72, root_y * 0.6 - radius * 0.04))
        figure.fill(grow(tooth) & throat, INK).bevel(tooth, SAND, WHITE, WHITE)
    return figure.outline().pose()


def maw_eye(lid=0, gaze=0, mood=0):
    """`lid` closes it from 0 to 1; `mood` is 1 for a smile and -1 for a scowl."""
    figure = Figure(32, 32, (16, 16))
    x, y = figure.centres
    ball = figure.ellipse(0, 0, 8, 7)
    figure.ball(0, 0, 8, 7, (SAND, CREAM, WHITE)).fill(figure.ellipse(gaze, 0.5, 4.2), ORANGE)
    figure.fill(figure.ellipse(gaze, 1.5, 3), GOLD).fill(figure.ellipse(gaze, 0.5, 1.4, 3.6), INK)
    figure.fill(figure.rect(gaze - 3, -2, 2, 2), WHITE)
    lids = ball & (y < -4.5 + 10 * lid - x * x / 40 + (mood < 0) * x * 0.4)
    if mood > 0:
        lids |= ball & (y > 6 - 5.5 * mood + x * x / 14)
    figure.edge(lids).ball(0, 0, 8, 7, (WINE, RED, PINK), lids)
    return figure.fill(ball & ~shrink(ball), WINE).outline()
