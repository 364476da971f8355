"""Every animation of the Quimble, under the name that the game asks for."""

from dataclasses import replace

from canvas import shrink
from creature.body import Pose, centre, draw
from creature.remains import FALLEN, corpse, skeleton
from figure import phases, wave
from motifs import ALERT, DROP, HEART, SNORE, bubble, cloud, flame, note, sparkle
from palette import (CREAM, FOAM, GOLD, INK, LIME, MINT, MIST, NIGHT, ORCHID, PINK, RED, SKY, SLATE, STONE, TEAL,
                     TEAL_DARK, TEAL_LIGHT, WHITE)

FRONT = Pose(turn=0)
RIGHT = Pose(turn=0.28, gaze=(1, 0))
HAPPY = Pose(eyes="happy", mouth="grin", ears=(26, 26))
SAD = Pose(eyes="sad", mouth="frown", ears=(122, 122), squash=0.08, nod=1, blush=False)
AFRAID = Pose(eyes="wide", mouth="gape", ears=(14, 14), nod=-1, blush=False)
CARRYING = Pose(ears=(4, 4), squash=0.1, gaze=(0, -1), mouth="flat", turn=0.2)

# How high the water stands in the bath.
_BATH_LEVEL = 11


def add_all(sheet):
    for add in (_standing, _walking, _jumping, _working, _singing, _chatting, _reacting, _dying, _splitting):
        add(sheet)


def _frames(base, *changes):
    return [draw(replace(base, **change)) for change in changes]


def _flap(pose, degrees):
    return tuple(angle + degrees for angle in pose.ears)


def _breathing(pose, blink=True):
    frames = _frames(pose, *({"squash": pose.squash + 0.05 * low, "ears": _flap(pose, 9 * low)}
                             for low in (0, 0, 0, 1, 1, 1) * 3))
    if blink:
        frames[13] = draw(replace(pose, eyes="shut"))
    return frames


def _gait(pose, bounce=2, stride=1.6, flap=14):
    """Two steps, as poses."""
    steps = []
    for phase in phases(8):
        up, swing = abs(wave(phase)), wave(phase + 0.25)
        lifts = (max(wave(phase), 0) * 2, max(-wave(phase), 0) * 2)
        steps.append(replace(pose, rise=round(up * bounce), squash=pose.squash + 0.07 - 0.12 * up,
                             ears=_flap(pose, -flap * wave(2 * phase + 0.4)),
                             feet=((-swing * stride, lifts[0] - up), (swing * stride, lifts[1] - up))))
    return steps


def _hop(pose, height):
    tucked = ((1, 1), (-1, 1))
    return _frames(pose, dict(squash=0.14, ears=(62, 62)), dict(squash=0.26, ears=(80, 80), eyes="squeezed"),
                   dict(squash=-0.2, rise=height * 0.4, ears=(105, 105)),
                   dict(squash=-0.08, rise=height * 0.85, ears=(80, 80), feet=tucked),
                   dict(squash=0.04, rise=height, ears=(45, 45), feet=((-2, 2), (2, 2))),
                   dict(squash=-0.1, rise=height * 0.6, ears=(12, 12)), dict(squash=0.22, ears=(85, 85)), {})


def _standing(sheet):
    for name, pose in (("S", Pose()), ("W", Pose(turn=0.08)), ("E", RIGHT), ("N", replace(RIGHT, turn=0.4, nod=-1))):
        sheet.loop(f"Static {name}", _breathing(pose), 6)
    for name, (x, y) in dict(N=(0, -1), NE=(1, -1), E=(1, 0), SE=(1, 1), S=(0, 1), SW=(-1, 1), W=(-1, 0),
                             NW=(-1, -1)).items():
        sheet.loop(f"Idle Eye Direction {name}", _breathing(Pose(turn=0.2 * x, nod=y, gaze=(x, y))), 6)
    sheet.loop("Idle Look At Player", _breathing(replace(FRONT, nod=-1, mouth="small", ears=(32, 32))), 6)
    sheet.loop("Blink", _frames(FRONT, {}, {}, dict(eyes="half"), dict(eyes="shut", squash=0.05, ears=(60, 60)),
                                dict(eyes="shut", squash=0.05, ears=(60, 60)), dict(eyes="half")))
    sheet.loop("EarWiggleStand", _frames(FRONT, *(dict(ears=(50 + 32 * wave(t), 50 - 32 * wave(t)), gaze=(0, -1))
                                                  for t in phases(6))), 12)
    sheet.loop("Happy", _frames(HAPPY, *(dict(lean=9 * wave(t), x=round(wave(t)), rise=round(2 * abs(wave(t))),
                                              squash=0.08 - 0.13 * abs(wave(t)), ears=_flap(HAPPY, 18 * wave(2 * t)))
                                         for t in phases(8))))
    sheet.loop("Sad", [frame.stamp(DROP, 9, -6 + 2 * (index - 3)) if index >= 3 else frame
                       for index, frame in enumerate(_breathing(SAD, blink=False)[:6])], 5)
    sheet.loop("Lift Idle", _breathing(CARRYING), 6)
    asleep = Pose(eyes="shut", mouth="small", squash=0.16, ears=(100, 100), rise=-1)
    sheet.loop("Sleep", [frame.stamp(SNORE, 10 + index, -21 - index)
                         for index, frame in enumerate(_breathing(asleep, blink=False)[:6])], 4)


def _walking(sheet):
    sheet.loop("Walk Front NE", map(draw, _gait(RIGHT)), 14)
    sheet.loop("Walk Back NE", map(draw, _gait(Pose(turn=0.68, gaze=(1, 0)))), 14)
    sheet.loop("Walk Homed NE", map(draw, _gait(replace(RIGHT, scarf=True, nod=-1, ears=(36, 36)))), 14)
    sheet.loop("Happy Walk", map(draw, _gait(replace(HAPPY, turn=0.25), bounce=4, flap=26)), 14)
    sheet.loop("Sad Walk", map(draw, _gait(replace(SAD, turn=0.25), bounce=0.6, stride=1, flap=5)), 8)
    sheet.loop("Lift Walk", map(draw, _gait(CARRYING, bounce=1, flap=3)), 12)
    running = _gait(replace(AFRAID, turn=0.22, lean=8), bounce=3, stride=3, flap=28)
    sheet.loop("Panic Run", [draw(pose).stamp(DROP, -15 - index % 4 * 2, -20 + index % 4 * 2)
                             for index, pose in enumerate(running)], 20)
    sheet.loop("Panic Run Fire", [_burning(pose, phase) for pose, phase in zip(running, phases(8))], 20)


def _burning(pose, phase):
    body = draw(pose)
    x, y = centre(pose)
    return body.blank().stamp(flame(phase, 14, 38), x - 1, y + 7).stamp(body).stamp(flame(phase + 0.5, 5, 13), x, y - 6)


def _jumping(sheet):
    sheet.loop("Jump", _frames(replace(FRONT, squash=-0.1, mouth="round", gaze=(0, 1)),
                               *(dict(ears=(55 + 30 * wave(t),) * 2, feet=((0, wave(t)), (0, -wave(t))))
                                 for t in phases(4))), 12)
    sheet.once("Jump Variant A", _hop(replace(FRONT, mouth="grin"), 14), 14)
    sheet.once("Jump Low", _hop(replace(AFRAID, turn=0), 5), 24)
    turns = (0, 0.25, 0.45, 0.7, 1, -0.7, -0.45, -0.25)
    sheet.loop("Roundabout", _frames(replace(HAPPY, ears=(82, 82)), *(dict(turn=turn) for turn in turns)))


def _working(sheet):
    biting = replace(RIGHT, turn=0.35)
    sheet.loop("Eat", _frames(biting, dict(mouth="round", lean=-6), dict(mouth="gape", lean=-10, squash=-0.1, nod=-1),
                              dict(mouth="chew", lean=16, x=3, squash=0.1, eyes="squeezed", ears=(20, 75)),
                              dict(mouth="chew", squash=0.12, eyes="happy", x=1), dict(mouth="flat", eyes="happy"),
                              dict(mouth="chew", squash=0.1, eyes="happy")), 12)
    lifting = _frames(RIGHT, dict(gaze=(1, 1)), dict(lean=14, squash=0.12, nod=1, gaze=(1, 1), ears=(10, 70)),
                      dict(lean=22, squash=0.24, x=2, eyes="squeezed", mouth="chew", ears=(-10, 50)),
                      dict(lean=6, squash=0.2, eyes="squeezed", mouth="chew", ears=(0, 14)),
                      dict(squash=-0.1, ears=(4, 4), gaze=(0, -1), mouth="round")) + [draw(CARRYING)]
    sheet.once("Lift Prop", lifting, 12)
    sheet.once("Drop Prop", reversed(lifting), 12)
    sheet.loop("Bathing Loop", map(_bathing, phases(8)), 8)


def _bathing(phase):
    figure = draw(replace(HAPPY, turn=0, mouth="smile", rise=_BATH_LEVEL - 6 + round(wave(phase)), nod=-1,
                          ears=(60 + 22 * wave(phase), 60 - 22 * wave(phase))))
    figure.fill(figure.centres[1] > 2 - _BATH_LEVEL, 0)
    suds = [(x, 2 - _BATH_LEVEL - abs(x) / 5, 3 + 0.6 * wave(phase + x / 7)) for x in (-11, 11, -7, 7, -2, 3)]
    cloud(figure, suds + [(-1, -25 - round(wave(phase)), 3), (3, -24 - round(wave(phase)), 2)], (FOAM, WHITE))
    for lag, x in ((0, -15), (0.5, 15)):
        figure.stamp(bubble(2.5), x + wave(phase), -16 - 16 * ((phase + lag) % 1))
    return figure


def _singing(sheet):
    voices = dict(A=(GOLD, "round", -0.14, 0, "shut"), B=(PINK, "gape", -0.08, -10, "happy"),
                  C=(FOAM, "round", 0.12, 0, "half"), D=(LIME, "grin", -0.1, 10, "happy"),
                  E=(ORCHID, "gape", -0.2, 0, "squeezed"))
    for name, (color, mouth, squash, lean, eyes) in voices.items():
        held = dict(mouth=mouth, squash=squash, lean=lean, eyes=eyes, nod=-1, ears=(20, 20))
        trill = dict(held, squash=squash * 0.6, ears=(34, 34))
        frames = _frames(Pose(), dict(squash=0.12, mouth="small", ears=(70, 70)), held, trill, held, trill,
                         dict(mouth="small", squash=0.05), {})
        for index in range(1, 6):
            frames[index].stamp(note(color), 16 + index + index % 2, -17 - 3 * index)
        sheet.once(f"Sing {name}", frames, 12)


def _chatting(sheet):
    sheet.once("Talk", _frames(RIGHT, *(dict(mouth=mouth, squash=squash, ears=(48 + 200 * squash, 40))
                                        for mouth, squash in (("round", -0.06), ("small", 0.04), ("grin", -0.08),
                                                              ("flat", 0.05), ("round", -0.04), ("smile", 0)))), 9)
    sheet.once("Nod", _frames(RIGHT, *[dict(nod=2, lean=8, squash=0.08, eyes="shut", ears=(30, 70)), dict(nod=1),
                                       dict(nod=-1)] * 2, {}), 9)
    sheet.once("Laugh", _frames(HAPPY, *[dict(lean=-12, mouth="gape", nod=-2, rise=1, squash=-0.06),
                                         dict(lean=-6, squash=0.1, ears=(60, 60))] * 3, dict(mouth="smile")))
    sheet.once("Love", [frame.stamp(HEART, 0, -26 - index) for index, frame in enumerate(
        _frames(replace(HAPPY, mouth="smile", turn=0), *(dict(lean=8 * wave(t), ears=(75, 75)) for t in phases(8))))])
    awed = replace(FRONT, nod=-2, gaze=(0, -1), mouth="round", ears=(20, 20), squash=-0.06)
    sheet.loop("Awe", [frame.stamp(sparkle(1 + index % 3), -16, -24).stamp(sparkle(3 - index % 3), 16, -20)
                       for index, frame in enumerate(_breathing(awed, blink=False)[:6])], 6)


def _reacting(sheet):
    bored = replace(RIGHT, eyes="half", mouth="flat", ears=(92, 92), nod=1, blush=False)
    wind_up, kick = dict(lean=8, feet=((0, 0), (-4, 1))), dict(lean=-12, feet=((0, 0), (7, 3)))
    frames = _frames(bored, {}, {}, wind_up, wind_up, kick, kick, {}, {}, dict(squash=0.1, eyes="shut"), {})
    pebbles = [(15, -2)] * 4 + [(18, -5), (23, -8), (28, -6), (31, -2), (34, -3), (36, -2)]
    for frame, (x, y) in zip(frames, pebbles):
        frame.stamp(frame.blank().ball(0, 0, 2.2, 1.8, (SLATE, STONE, MIST)).outline(), x, y)
    sheet.once("Bored Kick Rock E", frames, 8)
    full = replace(FRONT, eyes="happy", mouth="chew", ears=(80, 80))
    sheet.once("Full Rotund", _frames(full, *(dict(size=size, squash=squash) for size, squash in (
        (1.05, 0), (1.2, -0.06), (1.32, 0.14), (1.32, 0.02), (1.32, 0.12), (1.32, 0.06), (1.32, 0.08))),
        dict(size=1.25, squash=-0.08, mouth="round", eyes="wide", ears=(20, 20)), dict(size=1.1, mouth="smile"),
        dict(mouth="smile", ears=(48, 48))), 8)
    shocked = replace(AFRAID, turn=0.25)
    frames = _frames(shocked, dict(squash=0.16, mouth="small"), dict(squash=-0.22, rise=5, x=-1, lean=-10),
                     dict(squash=-0.1, rise=3, x=-3, lean=-12),
                     *(dict(x=-3 + index % 2, squash=0.08, ears=(115, 115), mouth="chew") for index in range(6)),
                     dict(x=-1, eyes="sad", mouth="frown", ears=(115, 115)))
    for frame in frames[1:7]:
        frame.stamp(ALERT, 14, -27)
    sheet.once("React to Killing E", frames)


def _dying(sheet):
    faint = replace(SAD, eyes="half", turn=0)
    sheet.once("Death", _frames(faint, dict(lean=8), dict(lean=-8), dict(lean=10, squash=-0.1, mouth="round"),
                                dict(lean=-14, eyes="shut", rise=2))
               + [draw(replace(FALLEN, squash=0.36)), draw(FALLEN), draw(FALLEN), corpse()], 8)
    sheet.once("Defleshing", map(_swarmed, phases(22)), 8)


def _swarmed(progress):
    """A cloud of gnats leaves only the skeleton."""
    alive = draw(replace(AFRAID, turn=0, x=round(progress * 22) % 2, eyes="wide" if progress < 0.25 else "squeezed"))
    x, y = alive.centres
    left = alive.solid & (y + (x // 3 % 2) * 2 > -28 + 48 * (progress - 0.2))
    figure = alive.blank().stamp(skeleton()) if progress > 0.2 else alive.blank()
    figure.fill(left, alive.pixels[left]).fill(left & ~shrink(left), INK)
    for gnat in range(14 if progress < 0.85 else 0):
        phase = progress * (3 + gnat % 3) + gnat * 0.37
        x, y = wave(phase) * (9 + gnat % 7), -12 + wave(phase * 1.3 + 0.25) * (6 + gnat % 6)
        figure.fill(figure.rect(x, y, 2, 2), NIGHT).dot(x + gnat % 2, y - 1, CREAM)
    return figure


def _splitting(sheet):
    strain = replace(FRONT, eyes="squeezed", mouth="chew")
    swelling = _frames(strain, dict(eyes="wide", mouth="small", ears=(15, 15)), dict(x=1, squash=0.08),
                       dict(x=-1, size=1.1, squash=-0.08), dict(x=1, size=1.16, squash=0.12, ears=(75, 75)))
    pulling = [_joined(strain, reach) for reach in (8, 9, 10, 12, 13, 14, 15)]
    for suffix, droplets in ((" No Blood", MINT), ("", RED)):
        parting = [_parted(step, droplets) for step in range(5)]
        sheet.once(f"Mitosis{suffix}", swelling + pulling + parting, 12)
        sheet.once(f"Mitosis Cutscene{suffix}", swelling * 3 + pulling + pulling[-2:] * 2 + parting, 8)


def _twins(pose):
    twin = draw(pose)
    return twin.blank().stamp(twin.flipped()).stamp(twin)


def _joined(pose, reach):
    figure = _twins(replace(pose, x=reach, squash=0.08, lean=reach * 0.6, turn=0.2, ears=(reach * 5 - 30, 70)))
    x, y = figure.centres
    waist = min(8.5, 17 - reach) + x * x / (2.2 * reach)
    neck = (abs(x) < max(reach - 6, 2)) & (abs(y + 10) < waist.clip(max=8.5))
    figure.fill(neck, TEAL).fill(neck & (y + 10 < 2 - waist), TEAL_LIGHT).fill(neck & (y + 10 > waist - 2), TEAL_DARK)
    return figure.fill(figure.solid & ~shrink(figure.solid), INK)


def _parted(step, droplets):
    """The twins land 22 pixels to either side, which is the 0.7 units at which the game spawns them."""
    x, rise, squash = ((18, 3, -0.14), (21, 4, -0.05), (22, 0, 0.2), (22, 0, -0.05), (22, 0, 0))[step]
    figure = _twins(replace(HAPPY if step < 4 else RIGHT, x=x, rise=rise, squash=squash))
    if step < 4:
        figure.stamp(sparkle(5 - step, SKY if step else WHITE), 0, -11)
        for dx, dy in ((-1, -3), (1, -2.4), (-1.4, 1), (1.2, 1.5)):
            figure.fill(figure.ellipse(dx * (2 + 1.5 * step), -11 + dy * (2 + step), 1.3), droplets)
    return figure
