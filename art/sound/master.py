"""Levels a signal and writes it as Ogg Vorbis."""

import subprocess

import numpy as np

from sound import dsp

CEILING = dsp.gain(-2.5)
FFMPEG = ["ffmpeg", "-v", "error", "-y"]
RAW = ["-f", "f32le", "-ar", str(dsp.RATE)]
REPRODUCIBLE = ["-fflags", "+bitexact", "-flags", "+bitexact", "-map_metadata", "-1"]


def _block_powers(signal, seconds):
    """The power of overlapping blocks, weighted for the ear as in ITU-R BS.1770. Mono counts as both speakers."""
    size = dsp.samples(seconds)
    padded = np.pad(dsp.pan(signal, 0), ((0, size + -len(signal) % 4096), (0, 0)))
    heard = dsp.equalise(padded, lambda f: f ** 2 / (f ** 2 + 38 ** 2) * np.sqrt(1 + 1.51 / (1 + (1680 / f) ** 4)))
    energy = np.concatenate([[0], np.cumsum(np.sum(heard ** 2, axis=1))])
    return (energy[size:] - energy[:-size])[::size // 8] / size


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def integrated_loudness(signal):
    """The loudness of a long piece in LUFS, its pauses aside."""
    powers = _block_powers(signal, 0.4)
    return _lufs(powers[powers > powers.mean() / 10].mean())


def peak_loudness(signal):
    """The loudness of a short sound in LUFS: that of its loudest fifth of a second."""
    return _lufs(_block_powers(signal, 0.2).max())


def levelled(signal, measure, target):
    """Brings `measure(signal)` to `target`, and rounds off any peak that would pass the ceiling."""
    signal = signal * dsp.gain(target - measure(signal))
    knee = CEILING * 0.6
    excess = np.maximum(np.abs(signal) - knee, 0)
    return signal - np.sign(signal) * (excess - (CEILING - knee) * np.tanh(excess / (CEILING - knee)))


def trimmed(signal):
    """A sound that plays once, without rumble or trailing silence, starting and ending at rest."""
    margin = np.zeros((dsp.samples(0.2),) + signal.shape[1:])
    signal = dsp.band(np.concatenate([signal, margin]), 35, 13000)[:len(signal) + len(margin) // 4]
    audible = np.nonzero(np.abs(signal) > np.abs(signal).max() * dsp.gain(-54))[0]
    return dsp.shape(signal[:audible[-1] + dsp.samples(0.02)], 0.001, 0.02)


def write(path, signal, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run([*FFMPEG, *RAW, "-ac", str(signal.ndim), "-i", "-", "-c:a", "libvorbis", "-q:a", str(quality),
                    *REPRODUCIBLE, path], input=signal.astype("<f4").tobytes(), check=True)
