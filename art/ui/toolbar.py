"""An icon for everything that the toolbar or the market can offer."""

from ui.cast import fitted, sprite
from ui.shapes import ui_sheet
from world import items

SIZE = 40

_ENTRIES = """
    egg apple ball soap wood bones quimblejuice ore_copper ore_gold ore_crystal tnt nuke fire pollution
    axe hammer bug super_bug chainsaw jackhammer vacuum water_bucket mop sponge ineffable
    apple_tree bath roundabout theatre dwelling dwelling2 mine factory factory2 curer juicer market info_desk cannon
    statue weather_station
""".split()
_RENAMED = {"bonfire": "bonfire_working", "tree": "tree_green_a", "rock": "rock_a", "bridge": "bridge_x_wood"}


def toolbar_sheet():
    sheet = ui_sheet("toolbar")
    for name, source in {**dict(zip(_ENTRIES, _ENTRIES)), **_RENAMED}.items():
        sheet.add(name, fitted(sprite(source), SIZE))
    sheet.add("ineffable_item", fitted(items.ineffable(), SIZE))
    return sheet
