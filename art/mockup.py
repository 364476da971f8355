#!/usr/bin/python3
"""Draws one island in each mood as the world camera sees it, into build/art/, to judge the sprites together."""

import math
from random import Random

import creature
import effects
from canvas import Canvas
from figure import Figure
from projection import to_ground, to_screen
from sheet import PIXELS_PER_UNIT, PREVIEWS
from world import sheets, tiles
from world.nature import APPLE_SLOTS

_WIDTH, _HEIGHT, _ZOOM = 720, 405, 2

# What stands where, in cells from the middle: (name, x, z, shadow).
_BUILDINGS = {
    "green": [("dwelling_active", 0.5, 4.5, "large"), ("dwelling2", 3.5, 3.5, "2x2"), ("theatre_active", 4, -2, "huge"),
              ("bath_working", -3.5, 1.5, None), ("roundabout", -1.5, -3.5, None), ("bonfire_working", 0, 0, None),
              ("market", -3.5, 5.5, "2x2"), ("apple_tree", 2, -5, "medium"), ("apple_tree", -6, 3, "medium"),
              ("egg_wiggle", -4, -1, "small"), ("ball", -2, -1, "tiny"), ("apple", 1, -5.4, "tiny"),
              ("info_desk", 5, -6, "medium")],
    "industrial": [("factory_active", 0, 5, None), ("factory2_active", 4, 2, None), ("mine_active", 3.5, -4.5, None),
                   ("mountain_node_crystal", -5.5, 4.5, None), ("statue", -0.5, -0.5, None),
                   ("juicer", -3.5, 1.5, None), ("dwelling2_active", -1.5, -4.5, None), ("tnt", -4, -2, "small"),
                   ("ore_pile_gold", -2, 4, "small"), ("stump", 1, -3, None), ("miner", 2, -5, "small")],
    "wasted": [("cannon", 4, 2, None), ("factory_polluted", 0, 5, None), ("maw_medium", -2, -3, None),
               ("monolith_act3", 4, -3, "medium"), ("portal", -5, 4, None), ("pollution", -2, 4, None),
               ("pollution", -2, 3, None), ("pollution", -1, 3, None), ("bones", 1, -4, "tiny"),
               ("corpse", -3, 1, "small"), ("barrel", 2, -5, "small"), ("nuke", -5, 0, "small")],
}
_PLANTS = {
    "green": ("tree_green_a", "tree_green_b", "pine_green_a", "pine_green_b", "tree_blossom", "rock_mossy_a"),
    "industrial": ("tree_industrial_a", "pine_industrial_a", "pine_industrial_b", "stump", "rock_a"),
    "wasted": ("tree_wasted_a", "tree_wasted_b", "rock_a"),
}
_UNDERGROWTH = {
    "green": ("flowers_pink", "flowers_gold", "flowers_white", "tuft_green", "bush_berries", "mushrooms_green"),
    "industrial": ("tuft_industrial", "tuft_industrial", "bush_industrial", "rock_b"),
    "wasted": ("tuft_wasted", "tuft_wasted", "mushrooms_wasted"),
}
_ANIMATIONS = {
    "green": ("Static S", "Happy", "Sing A", "Sing B", "Walk Front NE", "Walk Back NE", "Love", "Jump Variant A"),
    "industrial": ("Lift Walk", "Walk Homed NE", "Static E", "Bored Kick Rock E", "Walk Front NE"),
    "wasted": ("Sad", "Sad Walk", "Panic Run", "Panic Run Fire", "React to Killing E"),
}
_PATH = {(x, 2) for x in range(-2, 3)} | {(2, z) for z in range(-3, 3)} | {(-1, 3), (-1, 4)}
_BRIDGE = [(x, -2) for x in range(-9, -6)]


def _kind(mood, x, z):
    across, along = (x - z) / 2, (x + z) / 2
    islet = math.hypot(x + 11.6, z + 2.3) < 2.1
    coast = 1 - 0.06 * math.sin(x * 1.1) - 0.05 * math.sin(z * 0.9)
    if math.hypot(across / 6.9, (along - 0.5) / 5) > coast and not islet:
        return "shore"
    if mood == "wasted" and math.hypot(x - 1.5, z + 0.5) < 1.7:
        return "void"
    if math.hypot(x - 6, z + 5) < 1.9:
        return "rock"
    return "patch" if math.sin(x * 0.6 + 1) + math.sin(z * 0.7 + 2.4) > 0.75 else "ground"


def _tile_name(mood, x, z):
    kind, rng = _kind(mood, x, z), Random(x * 131 + z)
    mask = tiles.edge_mask(lambda dx, dz: _kind(mood, x + dx, z + dz) != kind)
    if kind == "ground":
        return f"{mood}_ground_{rng.randrange(tiles.GROUND_VARIANTS)}"
    if kind == "shore":
        return f"{mood}_shore_{mask}_0" if mask else f"{mood}_water_{rng.randrange(tiles.WATER_VARIANTS)}_0"
    return f"void_{rng.randrange(4)}" if kind == "void" and not mask else f"{mood}_{kind}_{mask}"


def _draw_ground(mood, sprites, reach=18):
    size = PIXELS_PER_UNIT
    plan = Canvas((2 * reach + 1) * size, (2 * reach + 1) * size)
    for x in range(-reach, reach + 1):
        for z in range(-reach, reach + 1):
            place = ((x + reach) * size, (reach - z) * size)
            plan.paste(sprites[_tile_name(mood, x, z)], *place)
            if (x, z) in _PATH and _kind(mood, x, z) != "void":
                plan.paste(sprites[f"{mood}_path"], *place)
    right, down = Canvas(_WIDTH * _ZOOM, _HEIGHT * _ZOOM).centres
    x, z = to_ground(right / _ZOOM - _WIDTH / 2, down / _ZOOM - _HEIGHT / 2)
    return Canvas.of(plan.pixels[((reach + 0.5 - z) * size).astype(int), ((reach + 0.5 + x) * size).astype(int)])


def _populate(mood):
    rng, things = Random(7), list(_BUILDINGS[mood])
    for x, z in ((x, z) for x in range(-14, 10) for z in range(-10, 10)):
        clear = all(math.hypot(x - thing[1], z - thing[2]) > 1.7 for thing in _BUILDINGS[mood])
        if _kind(mood, x, z) not in ("ground", "patch") or not clear or (x, z) in _BRIDGE:
            continue
        outer, luck = math.hypot(x, z) > 5.4, rng.random()
        if outer and x + z > -2 and luck < 0.6:
            things.append((rng.choice(_PLANTS[mood]), x, z, "medium"))
        elif not outer and luck < 0.4:
            things.append((rng.choice(_ANIMATIONS[mood]), x, z, "small"))
        elif luck > 0.62 and (x, z) not in _PATH:
            things.append((rng.choice(_UNDERGROWTH[mood]), x + rng.uniform(-0.3, 0.3), z, None))
    return sorted(things, key=lambda thing: -thing[1] - thing[2])


def _draw_things(mood, figures):
    layer = Figure(_WIDTH, _HEIGHT, (_WIDTH // 2, _HEIGHT // 2))
    for x, z in reversed(_BRIDGE):
        layer.stamp(figures["bridge_x_bones" if mood == "wasted" else "bridge_x_wood"][0], *to_screen(x, z))
    things = _populate(mood)
    for _, x, z, shadow in things:
        if shadow:
            layer.stamp(figures[f"shadow_{shadow}"][0], *to_screen(x, z))
    for name, x, z, _ in things:
        right, down = to_screen(x, z)
        layer.stamp(figures[name][len(figures[name]) // 3], right, down)
        for slot_x, slot_y in APPLE_SLOTS if name == "apple_tree" else ():
            layer.stamp(figures["apple"][0], right + slot_x, down + slot_y)
        if name == "bath_working":
            layer.stamp(figures["Bathing Loop"][0], right, down)
    return layer


def main():
    figures = {}
    for draw in (*sheets.ALL, creature.draw_sheet, effects.draw_sheet):
        figures.update(draw().figures)
    sprites = tiles.tile_sheet().sprites
    for mood in tiles.MOODS:
        picture = _draw_ground(mood, sprites).paste(_draw_things(mood, figures).scaled(_ZOOM))
        picture.save(PREVIEWS / f"island-{mood}.png")


if __name__ == "__main__":
    main()
