"""Renders content/video, with each video's soundtrack and thumbnail."""

import subprocess
import tempfile
from pathlib import Path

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


def _encode_pictures(path, film):
    source = ["-f", "rawvideo", "-pix_fmt", "rgba", "-s", f"{WIDTH}x{HEIGHT}", "-r", str(_FPS), "-i", "-"]
    codec = ["-vf", f"scale=iw*{_ZOOM}:ih*{_ZOOM}:flags=neighbor+accurate_rnd+bitexact", "-pix_fmt", "yuv420p",
             "-colorspace", "smpte170m", "-c:v", "libvpx-vp9", "-crf", "36", "-b:v", "0", "-g", str(4 * _FPS),
             "-tune-content", "screen", "-cpu-used", "4", "-threads", "1"]
    frames = b"".join(film.frame(index / _FPS).pixels.tobytes() for index in range(round(film.seconds * _FPS)))
    subprocess.run([*master.FFMPEG, *source, *codec, *master.REPRODUCIBLE, path], input=frames, check=True)


def _mux(path, pictures, sound):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run([*master.FFMPEG, "-i", pictures, "-i", sound, "-c", "copy", "-avoid_negative_ts", "disabled",
                    *master.REPRODUCIBLE, path], check=True)


def _encode(path, film):
    with tempfile.TemporaryDirectory() as folder:
        pictures, sound = Path(folder, "pictures.webm"), Path(folder, "sound.ogg")
        _encode_pictures(pictures, film)
        master.write(sound, film.soundtrack(), quality=3)
        _mux(path, pictures, sound)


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
