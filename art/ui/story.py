"""Backdrops, the console's decorations and the pictures that particles gather into."""

import numpy as np

from creature.body import Pose, draw
from figure import phases
from sheet import CONTENT
from ui import icons, instruments, logos, scenery
from ui.cast import sprite
from ui.shapes import centred, ui_sheet


def backdrop_sheet():
    sheet = ui_sheet("backdrops")
    sheet.add_sequence("title", (scenery.title(phase * scenery.CYCLE) for phase in phases(12)), 12 // scenery.CYCLE)
    for name in scenery.ACTS:
        sheet.add(name, scenery.act(name))
    sheet.add("night", scenery.watch())
    sheet.add("photograph", scenery.photograph())
    return sheet


def readout_sheet():
    sheet = ui_sheet("readouts")
    sheet.add_sequence("radar", (instruments.radar(48, 360 * phase, (50, 0.6)) for phase in phases(16)), 8)
    for readout in (instruments.trace, instruments.isobars, instruments.bars, instruments.specimen):
        sheet.add(readout.__name__, readout(65, 49))
    return sheet


def save_visions():
    """Whole textures rather than sprites, since a particle system emits from a texture."""
    visions = dict(quimble=draw(Pose(turn=0)), egg=sprite("egg"), station=sprite("weather_station"),
                   tree=sprite("tree_green_a"), heart=icons.love(), halvedra=logos.halvedra_emblem())
    for name, picture in visions.items():
        factor = 128 // (np.ptp(np.argwhere(picture.solid), axis=0).max() + 1)
        centred(picture.scaled(factor), 128).save(CONTENT / "art" / "ui" / "visions" / f"{name}.png")
