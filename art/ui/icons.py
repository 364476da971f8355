"""Coloured icons: the gem, the creatures' needs, the six qualities, the HUD's signs and the tutorial hand."""

from canvas import Canvas, grow, shrink
from creature.body import Pose, draw
from figure import phases, wave
from motifs import sparkle
from palette import *
from ui import glyphs
from ui.shapes import centred, cloud, drop, heart, polar, ring, rounded, star, ui_sheet

QUALITY_RAMPS = {
    "volatile": (WINE, RED, ORANGE), "efficient": (WOOD, ORANGE, GOLD), "caring": (WINE, PINK, WHITE),
    "inquiring": (NAVY, SKY, FOAM), "protective": (PINE, MOSS, LIME), "creative": (PLUM, ORCHID, PINK),
}


def _over(canvas, mask, *ramp):
    """Paints a bevelled shape with its own outline."""
    return canvas.fill(grow(mask), INK).bevel(mask, *ramp)


def gem(shine=None):
    c = Canvas(24, 24)
    c.fill(c.polygon((6, 3), (18, 3), (23, 9.5), (12, 22.5), (1, 9.5)), ORCHID)
    c.fill(c.polygon((16, 9), (23, 9), (12, 22.5)) | c.polygon((15, 3), (18, 3), (23, 9), (16, 9)), VIOLET)
    c.fill(c.polygon((9, 3), (15, 3), (16, 9), (8, 9)) | c.polygon((1, 9), (8, 9), (12, 22.5)), PINK)
    c.fill(c.polygon((6, 3), (9, 3), (8, 9), (1, 9)) & shrink(c.solid), WHITE)
    c.fill(c.rect(16, 9, 8, 1) & c.solid, PLUM).fill(c.rect(8, 9, 8, 1), CREAM)
    if shine is not None:
        x, y = c.centres
        c.fill(c.solid & (abs(x + y - 6 - 34 * shine) < 2.5), WHITE)
    return c.outline()


def apple():
    c = Canvas(20, 20)
    c.fill(c.rect(9, 2, 2, 5), WOOD).ball(10, 12, 8, 7.5, (WINE, RED, PINK), c.ellipse(7.4, 12, 5.4, 6.4)
                                          | c.ellipse(12.6, 12, 5.4, 6.4), (0.15, 0.93))
    return c.bevel(c.ellipse(14, 3.4, 3.2, 1.8, -20), LEAF, MOSS, LIME).outline()


def water():
    c = Canvas(20, 20)
    return c.ball(10, 12.5, 7, 8, BLUES[1:], drop(c, 10, 13, 6), (0.15, 0.9)).fill(c.rect(7, 10, 1, 3), WHITE).outline()


def ball():
    c = Canvas(20, 20).ball(10, 10, 8, 8, (ORANGE, GOLD, CREAM), steps=(0.2, 0.93))
    return c.ball(10, 10, 8, 8, (WINE, RED), c.solid & ring(c, 19, 19, 14.5, 4.5)).outline()


def love():
    c = Canvas(20, 20)
    return c.bevel(heart(c, 10, 9.8, 8.3), *REDS[:3], depth=2).fill(c.rect(5, 5, 2, 2), WHITE).outline()


def moon():
    c = Canvas(20, 20)
    return c.bevel(c.ellipse(10, 10, 8) & ~c.ellipse(14.5, 7, 6.4), ORANGE, GOLD, CREAM).outline()


def house():
    c = Canvas(20, 20)
    c.bevel(c.rect(4, 9, 12, 9), SAND, CREAM, CREAM).fill(rounded(c, 8, 12, 4, 9, 2) & c.solid, WOOD)
    return _over(c, c.polygon((10, 0.6), (19.6, 10), (0.4, 10)), WINE, RED, PINK).outline()


def skull():
    c = Canvas(20, 20)
    c.bevel(c.ellipse(10, 8.5, 8, 7) | rounded(c, 5, 12, 10, 6, 1), MIST, WHITE, WHITE)
    holes = (c.ellipse(6.5, 9, 2.2) | c.ellipse(13.5, 9, 2.2) | c.rect(9, 12, 2, 1)
             | c.rect(7, 16, 1, 2) | c.rect(12, 16, 1, 2))
    return c.fill(holes, INK).outline()


def germ():
    c = Canvas(20, 20)
    for angle in range(0, 360, 60):
        c.fill(c.stroke(1.2, (10, 10), polar(10, 10, 7.6, angle)), LEAF)
    c.ball(10, 10, 6, 6, GREENS[1:], steps=(0.2, 0.8))
    return c.fill(c.rect(7, 8, 2, 2) | c.rect(11, 8, 2, 2) | c.rect(8, 12, 4, 1), PINE).outline()


def raised(name, ramp):
    """A glyph in colour."""
    c = glyphs.glyph(name).padded(2)
    return c.bevel(c.solid, *ramp).outline()


def padlock():
    c = Canvas(20, 20)
    c.bevel(ring(c, 10, 7, 5.4, 2.4), STONE, MIST, WHITE)
    return (_over(c, rounded(c, 3, 9, 14, 10, 2), *GOLDS[1:])
            .fill(c.ellipse(10, 13, 1.6) | c.rect(9, 13, 2, 4), BARK).outline())


def trophy():
    c = Canvas(24, 24)
    c.fill(ring(c, 5, 7.5, 4, 1.7) | ring(c, 19, 7.5, 4, 1.7) | c.rect(10, 13, 4, 6), ORANGE)
    c.bevel(c.ellipse(12, 5, 7, 10) & c.rect(0, 2, 24, 14), *GOLDS[1:], depth=2).fill(c.rect(8, 4, 1, 5), WHITE)
    return _over(c, c.rect(6, 19, 12, 3), BARK, WOOD, CLAY).outline()


def satchel():
    c = Canvas(32, 32)
    c.bevel(ring(c, 16, 9, 6.5, 2.4), BARK, WOOD, CLAY)
    _over(c, rounded(c, 3, 10, 26, 19, 4), BARK, WOOD, CLAY)
    _over(c, rounded(c, 2, 5, 28, 15, 5) & c.rect(0, 9, 32, 20), WOOD, CLAY, SAND)
    c.fill(c.rect(6, 17, 20, 1) & c.checker(), CREAM)
    return _over(c, rounded(c, 13, 16, 6, 7, 2), *GOLDS[1:]).fill(c.rect(15, 19, 2, 2), BARK).outline()


def quality(name):
    """A medal with the quality's emblem."""
    dark, base, light = QUALITY_RAMPS[name]
    c = Canvas(28, 28)
    c.bevel(c.ellipse(14, 14, 13), dark, base, light).fill(c.ellipse(14, 14, 10.8), dark)
    emblem = Canvas(16, 16)
    masks = {
        "volatile": glyphs.mask("bolt"), "efficient": glyphs.mask("settings"), "caring": glyphs.mask("heart"),
        "inquiring": ring(emblem, 6.5, 6.5, 5.4, 2) | emblem.stroke(1.4, (10.5, 10.5), (13.5, 13.5)),
        "protective": emblem.polygon((8, 0), (14.5, 2.5), (14, 9), (11.5, 13), (8, 16), (4.5, 13), (2, 9), (1.5, 2.5)),
        "creative": glyphs.mask("music"),
    }
    return c.paste(emblem.bevel(masks[name], light if light != WHITE else base, WHITE, WHITE), 6, 6).outline()


def hand(is_pressing=False):
    """Points up and to the left; the fingertip is at HAND_PIVOT."""
    c = Canvas(34, 40)
    dip = 2 if is_pressing else 0
    palm = rounded(c, 9, 18, 20, 14, 6) | c.stroke(2.9, (4.5, 20), (11, 27)) | c.stroke(3, (12, 5 + dip), (12, 22))
    knuckles = [c.stroke(2.6, (x, top), (x, 24)) for x, top in ((17.5, 16), (22.5, 17.5), (27, 19.5))]
    c.bevel(palm | knuckles[0] | knuckles[1] | knuckles[2], MIST, WHITE, WHITE, depth=2)
    for x, top in ((15, 14), (20, 15), (25, 17), (8, 20)):
        c.fill(c.rect(x, top, 1, 2), INK).fill(c.rect(x, top + 2, 1, 3), STONE)
    return _over(c, rounded(c, 10, 32, 18, 6, 2), *TEALS[:3]).outline()


HAND_PIVOT = (12 / 34, 36 / 40)


def pinch(phase):
    """A finger and a thumb opening and closing."""
    c = Canvas(56, 56)
    spread = 0.5 - 0.5 * wave(phase + 0.25)
    finger, thumb = (20 + 6 * spread, 17 - 10 * spread), (15 - 8 * spread, 24 + 7 * spread)
    body = (c.ellipse(35, 34, 10.5) | c.stroke(3.1, finger, (30 + spread, 19 - 2 * spread), (35, 28))
            | c.stroke(3.3, thumb, (19, 34 + 2 * spread),
                       (30, 39)) | c.stroke(2.8, (38, 22), (39, 28)) | c.stroke(2.6, (43, 26), (42, 32)))
    c.bevel(body, MIST, WHITE, WHITE, depth=2).fill(c.line((35, 21), (35, 25)) | c.line((41, 24), (40, 28)), STONE)
    _over(c, c.stroke(3, (35, 47), (47, 38)), *TEALS[:3]).outline()
    marks = c.blank().fill(ring(c, *finger, 6.5, 1.5) | ring(c, *thumb, 6.5, 1.5), GOLD)
    return marks.paste(c)


def touch(is_on):
    c = Canvas(28, 28)
    color = GOLD if is_on else WHITE
    c.fill(c.ellipse(14, 14, 13), alpha(color, 0.3)).fill(ring(c, 14, 14, 13, 2), color)
    return c.fill(c.ellipse(14, 14, 5), CREAM) if is_on else c


def pointer():
    c = Canvas(20, 22)
    return c.bevel(c.rect(6, 1, 8, 10) | c.polygon((0.5, 10), (19.5, 10), (10, 21)), *GOLDS[1:], depth=2).outline()


def badge():
    c = Canvas(14, 14)
    return c.bevel(c.ellipse(7, 7, 6), *REDS[:3]).fill(c.rect(6, 3, 2, 5) | c.rect(6, 9, 2, 2), WHITE).outline()


def saving(phase):
    c = Canvas(24, 20)
    c.bevel(cloud(c, 12, 17, 11.5), MIST, WHITE, WHITE)
    rise = round(4 * phase)
    arrow = c.polygon((12, 9 - rise), (16.5, 14 - rise), (7.5, 14 - rise)) | c.rect(10, 14 - rise, 4, 4)
    return c.fill(arrow & shrink(c.solid), TEAL).outline()


def barf(progress):
    sick = {TEAL: MOSS, TEAL_LIGHT: LIME, TEAL_DARK: PINE, MINT: CREAM, PINK: STRAW, RED: OLIVE}
    is_heaving = 0.3 < progress < 0.85
    pose = Pose(turn=0, ears=(95, 95), blush=False, eyes="squeezed" if is_heaving else "half",
                mouth="gape" if is_heaving else "chew", squash=0.12 if 0.1 < progress <= 0.3 else 0)
    figure = draw(pose).recolored(sick)
    c = Canvas(40, 32).paste(figure, -28, -35)
    if is_heaving:
        flow = (c.rect(18, 18, 4, 4 + 14 * (progress - 0.3))
                | c.ellipse(20, 28, 16 * (progress - 0.3), 2) & (progress > 0.5))
        _over(c, flow, PLUM, VIOLET, ORCHID)
    return c


def flag(unfurled, phase=0):
    c = Canvas(32, 32)
    x, y = c.centres
    ripple = 1.2 * (x - 5) / 22 * (abs((x / 14 - phase) % 1 - 0.5) * 4 - 1)
    cloth = (x > 5) & (x < 8 + 22 * unfurled) & (abs(y - 12 - ripple) < 8)
    c.bevel(cloth, *REDS[:3])
    c.fill(cloth & (abs(x - 17) < 1) & ((abs(y - 10) < 3) | (abs(y - 16) < 1)), WHITE)
    return _over(c, c.rect(3, 3, 2, 28), WOOD, CLAY, SAND).ball(4, 3, 2.4, 2.4, GOLDS[1:]).outline()


def growth(progress):
    """A white sprout, for the notice that a choice was noted."""
    c = Canvas(32, 32)
    top = 30 - 20 * min(progress * 1.4, 1)
    plant = c.rect(15, top, 2, 31 - top) | c.ellipse(16, 31, 8, 2)
    for side, height, start in ((-1, 24, 0.2), (1, 20, 0.4), (-1, 15, 0.55)):
        size = min(max(progress - start, 0) * 3, 1)
        if size:
            plant |= c.ellipse(16 + side * 6 * size, height - 2 * size, 5 * size, 2.3 * size, -28 * side)
    bloom = max(progress - 0.7, 0) / 0.3
    return c.fill(plant | star(c, 16, 7, 7 * bloom, 3 * bloom, 6), WHITE)


def occupant(ramp):
    c = Canvas(12, 11)
    c.bevel(c.ellipse(6, 6, 4.4, 3.9) | c.rect(1, 1, 2, 3) | c.rect(9, 1, 2, 3), *ramp)
    return c.fill(c.rect(4, 5, 1, 2) | c.rect(7, 5, 1, 2), INK).outline()


def mouse():
    c = Canvas(20, 20)
    c.bevel(rounded(c, 4, 1, 12, 18, 5.5), MIST, WHITE, WHITE).fill(c.rect(4, 1, 6, 7) & c.solid, GOLD)
    return c.fill((c.rect(4, 8, 12, 1) | c.rect(10, 1, 1, 7)) & c.solid, INK).outline()


def keyboard():
    c = Canvas(20, 20)
    x, y = c.centres
    keys = c.rect(3, 7, 14, 5) & (x % 3 < 2) & ((y - 1) % 3 < 2) | c.rect(6, 13, 8, 1)
    return c.bevel(rounded(c, 1, 5, 18, 11, 2), MIST, WHITE, WHITE).fill(keys, SLATE).outline()


def _add_creature_signs(sheet):
    faces = dict(quimble=Pose(turn=0), quimble_happy=Pose(turn=0, eyes="happy", mouth="grin", ears=(25, 25)),
                 quimble_sad=Pose(turn=0, eyes="sad", mouth="frown", ears=(100, 100), blush=False))
    for name, pose in faces.items():
        sheet.add(name, centred(draw(pose), 40, 32))
    stats = dict(hunger=apple(), clean=water(), fun=ball(), health=love(), rest=moon(), home=house(), sick=germ(),
                 dead=skull(), social=raised("speech", (MIST, WHITE, WHITE)), speed=raised("bolt", GOLDS[1:]))
    for name, picture in stats.items():
        sheet.add(f"stat_{name}", picture)
    sheet.add("occupant", occupant(TEALS[1:]))
    sheet.add("occupant_empty", occupant((SLATE, SLATE, STONE)))
    sheet.add("occupant_white", occupant((MIST, WHITE, WHITE)))


def _add_hud(sheet):
    sheet.add("gem", gem())
    sheet.add("gem_small", Canvas.from_rows(".wppov. wwppovv poooovv .pooov. ..pov.. ...o...",
                                            dict(w=WHITE, p=PINK, o=ORCHID, v=VIOLET)).padded().outline())
    glints = [gem().paste(sparkle(size, WHITE), 19 - size, 5 - size) for size in (2, 4, 2)]
    sheet.add_sequence("gem_shine", [gem(phase) for phase in phases(6)] + glints + [gem()], 16, loop=False)
    for name, picture in dict(satchel=satchel(), lock=padlock(), trophy=trophy(), badge=badge(),
                              goal=raised("star", GOLDS[1:]), warning=raised("warning", GOLDS[1:]),
                              video=raised("video", BLUES[1:]), cancel=raised("close", REDS[:3])).items():
        sheet.add(name, picture)
    sheet.add_sequence("saving", map(saving, phases(4)), 6)
    sheet.add_sequence("barf", map(barf, phases(10)), 8, loop=False)
    sheet.add_sequence("flag_open", [flag(step / 4) for step in range(4)] + [flag(1, p) for p in phases(4)], 10,
                       loop=False)
    sheet.add_sequence("growth", (growth(step / 10) for step in range(1, 11)), 12, loop=False)


def _add_tutorial(sheet):
    sheet.add("hand", hand(), HAND_PIVOT)
    sheet.add("hand_pressed", hand(True), HAND_PIVOT)
    sheet.add_sequence("hand_tap", [hand(), hand(), hand(True)], 4, pivot=HAND_PIVOT)
    sheet.add_sequence("hand_pinch", map(pinch, phases(12)), 9)
    for name, picture in dict(touch_on=touch(True), touch_off=touch(False), pointer=pointer(), mouse=mouse(),
                              keyboard=keyboard()).items():
        sheet.add(name, picture)


def icon_sheet():
    sheet = ui_sheet("icons")
    for add in (_add_hud, _add_creature_signs, _add_tutorial):
        add(sheet)
    for name in QUALITY_RAMPS:
        sheet.add(f"quality_{name}", quality(name))
    return sheet
