#pragma once

#include "engine/assets/Asset.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class FontFace;
class SpriteSheet;

/// A typeface, with the fonts that stand in for the characters that it lacks.
class Font final : public Asset {
    REFLECTED(Font, Asset);

public:
    /// The content's "fonts/Default.font", else a system font. It is also every font's last fallback.
    static Font& Default();

    /// Forgets every drawn glyph of every font. Texts draw theirs again as they need them.
    static void ClearGlyphCache();

    /// Identifies the font, the same in every run.
    int hashCode() const;
    /// The sheet in which `<sprite>` tags look, or null.
    SpriteSheet* sprites() const { return _sprites.Get(); }

    /// Its own face. Null, after one error, when its file cannot be read.
    FontFace* Face(bool isBold);
    /// The first face among its own and its fallbacks' that has `character`; else its own.
    FontFace* FaceFor(char32_t character, bool isBold);

private:
    FontFace* Search(char32_t character, bool isBold);

    std::string _file = "truetype/dejavu/DejaVuSans.ttf";
    std::string _boldFile;
    /// How much thicker its strokes are made, in ems.
    float _weight = 0;
    std::vector<Ref<Font>> _fallbacks;
    Ref<SpriteSheet> _sprites;

    /// Regular and bold, once they have been asked for.
    std::array<std::optional<FontFace*>, 2> _faces;
    bool _isSearching = false;
};

} // namespace Engine
