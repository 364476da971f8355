"""Pictures for the captchas: things of the island, moods to read, skies to name, and one picture cut in nine."""

from canvas import Canvas
from creature.body import Pose, draw
from figure import phases
from palette import *
from ui import scenery
from ui.cast import fitted, sprite
from ui.glyphs import glyph
from ui.shapes import blend, centred, cloud, ring, star, ui_sheet

SIZE = 48

_THINGS = dict(apple="apple", egg="egg", ball="ball", tree="tree_green_a", dead_tree="tree_wasted_a", rock="rock_a",
               house="dwelling", factory="factory", station="weather_station", axe="axe", tnt="tnt", bones="bones",
               barrel="barrel", skeleton="skeleton")
_MOODS = {
    "calm": Pose(turn=0),
    "happy": Pose(turn=0, eyes="happy", mouth="grin", ears=(26, 26)),
    "curious": Pose(turn=0.2, gaze=(1, -1), mouth="small", ears=(20, 75)),
    "sad": Pose(turn=0, eyes="sad", mouth="frown", ears=(122, 122), blush=False),
    "afraid": Pose(turn=0, eyes="wide", mouth="gape", ears=(14, 14), blush=False),
    "angry": Pose(turn=0, eyes="angry", mouth="frown", ears=(70, 70), blush=False),
    "asleep": Pose(turn=0, eyes="shut", mouth="small", ears=(100, 100), squash=0.12),
    "staring": Pose(turn=0, eyes="wide", mouth="flat", ears=(48, 48), blush=False),
    "away": Pose(turn=1),
}


def _backdrop(sky, land):
    c = Canvas(SIZE, SIZE)
    x, y = c.centres
    blend(c, y < SIZE, sky, y / 34)
    hill = c.ellipse(20, 58, 52, 27)
    return c.fill(hill, land[1]).fill(hill & ~c.ellipse(20, 59, 52, 27), land[0])


def _portrait(picture):
    c = _backdrop((SKY, FOAM, WHITE), (LIME, GRASS))
    return c.fill(c.ellipse(25, 39, 14, 3.5), MOSS).paste(picture, (SIZE - picture.width) // 2,
                                                          26 - picture.height // 2)


def _skies():
    def overcast(sky, ramp):
        c = _backdrop(sky, (SEA, NAVY))
        return c.bevel(cloud(c, 24, 22, 20), *ramp, depth=2)

    sunny, night, rainbow = (_backdrop(sky, (FOAM, SEA)) for sky in ((SKY, FOAM), (INK, NIGHT), (SKY, FOAM)))
    sunny.fill(star(sunny, 24, 17, 15, 9, 10), CREAM).ball(24, 17, 8.5, 8.5, GOLDS[1:])
    night.fill(night.ellipse(22, 16, 10) & ~night.ellipse(27, 13, 8.5) | star(night, 37, 10, 4, 1.3, 4), CREAM)
    for index, color in enumerate((RED, GOLD, LIME, VIOLET)):
        rainbow.fill(ring(rainbow, 24, 33, 23 - 3 * index, 3) & rainbow.where(SKY, FOAM), color)
    rain, snow = overcast((SLATE, STONE), GREYS[2:]), overcast((STONE, MIST), (MIST, WHITE, WHITE))
    for index in range(10):
        x, y = 8 + index * 3.6, 25 + index * 7 % 16
        rain.fill(rain.line((x, y), (x - 1, y + 3)), FOAM)
        snow.fill(snow.rect(x, y, 2, 2), WHITE)
    storm = overcast((INK, NIGHT), (NIGHT, SLATE, STONE)).paste(glyph("bolt", GOLD), 16, 20)
    return dict(sun=sunny, night=night, rainbow=rainbow, rain=rain, snow=snow, storm=storm)


def captcha_sheet():
    sheet = ui_sheet("captcha")
    for name, source in _THINGS.items():
        sheet.add(name, _portrait(fitted(sprite(source), 38)))
    sheet.add("corpse", _portrait(centred(sprite("corpse"), SIZE, 20).cropped(0, -8, SIZE, 28)))
    for name, pose in _MOODS.items():
        sheet.add(f"quimble_{name}", _portrait(centred(draw(pose), 44)))
    for name, picture in _skies().items():
        sheet.add(f"sky_{name}", picture)
    island = scenery.act("green")
    for row in range(3):
        for column in range(3):
            sheet.add(f"island_{column}_{row}", island.cropped(184 + column * SIZE, 24 + row * SIZE, SIZE, SIZE))
    for name, source in dict(quimble_cheer="Happy", quimble_panic="Panic Run").items():
        sheet.add_sequence(name, (_portrait(sprite(source, phase).cropped(24, 28, 48, 44)) for phase in phases(8)))
    return sheet
