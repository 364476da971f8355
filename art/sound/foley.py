"""The gestures that effects and ambiences are put together from. All are mono and peak near 1."""

import numpy as np

from sound import dsp
from sound.dsp import TAU, band, clock, curve, decay, harmonics, mix, modes, noise, phase, shape
from sound.score import midi

# The first two resonances, in hertz, of a throat much smaller than ours.
_VOWELS = {"a": (1150, 1900), "e": (750, 2700), "i": (450, 3300), "o": (700, 1250), "u": (450, 1000), "m": (300, 500)}


def peaked(signal):
    return signal / np.abs(signal).max()


def glide(pitches, seconds, ring=None):
    """A round tone sliding through `pitches` (hertz): pops, drips and boings."""
    tone = harmonics(np.exp(curve(np.log(pitches), seconds)), [1, 0.12, 0.04])
    return shape(decay(tone, ring or seconds / 2.5), 0.003, seconds / 4)


def buzz(pitches, seconds, brightness=2500):
    """A motor or an insect."""
    return peaked(band(harmonics(curve(pitches, seconds), 1 / np.arange(1, 40)), 70, brightness))


def burst(rng, seconds, low, high, attack=0.002):
    return peaked(shape(decay(noise(rng, seconds, low, high), seconds / 4.5), attack, seconds / 4))


def whoosh(rng, seconds, centres):
    """Air whose pitch moves through `centres` (hertz)."""
    path = curve(np.log2(centres), seconds)
    air = sum(noise(rng, seconds, 2 ** octave / 1.25, 2 ** octave * 1.25) * np.exp(-((path - octave) / 0.5) ** 2)
              for octave in np.arange(np.floor(path.min()), path.max() + 0.6, 0.5))
    return peaked(shape(air, seconds * 0.4, seconds * 0.6))


def knock(rng, pitch, ring=0.03):
    """Wood."""
    body = modes(pitch, ring * 6, [(1, 1, ring), (2.3, 0.5, ring / 2), (3.9, 0.25, ring / 3)])
    return peaked(mix(body, 0.35 * burst(rng, 0.02, pitch, 5000)))


def clink(pitch, ring=0.12):
    """Metal."""
    return peaked(modes(pitch, ring * 5, [(1, 1, ring), (1.51, 0.5, ring * 0.8), (2.74, 0.4, ring / 2),
                                          (4.2, 0.15, ring / 4)]))


def thud(rng, pitch, seconds=0.18):
    return peaked(mix(glide([pitch * 2, pitch, pitch * 0.8], seconds, seconds / 4),
                      0.5 * burst(rng, seconds * 0.6, 120, 1100)))


def scatter(rng, count, seconds, make):
    """`count` sounds from `make()` at random moments, each quieter than the one before."""
    starts = np.sort(rng.uniform(0, 1, count)) ** 1.4 * seconds
    starts -= starts[0]
    return peaked(mix(*((start, make() * rng.uniform(0.5, 1) * (1 - 0.75 * start / seconds)) for start in starts)))


def droplet(rng):
    pitch = rng.uniform(500, 1400)
    return glide([pitch, pitch * 1.25, pitch * 2], rng.uniform(0.04, 0.08))


def bubbles(rng, count, seconds):
    return scatter(rng, count, seconds, lambda: droplet(rng))


def splash(rng, seconds):
    return peaked(mix(burst(rng, seconds, 500, 5500, 0.015), 0.7 * glide([180, 260, 520], 0.13),
                      (0.06, 0.45 * bubbles(rng, int(seconds * 20), seconds))))


def crunch(rng, seconds, low=900, high=5000):
    return scatter(rng, int(seconds * 60) + 3, seconds, lambda: burst(rng, rng.uniform(0.012, 0.04), low, high))


def rubble(rng, seconds):
    return scatter(rng, int(seconds * 26), seconds, lambda: knock(rng, rng.uniform(250, 1100), 0.013))


def boom(rng, seconds):
    return peaked(mix(thud(rng, 62, seconds * 0.4), burst(rng, seconds, 45, 420, 0.008),
                      0.6 * burst(rng, seconds * 0.35, 250, 2600), (0.12, 0.14 * rubble(rng, seconds * 0.6))))


def flutter(signal, rate, depth=0.8):
    return signal * (1 - depth * (0.5 + 0.5 * np.cos(TAU * rate * np.arange(len(signal)) / dsp.RATE)))


def repeat(count, interval, make):
    return mix(*((index * interval, make()) for index in range(count)))


def chime(instrument, notes, interval=0.07, ring=0.35):
    """Plays `notes`, as in "D5 F#5 A5", and damps them after `ring` seconds."""
    struck = [shape(instrument(midi(name), ring)[:dsp.samples(ring * 2)], 0, ring * 1.5) for name in notes.split()]
    mono = [note if note.ndim == 1 else note[:, 0] for note in struck]
    return peaked(mix(*((index * interval, note) for index, note in enumerate(mono))))


def blips(pitches, interval):
    """The console's square bleeps."""
    return mix(*((index * interval, shape(harmonics(curve(pitch, interval), [1, 0, 0.25, 0, 0.1]), 0.003, interval / 2))
                 for index, pitch in enumerate(pitches)))


def voice(pitches, vowels, seconds, wobble=0.012):
    """One syllable of a Quimble: the pitch slides through `pitches` while the mouth moves through `vowels`."""
    frequency = np.exp(curve(np.log(pitches), seconds)) * (1 + wobble * np.sin(TAU * 8.5 * clock(seconds)))
    first, second = (curve([_VOWELS[vowel][index] for vowel in vowels], seconds) for index in (0, 1))
    angle = phase(frequency)
    tone = 0.6 * np.sin(angle)
    for k in range(1, 9):
        overtone = frequency * k
        weight = 1 / (1 + ((overtone - first) / 260) ** 2) + 0.45 / (1 + ((overtone - second) / 340) ** 2)
        tone += weight / k ** 0.6 * np.sin(k * angle)
    return peaked(shape(tone, min(0.02, seconds / 5), seconds * 0.4))


def babble(rng, pitch, syllables):
    """Chatter on a pentatonic scale, so that a crowd never clashes with the music."""
    layers, start = [], 0
    for _ in range(syllables):
        note = pitch * 2 ** (rng.choice([0, 2, 4, 7, 9]) / 12)
        seconds = rng.uniform(0.07, 0.13)
        vowels = rng.choice(list("mui")) + 2 * rng.choice(list("aeiou"))
        layers.append((start, voice([note * 0.88, note, note * rng.uniform(0.94, 1.1)], vowels, seconds)))
        start += seconds + 0.015
    return mix(*layers)


def glitch(rng, seconds):
    def shard():
        length = rng.uniform(0.02, 0.06)
        return shape(buzz(rng.choice([110, 147, 220, 587, 880, 1245]), length, 4000), 0.002, 0.004)

    return peaked(mix(scatter(rng, int(seconds * 30), seconds, shard), 0.4 * crunch(rng, seconds, 2000, 7000)))


def fire(rng, seconds):
    """Loops."""
    flames = 0.2 * noise(rng, seconds, 90, 800) * (0.5 + dsp.drift(rng, seconds, 5))
    for _ in range(int(seconds * 16)):
        dsp.add_at(flames, burst(rng, 0.014, 1200, 6000) * rng.uniform(0.3, 0.9) ** 2, rng.uniform(0, seconds))
    return peaked(flames)


def hum(pitch, seconds, amplitudes):
    """Loops: the pitch is rounded to a whole number of cycles."""
    return peaked(harmonics(curve(round(pitch * seconds) / seconds, seconds), amplitudes))
