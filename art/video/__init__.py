"""Renders content/video, with each video's soundtrack and thumbnail."""

import subprocess

import numpy as np

from canvas import Canvas
from palette import INK, NIGHT, SLATE
from sheet import CONTENT
from sound import master
from ui import icons
from ui.shapes import centred, ui_sheet
from video.films import FILMS, HEIGHT, WIDTH

_FPS = 15
_ZOOM = 4
_THUMBNAIL = (128, 72)


def _encode(path, film):
    path.parent.mkdir(parents=True, exist_ok=True)
    source = ["-f", "rawvideo", "-pix_fmt", "rgba", "-s", f"{WIDTH}x{HEIGHT}", "-r", str(_FPS), "-i", "-"]
    codec = ["-vf", f"scale=iw*{_ZOOM}:ih*{_ZOOM}:flags=neighbor+accurate_rnd+bitexact", "-pix_fmt", "yuv420p",
             "-colorspace", "smpte170m", "-c:v", "libvpx-vp9", "-crf", "36", "-b:v", "0", "-g", str(4 * _FPS),
             "-tune-content", "screen", "-cpu-used", "4", "-threads", "1"]
    frames = b"".join(film.frame(index / _FPS).pixels.tobytes() for index in range(round(film.seconds * _FPS)))
    subprocess.run([*master.FFMPEG, *source, *codec, *master.REPRODUCIBLE, path], input=frames, check=True)


def _locked_thumbnail():
    shades = np.random.RandomState(7).choice(3, _THUMBNAIL[::-1], p=(0.55, 0.35, 0.1))
    shades[::2] //= 2
    return Canvas.of(np.array((INK, NIGHT, SLATE))[shades]).paste(centred(icons.padlock(), *_THUMBNAIL))


def _thumbnail_sheet():
    sheet = ui_sheet("thumbnails")
    for name, film in FILMS.items():
        time, left, top = film.poster
        sheet.add(name, film.frame(time).cropped(left, top, *_THUMBNAIL))
    sheet.add("locked", _locked_thumbnail())
    return sheet


def build():
    _thumbnail_sheet().save()
    for name, film in FILMS.items():
        _encode(CONTENT / "video" / f"{name}.webm", film)
        master.write(CONTENT / "sound" / "video" / f"{name}.ogg", film.soundtrack(), quality=3)
