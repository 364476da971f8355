"""Shadows, ground markers, particles and one-shot effects."""

from effects import bursts, particles
from figure import FigureSheet


def draw_sheet():
    sheet = FigureSheet("art/effects/effects")
    particles.add_all(sheet)
    bursts.add_all(sheet)
    return sheet


def build():
    draw_sheet().save()
