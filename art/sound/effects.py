"""Every sound effect. A recipe takes a random generator and a pitch factor, which differ from take to take."""

from collections import namedtuple

from sound.dsp import add_at, hertz, mix, noise, shape, with_tail
from sound.foley import (babble, blips, boom, bubbles, burst, buzz, chime, clink, crunch, fire, flutter, glide,
                         glitch, hum, knock, repeat, rubble, scatter, splash, thud, voice, whoosh)
from sound.instruments import beacon, bell, choir, electric_piano, harp, kalimba, marimba, music_box, piano
from sound.score import midi

# `trim` is in decibels from the common loudness, for sounds that repeat quickly or mark a great moment.
Effect = namedtuple("Effect", "recipe takes trim loops", defaults=(1, 0, False))

PITCHES = (1, 1.122, 0.891, 1.06, 0.944, 1.189)


def _hall(signal, seconds=1.2):
    return with_tail(signal, seconds, 0.35)


def _sung(name, vowels):
    pitch = hertz(midi(name))
    return Effect(lambda r, p: with_tail(voice([pitch * 0.95] + [pitch] * 9, vowels, 0.8, 0.009), 0.7, 0.2), trim=-3)


def _laugh(r, p):
    return mix(*((i * 0.095, voice([p * (880 - 45 * i), p * (790 - 45 * i)], "ie", 0.075)) for i in range(4)))


def _split(r, p):
    stretch = voice([420 * p, 460 * p, 560 * p, 820 * p], "mmui", 0.6, 0.05)
    return mix(0.6 * stretch, (0.6, glide([300, 1100], 0.07)), (0.68, 0.6 * chime(kalimba, "A5 D6", 0.09, 0.25)))


def _machine(r, p):
    motor = 0.25 * hum(82, 2, [1, 0.7, 0.5, 0.3, 0.2]) + 0.05 * noise(r, 2, 200, 1500)
    for beat in range(4):
        add_at(motor, 0.6 * thud(r, 110), beat / 2 + 0.05)
        add_at(motor, 0.3 * (clink(660, 0.05) if beat % 2 else burst(r, 0.25, 2000, 6000, 0.02)), beat / 2 + 0.3)
    return motor


def _rumble(r, seconds):
    return shape(noise(r, seconds, 45, 260), seconds * 0.3, seconds * 0.5) * 0.5


UI = {
    "tap": Effect(lambda r, p: mix(glide([520 * p, 760 * p], 0.06), 0.3 * knock(r, 1300 * p, 0.006)), 3, -3),
    "confirm": Effect(lambda r, p: chime(marimba, "A5 D6", 0.07, 0.16)),
    "back": Effect(lambda r, p: chime(marimba, "A5 D5", 0.06, 0.13), trim=-2),
    "denied": Effect(lambda r, p: repeat(2, 0.11, lambda: shape(buzz([175, 155], 0.09, 900), 0.005, 0.04)), trim=-2),
    "toggle_on": Effect(lambda r, p: mix(knock(r, 700, 0.01), (0.045, knock(r, 1050, 0.018))), trim=-4),
    "toggle_off": Effect(lambda r, p: mix(knock(r, 950, 0.01), (0.045, knock(r, 620, 0.018))), trim=-4),
    "slider_tick": Effect(lambda r, p: knock(r, 1400, 0.007), trim=-10),
    "tab": Effect(lambda r, p: mix(knock(r, 587 * p, 0.025), 0.3 * whoosh(r, 0.09, [1500, 3000])), 3, -4),
    "panel_open": Effect(lambda r, p: mix(0.5 * whoosh(r, 0.2, [500, 2200]),
                                          (0.1, chime(kalimba, "D5 A5", 0.05, 0.15))),
                         trim=-3),
    "panel_close": Effect(lambda r, p: mix(0.5 * whoosh(r, 0.18, [2000, 450]), (0.1, knock(r, 390))), trim=-5),
    "drag": Effect(lambda r, p: glide([330 * p, 480 * p, 880 * p], 0.1), 3, -3),
    "release": Effect(lambda r, p: glide([700 * p, 360 * p], 0.09), 3, -6),
    "place": Effect(lambda r, p: mix(thud(r, 170 * p, 0.14), 0.5 * knock(r, 440 * p)), 3, -1),
    "gem": Effect(lambda r, p: mix(clink(1760 * p, 0.04) * 0.5, (0.05, glide([2349 * p] * 2, 0.3, 0.07))), 3, -6),
    "purchase": Effect(lambda r, p: mix(0.5 * scatter(r, 6, 0.2, lambda: clink(r.uniform(1900, 3000), 0.03)),
                                        (0.1, chime(music_box, "A5 D6 F#6", 0.07)))),
    "notification": Effect(lambda r, p: _hall(chime(music_box, "B5 F#6 D6", 0.11), 0.8), trim=-2),
    "warning": Effect(lambda r, p: repeat(2, 0.36, lambda: blips([740, 554], 0.13)), trim=-2),
    "bubble_open": Effect(lambda r, p: glide([440 * p, 990 * p], 0.07), 2, -6),
    "bubble_next": Effect(lambda r, p: glide([740 * p, 880 * p], 0.05), 2, -8),
    "bubble_close": Effect(lambda r, p: glide([880 * p, 400 * p], 0.07), 2, -8),
    "type": Effect(lambda r, p: mix(0.5 * blips([880 * p], 0.025), knock(r, 1500 * p, 0.004)), 4, -13),
    "console_open": Effect(lambda r, p: mix(0.3 * burst(r, 0.15, 1500, 6000), blips([294, 440, 587, 880], 0.05)),
                           trim=-4),
    "console_close": Effect(lambda r, p: mix(blips([880, 587], 0.05), (0.1, glide([440, 90], 0.2))), trim=-5),
    "console_line": Effect(lambda r, p: blips([1175], 0.06), trim=-10),
    "console_choices": Effect(lambda r, p: chime(beacon, "D5 E5 A5", 0.08, 0.15), trim=-3),
    "captcha_select": Effect(lambda r, p: blips([660 * p, 990 * p], 0.035), 3, -6),
    "progress_step": Effect(lambda r, p: blips([587], 0.08), trim=-7),
    "glitch": Effect(lambda r, p: glitch(r, 0.4), 4, -3),
    "static": Effect(lambda r, p: shape(flutter(noise(r, 0.7, 700, 6000), 31, 0.5), 0.01, 0.3), trim=-7),
    "shutter": Effect(lambda r, p: mix(crunch(r, 0.02), (0.08, knock(r, 900, 0.01)), (0.08, crunch(r, 0.03))), trim=-4),
}

STINGERS = {
    "logo": Effect(lambda r, p: _hall(chime(electric_piano, "D4 A4 E5 F#5", 0.13, 0.9))),
    "new_game": Effect(lambda r, p: _hall(chime(harp, "D4 A4 D5 E5 F#5 A5 B5 D6", 0.06, 0.7)), trim=1),
    "hatch": Effect(lambda r, p: _hall(mix(chime(music_box, "F#5 A5 B5 A5 D6", 0.16, 0.8),
                                           0.5 * chime(harp, "D4 A4 D5 F#5", 0.05, 0.9))), trim=1),
    "unlock": Effect(lambda r, p: _hall(mix(chime(marimba, "D5 F#5 A5", 0.09),
                                            (0.3, chime(music_box, "D6 F#6 A6", 0.03, 0.6))))),
    "unlock_glitched": Effect(lambda r, p: _hall(mix(chime(marimba, "D5 F5 G#5", 0.09), (0.25, 0.6 * glitch(r, 0.4)),
                                                     (0.5, flutter(chime(music_box, "C#6 G6", 0.03, 0.6), 17))))),
    "goal": Effect(lambda r, p: _hall(chime(kalimba, "A4 D5 F#5 A5 F#5 A5 D6", 0.09, 0.45))),
    "achievement": Effect(lambda r, p: _hall(mix(chime(bell, "A5 D6", 0.18, 0.8),
                                                 0.7 * chime(harp, "D4 F#4 A4 D5 F#5", 0.05, 0.7)))),
    "choice_noted": Effect(lambda r, p: _hall(chime(beacon, "E5 B5 F#5 C#6", 0.12, 0.3), 1.6), trim=-1),
    "chapter": Effect(lambda r, p: _hall(mix(0.6 * thud(r, 73, 0.9), chime(bell, "D4 A4 E5", 0.28, 1.5)), 2.4), trim=1),
    "unease": Effect(lambda r, p: _hall(mix(chime(choir, "D3 A3 Eb4", 0.2, 1.4), 0.4 * chime(bell, "G#5", 0, 1.2)),
                                        2.4)),
    "game_over": Effect(lambda r, p: _hall(mix(chime(piano, "A4 F4 E4 D4", 0.42, 1.0),
                                               (1.26, 0.7 * chime(piano, "D2 A2 F3", 0.03, 1.5))), 2)),
    "power_down": Effect(lambda r, p: mix(0.6 * glitch(r, 0.3),
                                          (0.2, shape(buzz([440, 200, 110, 60, 35], 1.4, 1500), 0.01, 0.9)))),
}

CREATURE = {
    "talk": Effect(lambda r, p: babble(r, 587 if p >= 1 else 440, r.randint(3, 6)), 6, -3),
    "emoji": Effect(lambda r, p: glide([990 * p, 1480 * p, 1320 * p], 0.1), 3, -9),
    "greet": Effect(lambda r, p: mix(voice([560 * p, 640 * p], "me", 0.1),
                                     (0.12, voice([700 * p, 930 * p, 880 * p], "iou", 0.2))), 3, -2),
    "happy": Effect(lambda r, p: voice([560 * p, 700 * p, 1000 * p, 940 * p], "uiii", 0.3), 3, -2),
    "laugh": Effect(_laugh, 3, -2),
    "sad": Effect(lambda r, p: voice([600 * p, 620 * p, 480 * p, 400 * p], "maou", 0.6, 0.025), 3, -3),
    "hungry": Effect(lambda r, p: mix(voice([480 * p, 560 * p, 430 * p], "mam", 0.3),
                                      (0.3, flutter(glide([150, 190, 120], 0.4, 1), 23))), 2, -3),
    "curious": Effect(lambda r, p: voice([520 * p, 490 * p, 800 * p], "muo", 0.28), 3, -3),
    "awe": Effect(lambda r, p: voice([470 * p, 660 * p, 690 * p, 590 * p], "uoau", 0.75), 3, -3),
    "shock": Effect(lambda r, p: voice([700 * p, 1250 * p, 1150 * p], "eii", 0.17), 3, -2),
    "panic": Effect(lambda r, p: voice([800 * p, 1050 * p, 980 * p, 850 * p], "uaaa", 0.55, 0.08), 3, -3),
    "hurt": Effect(lambda r, p: voice([980 * p, 760 * p, 520 * p], "aou", 0.2), 3, -2),
    "die": Effect(lambda r, p: mix(voice([760 * p, 640 * p, 420 * p, 270 * p], "iaum", 0.6, 0.04),
                                   (0.55, 0.5 * thud(r, 130))), 3, -1),
    "cough": Effect(lambda r, p: repeat(2, 0.17, lambda: mix(burst(r, 0.11, 600, 2600),
                                                             0.6 * voice([470 * p, 350 * p], "eu", 0.09))), 3, -5),
    "snore": Effect(lambda r, p: mix(flutter(voice([200 * p, 240 * p], "mo", 0.6), 26),
                                     (0.7, 0.4 * glide([1100 * p, 750 * p], 0.4))), 2, -9),
    "eat": Effect(lambda r, p: repeat(2, 0.2, lambda: mix(crunch(r, 0.06),
                                                          (0.04, 0.4 * voice([470 * p, 400 * p], "om", 0.11)))), 4, -4),
    "jump": Effect(lambda r, p: mix(glide([260 * p, 420 * p, 780 * p], 0.16),
                                    0.4 * voice([600 * p, 900 * p], "um", 0.1)), 4, -5),
    "land": Effect(lambda r, p: glide([380 * p, 190 * p, 240 * p], 0.11), 3, -6),
    "lift": Effect(lambda r, p: voice([520 * p, 860 * p, 1080 * p], "uii", 0.24), 3, -3),
    "mitosis": Effect(_split, 3, -1),
    "bath_exit": Effect(lambda r, p: mix(splash(r, 0.3), (0.15, 0.5 * voice([640 * p, 960 * p], "ua", 0.2))), 3, -3),
    "speed": Effect(lambda r, p: mix(whoosh(r, 0.3, [600, 3500]),
                                     0.5 * flutter(glide([500 * p, 1600 * p], 0.3, 1), 30)), 2, -4),
    "possess": Effect(lambda r, p: _hall(mix(voice([587, 587, 415, 415], "muuu", 0.8, 0), 0.3 * glitch(r, 0.5)), 0.8),
                      trim=-3),
    "squish": Effect(lambda r, p: mix(thud(r, 140 * p), 0.7 * crunch(r, 0.12, 400, 2200), 0.4 * bubbles(r, 4, 0.2)), 3),
    **{f"sing_{index}": _sung(name, vowels) for index, (name, vowels) in enumerate(
        (("A4", "moou"), ("D5", "maaa"), ("E5", "uooo"), ("F#5", "maao"), ("A5", "uaau")), 1)},
}

ITEMS = {
    "lift": Effect(lambda r, p: mix(glide([240 * p, 560 * p], 0.08), 0.3 * whoosh(r, 0.12, [800, 2000])), 3, -5),
    "toss": Effect(lambda r, p: whoosh(r, 0.26, [500 * p, 1800 * p, 900 * p]), 3, -6),
    "impact_soft": Effect(lambda r, p: thud(r, 160 * p, 0.13), 3, -4),
    "impact_wood": Effect(lambda r, p: mix(knock(r, 300 * p), (0.09, 0.35 * knock(r, 340 * p))), 3, -3),
    "impact_stone": Effect(lambda r, p: mix(thud(r, 120 * p), 0.6 * rubble(r, 0.14)), 3, -2),
    "impact_metal": Effect(lambda r, p: mix(thud(r, 150 * p), 0.6 * clink(520 * p, 0.08)), 3, -3),
    "splash": Effect(lambda r, p: splash(r, 0.55), 3, -1),
    "poof": Effect(lambda r, p: mix(burst(r, 0.3, 300 * p, 2400 * p, 0.015), 0.6 * glide([500 * p, 180], 0.1)), 3, -4),
    "ball_kick": Effect(lambda r, p: mix(thud(r, 190 * p, 0.1), 0.5 * glide([330 * p, 470 * p, 400 * p], 0.2)), 3, -2),
    "egg_tap": Effect(lambda r, p: mix(knock(r, 780 * p, 0.018), (0.02, 0.4 * crunch(r, 0.05, 2000, 7000))), 3, -1),
    "egg_hatch": Effect(lambda r, p: mix(crunch(r, 0.22, 1400, 6500), (0.2, glide([280, 900], 0.08)),
                                         (0.33, 0.6 * voice([700 * p, 1050 * p, 990 * p], "mii", 0.2))), 2),
    "heal": Effect(lambda r, p: _hall(mix(chime(music_box, "D6 E6 A6", 0.06, 0.3), 0.3 * bubbles(r, 6, 0.3)), 0.6),
                   trim=-3),
    "sparkle": Effect(lambda r, p: scatter(r, 7, 0.35,
                                           lambda: glide([r.choice([1760, 2349, 2637, 2960])] * 2, 0.22, 0.05)), 3, -7),
    "ignite": Effect(lambda r, p: mix(whoosh(r, 0.45, [200, 1100 * p, 400]), (0.1, 0.4 * crunch(r, 0.35))), 2, -2),
    "fire_loop": Effect(lambda r, p: fire(r, 4), trim=-8, loops=True),
    "extinguish": Effect(lambda r, p: burst(r, 0.8, 2200 * p, 7500, 0.03), 2, -6),
    "fuse_loop": Effect(lambda r, p: 0.15 * noise(r, 2, 2800, 7000) + 0.5 * fire(r, 2), trim=-8, loops=True),
    "explosion": Effect(lambda r, p: boom(r, 1.5 * p), 3, 2),
    "nuke": Effect(lambda r, p: _hall(mix(0.4 * whoosh(r, 0.7, [3000, 300]), (0.6, boom(r, 5)),
                                          (1, 0.5 * _rumble(r, 5))), 2.5), trim=3),
    "pollution": Effect(lambda r, p: scatter(r, 6, 0.45,
                                             lambda: glide([r.uniform(130, 220), r.uniform(300, 460)], 0.12)), 3, -5),
}

TOOLS = {
    "axe": Effect(lambda r, p: mix(0.3 * whoosh(r, 0.09, [700, 2200]), (0.07, knock(r, 250 * p, 0.04)),
                                   (0.07, 0.6 * crunch(r, 0.08))), 3),
    "hammer": Effect(lambda r, p: mix(thud(r, 130 * p), 0.6 * clink(880 * p, 0.05), (0.04, 0.4 * rubble(r, 0.25))), 3),
    "chainsaw": Effect(lambda r, p: shape(mix(flutter(buzz([70 * p, 150 * p, 165 * p, 140 * p, 80 * p], 0.9, 2800), 33,
                                                      0.5),
                                              (0.2, 0.35 * crunch(r, 0.55))), 0.04, 0.25), 2, -2),
    "jackhammer": Effect(lambda r, p: mix(repeat(9, 0.062,
                                                 lambda: mix(thud(r, 140 * p, 0.06), 0.4 * clink(1000 * p, 0.012))),
                                          (0.1, 0.4 * rubble(r, 0.6))), 2, -1),
    "vacuum": Effect(lambda r, p: mix(0.6 * whoosh(r, 0.25, [400, 2600 * p]), (0.18, glide([350 * p, 1200 * p], 0.07))),
                     3, -4),
    "vacuum_loop": Effect(lambda r, p: hum(196, 2, [1, 0.4, 0.2, 0.3]) * 0.4 + noise(r, 2, 400, 2400) * 0.4, trim=-9,
                          loops=True),
    "bucket": Effect(lambda r, p: mix(0.4 * clink(410 * p, 0.05), (0.08, splash(r, 0.9)), (0.25, 0.6 * splash(r, 0.6))),
                     2),
    "mop": Effect(lambda r, p: mix(whoosh(r, 0.22, [700 * p, 1700]), (0.19, 0.8 * whoosh(r, 0.22, [1500, 600 * p])),
                                   (0.08, 0.4 * bubbles(r, 5, 0.35))), 3, -4),
    "sponge": Effect(lambda r, p: mix(0.5 * flutter(glide([1100 * p, 1600 * p, 1300 * p], 0.14, 1), 60, 0.5),
                                      0.5 * whoosh(r, 0.2, [1800, 3200]), (0.08, bubbles(r, 5, 0.25))), 4, -5),
    "bug": Effect(lambda r, p: shape(mix(flutter(buzz([210 * p, 260 * p, 220 * p, 280 * p], 0.7), 19, 0.4),
                                         (0.15, 0.6 * crunch(r, 0.5, 2000, 6000))), 0.08, 0.2), 3, -4),
    "bug_swarm": Effect(lambda r, p: shape(mix(*(buzz(r.uniform(170, 330, 7), 1.5) for _ in range(6)),
                                               (0.2, 1.5 * crunch(r, 1.2, 2000, 6000))), 0.3, 0.5), 2, -2),
    "ineffable": Effect(lambda r, p: _hall(mix(chime(bell, "F#5 C6", 0, 0.5)[::-1],
                                               (0.95, 0.6 * glide([1480, 370], 0.3)))), trim=-2),
}

BUILDINGS = {
    "build": Effect(lambda r, p: repeat(3, 0.16, lambda: knock(r, r.uniform(400, 470) * p, 0.022)), 3, -3),
    "deliver": Effect(lambda r, p: mix(knock(r, 294 * p), (0.06, 0.6 * glide([587 * p, 880 * p], 0.1))), 3, -4),
    "complete": Effect(lambda r, p: mix(thud(r, 110), (0.08, chime(marimba, "D5 F#5 A5 D6", 0.075, 0.3)))),
    "collapse": Effect(lambda r, p: mix(0.8 * boom(r, 0.7), rubble(r, 0.9), 0.5 * crunch(r, 0.4, 400, 3000)), 2),
    "tree_rustle": Effect(lambda r, p: mix(whoosh(r, 0.45, [2600 * p, 4000, 2400]), 0.4 * crunch(r, 0.35, 2500, 7000)),
                          3, -8),
    "tree_fall": Effect(lambda r, p: mix(0.4 * shape(flutter(buzz([120 * p, 170 * p, 90], 0.5, 1600), 38, 1), 0.1, 0.2),
                                         (0.25, 0.5 * whoosh(r, 0.4, [3000, 1200])),
                                         (0.58, thud(r, 90, 0.3)), (0.58, 0.4 * crunch(r, 0.3))), 2),
    "bath": Effect(lambda r, p: mix(0.5 * splash(r, 0.3), bubbles(r, 14, 1.0)), 3, -5),
    "roundabout": Effect(lambda r, p: mix(0.4 * voice([820 * p, 1000 * p, 900 * p], "ii", 0.22, 0.03),
                                          repeat(6, 0.11, lambda: 0.5 * knock(r, 620 * p, 0.01))), 2, -7),
    "door": Effect(lambda r, p: mix(knock(r, 210 * p, 0.035), (0.07, 0.4 * knock(r, 1100 * p, 0.008))), 2, -5),
    "theatre": Effect(lambda r, p: mix(chime(marimba, "A4 A4 D5", 0.11, 0.2),
                                       (0.3, 0.6 * scatter(r, 46, 1.1, lambda: burst(r, 0.035, 900, 3200)))), 2, -4),
    "mine": Effect(lambda r, p: mix(clink(1500 * p, 0.04), 0.6 * thud(r, 170, 0.08), (0.05, 0.4 * rubble(r, 0.22))), 4,
                   -5),
    "factory_loop": Effect(_machine, trim=-7, loops=True),
    "factory_output": Effect(lambda r, p: mix(0.5 * burst(r, 0.25, 1800, 6000, 0.01), (0.1, thud(r, 150)),
                                              (0.2, 0.6 * clink(1175 * p))), 2, -3),
    "market_open": Effect(lambda r, p: scatter(r, 4, 0.25, lambda: clink(r.choice([1760, 2217]), 0.13)), trim=-4),
    "maw_eat": Effect(lambda r, p: mix(crunch(r, 0.14, 300, 2200), thud(r, 95 * p),
                                       (0.26, glide([240 * p, 100, 170], 0.25))), 3),
    "maw_happy": Effect(lambda r, p: flutter(voice([110, 147, 165, 147], "moam", 0.9), 22, 0.5), trim=-1),
    "maw_refuse": Effect(lambda r, p: flutter(voice([130 * p, 98 * p, 73 * p], "eau", 0.7), 31, 0.7), 2, -1),
    "maw_eyes": Effect(lambda r, p: _hall(mix(_rumble(r, 1.4), (0.3, 0.6 * chime(bell, "D4 G#4", 0.2, 0.8)))), trim=-1),
    "maw_rain": Effect(lambda r, p: scatter(r, 14, 1.8, lambda: voice([r.uniform(900, 1200), r.uniform(500, 700)],
                                                                      "uii", 0.4)), trim=-2),
    "monolith_rise": Effect(lambda r, p: _hall(mix(_rumble(r, 3), (0.3, 0.3 * rubble(r, 2.2)),
                                                   (1, 0.7 * chime(choir, "D3 A3 E4", 0.25, 1.3)))), trim=1),
    "monolith_tap": Effect(lambda r, p: _hall(mix(chime(bell, "D4 A4", 0.02, 0.9), 0.4 * knock(r, 180))), trim=-1),
    "cannon_charge": Effect(lambda r, p: shape(flutter(buzz([80, 130, 260, 620], 1.3, 1800), 14, 0.4), 0.6, 0.1),
                            trim=-3),
    "cannon_shot": Effect(lambda r, p: mix(boom(r, 0.9), (0.1, 0.3 * glide([600 * p, 1500 * p, 2200 * p], 0.9))), 2, 1),
}

EFFECTS = {"ui": UI, "stingers": STINGERS, "creature": CREATURE, "items": ITEMS, "tools": TOOLS, "buildings": BUILDINGS}
