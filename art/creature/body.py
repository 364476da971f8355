"""The Quimble's one body. Every picture of it is a `Pose` given to `draw`."""

from dataclasses import dataclass

from canvas import Canvas, shift
from figure import Figure
from palette import CREAM, FOAM, GOLD, INK, MINT, ORANGE, PINK, RED, TEAL, TEAL_DARK, TEAL_LIGHT, WHITE, WINE

RADIUS_X, RADIUS_Y = 10.6, 9.2
_LEG = 1.6

_LEGEND = {"k": INK, "w": WHITE, "d": TEAL_DARK, "p": PINK, "r": RED, "n": WINE, "f": FOAM}
_PUPIL = Canvas.from_rows("wkk kkk kkk kdk", _LEGEND)
_OPEN_EYE = Canvas.from_rows(".www. wwwww wwwww wwwww wwwww .www.", _LEGEND)

# The eye on the picture's left; the other is its mirror image.
_EYES = {
    "shut": "..... ..... ..... k...k .kkk. .....",
    "happy": "..... ..... .kkk. k...k k...k .....",
    "half": "..... ..... kkkkk wkkkw wkkkw .www.",
    "sad": "..... ...kk .kkkw kwkkw wkkkw .fff.",
    "angry": "kk... wwkk. wwkkk wwkkw wwkkw .www.",
    "wide": ".www. wwwww wwwww wwkww wwkww wwwww .www.",
    "squeezed": "..... kk... ..kk. ....k .kkk. k....",
    "dead": "..... k...k .k.k. ..k.. .k.k. k...k",
}

_MOUTHS = {
    "smile": "k..k .kk.",
    "flat": ".kk. ....",
    "frown": ".kk. k..k",
    "grin": "kkkk kppk .kk.",
    "small": ".kk. .kk.",
    "round": ".kk. knnk kppk .kk.",
    "gape": ".kkkk. knnnnk knppnk .kppk. ..kk..",
    "chew": "k.kk.k .k..k.",
    "tongue": "kkkk ..pp ..pp",
}


@dataclass(frozen=True)
class Pose:
    """Lengths are pixels and angles degrees. The creature faces the picture's right."""

    x: float = 0
    rise: float = 0
    squash: float = 0  # Above 0 wide and low, below 0 tall and thin.
    size: float = 1
    lean: float = 0
    turn: float = 0.15  # 0 looks at the player, 0.5 right, 1 away, -0.5 left.
    nod: float = 0  # Lowers the face.
    ears: tuple = (48, 48)  # Each ear's angle from upright, left first.
    feet: tuple = ((0, 0), (0, 0))  # Each foot's step to the right and lift.
    eyes: str = "open"
    gaze: tuple = (0, 0)
    mouth: str = "smile"
    blush: bool = True
    scarf: bool = False


def draw(pose=Pose()):
    """The creature, with the ground between its feet as the anchor."""
    figure = Figure(96, 72, (48, 60))
    for side, angle in zip((-1, 1), pose.ears):
        _ear(figure, pose, side, angle)
    _feet(figure, pose)
    _trunk(figure, pose)
    _face(figure, pose)
    return figure.outline().pose()


def centre(pose):
    """The middle of the body, from the anchor."""
    return pose.x, -pose.rise - _LEG - RADIUS_Y * _stretch(pose)[1]


def _stretch(pose):
    return pose.size * (1 + pose.squash), pose.size * (1 - pose.squash)


def _enter_body(figure, pose):
    return figure.pose(*centre(pose), pose.lean, _stretch(pose))


def _across(pose):
    """How far the face has slid to the right, from -1 to 1."""
    turn = pose.turn
    return 2 * turn if abs(turn) <= 0.5 else 2 * ((1 if turn > 0 else -1) - turn)


def _ear(figure, pose, side, angle):
    droop = max(angle - 60, 0) / 60
    root = _enter_body(figure, pose).locate(side * (7 + 2 * droop) - _across(pose), -5.4 + 2.5 * droop)
    figure.pose(root[0] - figure.anchor[0], root[1] - figure.anchor[1], side * angle + pose.lean, (side, 1))
    rays = [figure.stroke(1.55, (0, 1), tip) for tip in ((-2.2, -7.2), (1.2, -6), (3.6, -3.4))]
    figure.fill(rays[2], RED).fill(rays[1], PINK).fill(rays[0], TEAL_LIGHT)
    figure.fill(figure.ellipse(0, 0, 2.4, 2.6), TEAL_LIGHT if side < 0 else TEAL)


def _feet(figure, pose):
    figure.pose(pose.x, -pose.rise)
    for side, (step, lift) in zip((-1, 1), pose.feet):
        foot = figure.ellipse(side * 5.4 * (1 + pose.squash / 2) + step, -1.5 - lift, 2.8, 2.1)
        figure.fill(foot, TEAL_DARK).fill(foot & shift(foot, 0, -1) & shift(foot, -1, 0), TEAL)


def _trunk(figure, pose):
    _enter_body(figure, pose)
    body = figure.ellipse(0, 0, RADIUS_X, RADIUS_Y) | figure.ellipse(0, 2, RADIUS_X, RADIUS_Y - 2)
    figure.edge(body).ball(0, 0, RADIUS_X + 1, RADIUS_Y + 1, (TEAL_DARK, TEAL, TEAL_LIGHT), body, (0.02, 0.87))
    figure.fill(figure.ellipse(-4, -6.4, 2, 0.9, -25), MINT)
    if abs(pose.turn) <= 0.5:
        belly = figure.ellipse(_across(pose) * 4, 8.4 + pose.nod / 2, 5.6, 3.6) & body
        figure.fill(belly, TEAL_LIGHT).fill(belly & shift(body, -1, -1), MINT)
    else:
        back = -_across(pose) * 4
        for x, y, radius in ((0, -3, 1.5), (-3.5, 0, 1.1), (3, 0.5, 1.1)):
            figure.fill(figure.ellipse(back + x, y, radius), TEAL_DARK)
        figure.fill(figure.ellipse(back, 5.6, 2.3, 1.8), TEAL_DARK).fill(figure.ellipse(back, 5, 2, 1.5), MINT)
    if pose.scarf:
        band = body & figure.ellipse(0, -3, 17, 11.4) & ~figure.ellipse(0, -3, 19, 8.4)
        figure.bevel(band | figure.polygon((-9, 4), (-15, 3), (-14, 8), (-8, 6.5)), ORANGE, GOLD, CREAM)


def _face(figure, pose):
    if abs(pose.turn) > 0.8:
        return
    middle = 8 * pose.turn if abs(pose.turn) <= 0.5 else 17.5 * pose.turn
    body = figure.ellipse(0, 0, RADIUS_X, RADIUS_Y)
    face = _enter_body(figure.blank(), pose)
    for side in (-1, 1):
        if pose.blush:
            face.stamp(Canvas(2, 1, PINK), middle + side * 7, 3 + pose.nod)
        face.stamp(_eye(pose, side), middle + side * (4.4 - abs(_across(pose)) * 0.6), -1 + pose.nod)
    mouth = Canvas.from_rows(_MOUTHS[pose.mouth], _LEGEND)
    face.stamp(mouth, middle, 2.2 + pose.nod + mouth.height / 2)
    figure.fill(face.solid & body, face.pixels[face.solid & body])


def _eye(pose, side):
    if pose.eyes != "open":
        eye = Canvas.from_rows(_EYES[pose.eyes], _LEGEND)
        return eye if side < 0 else eye.flipped()
    eye = _OPEN_EYE.copy().paste(_PUPIL, 1 + pose.gaze[0], 1 + pose.gaze[1])
    return eye.fill(~_OPEN_EYE.solid, 0)
