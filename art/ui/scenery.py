"""The sea seen from the shore: backdrops for the menus and stage sets for the videos."""

import math
from dataclasses import dataclass

import numpy as np

from canvas import Canvas, grow, shift
from figure import Figure
from palette import *
from ui.cast import sprite
from ui.shapes import blend, cloud, dither

WIDTH, HEIGHT = 400, 180
HORIZON = 92
# Everything but the clouds repeats after this many seconds.
CYCLE = 2


@dataclass(frozen=True)
class Weather:
    """`sky` runs from the top down and `sea` from the horizon forwards; `sun` is (x, y, radius, colour).

    `light` multiplies the red, green and blue of the land and all that stands on it.
    """

    sky: tuple
    sea: tuple
    clouds: tuple
    hills: tuple
    glint: tuple
    sun: tuple
    stars: int = 0
    light: tuple = (1, 1, 1)


DAY = Weather((SEA, SKY, SKY, FOAM, FOAM, WHITE), (FOAM, SKY, SKY, SEA, SEA), (FOAM, WHITE), SKY, FOAM,
              (338, 22, 9, CREAM))
DAWN = Weather((NAVY, VIOLET, ORCHID, PINK, SAND, CREAM), (PINK, ORCHID, SEA, SEA, NAVY), (PINK, CREAM), ORCHID, FOAM,
               (72, 86, 15, WHITE), 14)
DUSK = Weather((INK, NIGHT, PLUM, VIOLET, RED, ORANGE), (WINE, PLUM, NAVY, NAVY, NIGHT), (PLUM, WINE), PLUM, VIOLET,
               (78, 90, 13, GOLD), 50)
MIDNIGHT = Weather((INK, INK, NIGHT, NAVY, NAVY, SEA), (NAVY, NAVY, NIGHT, NIGHT), (NIGHT, SLATE), NIGHT, SEA,
                   (104, 34, 10, MIST), 110, (0.5, 0.56, 0.8))
SMOG = Weather((ASH, DUST, CLAY, SAND, SAND), (STRAW, TEAL_DARK, TEAL_DARK, NAVY), (ASH, DUST), DUST, STONE,
               (330, 44, 11, CREAM))
BLIGHT = Weather((INK, NIGHT, PLUM, WINE, RED), (WINE, PLUM, PLUM, NIGHT, INK), (INK, NIGHT), NIGHT, VIOLET,
                 (84, 88, 20, ORANGE), 0, (0.92, 0.8, 0.9))

# The top's two colours, then the beach's.
GREEN_LAND = (MOSS, GRASS, SAND, CREAM)
INDUSTRIAL_LAND = (OLIVE, STRAW, CLAY, SAND)
WASTED_LAND = (ASH, DUST, SLATE, STONE)
BARE_ROCK = (SLATE, STONE, NIGHT, SLATE)


def seascape(weather, time=0, wind=0):
    """Sky and sea. `wind` moves the clouds, in pixels a second."""
    c = Canvas(WIDTH, HEIGHT)
    x, y = c.centres
    blend(c, y < HORIZON, weather.sky, y / HORIZON, 0.6)
    _stars(c, weather, time)
    sun_x, sun_y, radius, color = weather.sun
    c.fill(c.ellipse(sun_x, sun_y, radius + 4) & (dither(c) < 0.26) | c.ellipse(sun_x, sun_y, radius), color)
    for start, base, size in ((30, 44, 30), (178, 26, 20), (250, 62, 26), (385, 52, 34), (160, 78, 14), (20, 82, 16)):
        puff = cloud(c, (start + wind * time * size / 30 + 40) % (WIDTH + 80) - 40, base, size)
        c.fill(puff, weather.clouds[0]).fill(puff & shift(puff, -2, -3), weather.clouds[1])
    ridge = 7 * np.sin(x / 21 + 0.6) + 3 * np.sin(x / 8.3) + 5 * np.sin(x / 47 + 1.4) - 5
    c.fill(y > HORIZON - ridge, weather.hills)
    blend(c, y > HORIZON, weather.sea, (np.maximum(y - HORIZON, 0) / (HEIGHT - HORIZON)) ** 0.62, 0.6)
    _ripples(c, weather, time)
    return c


def _stars(c, weather, time):
    rng = np.random.RandomState(3)
    for x, height, lag in rng.uniform(0, 1, (weather.stars, 3)):
        c.dot(x * WIDTH, height ** 1.6 * 55, WHITE if (time / CYCLE + lag) % 1 < 0.3 else STONE)


def _ripples(c, weather, time):
    rng = np.random.RandomState(5)
    sun_x, _, radius, sun_color = weather.sun
    for index, (across, depth, lag) in enumerate(rng.uniform(0, 1, (230, 3))):
        is_reflection = index < 70
        depth **= 2 if is_reflection else 1.3
        x = sun_x + (across - 0.5) * radius * (1.6 + 3 * depth) if is_reflection else across * WIDTH
        half = round((1.5 + 4 * depth) * max(math.sin((time / CYCLE + lag) * math.tau), 0))
        row = HORIZON + 1 + int(depth * (HEIGHT - HORIZON - 2))
        c.pixels[row, max(int(x) - half, 0):max(int(x) + half, 0)] = sun_color if is_reflection else weather.glint


def _blob(c, cx, cy, rx, ry):
    x, y = c.centres
    u, v = (x - cx) / rx, (y - cy) / ry
    angle = np.arctan2(v, u)
    return np.hypot(u, v) < 1 + 0.06 * np.sin(3 * angle + 1) + 0.04 * np.sin(7 * angle) + 0.02 * np.sin(13 * angle)


def _ground(area, land):
    cx, cy, rx, ry = area
    c = Canvas(WIDTH, HEIGHT)
    x, y = c.centres
    beach, top = _blob(c, cx, cy + 8, rx + 11, ry + 6), _blob(c, cx, cy, rx, ry)
    cliff = top | shift(top, 0, 3) | shift(top, 0, 6)
    c.fill(beach, land[2]).fill(beach & shift(beach, 0, -2), land[3]).fill(shift(cliff, 2, 2) & beach, land[2])
    c.fill(grow(cliff), INK).fill(cliff, BARK).fill(cliff & (np.sin(x / 1.7 + np.sin(x / 5) * 2) > -0.3)
                                                    & shift(cliff, 0, -1), WOOD)
    c.fill(top | shift(top, 0, 2) & (x % 5 < 3), land[0])
    patches = np.sin(x / 13 + 2 * np.sin(y / 4)) + np.sin(y / 3.1 + x / 29) + dither(c) * 0.7
    return c.fill(top & (patches < 1.35), land[1]), beach


def lit(c, mask, light):
    """Multiplies the colours under `mask` by a (red, green, blue) light."""
    c.pixels[mask, :3] = np.minimum(c.pixels[mask, :3] * light, 255)
    return c


def add_island(c, weather, area, land, cast, time=0):
    """`area` is the middle and the two radii; `cast` lists (sprite name or figure, x, y) from that middle."""
    ground, beach = _ground(area, land)
    swell = 2 + round(1.4 * math.sin(time / CYCLE * math.tau))
    c.paste(c.blank().fill(grow(beach, 7), alpha(weather.glint, 0.25)).fill(grow(beach, swell), alpha(WHITE, 0.7)))
    for index, (actor, x, y) in enumerate(sorted(cast, key=lambda entry: entry[2])):
        figure = sprite(actor, time + index * 0.37) if isinstance(actor, str) else actor
        x, y = area[0] + x, area[1] + y
        if figure.solid.sum() > 150:
            ground.paste(ground.blank().fill(ground.ellipse(x + 1, y, 12, 3.5) & ground.solid, alpha(INK, 0.22)))
        ground.paste(figure, x - figure.anchor[0], y - figure.anchor[1])
    return c.paste(lit(ground, ground.solid, weather.light))


HOME = (254, 136, 104, 24)
_GROVE = [("pine_green_a", 88, -6), ("tree_blossom", -62, -12), ("tree_green_a", -22, -17), ("bush_berries", 84, 10),
          ("flowers_pink", -80, 6), ("flowers_gold", 8, 19), ("flowers_white", 56, 17), ("tuft_green", -36, 18),
          ("rock_mossy_b", -90, -2), ("mushrooms_green", 70, 15)]
_STATION = ("weather_station_working", 46, -8)

# Each act's weather, land and cast.
ACTS = {
    "green": (DAY, GREEN_LAND, _GROVE + [_STATION, ("Happy", -52, 12), ("Sing A", -12, 10), ("Love", 26, 16),
                                         ("apple", -32, 14)]),
    "industrial": (SMOG, INDUSTRIAL_LAND, [
        ("factory_working", -34, -8), _STATION, ("tree_industrial_a", 88, -2), ("stump", -88, 6), ("barrel", 74, 14),
        ("Lift Idle", -56, 18), ("Sad", 22, 19), ("ore_pile_copper", -14, 22), ("tuft_industrial", 52, 19)]),
    "wasted": (BLIGHT, WASTED_LAND, [
        ("weather_station_polluted", 46, -8), ("tree_wasted_a", -62, -10), ("tree_wasted_b", 88, -2),
        ("stump", -22, -14), ("pollution", -54, 12), ("bones", 30, 18), ("skeleton", 66, 14), ("egg_wiggle", -8, 12),
        ("mushrooms_wasted", -86, 4), ("tuft_wasted", 10, -4)]),
}


def act(name, time=0, wind=0, area=HOME):
    weather, land, cast = ACTS[name]
    return add_island(seascape(weather, time, wind), weather, area, land, cast, time)


def title(time=0):
    return add_island(seascape(DAWN, time), DAWN, HOME, *ACTS["green"][1:], time)


def grove(weather, time, wind, cast):
    """The green island in the middle of the picture, with `cast` among its trees."""
    return add_island(seascape(weather, time, wind), weather, (200, 136, 104, 24), GREEN_LAND, _GROVE + cast, time)


def watch(time=0, wind=0):
    """The weather station alone at night, its beam going round."""
    c = add_island(seascape(MIDNIGHT, time, wind), MIDNIGHT, (252, 138, 44, 11), BARE_ROCK,
                   [("weather_station_working", 0, 0), ("rock_a", -32, 5), ("rock_b", 30, 8)], time)
    x, y = c.centres
    lamp_x, lamp_y, swing = 252, 138 - 52, math.sin(time * 0.9 - 1.2)
    along = (x - lamp_x) / (260 * swing or 1e-6)
    for width, opacity in ((22, 0.14), (11, 0.2)):
        beam = (along > 0) & (abs(y - lamp_y) < 2 + width * along) & (dither(c) > along * 1.3 - 0.5)
        c.paste(c.blank().fill(beam, alpha(CREAM, opacity)))
    for radius, opacity in ((13 - 5 * abs(swing), 0.25), (6, 0.4), (3, 1)):
        c.paste(c.blank().fill(c.ellipse(lamp_x, lamp_y, radius), alpha(CREAM, opacity)))
    return c


def _keeper():
    """A keeper of the old colony, in a long coat, hands in the pockets, facing the camera."""
    f = Figure(24, 48, (12, 46))
    coat = f.polygon((-6, -30), (6, -30), (8, -8), (-8, -8))
    legs = f.rect(-5, -9, 4, 9) | f.rect(1, -9, 4, 9)
    head = f.ellipse(0, -35, 4.5, 5)
    hat = f.rect(-6, -41, 12, 2) | f.rect(-4, -45, 8, 4)
    body = coat | legs | head | hat
    f.fill(grow(body), INK).fill(legs, NIGHT).fill(coat, SLATE).fill(coat & (f.centres[0] > 2), NIGHT)
    return f.fill(head, SAND).fill(head & (f.centres[0] > 1.5), CLAY).fill(hat, INK)


# Luminance, darkest first, onto the browns of the palette: an old print.
_SEPIA = (INK, BARK, WOOD, CLAY, SAND, CREAM)


def photograph():
    """An old print of the green island: the station, its keeper and the colony of the last time."""
    cast = [("weather_station_working", 34, -8), (_keeper(), 6, 4), ("Happy", -34, 12), ("Love", -12, 17),
            ("Sing A", 62, 14), ("tree_green_a", -70, -12), ("flowers_white", 46, 19)]
    scene = add_island(seascape(DAY), DAY, (200, 136, 104, 24), GREEN_LAND, cast)
    picture = Canvas.of(scene.pixels[:, 80:320])
    x, y = picture.centres
    light = picture.pixels[..., :3] @ np.array([0.3, 0.59, 0.11]) / 255
    # Darker towards the corners, as an old lens and an old print both are.
    edge = np.hypot((x - picture.width / 2) / picture.width, (y - picture.height / 2) / picture.height)
    light = light * (1.08 - 0.9 * edge ** 2)
    blend(picture, picture.solid, _SEPIA, np.clip(light, 0, 0.999), 0.8)
    rng = np.random.RandomState(11)
    for column, top, length in rng.uniform(0, 1, (9, 3)):
        scratch = picture.rect(column * picture.width, top * picture.height, 1, 10 + length * 60)
        picture.fill(scratch & (dither(picture) > 0.35), CREAM)
    framed = Canvas(picture.width + 16, picture.height + 16, WHITE)
    framed.fill(~framed.rect(1, 1, framed.width - 2, framed.height - 2), SAND)
    return framed.paste(picture, 8, 8)
