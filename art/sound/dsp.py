"""Signal building blocks. A signal is a float array at RATE: (samples,) for mono, (samples, 2) for stereo."""

import zlib

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def seeded(*key):
    """A random generator that depends on `key` alone."""
    return np.random.RandomState(zlib.crc32(repr(key).encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(midi):
    return 440 * 2 ** ((midi - 69) / 12)


def curve(points, seconds):
    """A line through evenly spaced `points`; a single number is a constant."""
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(points)), points)


def phase(frequency):
    """The running phase, in radians, of a frequency that changes from sample to sample."""
    return TAU * np.cumsum(frequency) / RATE


def shape(signal, attack=0.002, release=0.01):
    """Fades both ends with a raised cosine."""
    envelope = np.ones(len(signal))
    rise, fall = min(samples(attack), len(signal)), min(samples(release), len(signal))
    envelope[:rise] *= np.sin(np.linspace(0, np.pi / 2, rise)) ** 2
    envelope[len(signal) - fall:] *= np.cos(np.linspace(0, np.pi / 2, fall)) ** 2
    return (signal.T * envelope).T


def decay(signal, time_constant):
    return (signal.T * np.exp(-np.arange(len(signal)) / RATE / time_constant)).T


def equalise(signal, response):
    """Filters by a function of frequency. The filter is circular, so a loop stays a loop."""
    frequencies = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal.T) * response(frequencies), len(signal)).T


def band(signal, low=20, high=16000):
    """Keeps what lies between two frequencies, with slopes of 18 dB an octave."""
    return equalise(signal, lambda f: 1 / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6)))


def unit(signal):
    """Scales to a root mean square of 1."""
    return signal / np.sqrt(np.mean(signal ** 2))


def noise(rng, seconds, low, high):
    """Pink noise between two frequencies, about as loud as a sine of amplitude 1."""
    pink = equalise(rng.standard_normal(samples(seconds)), lambda f: f ** -0.5)
    return 0.5 * unit(band(pink, low, high))


def drift(rng, seconds, rate):
    """A smooth random curve in 0..1 that turns about `rate` times a second and ends where it began."""
    wander = equalise(rng.standard_normal(samples(seconds)), lambda f: np.exp(-(f / rate) ** 2))
    return (wander - wander.min()) / np.ptp(wander)


def modes(frequency, seconds, partials):
    """A struck body: `partials` lists (frequency ratio, amplitude, decay time in seconds)."""
    t = clock(seconds)
    ring = np.zeros(len(t))
    for ratio, amplitude, time_constant in partials:
        if frequency * ratio < 14000:
            ring += amplitude * np.sin(TAU * frequency * ratio * t) * np.exp(-t / time_constant)
    return shape(ring, 0.0015, min(0.08, seconds / 3))


def harmonics(frequency, amplitudes):
    """A held tone that follows the `frequency` curve, read from a table of one cycle."""
    cycle = np.linspace(0, TAU, 2049)
    audible = amplitudes[:max(1, int(12000 / frequency.max()))]
    table = sum(amplitude * np.sin((k + 1) * cycle) for k, amplitude in enumerate(audible))
    return np.interp(phase(frequency) % TAU, cycle, table)


def pan(signal, position):
    """Places a mono signal between -1 (left) and 1 (right); a stereo one stays as it is."""
    if signal.ndim == 2:
        return signal
    angle = (position + 1) * np.pi / 4
    return np.outer(signal, [np.cos(angle), np.sin(angle)]) * np.sqrt(2)


def add_at(track, signal, seconds):
    """Adds `signal` into `track` in place; what overhangs the end comes round to the start."""
    start = samples(seconds) % len(track)
    while len(signal):
        count = min(len(signal), len(track) - start)
        track[start:start + count] += signal[:count]
        signal, start = signal[count:], 0


def mix(*layers):
    """Sums mono layers, each a signal or (start in seconds, signal)."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    track = np.zeros(max(samples(start) + len(signal) for start, signal in timed))
    for start, signal in timed:
        add_at(track, signal, start)
    return track


def reverberate(signal, seconds, amount):
    """Adds a room whose echo dies in `seconds`. Circular: leave silence at the end of what does not loop."""
    rng = seeded("room")
    wet = []
    for channel in np.atleast_2d(signal.T):
        hiss = rng.standard_normal(samples(seconds))
        room = decay(band(hiss, 180, 1800), seconds / 6.9) + 0.6 * decay(band(hiss, 1800, 6000), seconds / 13)
        room = shape(room, 0.03, seconds / 4)
        spectrum = np.fft.rfft(room, len(channel))
        middle = np.abs(spectrum[len(spectrum) // 80:len(spectrum) // 16])
        wet.append(np.fft.irfft(np.fft.rfft(channel) * spectrum / np.sqrt(np.mean(middle ** 2)), len(channel)))
    return signal + amount * np.squeeze(np.array(wet)).T


def with_tail(signal, seconds, amount):
    """Reverberates a sound that plays once, lengthening it by the echo."""
    silence = np.zeros((samples(seconds),) + signal.shape[1:])
    return reverberate(np.concatenate([signal, silence]), seconds, amount)
