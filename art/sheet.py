"""Packs sprites into a PNG with its sheet description, and draws a contact sheet to judge them by."""

import json
from pathlib import Path

from PIL import Image, ImageDraw

from canvas import Canvas
from palette import STONE, WHITE

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
PREVIEWS = ROOT / "build" / "art"
PIXELS_PER_UNIT = 32

# Each sprite's edge pixels are repeated outwards by this much, so that tiles never show seams.
_BLEED = 1


class Sheet:
    """The sprites of content/KEY.png and content/KEY.sheet.json, where KEY is like "art/world/items"."""

    def __init__(self, key, pivot=(0.5, 0.5), pixels_per_unit=PIXELS_PER_UNIT):
        self.key, self.pivot, self.pixels_per_unit = key, pivot, pixels_per_unit
        self.sprites = {}
        self.sequences = {}
        self._details = {}

    def add(self, name, canvas, pivot=None, border=None):
        """Adds a sprite. `pivot` is a fraction from the bottom left; `border` is left, bottom, right, top."""
        self._claim(name)
        self.sprites[name] = canvas
        self._details[name] = {}
        if pivot and tuple(pivot) != tuple(self.pivot):
            self._details[name]["pivot"] = [round(value, 5) for value in pivot]
        if border:
            self._details[name]["border"] = list(border)

    def add_sequence(self, name, frames, fps=10, loop=True, pivot=None):
        """Adds an animation, whose frames become the sprites NAME_0, NAME_1, ..."""
        self._claim(name)
        names = []
        for index, frame in enumerate(frames):
            names.append(f"{name}_{index}")
            self.add(names[-1], frame, pivot)
        self.sequences[name] = {"frames": names, "fps": fps, "loop": loop}

    def save(self):
        """Writes the image and its description to content/, and the contact sheet to build/art/."""
        atlas, rects = self._pack()
        atlas.save(CONTENT / f"{self.key}.png")
        (CONTENT / f"{self.key}.sheet.json").write_text(self._describe(rects))
        self._contact_sheet().save(PREVIEWS / f"{self.key.removeprefix('art/').replace('/', '-')}.png")

    def _claim(self, name):
        if name in self.sprites or name in self.sequences:
            raise ValueError(f"{self.key} already has a sprite or sequence named {name}")

    def _pack(self):
        """Shelf-packs the sprites, tallest first; identical ones share a rect."""
        unique = {_identity(canvas): canvas for canvas in self.sprites.values()}
        area = sum((canvas.width + 2 * _BLEED) * (canvas.height + 2 * _BLEED) for canvas in unique.values())
        widest = max(canvas.width for canvas in unique.values()) + 2 * _BLEED
        width = 1 << (max(widest, int(area ** 0.5)) - 1).bit_length()
        places, x, y, bottom = {}, 0, 0, 0
        for identity, canvas in sorted(unique.items(), key=lambda item: -item[1].height):
            if x + canvas.width + 2 * _BLEED > width:
                x, y = 0, bottom
            places[identity] = [x + _BLEED, y + _BLEED, canvas.width, canvas.height]
            x += canvas.width + 2 * _BLEED
            bottom = max(bottom, y + canvas.height + 2 * _BLEED)
        atlas = Canvas(width, bottom)
        for identity, (x, y, w, h) in places.items():
            rows = [0] * _BLEED + list(range(h)) + [h - 1] * _BLEED
            columns = [0] * _BLEED + list(range(w)) + [w - 1] * _BLEED
            atlas.pixels[y - _BLEED:y + h + _BLEED, x - _BLEED:x + w + _BLEED] = \
                unique[identity].pixels[rows][:, columns]
        return atlas, {name: places[_identity(canvas)] for name, canvas in self.sprites.items()}

    def _describe(self, rects):
        sprites = {name: {"rect": rect, **self._details[name]} for name, rect in rects.items()}
        fields = [f'"texture": "{self.key}.png"', f'"pixelsPerUnit": {self.pixels_per_unit}',
                  f'"pivot": {json.dumps(list(self.pivot))}', '"filter": "Point"', _table("sprites", sprites)]
        if self.sequences:
            fields.append(_table("sequences", self.sequences))
        return "{\n  " + ",\n  ".join(fields) + "\n}\n"

    def _contact_sheet(self, zoom=3, width=1900):
        """Every lone sprite and every sequence, enlarged and labelled."""
        framed = {frame for sequence in self.sequences.values() for frame in sequence["frames"]}
        groups = {name: [name] for name in self.sprites if name not in framed}
        groups.update({name: sequence["frames"] for name, sequence in self.sequences.items()})
        labels, pictures, x, y, bottom = [], [], 0, 0, 0
        for label, names in groups.items():
            frames = [self.sprites[name].scaled(zoom) for name in names]
            span = max(sum(frame.width for frame in frames), 6 * len(label))
            if x and x + span > width:
                x, y = 0, bottom
            labels.append(((x + 2, y), label))
            for index, frame in enumerate(frames):
                pictures.append((frame, x + index * frame.width, y + 12))
                bottom = max(bottom, y + frame.height + 16)
            x += span + 10
        page = Canvas(width, bottom, STONE)
        for picture in pictures:
            page.paste(*picture)
        image = Image.fromarray(page.pixels).copy()
        for position, label in labels:
            ImageDraw.Draw(image).text(position, label, WHITE)
        return Canvas.of(image)


def _identity(canvas):
    return canvas.width, canvas.pixels.tobytes()


def _table(title, entries):
    rows = ",\n".join(f'    "{name}": {json.dumps(entry)}' for name, entry in entries.items())
    return f'"{title}": {{\n{rows}\n  }}'
