"""What is left of a Quimble."""

from creature.body import Pose, draw
from figure import Figure
from palette import INK, MINT, MIST, PINK, RED, SLATE, STONE, TEAL, TEAL_DARK, TEAL_LIGHT, WHITE

_PALLOR = {TEAL_DARK: SLATE, TEAL: STONE, TEAL_LIGHT: MIST, MINT: WHITE, PINK: MIST, RED: STONE}

FALLEN = Pose(squash=0.24, rise=-2, lean=-8, turn=0, ears=(112, 118), feet=((-3, 2), (4, 3)), eyes="dead",
              mouth="tongue", blush=False)


def corpse():
    return draw(FALLEN).recolored(_PALLOR)


def skeleton(rise=0):
    """The skull on its foot bones, with the rays of its ears."""
    figure = Figure(96, 72, (48, 60)).pose(0, -rise)
    for side in (-1, 1):
        rays = figure.line((side * 6, -14), (side * 10, -20)) | figure.line((side * 7, -12), (side * 12, -15))
        figure.fill(rays | figure.rect(side * 5 - 2, -2, 4, 2), MIST)
    figure.ball(0, -10, 9, 8, (MIST, WHITE), figure.ellipse(0, -10, 8.4, 6.6) | figure.rect(-4, -6, 8, 4))
    for side in (-1, 1):
        figure.fill(figure.ellipse(side * 4, -10, 2.2, 2.6) | figure.rect(side * 1.5 - 0.5, -4, 1, 2), INK)
    return figure.outline().pose()
