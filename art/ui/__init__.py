"""The interface's sprite sheets."""

from ui import captcha, card, glyphs, icons, logos, story, toolbar, widgets


def build():
    for draw in (widgets.widget_sheet, glyphs.glyph_sheet, icons.icon_sheet, logos.logo_sheet, toolbar.toolbar_sheet,
                 captcha.captcha_sheet, card.card_sheet, story.backdrop_sheet, story.readout_sheet):
        draw().save()
    story.save_visions()
