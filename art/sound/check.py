"""Measures content/sound as the game decodes it, and draws spectrograms in build/art/.

Run from art/: python3 -m sound.check. It fails on a clipped file, a click at a loop's seam or an abrupt end.
"""

import ctypes
import sys

import numpy as np
from PIL import Image, ImageDraw

from sheet import PREVIEWS
from sound import FOLDER, dsp, master


class _Info(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("rate", ctypes.c_int), ("channels", ctypes.c_int),
                ("unused", ctypes.c_int * 3)]


def decode(path):
    library, info = ctypes.CDLL("libsndfile.so.1"), _Info()
    library.sf_open.restype = ctypes.c_void_p
    handle = ctypes.c_void_p(library.sf_open(bytes(path), 0x10, ctypes.byref(info)))
    frames = np.zeros((info.frames, info.channels), np.float32)
    library.sf_readf_float(handle, ctypes.c_void_p(frames.ctypes.data), ctypes.c_int64(info.frames))
    library.sf_close(handle)
    return np.squeeze(frames).astype(float)


def seam_step(signal):
    """The step from the last sample to the first, over the largest step in the 20 ms to each side."""
    reach = dsp.samples(0.02)
    steps = np.abs(np.diff(np.concatenate([signal[-reach:], signal[:reach]]), axis=0))
    return steps[reach - 1].max() / max(np.delete(steps, reach - 1, axis=0).max(), 1e-3)


def spectrogram(signal, width, height, window):
    """Time across, 50 Hz to 16 kHz upwards on a logarithmic scale, 70 dB of brightness."""
    mono = np.pad(dsp.pan(signal, 0).mean(axis=1), window // 2)
    starts = np.linspace(0, len(mono) - window, width).astype(int)
    spectra = np.abs(np.fft.rfft(mono[starts[:, None] + np.arange(window)] * np.hanning(window)))
    rows = np.round(np.geomspace(16000, 50, height) * window / dsp.RATE).astype(int)
    level = np.clip(1 + 20 * np.log10(spectra[:, rows].T / spectra.max() + 1e-9) / 70, 0, 1)
    return Image.fromarray(np.uint8(255 * np.stack([level ** 1.2, level ** 2.4, level * (1.6 - 1.2 * level)], axis=2)))


def _check_folder(folder):
    is_long = folder.name in ("music", "ambience")
    width, height, columns, window = (950, 220, 2, 4096) if is_long else (158, 110, 12, 512)
    paths = sorted(folder.glob("*.ogg"))
    page = Image.new("RGB", (width * columns, height * -(-len(paths) // columns)))
    faults = 0
    for index, path in enumerate(paths):
        signal = decode(path)
        loops = (is_long or "_loop" in path.stem) and "oneshot" not in path.stem
        loudness = (master.integrated_loudness if is_long else master.peak_loudness)(signal)
        peak = 20 * np.log10(np.abs(signal).max())
        edge = seam_step(signal) if loops else np.abs(signal[-1]).max() / 0.003
        is_faulty = peak > -1 or edge > 1.5
        faults += is_faulty
        print(f"{folder.name + '/' + path.stem:54} {len(signal) / dsp.RATE:6.2f} s {loudness:6.1f} LUFS "
              f"{peak:6.1f} dBFS  edge {edge:.2f}{'  FAULT' if is_faulty else ''}")
        corner = (index % columns * width, index // columns * height)
        page.paste(spectrogram(signal, width - 4, height - 4, window), corner)
        ImageDraw.Draw(page).text(corner, path.stem)
    PREVIEWS.mkdir(parents=True, exist_ok=True)
    page.save(PREVIEWS / f"sound-{folder.name}.png")
    return faults


if __name__ == "__main__":
    sys.exit(1 if sum(_check_folder(folder) for folder in sorted(FOLDER.iterdir()) if folder.is_dir()) else 0)
