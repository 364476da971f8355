"""The three videos, as functions of time. They hold no words, so they need no translating."""

import math
from dataclasses import dataclass

import numpy as np

from canvas import Canvas, shrink
from motifs import sparkle
from palette import *
from sound import dsp, master, render_ambience, render_effect
from sound.instruments import (bell, cello, choir, harp, kalimba, music_box, piano, quimble, strings, synth_bass,
                               upright_bass)
from sound.score import Song, arpeggio, bass, chords, melody
from sound.songs import ANSWER, ANSWER_CHORDS, THEME_OPENING
from ui import instruments, logos, scenery
from ui.cast import sprite
from ui.shapes import dither, rounded

WIDTH, HEIGHT = 320, 180
_DISSOLVE = 0.7


@dataclass(frozen=True)
class Film:
    """`shots` lists (start, picture as a function of the time since); `poster` is a thumbnail's (time, left, top)."""

    seconds: float
    shots: tuple
    soundtrack: object
    poster: tuple

    def frame(self, time):
        """Each shot dissolves from the one before, and the film from and to black."""
        black = ((-math.inf, _black),)
        shots = black + self.shots + ((self.seconds - _DISSOLVE - 0.1, _black),)
        index = max(i for i, (start, _) in enumerate(shots) if start <= time)
        (before, draw_before), (start, draw) = shots[index - 1:index + 1]
        picture = draw(time - start)
        if time - start < _DISSOLVE:
            remains = dither(picture) > (time - start) / _DISSOLVE
            picture.fill(remains, draw_before(time - before).pixels[remains])
        return picture


def _black(time):
    return Canvas(WIDTH, HEIGHT, INK)


def _framed(scene, left=40):
    return scene.cropped(round(left), 0, WIDTH, HEIGHT)


def _ease(time, start, seconds):
    share = min(max((time - start) / seconds, 0), 1)
    return share * share * (3 - 2 * share)


def _rain(c, time, drops):
    for x, y, speed in np.random.RandomState(2).uniform(0, 1, (drops, 3)):
        fall = y * HEIGHT + time * (170 + 90 * speed)
        x, y = (x * WIDTH - fall * 0.3) % WIDTH, fall % HEIGHT
        for step in range(4):
            c.dot(x - step * 0.3, y + step, STONE if speed > 0.6 else SLATE)
    return c


def _score(seconds, song, ambiences, cues):
    """Mixes a song, (start, end, ambience) spans and (start, group, effect, take) cues."""
    track = np.zeros((dsp.samples(seconds + 12), 2))
    dsp.add_at(track, master.levelled(song.render(), master.integrated_loudness, -20), 0)
    for start, end, name in ambiences:
        dsp.add_at(track, dsp.shape(render_ambience(name)[:dsp.samples(end - start)], 0.8, 0.8), start)
    for start, *effect in cues:
        dsp.add_at(track, dsp.pan(render_effect(*effect), 0) * 0.6, start)
    return master.levelled(dsp.shape(track[:dsp.samples(seconds)], 0.05, 1.5), master.integrated_loudness, -20)


def _vigil(time):
    return _rain(_framed(scenery.watch(time, 5), 10 + 70 * _ease(time, 0, 6)), time, 110)


def _contact(time):
    c = Canvas(WIDTH, HEIGHT, NIGHT)
    for left, width in ((6, 70), (80, 160), (244, 70)):
        plate = rounded(c, left, 8, width, 164, 6)
        c.fill(plate, INK).bevel(shrink(plate), NIGHT, SLATE, STONE)
    is_found = time > 2.3
    c.bevel(c.ellipse(160, 88, 75), STONE, NIGHT, INK, depth=2)
    c.paste(instruments.radar(142, time * 180 - 4, (50, 0.55) if is_found else None), 89, 17)
    c.paste(instruments.isobars(57, 65, time), 12, 18).paste(instruments.bars(57, 49, time), 12, 92)
    c.paste(instruments.trace(57, 65, time, is_found), 250, 18).paste(instruments.trace(57, 49, time * 0.4, 0), 250, 92)
    for index, x in enumerate((22, 40, 58, 260, 278, 296)):
        is_lit = is_found and (time * 4 + index) % 3 < 1.5
        c.fill(c.ellipse(x, 156, 5.5), INK).ball(x, 156, 4.4, 4.4, GOLDS[1:] if is_lit else (BARK, WOOD, CLAY))
    return c


def _arrival(time):
    egg = sprite("egg_wiggle", time / 1.2 if time > 1.2 else 0)
    c = _framed(scenery.grove(scenery.DAWN, time, 3, [("pine_green_b", 62, -14), (egg, 0, 12)]))
    size = round(4 * math.sin(time * 4))
    if size > 0:
        c.paste(sparkle(size), 150 - size, 126 - size)
    logo = logos.title()
    return c.paste(logo, (WIDTH - logo.width) // 2, 4 - 100 * (1 - _ease(time, 4.2, 1.2)))


def _intro_sound():
    tune = "-:8 | -:4 A4:4 | D5:8 | -:4 A4:2 C#5 E5 |" + THEME_OPENING + "| D6:8"
    song = Song(96, room=3, wet=0.45, loops=False)
    song.section("Bm Gmaj7 Em7 Asus4 D A/C# G D", melody(music_box, tune, -1, 0.1), chords(strings, "x", "F#3", -11),
                 bass(piano, "1", -7), arpeggio(harp, "0.1.2.3.", "F#3", -11, -0.3))
    pings = [(5.3, "ui", "console_open"), (7.3, "ui", "console_choices"), (9.3, "ui", "console_choices")]
    return _score(20, song, [(0, 10.5, "station_bed"), (10, 20, "green_bed"), (11, 20, "green_detail")],
                  pings + [(11.7 + 1.2 * i, "items", "egg_tap", i) for i in range(3)] + [(15.2, "items", "sparkle")])


_CHOIR = ((-30, -1), (34, 20), (-68, 11), (66, 15), (-38, 20))


def _chorus(time):
    cast = [("bonfire_working", 0, 8), ("dwelling_active", 46, -12)]
    for index, (x, y) in enumerate(_CHOIR):
        is_singing = 2 * index < time < 14
        name = f"Sing {'ABCD'[index % 4]}" if is_singing else "Happy" if time >= 14 else "Static S"
        figure = sprite(name, time if is_singing or time >= 14 else time / 3 + index / 7)
        cast.append((figure.flipped() if x > 0 else figure, x, y))
    c = _framed(scenery.grove(scenery.DUSK, time, 2, cast))
    island = (c.pixels != _framed(scenery.seascape(scenery.DUSK, time, 2)).pixels).any(-1)
    scenery.lit(c, island, (1.1, 0.98, 0.86))
    for radius in (62, 84, 104):
        firelight = c.ellipse(160, 140, radius + 1.5 * math.sin(time * 9), radius * 0.48)
        scenery.lit(c, island & ~firelight, (0.78, 0.8, 0.95))
    for x, lag, sway in np.random.RandomState(4).uniform(0, 1, (min(int(time * 3), 36), 3)):
        rise = (time / 7 + lag) % 1
        c.dot(160 + (x - 0.5) * 220 * rise + 5 * math.sin(time * 2 + sway * 9), 126 - 120 * rise, GOLD if rise < 0.7
              else ORANGE)
    return c


def _chorus_sound():
    song = Song(120, room=2.4, wet=0.35, loops=False)
    song.section(ANSWER_CHORDS, melody(quimble, ANSWER, -2, -0.2), melody(kalimba, ANSWER, -9, 0.3),
                 chords(choir, "x", "A3", -11), arpeggio(harp, "0.21.321", "F#3", -10, 0.3),
                 bass(upright_bass, "1___5___", -8))
    return _score(17, song, [(0, 17, "green_bed")], [(14.2, "creature", "laugh", 0), (14.5, "creature", "happy", 1),
                                                     (14.9, "creature", "laugh", 2)])


def _era(name, start, wind):
    def draw(time):
        c = _framed(scenery.act(name, start + time, wind, (200, 136, 104, 24)))
        return _rain(c, time, 70) if name == "wasted" else c

    return draw


def _forecast_sound():
    song = Song(80, room=3.2, wet=0.45, loops=False)
    song.section("D A/C#", melody(kalimba, "F#5:2 A5:2 B5 A5:3 | E5:6 D5 E5"), arpeggio(harp, "01230123", "F#3", -9),
                 bass(upright_bass, "1", -7))
    song.section("Bm Gm", melody(piano, "F#5:2 B5:2 D6:3 C#6 | Bb5:8"), bass(synth_bass, "11111111", -8),
                 chords(strings, "x", "F#3", -11))
    song.section("Dm Dsus2", melody(bell, "F5:2 A5:2 Bb5 A5:3 | E5:8", -3), chords(choir, "x", "F3", -9),
                 bass(cello, "1", -9))
    return _score(18, song, [(0, 6.5, "green_detail"), (6, 12.5, "industrial_bed"), (6, 12.5, "industrial_detail"),
                             (12, 18, "wasted_bed")], [(6, "ui", "glitch", 0), (12, "ui", "glitch", 1)])


FILMS = {
    "intro": Film(20, ((0, _vigil), (5, _contact), (10, _arrival)), _intro_sound, (3.1, 126, 48)),
    "chorus": Film(17, ((0, _chorus),), _chorus_sound, (11.4, 80, 92)),
    "forecast": Film(18, ((0, _era("green", 0, 9)), (6, _era("industrial", 6, 9)), (12, _era("wasted", 12, 9))),
                     _forecast_sound, (14.5, 80, 88)),
}
