"""The island's tiles, plants, items, tools and buildings."""

from world import sheets, tiles


def build():
    for draw in (*sheets.ALL, tiles.tile_sheet):
        draw().save()
