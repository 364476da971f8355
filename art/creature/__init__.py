"""The Quimble's sprite sheet."""

from creature import animations
from figure import FigureSheet


def draw_sheet():
    sheet = FigureSheet("art/creature/quimble")
    animations.add_all(sheet)
    return sheet


def build():
    draw_sheet().save()
