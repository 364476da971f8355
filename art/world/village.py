"""The buildings of a happy island. Doors face the lower left, which is the world's -x."""

import math

from canvas import Canvas
from creature.body import Pose, draw
from figure import wave
from motifs import HEART, cloud, flame, note
from palette import (BARK, CLAY, CREAM, FOAM, GOLD, INK, MINT, MIST, NAVY, NIGHT, ORANGE, PINK, RED, SEA, SKY, SLATE,
                     STONE, TEAL, TEALS, TEAL_LIGHT, WHITE, WOOD)
from world import items, nature
from world.materials import (BLUE_PAINT, BLUE_TILES, BOARDS, BRASS, BRICK, DARK_TIMBER, IRON, MASONRY, PLANKS, PLASTER,
                             RED_PAINT, ROCK, STEEL, TEAL_PAINT, THATCH, TIMBER, VELVET, WHITE_PAINT, bearing, door,
                             opening, pennant, window)
from world.model import Material, Model


def dwelling(lit=False, phase=0):
    """A round cottage under thatch."""
    model = Model()
    model.cone(0, 0, 18, (0, 4), MASONRY)
    wall = model.cone(0, 0, 17, (4, 25), PLASTER)
    door(model, wall, wall.left, 2, 4, (10, 15), TEAL)
    window(model, wall, wall.right, 2, 10, lit)
    model.box((-5, 9), (14, 22), (0, 3), ROCK)
    for radii, h in (((21, 15), (24, 34)), ((16.5, 8), (33, 44)), ((9.5, 2), (43, 53))):
        layer = model.cone(0, 0, radii, h, THATCH)
        model.darken(layer.mask & (bearing(layer) * radii[0] * 1.6 % 1 < 0.24) & (layer.h < h[0] + 5))
    model.block(9, -9, 6, (30, 50), MASONRY)
    cap = model.block(9, -9, 8, (50, 52), ROCK)
    model.ink(cap.top & cap.patch(9, 4, -11, 4), INK)
    figure = pennant(model.figure(), 0, -53, RED, round(2 * wave(phase)))
    return figure.stamp(nature.flowers(PINK), 17, 9).stamp(nature.flowers(GOLD), -24, 4)


def townhouse(lit=False, phase=0):
    """The larger dwelling: two half-timbered floors."""
    model = Model()
    ground = model.box((-18, 18), (-18, 18), (0, 20), MASONRY)
    door(model, ground, ground.left, 0, 0, (10, 15), RED)
    for u in (-8, 8):
        window(model, ground, ground.right, u, 6, lit, frame=NIGHT)
    upper = model.box((-20, 20), (-20, 20), (20, 40), PLASTER)
    beams = (abs(upper.u) > 18) | (abs(upper.u) < 1) | (upper.h < 22) | (upper.h > 38)
    model.paint(upper.mask & beams, DARK_TIMBER)
    for u in (-9, 9):
        window(model, upper, upper.mask, u, 26, lit)
    attic = model.gable((-20, 20), (-20, 20), (40, 58), PLASTER, ridge="b")
    window(model, attic, attic.left, 0, 43, lit)
    model.roof((-24, 24), (-22, 23), (39, 62), BLUE_TILES, ridge="b")
    model.block(10, -10, 7, (48, 66), BRICK)
    cap = model.block(10, -10, 9, (66, 68), ROCK)
    model.ink(cap.top & cap.patch(10, 4, -12, 4), INK)
    figure = pennant(model.figure(), *model.at(0, 20, 62), GOLD, round(2 * wave(phase)))
    return figure.stamp(nature.flowers(PINK), -33, 5).stamp(nature.flowers(WHITE), 16, 14)


def bath(phase=0):
    model = Model()
    model.box((-20, 20), (-20, 20), (0, 2), BOARDS)
    tub = model.cone(0, 0, (14, 16), (2, 11), TIMBER)
    model.darken(tub.mask & ~tub.top & (bearing(tub) * 24 % 1 < 0.22))
    model.paint(tub.mask & (abs(tub.h - 6) < 1), STEEL)
    water = tub.top & (tub.radius() < 13)
    model.ink(water, WOOD)
    model.ink(water & (tub.radius(1.5, 1.5) < 13), SEA)
    model.ink(water & (tub.radius(3, 3) < 13), SKY)
    model.ink(water & (abs(tub.radius(-5, -5) - 3 - 8 * phase) < 0.7) & (tub.radius(2, 2) < 13), FOAM)
    model.cone(-14, -14, 1.6, (2, 28), BRASS)
    model.beam((-15, -14, 28), (-8, -9, 31), 1.6, BRASS)
    model.cone(-8, -8, (4, 1.5), (26, 31), BRASS)
    figure = model.figure()
    for x in (-3, 0, 3):
        figure.fill(figure.rect(x, -31 + (phase * 8 + x * 2) % 8, 1, 3), FOAM)
    cloud(figure, [(-14, -11, 3), (-10, -8, 2.4), (13, -14, 2.6), (16, -11, 2)], (FOAM, WHITE))
    return figure.stamp(items.soap(), 30, 1)


def bonfire(phase=None):
    """Burning at a phase, or cold without one."""
    model = Model(96, 112)
    model.ink(model.cone(0, 0, 11, (0, 0.5), IRON).mask, BARK)
    for index in range(10):
        angle = math.tau * index / 10
        model.lump(12 * math.cos(angle), 12 * math.sin(angle), 3.4, (0, 4 + index % 2), ROCK, facets=14)
    for index in range(5):
        angle = math.tau * index / 5 + 0.2
        model.beam((8 * math.cos(angle), 8 * math.sin(angle), 1), (0, 0, 11), 1.8, TIMBER if index % 2 else DARK_TIMBER)
    figure = model.figure()
    return figure if phase is None else figure.stamp(flame(phase, 9, 30), 0, -2)


def roundabout(phase=0):
    """Turns by a quarter in one cycle."""
    model = Model()
    model.cone(0, 0, 19, (0, 2), IRON)
    deck = model.cone(0, 0, 21, (2, 5), BRASS)
    slices = (bearing(deck) - phase / 4) * 8 % 2 < 1
    model.paint(deck.top & (deck.radius() < 19), WHITE_PAINT)
    model.ink(deck.top & (deck.radius() < 19) & slices, RED)
    model.cone(0, 0, 2.5, (5, 22), BLUE_PAINT)
    model.lump(0, 0, 4, (21, 27), BRASS)
    for rail in range(4):
        angle = math.tau * (rail + phase) / 4
        a, b = 17 * math.cos(angle), 17 * math.sin(angle)
        model.cone(a, b, 1.1, (5, 16), BLUE_PAINT)
        model.beam((a, b, 16), (0, 0, 19), 1.2, BLUE_PAINT)
    return pennant(model.figure(), 0, -27, GOLD, round(2 * wave(phase * 2)))


def theatre(lit=False):
    """A striped big top."""
    model = Model()
    model.cone(0, 0, 31, (0, 3), BOARDS)
    wall = model.cone(0, 0, 27, (3, 28), PLASTER)
    model.paint(wall.mask & (bearing(wall) * 12 % 1 < 0.5), VELVET)
    for radii, h in (((31, 31), (25, 30)), ((31, 12), (30, 46)), ((12, 1), (46, 64))):
        canvas = model.cone(0, 0, radii, h, PLASTER, sides=48)
        model.paint(canvas.mask & (bearing(canvas) * 12 % 1 < 0.5), VELVET)
        model.paint(canvas.mask & (canvas.h < 30), BRASS)
        bulbs = (abs(canvas.h - 27.5) < 1.1) & (bearing(canvas) * 36 % 1 < 0.35)
        model.ink(canvas.mask & bulbs, WHITE if lit else WOOD)
    porch = model.box((-11, 11), (20, 32), (3, 25), RED_PAINT)
    model.darken(porch.mask & (porch.u % 3 < 1))
    opening(model, porch, porch.left, 0, 3, (13, 19), lit)
    model.gable((-13, 13), (14, 34), (25, 37), BRASS, ridge="b")
    figure = pennant(model.figure(), 0, -63, RED).stamp(HEART, *model.at(0, 34, 29))
    return figure.stamp(note(GOLD), 30, -56).stamp(note(PINK), -32, -52) if lit else figure


def market():
    model = Model()
    model.box((-21, 21), (-18, 20), (0, 2), BOARDS)
    model.box((-18, 18), (-16, -13), (2, 40), PLANKS)
    for a in (-18, 18):
        for b in (-14, 14):
            model.block(a, b, 3, (2, 40), DARK_TIMBER)
    model.box((-17, 17), (4, 16), (2, 12), PLANKS)
    model.box((-19, 19), (3, 18), (12, 14), TIMBER)
    model.cone(16, -4, 4.5, (2, 13), PLANKS)
    model.gable((-18, 18), (-16, 14), (39, 48), PLANKS)
    for awning in (model.roof((-21, 21), (-19, 17), (40, 52), WHITE_PAINT, thickness=2),
                   model.box((-21, 21), (16, 17.5), (35, 40), WHITE_PAINT)):
        model.paint(awning.mask & ((awning.a + 21) % 12 < 6), RED_PAINT)
    figure = model.figure()
    for a, ware in ((-12, items.apple()), (0, items.ball()), (12, items.gem())):
        figure.stamp(ware, *model.at(a, 11, 13))
    return figure


def info_desk():
    model = Model()
    desk = model.box((-10, 10), (-7, 8), (0, 11), PLANKS)
    model.paint(desk.left & desk.patch(0, 12, 3, 5), BLUE_PAINT)
    model.box((-12, 12), (-9, 10), (11, 13), TIMBER)
    book = model.box((-7, 4), (1, 8), (13, 15), WHITE_PAINT)
    model.ink(book.top & (abs(book.a + 1.5) < 0.7), STONE)
    model.lump(8, 4, 2.4, (13, 17), BRASS)
    model.block(-3, -6, 2, (13, 32), DARK_TIMBER)
    figure = model.figure()
    sign = figure.blank().pose(3, -40).ball(0, 0, 8.4, 8.4, (NAVY, SEA, SKY))
    sign.stamp(Canvas.from_rows(".wwww. ww..ww ....ww ...ww. ..ww.. ..ww.. ...... ..ww.. ..ww..", {"w": WHITE}))
    return figure.paste(sign.outline())


def curer(phase=0):
    """A healing spring, low enough to walk through."""
    model = Model()
    basin = model.cone(0, 0, 21, (0, 3), STEEL, sides=8)
    water = basin.top & (basin.radius() < 17.5)
    model.ink(water, TEAL)
    model.ink(water & (basin.radius(1.5, 1.5) < 17.5), TEAL_LIGHT)
    model.ink(water & ((basin.radius() / 8 - phase) % 1 < 0.16), MINT)
    model.cone(0, 0, (4, 2.4), (3, 11), STEEL)
    model.cone(0, 0, (2.4, 6), (11, 14), STEEL)
    figure = model.figure()
    return figure.stamp(HEART, 0, -22 + round(1.4 * wave(phase)))


def statue(stage):
    """Stages 0 to 3: plinth, rough block, half carved, finished."""
    model = Model()
    model.block(0, 0, 40, (0, 4), MASONRY)
    plinth = model.block(0, 0, 28, (4, 13), MASONRY)
    model.paint(plinth.left & plinth.patch(0, 12, 6, 4), BRASS)
    model.block(0, 0, 31, (13, 16), ROCK)
    if stage in (1, 2):
        model.cone(0, 0, (12, 11), (16, 44 if stage == 1 else 20), ROCK, sides=7)
    if stage < 3:
        _scaffold(model, 18, 26 + 10 * stage)
    figure = model.figure()
    if stage >= 2:
        ramp = (ORANGE, GOLD, CREAM, WHITE) if stage == 3 else (SLATE, STONE, MIST, WHITE)
        likeness = draw(Pose(size=1.6, turn=-0.05, eyes="happy", mouth="grin", blush=False, ears=(30, 30)))
        colors = {**dict(zip(TEALS, ramp)), PINK: ramp[2], RED: ramp[1]}
        figure.stamp(likeness.recolored(colors), 0, -14)
    return figure


def _scaffold(model, reach, height):
    for a, b in ((-reach, -reach), (reach, -reach), (-reach, reach)):
        model.block(a, b, 2.5, (0, height), TIMBER)
    for h in range(height - 5, 8, -14):
        model.box((-reach - 3, reach + 3), (-reach - 1, -reach + 1), (h, h + 2), TIMBER)
        model.box((-reach - 1, -reach + 1), (-reach - 3, reach + 3), (h, h + 2), TIMBER)


def site(cells):
    """A building site on a square footprint."""
    model, reach = Model(), cells * 11 - 2
    model.block(0, 0, 2 * reach + 3, (0, 1), Material((BARK, WOOD, WOOD, CLAY)))
    _scaffold(model, reach - 1, 14 + 8 * cells)
    model.box((-reach + 2, reach / 2), (-reach + 2, -reach + 7), (1, 1 + 4 * cells), MASONRY)
    model.box((-reach + 2, -reach + 7), (-reach + 2, reach / 3), (1, 5), MASONRY)
    for index in range(cells + 1):
        model.box((-reach / 2 + index, reach * 0.6 + index), (reach / 3, reach / 3 + 5), (1 + 2 * index, 3 + 2 * index),
                  TIMBER if index % 2 else DARK_TIMBER)
    return pennant(model.figure(), *model.at(-reach + 1, reach - 1, 14 + 8 * cells), ORANGE)


def bridge(axis, material, piece="span"):
    """One cell of a bridge along the world's x or z; `piece` is "span", "site" or "gate"."""
    model = Model(96, 112)

    def box(along, across, h, made_of):
        return model.box(*((across, along) if axis == "x" else (along, across)), h, made_of)

    for side in (-8, 8):
        box((-11.4, 11.4), (side - 1.2, side + 1.2), (-3, -1), DARK_TIMBER)
        box((-1.5, 1.5), (side * 1.35 - 1.5, side * 1.35 + 1.5), (-9, 14 if piece == "gate" else 7), material)
        if piece == "gate":
            box((-2.5, 2.5), (side * 1.35 - 2.5, side * 1.35 + 2.5), (14, 17), BRASS)
        if piece != "site":
            box((-11.4, 11.4), (side * 1.35 - 0.6, side * 1.35 + 0.6), (4, 5.4), material)
    for index in range(3, 4) if piece == "site" else range(4):
        start = -11.3 + index * 5.65
        plank = box((start, start + 5.65), (-11, 11), (-1, 1), material)
        model.darken(plank.mask & ((plank.b if axis == "x" else plank.a) < start + 1.4))
    return model.figure()


def weather_station(phase=0):
    model = Model()
    model.cone(0, 0, 20, (0, 5), MASONRY, sides=8)
    tower = model.cone(0, 0, (16, 12), (5, 48), WHITE_PAINT)
    model.paint(tower.mask & ((tower.h - 5) % 22 > 13), RED_PAINT)
    door(model, tower, tower.left, 2, 5, (9, 14), SEA)
    model.cone(0, 0, 16, (48, 51), IRON)
    lantern = model.cone(0, 0, 10, (51, 63), IRON)
    glass = lantern.mask & (abs(lantern.h - 57) < 4) & (bearing(lantern) * 8 % 1 > 0.2)
    model.ink(glass, TEAL)
    model.ink(glass & ((bearing(lantern) * 2 - phase) % 1 < 0.4), MINT)
    model.lump(0, 0, 12, (63, 73), TEAL_PAINT)
    model.cone(0, 0, 0.9, (72, 86), STEEL)
    for cup in range(3):
        angle = math.tau * (cup + phase) / 3
        a, b = 7 * math.cos(angle), 7 * math.sin(angle)
        model.beam((0, 0, 84), (a, b, 84), 0.7, STEEL)
        model.lump(a, b, 2, (83, 87), BRASS, facets=14)
    return model.figure()
