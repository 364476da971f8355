"""Mines, factories and the other machines."""

import math
from random import Random

import numpy as np

from canvas import grow
from creature.body import Pose, draw
from figure import wave
from motifs import sparkle
from palette import (ASH, BARK, CLAY, CREAM, DUST, FOAM, GOLD, INK, MIST, NAVY, NIGHT, ORANGE, ORCHID, PLUM, SEA, SKY,
                     SLATE, STONE, WHITE, WOOD)
from world import items, tools
from world.materials import (BLUE_PAINT, BRASS, BRICK, COPPER, DARK_TIMBER, IRON, MASONRY, PLANKS, RED_PAINT, ROCK,
                             SHEETING, STEEL, TIMBER, WHITE_PAINT, bearing, hazard, opening, window)
from world.model import Material, Model


def _chimney(model, a, b, radius, h):
    stack = model.cone(a, b, (radius + 1, radius), h, RED_PAINT)
    model.paint(stack.mask & ((h[1] - stack.h) % 16 > 8), WHITE_PAINT)
    rim = model.cone(a, b, radius + 1.2, (h[1], h[1] + 3), IRON)
    model.ink(rim.top & (rim.radius(a, b) < radius - 0.6), INK)


def _gear(model, wall, side, u, v, radius, phase):
    reach = np.hypot(wall.u - u, wall.v - v)
    teeth = (np.arctan2(wall.v - v, wall.u - u) / math.tau * 6 + phase) % 1 < 0.5
    wheel = side & (reach < radius + 2 * teeth)
    model.ink(grow(wheel) & side, INK)
    model.ink(wheel, GOLD)
    model.ink(wheel & (reach < radius - 1.5), ORANGE)
    model.ink(wheel & (reach < 1.4), INK)


def _sawtooth(model, a, b, h, lit):
    """One tooth of a north-light roof, glazed on its right."""
    slope = np.array([-(h[1] - h[0]) / (a[1] - a[0]), 0, 1])
    bounds = [((1, 0, 0), a[1]), ((0, 1, 0), b[1]), ((0, -1, 0), -b[0]), ((0, 0, -1), -h[0])]
    tooth = model.solid(bounds + [(slope, slope @ (a[0], 0, h[0]))], IRON)
    glass = tooth.right & (tooth.h > h[0] + 1.5) & (tooth.h < h[1] - 1.5) & ((tooth.b - b[0]) % 7 > 2)
    model.ink(glass & (tooth.normal[..., 0] > 0.9), GOLD if lit else SKY)
    model.darken(tooth.mask & (tooth.normal[..., 0] < -0.1) & (tooth.b % 5 < 1))


def factory(lit=False, phase=0):
    model = Model()
    model.block(0, 0, 62, (0, 3), ROCK)
    hall = model.box((-27, 27), (-24, 22), (3, 28), BRICK)
    opening(model, hall, hall.left, 0, 3, (16, 19), lit)
    window(model, hall, hall.left, -18, 12, lit)
    _gear(model, hall, hall.left, 18, 15, 4.4, phase)
    for u in (-14, -1, 12):
        window(model, hall, hall.right, u, 10, lit, (7, 11))
    model.box((-29, 29), (-26, 24), (28, 30), STEEL)
    for start in (-27, -9, 9):
        _sawtooth(model, (start, start + 18), (-24, 22), (30, 39), lit)
    _chimney(model, -17, -16, 5, (30, 68))
    belt = model.box((-6, 6), (22, 33), (3, 5), IRON)
    model.darken(belt.top & ((belt.b + 4 * phase) % 4 < 1.5))
    model.cone(24, 27, 3.6, (3, 12), BLUE_PAINT)
    return model.figure()


def refinery(lit=False, phase=0):
    """The second tier of factory."""
    model = Model()
    slab = model.block(0, 0, 64, (0, 4), ROCK)
    hazard(model, slab, slab.mask & ~slab.top)
    hall = model.box((-28, 10), (-28, 24), (4, 42), Material(BLUE_PAINT.ramp, SHEETING.pattern))
    opening(model, hall, hall.left, -2, 4, (16, 19), lit)
    _gear(model, hall, hall.left, -19, 15, 4.4, phase)
    for u in (-21, -9, 3):
        window(model, hall, hall.left, u, 29, lit, (8, 7), INK)
    roof = model.box((-30, 12), (-30, 26), (42, 45), IRON)
    model.darken(roof.top & roof.patch(-9, 36, -27, 50))
    vent = model.box((-20, 0), (6, 19), (45, 51), STEEL)
    model.ink(vent.top & vent.patch(-10, 16, 8, 9) & ((vent.a + 4 * phase) % 4 < 2), NIGHT)
    _chimney(model, -20, -17, 5, (45, 84))
    _chimney(model, 1, -19, 4.4, (45, 74))
    for b in (-14, 14):
        tank = model.cone(21, b, 9.5, (4, 28), STEEL)
        model.paint(tank.mask & (abs(tank.h - 9) < 1.5), IRON)
        gauge = tank.right & tank.patch(b + 3, 4, 13, 11)
        model.ink(gauge, PLUM)
        model.ink(gauge & (tank.h < (20 + 3 * wave(phase) if lit else 16)), ORCHID)
        model.lump(21, b, 9.5, (28, 35), STEEL)
        model.cone(21, b, 2, (34, 40), COPPER)
        model.beam((23, b, 39), (10, b, 39), 2, COPPER)
    return model.figure()


def mine(lit=False, phase=0):
    model, rng = Model(), Random(5)
    for a, b, radius, height in ((-2, -4, 21, 36), (13, 4, 11, 19), (-15, 7, 9, 17), (13, -13, 10, 22)):
        model.lump(a, b, radius, (0, height), ROCK, facets=20, rng=rng)
    adit = model.box((-9, 9), (6, 19), (0, 20), DARK_TIMBER)
    opening(model, adit, adit.left, 0, 0, (15, 22), lit)
    for a in (-9, 9):
        model.block(a, 19, 4, (0, 20), TIMBER)
    model.box((-13, 13), (12, 22), (20, 24), PLANKS)
    for b in (21, 26):
        model.box((-6, 6), (b, b + 2), (0, 1), DARK_TIMBER)
    for a in (-3.5, 3.5):
        model.box((a - 0.7, a + 0.7), (18, 30), (1, 2), STEEL)
    for a in (-9, 7):
        model.beam((a, -3, 28), (-1, -3, 50), 1.6, TIMBER)
    rim = [(-1 + 8 * math.cos(angle), 0, 50 + 9 * math.sin(angle))
           for angle in (math.tau * (index + 3 * phase) / 12 for index in range(13))]
    for index in range(12):
        model.beam(rim[index], rim[index + 1], 1.2, RED_PAINT, sides=6)
        if index % 3 == 0:
            model.beam((-1, 0, 50), rim[index], 0.7, STEEL, sides=6)
    figure = model.figure().stamp(items.ore("gold"), 14, 15)
    return figure.stamp(sparkle(3 if lit else 1), *model.at(10, 23, 16))


def miner(phase):
    """A helmeted worker with a pick."""
    swing = (-50, -65, -20, 60, 50, 0)[round(phase * 6)]
    figure = draw(Pose(turn=0.3, ears=(85, 85), eyes="squeezed" if swing > 0 else "angry", mouth="flat", blush=False))
    helmet = figure.blank()
    helmet.ball(0, -16, 8, 7, (ORANGE, GOLD, CREAM), helmet.ellipse(0, -16, 7.6, 7) & helmet.rect(-9, -24, 18, 7))
    helmet.fill(helmet.rect(-8, -17, 19, 1), ORANGE).fill(helmet.rect(3, -21, 3, 3), WHITE)
    return figure.blank().stamp(tools.pick(swing), 9, -7).stamp(figure).paste(helmet.outline())


def juicer(phase=0):
    model = Model()
    model.block(0, 0, 38, (0, 3), MASONRY)
    body = model.block(0, 0, 26, (3, 20), RED_PAINT)
    _gear(model, body, body.right, 0, 11, 4, phase)
    model.block(0, 0, 28, (20, 22), STEEL)
    jar = model.cone(0, 0, (9, 11), (22, 40), Material((SEA, SKY, FOAM, WHITE)))
    model.paint(jar.mask & (jar.h < 32 + 1.5 * np.sin((bearing(jar) * 3 + phase) * math.tau)), COPPER)
    model.ink(jar.mask & (abs(jar.a - jar.b + 8) < 1) & (abs(jar.h - 31) < 6), WHITE)
    funnel = model.cone(0, 0, (11, 16), (40, 48), STEEL)
    model.ink(funnel.top & (funnel.radius() < 14), SLATE)
    model.ink(funnel.top & (funnel.radius() < 14) & (funnel.radius(4, 4) < 11), INK)
    model.beam((0, 12, 15), (0, 21, 14), 2.2, BRASS)
    model.cone(0, 20, 2, (9, 15), BRASS)
    return model.figure()


def cannon(recoil=0, ruined=False):
    """Aims up and to the right; `recoil` is how far the barrel has sprung back."""
    model = Model(160, 192)
    slab = model.cone(0, 0, 31, (0, 5), ROCK, sides=8)
    hazard(model, slab, slab.mask & ~slab.top)
    base = model.cone(0, 0, (25, 22), (5, 24), SHEETING)
    opening(model, base, base.left, 3, 5, (13, 16), not ruined)
    model.cone(0, 0, 24, (24, 27), BRASS)
    model.lump(0, 0, 20, (27, 46), STEEL, facets=120)

    def along(distance):
        distance -= recoil
        return 0.22 * distance, -0.22 * distance, 34 + (0.5 if ruined else 0.95) * distance

    model.beam(along(0), along(30), 9.5, BLUE_PAINT, sides=20)
    model.beam(along(28), along(33), 10.5, BRASS, sides=20)
    if not ruined:
        model.beam(along(30), along(62), (8, 7), STEEL, sides=20)
        model.beam(along(43), along(48), 8.2, RED_PAINT, sides=20)
        muzzle = model.beam(along(60), along(68), (8, 10), IRON, sides=20)
        a, b, h = along(68)
        model.ink(muzzle.mask & (np.hypot(muzzle.radius(a, b), muzzle.h - h) < 7.5), INK)
    figure = model.figure()
    if ruined:
        return figure.recolored({WHITE: DUST, MIST: ASH, STONE: ASH, GOLD: WOOD, ORANGE: BARK, CREAM: CLAY, SKY: SLATE,
                                 SEA: NIGHT, NAVY: NIGHT})
    if recoil > 6:
        figure.pose(*model.at(*along(68)), 25)
        flash = ((-7, 2), (-17, -9), (-7, -6), (-9, -21), (-3, -12), (0, -32), (3, -12), (9, -21), (7, -6), (17, -9),
                 (7, 2))
        for color, size in ((ORANGE, 1), (GOLD, 0.75), (WHITE, 0.45)):
            figure.fill(figure.polygon(*((x * size, y * size) for x, y in flash)), color)
        figure.pose()
    return figure
