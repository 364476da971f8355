"""A small notation for the songs. Time is counted in eighth notes.

A tune is bars of notes, "F#5:2 A5 -:5 | ...": pitch, then length when it is not 1; "-" is a rest.
A progression is one chord a bar, "D A/C# Bm7"; "Em7,A" shares a bar between two.
A pattern is one character a step, repeated every bar: "." is a rest and "_" holds the step before.
"""

import re
from collections import namedtuple

import numpy as np

from sound import dsp

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "sus2": (0, 2, 7), "sus4": (0, 5, 7),
}

Chord = namedtuple("Chord", "tones bass")
Note = namedtuple("Note", "start length pitch accent")
Part = namedtuple("Part", "instrument level pan notes")


def _pitch_class(name):
    return _STEPS[name[0]] + name.count("#") - name[1:].count("b")


def midi(name):
    return _pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def _chord(symbol):
    root, quality, bass = re.fullmatch(r"([A-G][#b]?)([^/]*)(?:/(.+))?", symbol).groups()
    return Chord([(_pitch_class(root) + step) % 12 for step in _QUALITIES[quality]], _pitch_class(bass or root) % 12)


def _above(pitch_class, floor):
    return floor + (pitch_class - floor) % 12


def _voicing(chord, floor):
    """The chord in close position above `floor`, so voices move little. A semitone is opened to a seventh."""
    pitches = sorted(_above(tone, floor) for tone in chord.tones)
    return sorted(pitch - 12 if pitch - 1 in pitches else pitch for pitch in pitches)


class Harmony:
    """The chords of one section."""

    def __init__(self, progression, eighths):
        self.bars = [[_chord(symbol) for symbol in bar.split(",")] for bar in progression.split()]
        self.eighths = eighths

    def at(self, time):
        bar = self.bars[int(time // self.eighths)]
        return bar[int(time % self.eighths * len(bar) // self.eighths)]

    def steps(self, pattern):
        """Yields (start, length, character, accent) for every sounding step of `pattern` in every bar."""
        step = self.eighths / len(pattern)
        for bar in range(len(self.bars)):
            for match in re.finditer(r"[^._]_*", pattern):
                offset = match.start() * step
                accent = 1 if offset == 0 else 0.85 if offset % 2 == 0 else 0.72
                yield bar * self.eighths + offset, len(match[0]) * step, match[0][0], accent


def melody(instrument, tune, level=0, pan=0, transpose=0):
    def notes(harmony):
        for index, bar in enumerate(tune.split("|")):
            time = index * harmony.eighths
            for word in bar.split():
                name, _, length = word.partition(":")
                length = float(length or 1)
                if name != "-":
                    yield Note(time, length, midi(name) + transpose, 1 if time % 2 == 0 else 0.85)
                time += length
            if time != (index + 1) * harmony.eighths:
                raise ValueError(f"bar '{bar}' is not {harmony.eighths} eighths long")

    return Part(instrument, level, pan, notes)


def arpeggio(instrument, pattern, floor, level, pan=0):
    """Digits pick chord tones upwards from the note `floor`."""

    def notes(harmony):
        for start, length, digit, accent in harmony.steps(pattern):
            pitches = sorted(_above(tone, midi(floor)) for tone in harmony.at(start).tones)
            octave, index = divmod(int(digit), len(pitches))
            yield Note(start, length, pitches[index] + 12 * octave, accent)

    return Part(instrument, level, pan, notes)


def chords(instrument, pattern, floor, level, pan=0):
    """Every "x" sounds the whole chord above the note `floor`."""

    def notes(harmony):
        for start, length, _, accent in harmony.steps(pattern):
            for pitch in _voicing(harmony.at(start), midi(floor)):
                yield Note(start, length, pitch, accent * 0.55)

    return Part(instrument, level, pan, notes)


def bass(instrument, pattern, level):
    """In the pattern, "1" is the chord's bass note, "8" its octave and "5" the chord's fifth."""

    def notes(harmony):
        for start, length, degree, accent in harmony.steps(pattern):
            chord = harmony.at(start)
            root = _above(chord.bass, midi("C2"))
            yield Note(start, length, {"1": root, "5": _above(chord.tones[2], root), "8": root + 12}[degree], accent)

    return Part(instrument, level, 0, notes)


def drum(instrument, pattern, level, pan=0):
    """In the pattern, "x" is a stroke and "o" a soft one."""

    def notes(harmony):
        for start, length, stroke, _ in harmony.steps(pattern):
            yield Note(start, length, None, 1 if stroke == "x" else 0.45)

    return Part(instrument, level, pan, notes)


class Song:
    """Sections played one after another. `swing` delays every off-beat by that share of an eighth."""

    def __init__(self, bpm, eighths=8, swing=0.0, room=2.2, wet=0.3, loops=True):
        self.eighth = 30 / bpm
        self.eighths = eighths
        self.swing = swing
        self.room = room
        self.wet = wet
        self.loops = loops
        self.sections = []

    def section(self, progression, *parts):
        self.sections.append((Harmony(progression, self.eighths), parts))
        return self

    def render(self):
        """The stereo mix. In a loop, notes and echoes that ring past the end sound at the start."""
        seconds = sum(len(harmony.bars) for harmony, _ in self.sections) * self.eighths * self.eighth
        track = np.zeros((dsp.samples(seconds + (0 if self.loops else self.room + 4.5)), 2))
        rng = dsp.seeded("players", seconds)
        offset = 0
        for harmony, parts in self.sections:
            for part in parts:
                for note in part.notes(harmony):
                    self._play(track, part, note._replace(start=offset + note.start), rng)
            offset += len(harmony.bars) * self.eighths
        track = dsp.band(dsp.reverberate(track, self.room, self.wet), 38, 12000)
        return track if self.loops else track[:-dsp.samples(0.5)]

    def _play(self, track, part, note, rng):
        if note.pitch is None:
            sound = part.instrument(rng.randint(4))
        else:
            sound = part.instrument(note.pitch, round(note.length * self.eighth, 2))
        start = (note.start + (self.swing if note.start % 2 == 1 else 0)) * self.eighth + rng.uniform(0.004, 0.014)
        loudness = note.accent * dsp.gain(part.level + rng.uniform(-1, 1))
        dsp.add_at(track, dsp.pan(sound, part.pan) * loudness, start)
