"""Panels, buttons and the other parts that screens are built from. Most are nine-slice."""

import numpy as np

from canvas import Canvas, grow, shift, shrink
from figure import phases
from palette import *
from ui.shapes import bearing, polar, rim, ring, rounded, ui_sheet

BUTTON_RAMPS = {
    "teal": (TEAL_DARK, TEAL, TEAL_LIGHT), "gold": (ORANGE, GOLD, CREAM), "red": (WINE, RED, PINK),
    "paper": (CLAY, CREAM, WHITE), "dark": (NIGHT, SLATE, STONE),
}
DISABLED_RAMP = (SLATE, STONE, STONE)
# The frame of what the keys or a controller would press, in the gold that marks a selection everywhere.
SELECTION_RAMP = (ORANGE, GOLD, GOLD)
SHADOW = alpha(INK, 0.35)


def _plate(width, height, radius, shadow=0):
    """A canvas with a rounded INK shape and its drop shadow, and the mask inside the outline."""
    canvas = Canvas(width, height)
    shape = rounded(canvas, 0, 0, width, height - shadow, radius)
    return canvas.fill(shift(shape, 0, shadow), SHADOW).fill(shape, INK), shrink(shape)


def _framed(frame, groove, face, stud=None):
    canvas, body = _plate(48, 48, 7, shadow=2)
    canvas.bevel(body, *frame)
    well = rounded(canvas, 5, 5, 38, 36, 4)
    canvas.fill(well, groove).bevel(shrink(well), face[1], face[1], face[0])
    for x, y in ((2, 2), (39, 2), (2, 37), (39, 37)) if stud else ():
        head = rounded(canvas, x, y, 7, 7, 3)
        canvas.fill(head, INK).bevel(shrink(head), *stud).dot(x + 2, y + 2, WHITE)
    return canvas


def _card(edge, face, radius=5, shadow=2):
    canvas, body = _plate(24, 24, radius, shadow)
    return canvas.fill(body, edge).fill(body & shift(body, 0, -2), face)


def _console(dim, bright, face=INK):
    canvas = Canvas(40, 40)
    shape = canvas.polygon((4, 0), (36, 0), (40, 4), (40, 36), (36, 40), (4, 40), (0, 36), (0, 4))
    x, y = canvas.centres
    corners = (abs(x - 20) > 10) & (abs(y - 20) > 10)
    canvas.fill(shape, INK).fill(shrink(shape, 3), alpha(face, 0.94)).fill(rim(shrink(shape)), dim)
    return canvas.fill(rim(shrink(shape), 2) & corners, bright)


def _glitched(canvas, reach):
    """Tears rows sideways inside the corner slices, which never stretch."""
    torn = canvas.copy()
    for row, step, color in ((2, 2, PINK), (5, -1, LIME), (reach - 2, 2, FOAM), (-4, -2, PINK), (-reach + 1, 1, LIME)):
        torn.pixels[row] = np.roll(canvas.pixels[row], step, axis=0)
        start = 1 if step > 0 else canvas.width - reach + 1
        torn.pixels[row, start:start + reach - 3] = color
    return torn


def button(ramp, is_pressed=False, size=(28, 28), radius=6):
    dark, base, light = ramp
    width, height = size
    travel = 2 if is_pressed else 0
    canvas = Canvas(width, height)
    shape = rounded(canvas, 0, travel, width, height - 1 - travel, radius)
    face = rounded(canvas, 1, 1 + travel, width - 2, height - 6, radius - 1)
    canvas.fill(shift(shape, 0, 1), SHADOW).fill(shape, INK).fill(shrink(shape), dark)
    canvas.fill(face & shrink(shape), base).fill(face & shrink(shape) & ~shift(face, 0, 2), light)
    return canvas.fill(canvas.rect(radius - 2, 2 + travel, 3, 1) & face, WHITE if base != light else light)


def selected(ramp, size=(28, 28), radius=6, width=4):
    """The button inside a gold frame of `width` pixels, in the same outer shape, so that it can take its place."""
    canvas = Canvas(*size)
    outer = rounded(canvas, 0, 0, size[0], size[1] - 1, radius)
    canvas.fill(shift(outer, 0, 1), SHADOW).fill(outer, INK).bevel(shrink(outer), *SELECTION_RAMP)
    inner = button(ramp, size=(size[0] - 2 * width, size[1] - 2 * width + 1), radius=radius - width + 1)
    return canvas.paste(inner, width, width)


def _slot(ramp, edge=BARK):
    canvas = Canvas(24, 24)
    shape = rounded(canvas, 0, 0, 24, 24, 5)
    well = shrink(shape)
    return canvas.fill(shape, edge).fill(well, ramp[0]).fill(well & shift(well, 1, 2), ramp[1])


def _tab(color, edge):
    canvas = Canvas(24, 24)
    shape = rounded(canvas, 0, 0, 24, 32, 6)
    body = rounded(canvas, 1, 1, 22, 32, 5)
    return canvas.fill(shape, INK).fill(body, color).fill(body & ~shift(body, 0, 2), edge)


def _trough(height, ramp, width=20):
    canvas, body = _plate(width, height, height / 2 - 0.5)
    return canvas.fill(body, ramp[0]).fill(body & shift(body, 0, 2), ramp[1])


def _fill(height, ramp):
    canvas = Canvas(20, height)
    return canvas.bevel(rounded(canvas, 0, 0, 20, height, height / 2 - 0.5), *ramp)


def _switch(is_on):
    canvas = Canvas(36, 20).paste(_trough(16, (TEAL_DARK, TEAL) if is_on else (NIGHT, SLATE), 36), 0, 2)
    mark = canvas.stroke(0.9, (6, 10.5), (8.5, 13), (13, 8)) if is_on else ring(canvas, 27, 10.5, 3, 1.2)
    canvas.fill(mark, MINT if is_on else STONE)
    return canvas.paste(button(BUTTON_RAMPS["paper"], size=(19, 20), radius=8), 17 if is_on else 0)


def _tick():
    canvas = Canvas(18, 18)
    return canvas.bevel(canvas.stroke(1.9, (3.5, 9), (7, 13), (14.5, 4)), TEAL, TEAL_LIGHT, MINT).outline()


def _speech_tail(face, edge):
    return Canvas.from_rows("kfffffffk kefffffek .keffeek. ..kefek.. ...kek... ....k....", dict(k=INK, f=face, e=edge))


def _glow():
    canvas = Canvas(32, 32)
    mask = rounded(canvas, 4, 4, 24, 24, 6)
    for step, opacity in ((3, 0.2), (2, 0.45), (1, 1)):
        canvas.fill(grow(mask, step), alpha(GOLD, opacity))
    return canvas.fill(mask, CREAM).fill(shrink(mask), alpha(GOLD, 0.25))


def _ribbon():
    canvas = Canvas(64, 28)
    tail = canvas.polygon((1, 7), (14, 7), (14, 27), (1, 27), (6, 17))
    canvas.bevel(tail | tail[:, ::-1], TEAL_DARK, TEAL_DARK, TEAL)
    band = canvas.rect(9, 1, 46, 21)
    return canvas.fill(grow(band), INK).bevel(band, TEAL_DARK, TEAL, TEAL_LIGHT).outline()


def _screen_frame():
    canvas = _framed((SLATE, STONE, MIST), INK, (NIGHT, NIGHT), (SLATE, MIST, WHITE))
    return canvas.fill(canvas.where(NIGHT), CLEAR)


def _brackets():
    canvas = Canvas(24, 24)
    x, y = canvas.centres
    return canvas.fill(rim(rounded(canvas, 0, 0, 24, 24, 2), 2) & (abs(x - 12) > 5) & (abs(y - 12) > 5), WHITE)


def _disc(size, width=None, color=WHITE):
    canvas = Canvas(size, size)
    middle = size / 2
    return canvas.fill(ring(canvas, middle, middle, middle, width) if width else canvas.ellipse(middle, middle, middle),
                       color)


def _dial():
    canvas = _disc(48, color=INK)
    canvas.bevel(canvas.ellipse(24, 24, 23), WOOD, CLAY, SAND).fill(canvas.ellipse(24, 24, 21), INK)
    return canvas.fill(ring(canvas, 24, 24, 20, 4), NIGHT).bevel(canvas.ellipse(24, 24, 15), SAND, CREAM, WHITE)


def _rays():
    canvas = Canvas(128, 128)
    x, y = canvas.centres
    reach = np.hypot(x - 64, y - 64)
    for radius, opacity in ((64, 0.15), (52, 0.35), (38, 0.6), (24, 0.9)):
        canvas.fill(((bearing(canvas, 64, 64) + 7.5) % 30 < 15) & (reach < radius), alpha(WHITE, opacity))
    return canvas


def _spinner(phase):
    canvas = Canvas(24, 24)
    for index in range(8):
        age = (phase - index / 8) % 1
        canvas.fill(canvas.ellipse(*polar(12, 12, 8.5, index * 45), 2.6 - 1.4 * age), alpha(WHITE, 1 - 0.8 * age))
    return canvas


def _add_panels(sheet):
    sheet.add("panel", _framed((WOOD, CLAY, SAND), BARK, (SAND, CREAM), (ORANGE, GOLD, GOLD)), border=(12, 14, 12, 12))
    sheet.add("panel_dark", _framed((NIGHT, SLATE, STONE), INK, (INK, NIGHT), (TEAL_DARK, TEAL, TEAL_LIGHT)),
              border=(12, 14, 12, 12))
    sheet.add("screen_frame", _screen_frame(), border=(12, 14, 12, 12))
    tray = _framed((WOOD, CLAY, SAND), INK, (BARK, WOOD))
    sheet.add("toolbar", tray, border=(12, 14, 12, 12))
    sheet.add("toolbar_glitched", _glitched(_framed((PINE, LEAF, LIME), INK, (INK, NIGHT)), 12),
              border=(12, 14, 12, 12))
    for name, colors in dict(console=(TEAL_DARK, TEAL_LIGHT), console_alert=(WINE, RED),
                             console_white=(STONE, WHITE)).items():
        sheet.add(name, _console(*colors), border=(11,) * 4)
    sheet.add("console_glitched", _glitched(_console(VIOLET, ORCHID), 11), border=(11,) * 4)
    for name, colors in dict(card=(SAND, CREAM), card_white=(MIST, WHITE), card_dark=(NIGHT, SLATE)).items():
        sheet.add(name, _card(*colors), border=(7, 9, 7, 7))
    sheet.add("ribbon", _ribbon(), border=(16, 9, 16, 4))
    sheet.add("speech", _card(MIST, WHITE, 7, 0), border=(8,) * 4)
    sheet.add("speech_active", _card(SAND, CREAM, 7, 0), border=(8,) * 4)
    sheet.add("speech_tail", _speech_tail(WHITE, MIST))
    sheet.add("speech_tail_active", _speech_tail(CREAM, SAND))
    pill, body = _plate(24, 20, 9)
    sheet.add("pill", pill.fill(body, alpha(NIGHT, 0.92)).fill(rim(body), SLATE), border=(10, 9, 10, 9))


def _add_buttons(sheet):
    for name, ramp in BUTTON_RAMPS.items():
        for suffix, is_pressed in (("", False), ("_pressed", True)):
            sheet.add(f"button_{name}{suffix}", button(ramp, is_pressed), border=(8, 10, 8, 9))
            sheet.add(f"round_{name}{suffix}", button(ramp, is_pressed, (36, 39), 18))
        sheet.add(f"button_{name}_selected", selected(ramp), border=(8, 10, 8, 9))
        sheet.add(f"round_{name}_selected", selected(ramp, (36, 39), 18))
    sheet.add("button_disabled", button(DISABLED_RAMP), border=(8, 10, 8, 9))
    for name, colors in dict(choice=(INK, TEAL), choice_pressed=(TEAL_DARK, TEAL_LIGHT)).items():
        sheet.add(name, _slot(colors[:1] * 2, colors[1]), border=(6,) * 4)
    choice = _slot((INK, INK), GOLD)
    sheet.add("choice_selected", choice.fill(rim(shrink(rounded(choice, 0, 0, 24, 24, 5))), GOLD), border=(6,) * 4)
    for name, colors in dict(tab=(CLAY, SAND), tab_selected=(CREAM, WHITE), tab_white=(WHITE, WHITE)).items():
        sheet.add(name, _tab(*colors), border=(7, 1, 7, 7))


def _add_controls(sheet):
    for name, arguments in dict(slot=((SAND, CREAM),), slot_selected=((GOLD, CREAM), ORANGE),
                                field=((MIST, WHITE), INK),
                                slot_locked=((NIGHT, SLATE), INK), inset=((CLAY, SAND), WOOD)).items():
        sheet.add(name, _slot(*arguments), border=(7,) * 4)
    sheet.add("switch_on", _switch(True))
    sheet.add("switch_off", _switch(False))
    sheet.add("tick", _tick())
    sheet.add("track", _trough(10, (NIGHT, SLATE)), border=(5, 4, 5, 4))
    for name, ramp in dict(teal=TEALS[:3], gold=GOLDS[1:], red=REDS[:3], white=(MIST, WHITE, WHITE)).items():
        sheet.add(f"fill_{name}", _fill(8, ramp), border=(4, 3, 4, 3))
    sheet.add("handle", button(BUTTON_RAMPS["gold"], size=(16, 22)))
    sheet.add("scroll_thumb", button(BUTTON_RAMPS["paper"], size=(10, 24), radius=4), border=(4, 8, 4, 6))
    sheet.add("dial", _dial())
    sheet.add("dial_ring", _disc(40, 4))


def _add_tintables(sheet):
    sheet.add("white", Canvas(4, 4, (255, 255, 255, 255)))
    shape = Canvas(16, 16)
    sheet.add("rounded", shape.fill(rounded(shape, 0, 0, 16, 16, 5), WHITE), border=(6,) * 4)
    sheet.add("brackets", _brackets(), border=(8,) * 4)
    sheet.add("disc", _disc(64))
    sheet.add("ring", _disc(32, 5))
    sheet.add("ring_back", _disc(34, 7, INK))
    sheet.add("rays", _rays())
    sheet.add("glow", _glow(), border=(11,) * 4)
    sheet.add("divider", Canvas.from_rows(".w........w. wwwwwwwwwwww .w........w.", {"w": WHITE}), border=(4, 0, 4, 0))
    sheet.add_sequence("spinner", map(_spinner, phases(8)), 12)


def widget_sheet():
    sheet = ui_sheet("widgets")
    for add in (_add_panels, _add_buttons, _add_controls, _add_tintables):
        add(sheet)
    return sheet
