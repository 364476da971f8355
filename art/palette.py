"""The one palette that every picture is drawn with.

Colours are RGBA tuples. A ramp lists one material's colours from shadow to highlight. Light comes from the
upper left everywhere, and outlines are INK.
"""


def _rgb(code):
    return (code >> 16, code >> 8 & 0xFF, code & 0xFF, 255)


CLEAR = (0, 0, 0, 0)

INK = _rgb(0x1D1830)
NIGHT = _rgb(0x353050)
SLATE = _rgb(0x575572)
STONE = _rgb(0x85859E)
MIST = _rgb(0xB8BDCE)
WHITE = _rgb(0xFAF7EE)

TEAL_DARK = _rgb(0x166274)
TEAL = _rgb(0x1FA5A3)
TEAL_LIGHT = _rgb(0x4FDCC4)
MINT = _rgb(0xBCF8E0)

PINE = _rgb(0x245540)
LEAF = _rgb(0x3F8746)
MOSS = _rgb(0x66A548)
GRASS = _rgb(0x79B64E)
LIME = _rgb(0xB1D963)

BARK = _rgb(0x4F3136)
WOOD = _rgb(0x82513B)
CLAY = _rgb(0xB97E4E)
SAND = _rgb(0xE2BA7A)
CREAM = _rgb(0xF7E3AE)

NAVY = _rgb(0x22467F)
SEA = _rgb(0x2A6CAE)
SKY = _rgb(0x48A3D9)
FOAM = _rgb(0xA6E3F2)

WINE = _rgb(0x852848)
RED = _rgb(0xD8434C)
PINK = _rgb(0xF7909F)
ORANGE = _rgb(0xEF8539)
GOLD = _rgb(0xFCCD48)

PLUM = _rgb(0x48265F)
VIOLET = _rgb(0x7F42A6)
ORCHID = _rgb(0xC478DE)

OLIVE = _rgb(0x757A47)
STRAW = _rgb(0x94955A)
ASH = _rgb(0x6B5B5B)
DUST = _rgb(0x86746C)

COLORS = {name: value for name, value in globals().items() if name.isupper() and name != "CLEAR"}

GREYS = (NIGHT, SLATE, STONE, MIST, WHITE)
TEALS = (TEAL_DARK, TEAL, TEAL_LIGHT, MINT)
GREENS = (PINE, LEAF, MOSS, LIME)
BROWNS = (BARK, WOOD, CLAY, SAND, CREAM)
BLUES = (NAVY, SEA, SKY, FOAM)
REDS = (WINE, RED, PINK, WHITE)
GOLDS = (WOOD, ORANGE, GOLD, CREAM)
PURPLES = (PLUM, VIOLET, ORCHID, PINK)


def alpha(color, opacity):
    """The colour with an opacity from 0 to 1."""
    return (*color[:3], round(255 * opacity))
