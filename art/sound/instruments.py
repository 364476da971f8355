"""The band. A pitched instrument takes (MIDI note, held seconds); a drum takes the number of a take."""

from functools import lru_cache, wraps

import numpy as np

from sound.dsp import TAU, clock, decay, harmonics, hertz, mix, modes, noise, phase, samples, seeded, shape
from sound.foley import voice


def levelled(play):
    """Caches an instrument's notes and brings the loudest quarter second of each to one level."""

    @lru_cache(maxsize=96)
    @wraps(play)
    def note(*arguments):
        signal = play(*arguments)
        window = samples(0.25)
        energy = max(np.sum(signal[i:i + window] ** 2) for i in range(0, len(signal), window // 2))
        return signal / np.sqrt(energy / window / signal.ndim)

    return note


def _vibrato(note, seconds, depth, rate=5.1):
    t = clock(seconds)
    return hertz(note) * (1 + depth * np.clip((t - 0.15) * 2.5, 0, 1) * np.sin(TAU * rate * t))


def _ensemble(note, seconds, amplitudes):
    """Three slightly detuned players on each side."""
    rng = seeded("ensemble", note)
    sides = []
    for detunes in ((-0.08, 0.0, 0.05), (-0.045, 0.015, 0.085)):
        players = [harmonics(_vibrato(note + d, seconds, 0.002, rng.uniform(4, 5.6)), amplitudes) for d in detunes]
        sides.append(0.5 * players[0] + players[1] + 0.5 * players[2])
    return np.stack(sides, axis=1)


@levelled
def kalimba(note, held):
    return modes(hertz(note), 1.7, [(1, 1, 0.42), (2, 0.12, 0.2), (3.01, 0.05, 0.1), (5.9, 0.16, 0.035)])


@levelled
def marimba(note, held):
    return modes(hertz(note), 1.0, [(1, 1, 0.2), (4, 0.3, 0.055), (9.9, 0.06, 0.018)])


@levelled
def music_box(note, held):
    partials = [(1, 1, 0.75), (1.002, 0.3, 0.9), (2, 0.2, 0.4), (4.02, 0.1, 0.14), (6.27, 0.06, 0.05)]
    return modes(hertz(note), 3.0, partials)


@levelled
def bell(note, held):
    partials = [(0.5, 0.25, 1.6), (1, 1, 1.3), (1.003, 0.4, 1.1), (2, 0.4, 0.8), (3, 0.2, 0.45), (4.16, 0.1, 0.2)]
    return shape(modes(hertz(note), 4.5, partials), release=1.5)


@levelled
def harp(note, held):
    partials = [(k, abs(np.sin(k * np.pi * 0.22)) / k ** 1.45, 0.6 / k ** 0.8) for k in range(1, 13)]
    return shape(modes(hertz(note), 1.9, partials), 0.003, 0.5)


@levelled
def piano(note, held):
    """A felted upright: two stiff strings, a quick first decay over a long second one."""
    ring = 1.9 * 2 ** ((60 - note) / 30)
    partials = []
    for k in range(1, 12):
        ratio = k * np.sqrt(1 + 0.0002 * k * k)
        amplitude = np.exp(-hertz(note) * k / 2600) / k ** 1.15
        partials += [(ratio, amplitude, ring * 0.22 / k ** 0.5), (ratio * 1.0008, amplitude * 0.55, ring / k ** 0.7)]
    return shape(modes(hertz(note), held + 0.9, partials), 0.005, 0.8)


@levelled
def electric_piano(note, held):
    t = clock(held + 0.3)
    angle = TAU * hertz(note) * t
    tine = np.sin(angle + (0.35 + 1.2 * np.exp(-t / 0.22)) * np.sin(angle))
    return shape(decay(tine, 1.1) * (1 + 0.1 * np.sin(TAU * 4.4 * t)), 0.004, 0.28)


@levelled
def flute(note, held):
    seconds = held + 0.1
    tone = harmonics(_vibrato(note, seconds, 0.005), [1, 0.24, 0.1, 0.03, 0.012])
    breath = noise(seeded("breath", note), seconds, hertz(note), hertz(note) * 4)
    return shape(decay(tone + 0.025 * breath + 0.12 * decay(breath, 0.05), 2.6), 0.045, 0.14)


@levelled
def reed(note, held):
    tone = harmonics(_vibrato(note, held + 0.06, 0.003), [1, 0.08, 0.48, 0.07, 0.2, 0.04, 0.08, 0.02, 0.03])
    return shape(decay(tone, 2.0), 0.028, 0.1)


@levelled
def cello(note, held):
    amplitudes = [np.exp(-hertz(note) * k / 1900) / k ** 0.9 for k in range(1, 24)]
    return shape(decay(harmonics(_vibrato(note, held + 0.2, 0.006), amplitudes), 4.0), 0.11, 0.28)


@levelled
def strings(note, held):
    amplitudes = [np.exp(-hertz(note) * k / 2100) / k for k in range(1, 26)]
    return shape(_ensemble(note, held + 0.7, amplitudes), 0.45, 0.85)


@levelled
def choir(note, held):
    overtones = hertz(note) * np.arange(1, 18)
    vowel = sum(height / (1 + ((overtones - centre) / width) ** 2)
                for centre, width, height in ((380, 190, 1), (820, 130, 0.45), (2700, 220, 0.05)))
    return shape(_ensemble(note, held + 0.8, vowel), 0.55, 1.0)


@levelled
def quimble(note, held):
    return voice([hertz(note) * 0.97] + [hertz(note)] * 11, "maaaoo", held + 0.08, 0.008)


@levelled
def beacon(note, held):
    """The weather station's own voice: a soft square blip."""
    tone = harmonics(_vibrato(note, 0.5, 0), [1, 0, 0.22, 0, 0.08, 0, 0.03])
    return shape(decay(tone, 0.11), 0.004, 0.1)


@levelled
def upright_bass(note, held):
    partials = [(1, 1, 0.8), (2, 0.6, 0.45), (3, 0.3, 0.25), (4, 0.14, 0.14), (5, 0.07, 0.08)]
    return shape(modes(hertz(note), held + 0.08, partials), 0.006, 0.1)


@levelled
def synth_bass(note, held):
    partials = [(k, 1 / k, 1.0 / k ** 1.2) for k in range(1, 14)]
    return shape(modes(hertz(note), held + 0.02, partials), 0.004, 0.06)


def _membrane(rest, bend, ring):
    t = clock(ring * 5)
    angle = phase(rest * (1 + bend * np.exp(-t / 0.025)))
    return shape(decay(np.sin(angle) + 0.3 * decay(np.sin(1.6 * angle), 0.04), ring), 0.002, ring)


@levelled
def kick(take):
    return _membrane(54, 1.6, 0.085)


@levelled
def tom(take):
    return mix(_membrane(88 + take, 0.6, 0.17), 0.2 * shape(decay(noise(seeded("tom", take), 0.1, 200, 1500), 0.02)))


@levelled
def brush(take):
    return mix(shape(decay(noise(seeded("brush", take), 0.3, 900, 7000), 0.05), 0.004), 0.5 * _membrane(185, 0.3, 0.03))


@levelled
def shaker(take):
    return shape(decay(noise(seeded("shaker", take), 0.12, 4500, 9500), 0.022), 0.014)


@levelled
def woodblock(take):
    return modes(820 + 6 * take, 0.16, [(1, 1, 0.024), (2.6, 0.35, 0.011)])


@levelled
def anvil(take):
    return modes(1175 + 2 * take, 0.7, [(1, 1, 0.1), (1.5, 0.5, 0.13), (2.76, 0.45, 0.06), (4.1, 0.2, 0.03)])
