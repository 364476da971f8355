/*
 * Finds the face that can draw a character: a font asks its own file, then its fallbacks in depth,
 * then the default font. Faces are opened when first needed and shared through `FontLibrary` by
 * file and weight, so a `Font` holds plain pointers that it does not own.
 */
#include "engine/text/Font.h"

#include "engine/assets/Assets.h"
#include "engine/core/Hash.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

#include <map>

namespace Engine {
namespace {

constexpr std::string_view kDefaultFontKey = "fonts/Default.font";
constexpr std::string_view kSystemFontFolder = "/usr/share/fonts/";
constexpr float kBoldWeight = 0.035f;
constexpr float kMaxWeight = 0.2f;

/// A font's file is content, or else one of the system's fonts.
std::string PathOf(const std::string& file) {
    std::string path = Assets::PathOf(file);
    return path.empty() ? std::string(kSystemFontFolder) + file : path;
}

/// The open faces, which fonts share and which stay until shutdown.
class FontLibrary final : public System {
    REFLECTED(FontLibrary, System);

public:
    FontFace* Open(const std::string& file, float extraWeight) {
        const auto [entry, isNew] = _faces.try_emplace({file, extraWeight});
        // A failed opening leaves null in the map, so later requests get null without another
        // attempt or error.
        if (isNew) {
            entry->second = FontFace::Open(PathOf(file), extraWeight);
            if (!entry->second)
                Log::Error(Format("The font file {0} is missing or damaged.", PathOf(file)));
        }
        return entry->second.get();
    }

    Font& DefaultFont() {
        if (!_default)
            _default = Assets::Load<Font>(kDefaultFontKey);
        // A font made here has the file that `Font` starts out with.
        if (!_default)
            _default = Assets::Create<Font>();
        return *_default;
    }

private:
    std::map<std::pair<std::string, float>, std::unique_ptr<FontFace>> _faces;
    Ref<Font> _default;
};

DESCRIBE(FontLibrary) {}

} // namespace

DESCRIBE(Font) {
    type.Attribute(FileEnding{".font"})
        .Field("file", &Font::_file)
        .Field("boldFile", &Font::_boldFile)
        .Field("weight", &Font::_weight)
        .Field("fallbacks", &Font::_fallbacks)
        .Field("sprites", &Font::_sprites);
}

Font& Font::Default() {
    return GetSystem<FontLibrary>().DefaultFont();
}

void Font::ClearGlyphCache() {
    if (GlyphAtlas* atlas = FindSystem<GlyphAtlas>())
        atlas->Clear();
}

int Font::hashCode() const {
    // Fonts without a key are told apart by name alone.
    return StringHash(key().empty() ? name() : key());
}

FontFace* Font::Face(bool isBold) {
    // Empty means not yet asked for; a null inside means that opening failed and is not tried
    // again.
    std::optional<FontFace*>& face = _faces[isBold];
    if (!face) {
        const bool hasBoldFile = isBold && !_boldFile.empty();
        // Thickening stands in for a missing bold file and is added after the clamp: a weight of
        // 0.5 gives 0.2, or 0.235 for bold without a file.
        const float weight = Math::Clamp(_weight, 0, kMaxWeight) + (isBold && !hasBoldFile ? kBoldWeight : 0);
        face = GetSystem<FontLibrary>().Open(hasBoldFile ? _boldFile : _file, weight);
    }
    return *face;
}

FontFace* Font::FaceFor(char32_t character, bool isBold) {
    if (FontFace* face = Search(character, isBold))
        return face;
    if (FontFace* face = Default().Search(character, isBold))
        return face;
    // None of them has the character; this may be null as well.
    return Face(isBold);
}

FontFace* Font::Search(char32_t character, bool isBold) {
    if (FontFace* own = Face(isBold); own && own->Has(character))
        return own;
    // Fonts may be each other's fallbacks.
    if (std::exchange(_isSearching, true))
        return nullptr;
    FontFace* found = nullptr;
    for (const Ref<Font>& fallback : _fallbacks) {
        if (!found && fallback)
            found = fallback->Search(character, isBold);
    }
    _isSearching = false;
    return found;
}

} // namespace Engine
