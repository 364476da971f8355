"""The score. The Quimbles' theme opens the game in D major and comes back, changed, in every act."""

from sound.instruments import (anvil, beacon, bell, brush, cello, choir, electric_piano, flute, harp, kalimba, kick,
                               marimba, music_box, piano, reed, shaker, strings, synth_bass, tom, upright_bass,
                               woodblock)
from sound.score import Song, arpeggio, bass, chords, drum, melody

THEME_OPENING = "F#5:2 A5:2 B5 A5:3 | E5:4 -:2 D5 E5 | F#5:2 A5:2 D6:3 C#6"
THEME = THEME_OPENING + "| B5:6 -:2 | A5:2 F#5 A5:3 D5:2 | G5:3 F#5 E5:2 D5:2 | E5:8 | -:4 A4:2 C#5 E5"
THEME_CHORDS = "D A/C# Bm7 G D/F# Em7 Asus4 A"
ANSWER = THEME_OPENING + "| B5:4 A5:2 G5:2 | F#5:3 G5 A5:2 D5:2 | G5:2 F#5:2 E5:3 C#5 | D5:8 | -:8"
ANSWER_CHORDS = "D A/C# Bm7 G D/A A7 G D"
BRIDGE = ("B4:3 D5 G5:4 | E5:3 C#5 A4:4 | A4:2 C#5:2 E5:2 A5:2 | F#5:6 -:2 |"
          "G5:3 F#5 E5:2 B4:2 | A5:3 F#5 E5:2 C#5:2 | D5:2 G5:2 B5:2 A5 G5 | A5:6 -:2")
BRIDGE_CHORDS = "G A F#m7 Bm Em7 F#m7 G A"
LAMENT = ("F5:2 A5:2 Bb5 A5:3 | E5:4 -:2 D5 E5 | F5:2 A5:2 D6:3 C6 | Bb5:6 -:2 |"
          "A5:2 F5 A5:3 D5:2 | G5:3 F5 E5:2 D5:2 | E5:8 | -:4 A4:2 C#5 E5")
LAMENT_CHORDS = "Dm Am/C Bbmaj7 Gm Dm/F Gm6 Asus4 A"


def title():
    """The theme as a lullaby, for the start screen and the credits."""
    rocking = arpeggio(piano, "0_2_3_2_", "F#3", -9, -0.2)
    low = bass(piano, "1", -7)
    pad = chords(strings, "x", "A3", -14)
    return (Song(104, room=2.8, wet=0.4)
            .section(THEME_CHORDS, melody(music_box, THEME, -2, 0.15), rocking, low)
            .section(ANSWER_CHORDS, melody(piano, ANSWER), arpeggio(harp, "01234321", "F#3", -11, 0.35), low, pad)
            .section(BRIDGE_CHORDS, melody(cello, BRIDGE, -3, -0.1, -12), rocking, low, pad,
                     arpeggio(music_box, "....2.1.", "F#5", -15, 0.4))
            .section(ANSWER_CHORDS, melody(flute, ANSWER, -4), melody(music_box, ANSWER, -9, 0.3), rocking, low, pad))


def eden():
    """The green island: the theme on kalimba and flute over a skipping harp."""
    play = ("D5 F#5 B5:2 -:2 A5 F#5 | G5:2 D5:2 -:4 | D5 F#5 A5:2 -:2 F#5 D5 | E5:2 C#5:2 -:4 |"
            "D5 F#5 B5:2 -:2 C#6 D6 | B5:2 G5:2 -:2 A5 B5 | G5:2 E5:2 B4:2 D5:2 | C#5:2 E5:2 -:4")
    ripple = arpeggio(harp, "0.21.321", "F#3", -8, -0.35)
    walk = bass(upright_bass, "1__.5_..", -6)
    pad = chords(strings, "x", "A3", -15)
    skip = (drum(shaker, "x.oox.oo", -25, 0.45), drum(woodblock, "....x...", -24, -0.4), drum(kick, "x.....o.", -13))
    return (Song(140, swing=0.16)
            .section("D Gmaj7 D Asus4", ripple, bass(upright_bass, "1_____..", -7), pad,
                     arpeggio(kalimba, "....2.1.", "D5", -8, 0.3))
            .section(THEME_CHORDS, melody(kalimba, THEME, 0, 0.15), ripple, walk, skip[0])
            .section(ANSWER_CHORDS, melody(kalimba, ANSWER, 0, 0.15), ripple, walk, pad, *skip)
            .section(BRIDGE_CHORDS, melody(flute, BRIDGE, -3), ripple, walk, pad, *skip)
            .section("Bm G D A Bm G Em7 A", melody(marimba, play, -1, 0.2), chords(harp, "..x...x.", "A3", -9, -0.3),
                     walk, *skip[:2])
            .section(THEME_CHORDS, melody(flute, THEME, -4), arpeggio(kalimba, ".0.1.2.1", "A4", -11, 0.45), ripple,
                     walk, pad, *skip)
            .section(ANSWER_CHORDS, melody(music_box, ANSWER, -3, 0.2), melody(reed, ANSWER, -8, -0.2, -12), ripple,
                     walk, pad, skip[0]))


def toward_the_artifact():
    """A curious march in B dorian."""
    ask = ("F#5:3 B5:3 C#6:2 | D6:4 C#6:2 A5:2 | B5:6 G#5:2 | E5:6 -:2 |"
           "D5:3 G5:3 A5:2 | F#5:4 E5:2 D5:2 | E5:3 C#5:3 A4:2 | C#5:6 -:2")
    reach = ("B4:4 D5:2 G5:2 | A5:6 E5:2 | F#5:4 D5:2 F#5:2 | B5:8 |"
             "B5:3 A5 G5:2 E5:2 | D5:3 E5 G5:4 | F#5:8 | A#4:4 C#5:4")
    ask_chords, reach_chords = "Bm Bm7 E E G D A F#m", "G A Bm Bm7 Em G F#sus4 F#"
    steps = arpeggio(marimba, "02120312", "B3", -8, -0.35)
    pulse = bass(upright_bass, "1__1__5_", -6)
    pad = chords(strings, "x", "F#3", -13)
    march = (drum(tom, "x..o..o.", -14, -0.15), drum(shaker, "oxoxoxox", -26, 0.45))
    return (Song(140, room=2.6, wet=0.35)
            .section("Bm Bm7 E E", steps, pulse, pad, arpeggio(beacon, "......2.", "B4", -10, 0.5))
            .section(ask_chords, melody(music_box, ask, -2, 0.2), steps, pulse, march[1])
            .section(ask_chords, melody(flute, ask, -4), steps, pulse, pad, *march)
            .section(reach_chords, melody(cello, reach, -2, 0, -12), steps, pulse, chords(choir, "x", "B3", -12),
                     *march)
            .section(ask_chords, melody(reed, ask, -4, 0, -12), arpeggio(harp, "0123.2.1", "F#4", -10, 0.4), pulse, pad)
            .section(reach_chords, melody(flute, reach, -4), melody(bell, reach, -12, 0.3), steps, pulse, pad, *march))


def artifact_finale():
    """The theme in full voice, reached through borrowed chords."""
    climb = "D5:4 F5:4 | E5:4 G5:4 | A5:8 | F#5:6 -:2 | F5:4 Bb5:4 | G5:4 C6:4 | D6:8 | C#6:6 -:2"
    climb_chords = "Bb C D D Bb C Asus4 A"
    cascade = arpeggio(harp, "01234532", "A3", -9, -0.4)
    voices = chords(choir, "x", "A3", -9)
    floor = bass(cello, "1", -8)
    drums = (drum(tom, "x..ox.oo", -12), drum(brush, "....x...", -19, 0.2), drum(shaker, "xoxoxoxo", -26, 0.5))
    return (Song(140, room=3.0, wet=0.42)
            .section(climb_chords, melody(bell, climb, -4, 0.2), cascade, voices, floor, drums[0])
            .section(THEME_CHORDS, melody(flute, THEME, -3), melody(cello, THEME, -6, -0.2, -12), cascade, voices,
                     floor, *drums)
            .section(ANSWER_CHORDS, melody(flute, ANSWER, -3), melody(bell, ANSWER, -9, 0.3), cascade,
                     chords(strings, "x", "D3", -9), floor, *drums)
            .section(climb_chords, melody(strings, climb, -4), arpeggio(music_box, "0.1.2.1.", "D5", -11, 0.4),
                     cascade, floor))


def welcome_progress():
    """A showroom waltz with a little too much shine."""
    tune = ("A4:2 C5:2 F5:2 | E5:4 C5:2 | F#5:3 E5 D5:2 | A4:4 C5:2 | Bb4:2 D5:2 G5:2 | F5:4 D5:2 | E5:3 D5 C5:2 |"
            "G4:4 -:2 | A4:2 C5:2 F5:2 | A5:4 Eb5:2 | D5:2 F5:2 Bb5:2 | Db5:4 G5:2 | A5:3 G5 F5:2 | G5:2 E5:2 C5:2 |"
            "F5:6 | -:6")
    progression = "F Am D7 D7 Gm Gm7 C7 C7 F F7 Bb Bbm6 F/C C7 F C7"
    waltz = (bass(upright_bass, "1_....", -4), chords(electric_piano, "..x.x.", "A3", -8, -0.3),
             drum(brush, "..o.x.", -25, 0.3))
    return (Song(126, eighths=6)
            .section(progression, melody(music_box, tune, -2, 0.2), *waltz)
            .section(progression, melody(reed, tune, -4), arpeggio(beacon, "...012", "C5", -15, 0.5),
                     chords(strings, "x", "F3", -15), *waltz))


def tarn_three():
    """An evening off: slow electric piano over brushes."""
    tune = ("-:2 E5 G5 A5:3 G5 | E5:3 D5 B4:4 | -:2 D5 F5 A5:2 C6:2 | G5:6 -:2 |"
            "-:2 A5 C6 A5:2 E5:2 | G#5:3 E5 D5:2 B4:2 | C5:2 E5:2 A4:4 | -:4 G4 Bb4 C5 D5")
    progression = "Fmaj7 Em7 Dm7 Cmaj7 Fmaj7 E7 Am7 C7"
    middle = ("F5:3 E5 D5:4 | B4:2 D5:2 F5:4 | G5:3 E5 B4:4 | C#5:2 E5:2 G5:4 |"
              "A5:3 F5 D5:4 | Ab5:3 F5 D5:4 | E5:8 | -:8")
    keys = chords(electric_piano, "x__x____", "G3", -6, -0.25)
    low = bass(upright_bass, "1__1_.5_", -5)
    kit = (drum(kick, "x..o.x..", -12), drum(brush, "..x...x.", -19, 0.15), drum(shaker, "xoxoxoxo", -28, 0.45))
    return (Song(84.5, swing=0.24)
            .section(progression, melody(kalimba, tune, -1, 0.2), keys, low, *kit)
            .section("Dm7 G7 Em7 A7 Dm7 Fm6 Cmaj7 C7", melody(reed, middle, -5), keys, low, *kit[1:])
            .section(progression, melody(flute, tune, -5, 0.1), keys, low, chords(strings, "x", "C4", -16), *kit))


def fieldwork():
    """A work song in E dorian, with the anvil keeping time."""
    tune = ("E5 - E5 G5 B5:2 A5 G5 | A5:2 E5:2 C#5:2 -:2 | E5 - E5 G5 B5:2 D6 B5 | A5:6 -:2 |"
            "G5 - G5 A5 G5:2 E5:2 | F#5 - F#5 G5 F#5:2 D5:2 | E5:2 G5:2 B4:2 D5:2 | E5:4 -:4")
    rest = "G5:6 E5:2 | D5:6 B4:2 | C5:2 E5:2 A5:3 G5 | E5:8 | G5:6 C6:2 | B5:4 G5:4 | A5:3 G5 E5:4 | F#5:4 D#5:4"
    tune_chords, rest_chords = "Em A Em7 A C D Em7 Em", "C G Am7 Em C G Am7 B7"
    engine = bass(synth_bass, "1.81.15.", -5)
    cogs = arpeggio(beacon, "0.2.10.2", "E4", -10, 0.45)
    stabs = chords(electric_piano, ".x..x_..", "G3", -8, -0.35)
    kit = (drum(kick, "x...x...", -10), drum(anvil, "......x.", -22, 0.35), drum(brush, "..x...o.", -19),
           drum(shaker, "oxoxoxox", -26, -0.45))
    return (Song(140, room=1.6, wet=0.24)
            .section("Em A Em7 A", engine, cogs, stabs, *kit[:2])
            .section(tune_chords, melody(marimba, tune, 0, 0.1), engine, stabs, *kit)
            .section(tune_chords, melody(reed, tune, -3, 0, -12), melody(marimba, tune, -6, 0.3), engine, cogs, *kit)
            .section(rest_chords, melody(flute, rest, -5), bass(synth_bass, "1__1____", -7), cogs,
                     chords(strings, "x", "G3", -12), kit[3])
            .section(tune_chords, melody(kalimba, tune, -1, 0.1), engine, stabs, cogs, *kit)
            .section(rest_chords, melody(cello, rest, -3, 0, -12), engine,
                     arpeggio(marimba, "01230123", "B3", -9, -0.4),
                     *kit))


def kyl_sorbane():
    """Doubt: a clock ticks under a falling bass in G minor."""
    tune = ("D5:4 Bb4:2 D5:2 | A5:6 F#5:2 | F5:4 D5:2 F5:2 | G5:4 E5:4 |"
            "Eb5:3 G5 Bb5:4 | D5:3 G5 Bb5:2 A5:2 | G5:4 Eb5:2 C5:2 | D5:4 F#4:2 A4:2")
    turn = "Eb5:6 C5:2 | D5:6 Bb4:2 | C5:2 Eb5:2 Ab5:4 | G5:8 | G5:3 F5 Eb5:4 | D5:3 C5 Bb4:4 | A4:8 | -:8"
    falling = "Gm D/F# Bb/F C/E Eb Gm/D Cm D"
    ticking = (drum(woodblock, "x.o.x.o.", -26, 0.5), arpeggio(harp, "02120212", "G3", -9, -0.35))
    low = bass(synth_bass, "1__1____", -7)
    heart = drum(kick, "x..o....", -11)
    return (Song(108, room=2.8, wet=0.38)
            .section(falling, melody(piano, tune, 0, 0.1), low, *ticking)
            .section(falling, melody(cello, tune, -3, 0, -12), arpeggio(beacon, "...2..1.", "G4", -12, 0.5), low,
                     heart, *ticking)
            .section("Cm Gm Ab Eb Cm Gm/D Dsus4 D", melody(reed, turn, -5), chords(choir, "x", "G3", -11), low,
                     ticking[1])
            .section(falling, melody(music_box, tune, -3, 0.2), chords(strings, "x", "G3", -12), low, heart, *ticking))


def wasteland_intro():
    """Played once: the theme's first notes, in minor, from far away."""
    tune = "-:8 | F5:2 A5:2 Bb5 A5:3 | E5:8 | F5:2 D5:2 Bb4:4 | A4:4 C#5:4 | D5:8"
    return Song(66, room=4.0, wet=0.6, loops=False).section(
        "Dsus2 Dm Am/C Bb A Dm", melody(bell, tune, -2, 0.15), chords(choir, "x", "F3", -8), bass(cello, "1", -7),
        drum(tom, "x.......", -10))


def wasteland_one():
    """The theme as a lament, in half time."""
    tune = "D5:8 | F5:4 G5:4 | A5:8 | -:4 G5:2 F5:2 | G5:8 | F5:4 D5:4 | E5:8 | -:8"
    embers = arpeggio(piano, "0_2_1_2_", "F3", -9, -0.25)
    low = bass(cello, "1", -10)
    pad = chords(choir, "x", "A3", -13)
    ash_chords = "Bb Bb F F Gm Dm Asus4 A"
    return (Song(160, room=3.6, wet=0.5)
            .section("Dm Dm Bbmaj7 Bbmaj7 Gm Gm Asus4 A", embers, low, pad, arpeggio(bell, "2.......", "A4", -12, 0.4))
            .section(LAMENT_CHORDS, melody(piano, LAMENT, 0, 0.1), embers, low)
            .section(ash_chords, melody(cello, tune, -3, 0, -12), embers, low, pad)
            .section(LAMENT_CHORDS, melody(music_box, LAMENT, -3, 0.2), embers, low, pad, drum(tom, "x.......", -16))
            .section(ash_chords, melody(flute, tune, -5), arpeggio(harp, "0.1.2.3.", "D4", -11, 0.4), embers, low)
            .section(LAMENT_CHORDS, melody(cello, LAMENT, -3, 0, -12), embers, low, chords(strings, "x", "A3", -13)))


def wasteland_two():
    """The last push: running figures in D minor, with a glimpse of the major."""
    tune = ("A4:3 D5:3 E5:2 | F5:6 A5:2 | F5:3 D5:3 Bb4:2 | D5:8 |"
            "C5:3 F5:3 G5:2 | A5:6 C6:2 | G5:3 E5:3 C5:2 | E5:8")
    hope = "Bb5:6 G5:2 | A5:6 F5:2 | F5:3 G5:3 Bb5:2 | C6:8 | D6:6 Bb5:2 | C6:4 G5:4 | A5:8 | E5:4 C#5:4"
    tune_chords, hope_chords = "Dm Dm Bb Bb F F C Am", "Gm Dm Bb F Bb C Asus4 A"
    running = arpeggio(piano, "02102102", "A3", -9, -0.3)
    drive = bass(synth_bass, "1_.1_.1.", -6)
    pad = chords(strings, "x", "F3", -11)
    kit = (drum(tom, "x..o..x.", -13), drum(brush, "....x...", -19, 0.2), drum(shaker, "xoxoxoxo", -27, 0.5))
    return (Song(160, room=2.8, wet=0.36)
            .section(tune_chords, running, drive, pad, arpeggio(beacon, "0..1..2.", "D5", -9, 0.45), kit[0])
            .section(tune_chords, melody(cello, tune, -2, 0, -12), running, drive, *kit)
            .section(hope_chords, melody(flute, hope, -4), running, drive, pad, *kit)
            .section(LAMENT_CHORDS, melody(bell, LAMENT, -5, 0.2), running, bass(cello, "1", -9), kit[2])
            .section(tune_chords, melody(flute, tune, -4), melody(cello, tune, -6, -0.2, -12), running, drive, pad,
                     *kit)
            .section(hope_chords, melody(strings, hope, -4), melody(music_box, hope, -8, 0.3), running, drive,
                     chords(choir, "x", "A3", -11), *kit))


def nuked():
    """After the blast: a music box that keeps losing its place."""
    tune = "F#5:2 A5:2 B5 A5:3 | E5:4 -:4 | F#5:2 A5:2 -:4 | -:4 Bb4:4 | A5:2 F#5 A5:5 | G5:3 F#5 -:4 | E5:8 | -:8"
    progression = "D A/C# Bm7 Gm D/F# Em7 Gm6 Asus4"
    haze = (chords(choir, "x", "F#3", -10), bass(cello, "1", -14))
    return (Song(60, room=4.5, wet=0.7)
            .section(progression, melody(music_box, tune, -2, 0.2), *haze)
            .section(progression, melody(piano, tune, -1, -0.1, -12), arpeggio(bell, "......2.", "D5", -16, 0.5),
                     *haze))


SONGS = {
    "main_theme": title,
    "quimbles_dravik_b_EDEN_140bpm_88bar_cue": eden,
    "toward_the_artifact_140bpm_208bar_cue": toward_the_artifact,
    "artifact_finale_140bpm_44bar_cue": artifact_finale,
    "act_ii_intro_welcome_progress_nobpm_nobar_cue": welcome_progress,
    "tarn_three_84dot5bpm_58bar_cue": tarn_three,
    "fieldwork_140bpm_108bar_cue": fieldwork,
    "kyl_sorbane_108bbpm_88bar_cue": kyl_sorbane,
    "wasteland_intro_oneshot_cue": wasteland_intro,
    "wasteland_part_two_160bpm_156bar_cue": wasteland_two,
    "wasteland_one_160bpm_134bar_cue": wasteland_one,
    "quimbles_nuked_nobpm_nobar_cue": nuked,
}
