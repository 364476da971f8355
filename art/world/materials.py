"""What buildings are made of, and the fittings they share."""

import numpy as np

from canvas import grow, shift
from palette import (BARK, CLAY, CREAM, DUST, FOAM, GOLD, GRASS, INK, LEAF, MIST, MOSS, NAVY, NIGHT, ORANGE, ORCHID,
                     PINE, PINK, PLUM, RED, SAND, SEA, SKY, SLATE, STONE, TEAL, TEAL_DARK, TEAL_LIGHT, VIOLET, WHITE,
                     WINE, WOOD)
from world.model import Material


def _courses(height, length):
    """Rows of blocks, each row shifted by half a block."""
    def pattern(surface):
        row = surface.v // height
        return (surface.v % height < 1) | ((surface.u + row * length / 2) % length < 1)
    return pattern


def _tiles(surface):
    """Rows of roof tiles."""
    row = surface.h // 4
    return (surface.h % 4 < 0.6) | (((surface.u + row * 3) % 6 < 1) & (surface.h % 4 < 2.4))


def _upright(spacing):
    return lambda surface: surface.u % spacing < 1


def _level(spacing):
    return lambda surface: surface.v % spacing < 1


def bearing(surface, a=0, b=0):
    """The way round an upright axis, from 0 to 1."""
    return np.arctan2(surface.b - b, surface.a - a) / (2 * np.pi) % 1


_TIMBER = (BARK, WOOD, CLAY, SAND)
_ROCK = (NIGHT, SLATE, STONE, MIST)

TIMBER = Material(_TIMBER)
PLANKS = Material(_TIMBER, _upright(5))
BOARDS = Material(_TIMBER, _level(4))
DARK_TIMBER = Material((INK, BARK, WOOD, CLAY))
PLASTER = Material((CLAY, SAND, CREAM, WHITE))
THATCH = Material((WOOD, CLAY, SAND, GOLD))
ROCK = Material(_ROCK)
MASONRY = Material(_ROCK, _courses(4, 8))
BRICK = Material((BARK, WINE, RED, ORANGE), _courses(4, 8))
BLUE_TILES = Material((NIGHT, NAVY, SEA, SKY), _tiles)
IRON = Material((INK, NIGHT, SLATE, STONE))
SHEETING = Material((INK, NIGHT, SLATE, STONE), _upright(4))
STEEL = Material((SLATE, STONE, MIST, WHITE))
BRASS = Material((WOOD, ORANGE, GOLD, CREAM))
COPPER = Material((BARK, WOOD, ORANGE, GOLD))
RED_PAINT = Material((BARK, WINE, RED, PINK))
WHITE_PAINT = Material((STONE, MIST, WHITE, WHITE))
BLUE_PAINT = Material((NIGHT, NAVY, SEA, SKY))
TEAL_PAINT = Material((NIGHT, TEAL_DARK, TEAL, TEAL_LIGHT))
VELVET = Material((INK, PLUM, VIOLET, ORCHID))
BONE = Material((DUST, MIST, CREAM, WHITE))
TURF = Material((PINE, LEAF, MOSS, GRASS))


def window(model, surface, side, u, v, lit, size=(6, 7), frame=BARK):
    """A framed pane on the `side` mask of a surface; it glows when `lit`."""
    pane = surface.patch(u, size[0], v, size[1], arched=size[1] > size[0]) & side
    model.ink(grow(pane) & side, frame)
    model.ink(pane, GOLD if lit else SKY)
    model.ink(pane & ~shift(pane, 0, 2), ORANGE if lit else NAVY)
    model.ink(pane & shift(pane, 1, 2) & ~shift(pane, 2, 3), WHITE if lit else FOAM)


def door(model, surface, side, u, v, size=(10, 15), color=WOOD):
    leaf = surface.patch(u, size[0], v, size[1], arched=True) & side
    model.ink(grow(leaf) & side, BARK)
    model.ink(leaf, color)
    model.ink(leaf & ~shift(leaf, 1, 2), BARK)
    model.ink(leaf & surface.patch(u + size[0] / 4, 2, v + size[1] / 3, 2), GOLD)


def opening(model, surface, side, u, v, size, lit=False):
    """A doorway without a door."""
    hole = surface.patch(u, size[0], v, size[1], arched=True) & side
    model.ink(hole, INK)
    if lit:
        model.ink(surface.patch(u, size[0] - 2, v, size[1] - 3, arched=True) & side, ORANGE)
        model.ink(surface.patch(u, size[0] - 6, v, size[1] - 7, arched=True) & side, GOLD)


def hazard(model, surface, mask):
    """Warning stripes."""
    model.paint(mask, BRASS)
    model.ink(mask & ((surface.a - surface.b + surface.h) % 8 < 4), NIGHT)


def pennant(figure, x, y, color=RED, flutter=0):
    """A flag whose pole stands at a point of the figure."""
    flag = figure.blank().pose(x, y)
    flag.fill(flag.polygon((1, -11), (10, -8 + flutter), (1, -5)), color).fill(flag.rect(0, -11, 1, 11), CREAM)
    return figure.paste(flag.outline())
