"""One-colour symbols, 16 pixels square: white, so that a tab or a button can tint them."""

from canvas import Canvas
from palette import WHITE
from ui.shapes import bearing, cloud, drop, heart, polar, rim, ring, rounded, star, ui_sheet


def _speaker(c):
    return c.rect(1, 5, 4, 6) | c.polygon((4, 5.5), (8, 1.5), (8, 14.5), (4, 10.5))


def _cross(c, cx, cy, reach, radius):
    return (c.stroke(radius, (cx - reach, cy - reach), (cx + reach, cy + reach))
            | c.stroke(radius, (cx - reach, cy + reach), (cx + reach, cy - reach)))


def _chevron(c):
    return c.stroke(1.5, (5.5, 2.5), (11, 8), (5.5, 13.5))


def _gear(c):
    teeth = c.rect(6, 0, 4, 16) | c.rect(0, 6, 16, 4) | _cross(c, 8, 8, 4.2, 1.9)
    return (teeth | c.ellipse(8, 8, 5.8)) & ~c.ellipse(8, 8, 2.6)


def _share(c):
    nodes = ((12.5, 3), (3.5, 8), (12.5, 13))
    return c.stroke(0.8, *nodes) | c.ellipse(*nodes[0], 2.6) | c.ellipse(*nodes[1], 2.6) | c.ellipse(*nodes[2], 2.6)


def _sun(c):
    mask = c.ellipse(8, 8, 3.8)
    for angle in range(0, 360, 45):
        mask |= c.stroke(0.8, polar(8, 8, 6, angle), polar(8, 8, 7.2, angle))
    return mask


def _bug(c):
    legs = c.line((1, 5), (4, 7)) | c.line((0, 10), (4, 10)) | c.line((1, 15), (4, 12)) | c.line((4, 0), (6, 2))
    shell = c.ellipse(8, 10.5, 4.4, 5) & ~c.rect(7, 8, 2, 8)
    return legs | legs[:, ::-1] | shell | c.ellipse(8, 4, 2.8, 2.2) & c.rect(0, 0, 16, 5)


GLYPHS = {
    "pause": lambda c: rounded(c, 3, 2, 4, 12, 1) | rounded(c, 9, 2, 4, 12, 1),
    "play": lambda c: c.polygon((4, 1), (14.5, 8), (4, 15)),
    "skip": lambda c: (c.polygon((1, 2), (7.5, 8), (1, 14)) | c.polygon((7, 2), (13.5, 8), (7, 14))
                       | c.rect(13, 3, 2, 10)),
    "replay": lambda c: (ring(c, 8, 8.5, 6.5, 2.2) & (abs(bearing(c, 8, 8.5) - 75) > 28)
                         | c.polygon((15, 1), (15, 8), (8, 8))),
    "close": lambda c: _cross(c, 8, 8, 4.5, 1.5),
    "check": lambda c: c.stroke(1.5, (2.5, 8.5), (6, 12.5), (13.5, 3.5)),
    "plus": lambda c: c.rect(6, 2, 4, 12) | c.rect(2, 6, 12, 4),
    "minus": lambda c: c.rect(2, 6, 12, 4),
    "right": _chevron,
    "left": lambda c: _chevron(c)[:, ::-1],
    "down": lambda c: _chevron(c).T,
    "up": lambda c: _chevron(c).T[::-1],
    "settings": _gear,
    "sound": lambda c: _speaker(c) | (ring(c, 7, 8, 5, 1.5)
                                      | ring(c, 7, 8, 8.5, 1.6)) & (abs(bearing(c, 7, 8) - 90) < 42),
    "mute": lambda c: _speaker(c) | _cross(c, 12.5, 8, 2, 0.9),
    "music": lambda c: (c.ellipse(4, 12.5, 3, 2.4) | c.ellipse(12, 11.5, 3, 2.4) | c.rect(5, 3, 2, 9)
                        | c.rect(13, 2, 2, 9)
                        | c.polygon((5, 2.4), (15, 0.6), (15, 4), (5, 5.8))),
    "speech": lambda c: (rounded(c, 0, 1, 16, 11, 4) | c.polygon((3, 11), (9, 11), (3, 16))) & ~(
        c.rect(3, 6, 2, 2) | c.rect(7, 6, 2, 2) | c.rect(11, 6, 2, 2)),
    "language": lambda c: (ring(c, 8, 8, 7.5, 1.4) | rim(c.ellipse(8, 8, 3.6, 7.5))
                           | c.rect(2, 5, 12, 1) | c.rect(2, 10, 12, 1)),
    "display": lambda c: (rounded(c, 0, 1, 16, 11, 2) & ~c.rect(2, 3, 12, 7)
                          | c.rect(6, 12, 4, 2) | c.rect(3, 14, 10, 1)),
    "eye": lambda c: c.ellipse(8, 12.5, 9.4) & c.ellipse(8, 3.5, 9.4) & ~ring(c, 8, 8, 3.9, 1.8),
    "video": lambda c: rounded(c, 0, 4, 11, 9, 2) | c.polygon((11, 8.5), (16, 4), (16, 13)),
    "share": _share,
    "info": lambda c: c.ellipse(8, 8, 7.5) & ~(c.rect(7, 3, 2, 2) | c.rect(7, 7, 2, 6)),
    "help": lambda c: c.stroke(1.2, (4.5, 4.5), (6, 2), (10, 2), (11.5, 4.5), (11, 6.5), (8, 8.5),
                               (8, 10)) | c.ellipse(8, 14, 1.6),
    "warning": lambda c: c.polygon((8, -0.5), (16.4, 15), (-0.4, 15)) & ~(c.rect(7, 5, 2, 5) | c.rect(7, 11, 2, 2)),
    "lock": lambda c: ((rounded(c, 2, 7, 12, 9, 2) | ring(c, 8, 5.5, 4.6, 2) & c.rect(0, 0, 16, 8))
                       & ~c.rect(7, 10, 2, 3)),
    "home": lambda c: (c.polygon((8, 0), (16.5, 8), (-0.5, 8)) | c.rect(2, 8, 12, 7)) & ~rounded(c, 6, 9, 4, 9, 2),
    "exit": lambda c: (rim(c.rect(1, 1, 9, 14), 2) & ~c.rect(8, 5, 2, 6) | c.rect(5, 7, 8, 2)
                       | c.polygon((12, 3.5), (16.5, 8), (12, 12.5))),
    "trash": lambda c: (c.rect(2, 2, 12, 2) | c.rect(6, 1, 4, 1)
                        | rounded(c, 3, 5, 10, 10, 1) & ~(c.rect(5, 7, 2, 6) | c.rect(9, 7, 2, 6))),
    "mail": lambda c: rounded(c, 0, 3, 16, 11, 1) & ~c.stroke(0.7, (1, 4), (8, 10), (15, 4)),
    "bell": lambda c: (rounded(c, 3, 1, 10, 16, 5) & c.rect(0, 0, 16, 11)
                       | rounded(c, 1, 10, 14, 3, 1) | c.rect(6, 14, 4, 2)),
    "person": lambda c: c.ellipse(8, 4.5, 3.6) | c.ellipse(8, 15, 6.5, 6) & c.rect(0, 0, 16, 15),
    "star": lambda c: star(c, 8, 8.7, 8.6, 3.9),
    "heart": lambda c: heart(c, 8, 7.8, 7.3),
    "food": lambda c: (c.ellipse(5.6, 10, 4.4, 5.3) | c.ellipse(10.4, 10, 4.4, 5.3)
                       | c.ellipse(11, 2, 2.8, 1.4, -25) | c.rect(7, 2, 1, 3)),
    "care": lambda c: drop(c, 8, 10.4, 5.2) & ~(ring(c, 8, 10.4, 3.7, 1.2) & (abs(bearing(c, 8, 10.4) - 235) < 40)),
    "toys": lambda c: c.ellipse(8, 8, 7.4) & ~ring(c, -1, 6, 7.2, 1.2) & ~ring(c, 17, 10, 7.2, 1.2),
    "industry": lambda c: (c.polygon((1, 15), (1, 5), (6, 8.5), (6, 5), (11, 8.5), (11, 1), (15, 1), (15, 15))
                           & ~(c.rect(3, 11, 2, 2) | c.rect(7, 11, 2, 2) | c.rect(11, 11, 2, 2))),
    "tools": lambda c: c.stroke(1.3, (2.5, 13.5), (10, 6)) | c.polygon((5, 3.5), (8.5, 0), (16, 7.5), (12.5, 11)),
    "danger": lambda c: (c.ellipse(7, 10, 5.8) & ~c.rect(4, 7, 2, 2) | c.stroke(0.8, (9, 6), (12, 3))
                         | star(c, 13, 3, 3.4, 1.2, 4)),
    "nature": lambda c: (c.polygon((8, -0.5), (13, 7), (3, 7)) | c.polygon((8, 3), (15.5, 13), (0.5, 13))
                         | c.rect(7, 12, 2, 4)),
    "debug": _bug,
    "sun": _sun,
    "rain": lambda c: (cloud(c, 8, 9, 8) | c.line((4, 11), (3, 14)) | c.line((8, 11), (7, 14))
                       | c.line((12, 11), (11, 14))),
    "bolt": lambda c: c.polygon((10.5, -0.5), (2, 9.5), (7, 9.5), (5.5, 16.5), (14, 6), (9, 6)),
}


def mask(name):
    return GLYPHS[name](Canvas(16, 16))


def glyph(name, color=WHITE):
    return Canvas(16, 16).fill(mask(name), color)


def glyph_sheet():
    sheet = ui_sheet("glyphs")
    for name in GLYPHS:
        sheet.add(name, glyph(name))
    return sheet
