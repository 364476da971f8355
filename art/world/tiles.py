"""The ground, the sea and the void, in three moods.

Tiles are square and lie flat, with +x to the right and +z up. Whatever should look upright (a cliff, a blade of
grass) is drawn slanted and stretched, so that the camera sees it straight.
"""

from dataclasses import dataclass
from random import Random

import numpy as np

from canvas import Canvas
from figure import phases
from palette import (ASH, BARK, CLAY, CREAM, DUST, FOAM, GOLD, GRASS, INK, LEAF, LIME, MIST, MOSS, NAVY, NIGHT, OLIVE,
                     ORCHID, PINE, PLUM, SAND, SEA, SKY, SLATE, STONE, STRAW, TEAL_DARK, VIOLET, WHITE, WOOD)
from projection import to_screen
from sheet import PIXELS_PER_UNIT as SIZE
from sheet import Sheet

# The neighbour that each bit of an edge mask stands for, as (x, z), clockwise from +z.
NEIGHBOURS = ((0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1), (-1, 0), (-1, 1))
GROUND_VARIANTS = 8
WATER_VARIANTS = 4
WATER_FRAMES = 4

_Y, _X = np.mgrid[:SIZE, :SIZE] + 0.5
# Where the camera sees each texel, in pixels from the middle of the tile.
_RIGHT, _DOWN = to_screen(_X / SIZE - 0.5, 0.5 - _Y / SIZE)


@dataclass(frozen=True)
class Mood:
    ground: tuple  # Line, shade, base, light.
    patch: tuple  # The same four for a second kind of ground.
    cliff: tuple  # Line, shade, lit.
    beach: tuple  # Wet, dry.
    water: tuple  # Shade, deep, shallow, foam.
    path: tuple  # Grit, base, pebble.
    blooms: tuple
    cracked: bool = False


MOODS = {
    "green": Mood((PINE, MOSS, GRASS, LIME), (PINE, LEAF, MOSS, GRASS), (BARK, WOOD, CLAY), (SAND, CREAM),
                  (NAVY, SEA, SKY, FOAM), (CLAY, SAND, CREAM), (WHITE, GOLD)),
    "industrial": Mood((BARK, OLIVE, STRAW, SAND), (BARK, ASH, OLIVE, STRAW), (BARK, ASH, DUST), (DUST, STONE),
                       (NIGHT, NAVY, TEAL_DARK, STONE), (ASH, DUST, MIST), (MIST, CLAY)),
    "wasted": Mood((INK, ASH, DUST, STONE), (NIGHT, BARK, ASH, DUST), (INK, BARK, WOOD), (NIGHT, SLATE),
                   (INK, PLUM, VIOLET, ORCHID), (NIGHT, SLATE, STONE), (MIST, BARK), cracked=True),
}


def edge_mask(is_other):
    """The mask of the neighbours (x, z) of another kind; a corner counts only when neither side beside it does."""
    other = [is_other(*offset) for offset in NEIGHBOURS]
    hidden = [bit % 2 and (other[bit - 1] or other[(bit + 1) % 8]) for bit in range(8)]
    return sum(1 << bit for bit in range(8) if other[bit] and not hidden[bit])


def _neighbours(mask):
    return [offset for bit, offset in enumerate(NEIGHBOURS) if mask >> bit & 1]


EDGE_MASKS = sorted({edge_mask(lambda *offset: bits >> NEIGHBOURS.index(offset) & 1) for bits in range(256)})


def _ripple(x, y, phase=0):
    """A wobble between about -1 and 1 that repeats from tile to tile."""
    x, y = x * 2 * np.pi / SIZE, y * 2 * np.pi / SIZE
    return 0.55 * np.sin(x + y + phase * 2 * np.pi) + 0.3 * np.sin(2 * x - y + 1) + 0.3 * np.sin(3 * y - 2 * x)


def _distance(mask, up=0):
    """Texels to the nearest neighbour in the mask, from the point `up` screen pixels above each texel.

    Only neighbours behind the cell come closer that way. Those in front keep their distance, so that a cliff wraps
    round a corner whatever lies beyond the mask.
    """
    x, y = _X + up * 2 ** 0.5, _Y - up * 2 ** 0.5
    nearest = np.full(x.shape, 2.0 * SIZE)
    for cell_x, cell_z in _neighbours(mask):
        dx = np.maximum(abs((x if cell_x > 0 else _X) - (cell_x + 0.5) * SIZE) - SIZE / 2, 0)
        dy = np.maximum(abs((y if cell_z > 0 else _Y) - (0.5 - cell_z) * SIZE) - SIZE / 2, 0)
        nearest = np.minimum(nearest, np.hypot(dx, dy))
    sides = [distance for bit, distance in ((0, y), (2, SIZE - x), (4, SIZE - _Y), (6, _X)) if mask >> bit & 1]
    return np.minimum(nearest, _fillet(sides)) + 1.3 * _ripple(x, y)


def _fillet(sides, radius=17):
    """Rounds the inner corners where sides meet."""
    reach = np.sqrt(sum(np.maximum(radius - side, 0) ** 2 for side in sides))
    return np.where(reach > 0, radius - reach, np.inf)


def _upright(tile, rows, legend, x, y):
    """Paints a small picture so that it looks upright, its middle (x, y) screen pixels from the tile's."""
    picture = Canvas.from_rows(rows, legend).padded()
    column = np.floor(_RIGHT - x + picture.width / 2).astype(int).clip(0, picture.width - 1)
    row = np.floor(_DOWN - y + picture.height / 2).astype(int).clip(0, picture.height - 1)
    tile.fill(picture.solid[row, column], picture.pixels[row, column][picture.solid[row, column]])


def _spots(rng, count):
    """Screen offsets, well inside the tile and apart from each other."""
    places = rng.sample(((-9, 0), (9, 0), (0, -4), (0, 4)), count)
    return [(x + rng.randint(-2, 2), y + rng.randint(-1, 1)) for x, y in places]


def _ground(mood, colors, variant):
    tile, rng = Canvas(SIZE, SIZE, colors[2]), Random(variant)
    legend = {"s": colors[1], "l": colors[3], "a": mood.blooms[0], "b": mood.blooms[1]}
    marks = (("ss...... ..sss..s ....sss. ...s....", "sss.. ...ss", ".ll. ssss") if mood.cracked else
             ("s..s..s .s.s.s. .sssss.", "s...s .s.s.", "..l.. s.s.s .sss."))
    for index, spot in enumerate(_spots(rng, (0, 1, 1, 2, 1, 2, 1, 2)[variant])):
        rows = marks[(variant + index) % 3]
        _upright(tile, ".aa. abba .aa. .ss." if (variant, index) == (7, 0) else rows, legend, *spot)
    return tile


def _water(mood, variant, phase):
    tile = Canvas(SIZE, SIZE, mood.water[1])
    crests = ("..... .sss.", "..sss.. ss...ss", "...ff.... sss..ssss", "ss.....ss ..s...s..")
    for spot in _spots(Random(variant), 1 if variant else 0):
        rows = crests[(round(phase * WATER_FRAMES) + variant) % len(crests)]
        _upright(tile, rows, {"s": mood.water[2], "f": mood.water[3]}, *spot)
    return tile


def _bank(tile, mood, mask, height):
    """Paints the land that overhangs a cell, and the cliff below; gives how far down it each texel is, or 0."""
    overhang, drop = 5, np.zeros((SIZE, SIZE))
    for up in np.arange(height, 0, -0.5):
        drop[_distance(mask, up) < overhang] = up
    distance = _distance(mask)
    drop[distance < overhang] = 0
    seam = np.sin((_X + _Y) * 2 * np.pi / SIZE * 3) + 0.6 * np.sin((_X + _Y) * 2 * np.pi / SIZE * 5)
    faces_left = np.gradient(distance, axis=1) + np.gradient(distance, axis=0) < 0
    lit = np.where(faces_left, seam > -0.9, seam > 1.0) & (drop > 3) & (abs(drop - 6 - seam * 0.6) > 0.5)
    tile.fill(drop > 0, mood.cliff[1]).fill((drop > 0) & lit, mood.cliff[2])
    tile.fill((drop > 0) & (drop <= 2.6 + seam * 0.6), mood.ground[0])
    tile.fill((drop > 0) & (drop <= 1.4 + seam * 0.6), mood.patch[1])
    tile.fill((drop == 0) & (distance < overhang + 1.8), mood.ground[0])
    tile.fill(distance < overhang, mood.ground[3]).fill(distance < overhang - 2, mood.ground[2])
    return drop


def _shore(mood, mask, phase):
    tile, height = Canvas(SIZE, SIZE, mood.water[1]), 8
    foot = _distance(mask, height)
    swell = foot - 1.4 * np.sin(phase * 2 * np.pi) + 0.7 * _ripple(_Y, _X, phase)
    tile.fill(foot < 19, mood.water[2]).fill((abs(swell - 15) < 0.8) & (_ripple(_Y, -_X, phase) > 0), mood.water[3])
    tile.fill(swell < 11.4, mood.water[3]).fill((swell < 8.6) & (foot > 4), mood.beach[0])
    drop = _bank(tile, mood, mask, height)
    return tile.fill(drop >= height - 0.5, mood.cliff[0])


def _void(variant=0):
    tile, rng = Canvas(SIZE, SIZE, INK), Random(variant + 20)
    for spot in _spots(rng, 1 if variant else 0):
        _upright(tile, ("nn", ".n. nsn .n.", "s")[variant - 1], {"n": NIGHT, "s": STONE}, *spot)
    return tile


def _void_edge(mood, mask):
    tile = _void()
    drop = _bank(tile, mood, mask, 17)
    depth = drop + 1.6 * np.sin((_X + _Y) * 2 * np.pi / SIZE * 4)
    return tile.fill(depth > 9, mood.cliff[0]).fill(depth > 12, NIGHT).fill(depth > 15, INK)


def _patch(mood, mask):
    """The second kind of ground, frayed where it meets the first."""
    tile = _ground(mood, mood.patch, 2 if mask == 0 else 0)
    return tile.fill(_distance(mask) + 1.6 * np.sin((_X + _Y) * 2 * np.pi / SIZE * 5) < 5, mood.ground[2])


def _rock(mood, mask):
    """Flat stones bedded in the ground."""
    seeds = [(x + i * SIZE, y + j * SIZE) for x, y in ((6, 7), (22, 4), (15, 19), (29, 20), (3, 27))
             for i in (-1, 0, 1) for j in (-1, 0, 1)]

    def gap(x, y):
        reach = np.sort([np.hypot(x - seed_x, y - seed_y) for seed_x, seed_y in seeds], 0)
        return reach[1] - reach[0] < 1.7

    dark, base, light = (SLATE, STONE, MIST) if not mood.cracked else (NIGHT, SLATE, STONE)
    tile = Canvas(SIZE, SIZE, base).fill(gap(_X + 1.5, _Y - 1.5), light).fill(gap(_X, _Y), dark)
    tile.fill(_distance(mask) < 6.5, dark)
    return tile.fill(_distance(mask) < 5, mood.ground[2])


def _worn(colors, seed):
    """Bare earth with frayed corners, which joins up with its neighbours along the sides."""
    tile, rng = Canvas(SIZE, SIZE), Random(seed)
    reach = (abs(_X - SIZE / 2) ** 3 + abs(_Y - SIZE / 2) ** 3) ** (1 / 3)
    tile.fill(reach + 1.1 * np.sin((_X + _Y) * 2 * np.pi / SIZE * 5) < 17.6, colors[1])
    for rows, spot in zip((".ll. .ggg", "gg", "gg..l"), _spots(rng, 3)):
        _upright(tile, rows, {"g": colors[0], "l": colors[2]}, *spot)
    return tile


def tile_sheet():
    sheet = Sheet("art/world/tiles")
    for variant in range(4):
        sheet.add(f"void_{variant}", _void(variant))
    for name, mood in MOODS.items():
        for variant in range(GROUND_VARIANTS):
            sheet.add(f"{name}_ground_{variant}", _ground(mood, mood.ground, variant))
        for variant in range(WATER_VARIANTS):
            sheet.add_sequence(f"{name}_water_{variant}", [_water(mood, variant, t) for t in phases(WATER_FRAMES)], 3)
        sheet.add(f"{name}_path", _worn(mood.path, 1))
        sheet.add(f"{name}_pollution", _worn((INK, PLUM, VIOLET), 2).recolored({INK: mood.ground[0]}))
        for mask in EDGE_MASKS:
            frames = [_shore(mood, mask, t) if mask else _water(mood, 1, t) for t in phases(WATER_FRAMES)]
            sheet.add_sequence(f"{name}_shore_{mask}", frames, 3)
            sheet.add(f"{name}_void_{mask}", _void_edge(mood, mask))
            sheet.add(f"{name}_patch_{mask}", _patch(mood, mask))
            sheet.add(f"{name}_rock_{mask}", _rock(mood, mask))
    return sheet
