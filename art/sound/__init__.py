"""Synthesises content/sound: music, ambiences and effects."""

from concurrent.futures import ProcessPoolExecutor

from sheet import CONTENT
from sound import dsp, master
from sound.ambience import AMBIENCES
from sound.effects import EFFECTS, PITCHES
from sound.songs import SONGS

FOLDER = CONTENT / "sound"

MUSIC_LUFS = -20
AMBIENCE_LUFS = -30
EFFECT_LUFS = -17


def render_effect(group, name, take=0):
    effect = EFFECTS[group][name]
    signal = effect.recipe(dsp.seeded(group, name, take), PITCHES[take])
    signal = signal if effect.loops else master.trimmed(signal)
    return master.levelled(signal, master.peak_loudness, EFFECT_LUFS + effect.trim)


def render_ambience(name):
    return master.levelled(AMBIENCES[name](dsp.seeded(name)), master.integrated_loudness, AMBIENCE_LUFS)


def render_song(song):
    signal = song.render() if song.loops else master.trimmed(song.render())
    return master.levelled(signal, master.integrated_loudness, MUSIC_LUFS)


def _write_song(name):
    master.write(FOLDER / "music" / f"{name}.ogg", render_song(SONGS[name]()), quality=3)


def _write_ambience(name):
    master.write(FOLDER / "ambience" / f"{name}.ogg", render_ambience(name), quality=1)


def _write_effects(group):
    for name, effect in EFFECTS[group].items():
        for take in range(effect.takes):
            suffix = f"_{take + 1}" if effect.takes > 1 else ""
            master.write(FOLDER / group / f"{name}{suffix}.ogg", render_effect(group, name, take), quality=4)


def build():
    with ProcessPoolExecutor(4) as pool:
        jobs = [pool.submit(write, name) for write, names in
                ((_write_effects, EFFECTS), (_write_song, SONGS), (_write_ambience, AMBIENCES)) for name in names]
        for job in jobs:
            job.result()
