#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What the tags round a character say about it.
struct TextStyle {
    /// None for the text's own.
    std::optional<Color32> color;
    /// The size is the text's own times `sizeScale`, plus `sizeOffset`.
    float sizeScale = 1;
    float sizeOffset = 0;
    bool isBold = false;
    bool isItalic = false;
    /// The name of the picture that a `kSpriteCharacter` stands for.
    std::string sprite;

    float SizeFor(float fontSize) const { return Math::Max(fontSize * sizeScale + sizeOffset, 0); }
};

/// A text with its tags taken out.
struct RichText {
    static constexpr char32_t kSpriteCharacter = 0xFFFC;

    std::u32string characters;
    /// For each character, its place in `styles`.
    std::vector<std::uint32_t> styleIndices;
    std::vector<TextStyle> styles;

    /// Replaces the contents. Whatever is no tag stays as text; a closing tag that closes nothing is dropped.
    void Parse(std::string_view source, const TextStyle& base = {});
    /// The same, with nothing taken for a tag or an escape.
    void SetPlain(std::string_view source, const TextStyle& base = {});

    const TextStyle& StyleAt(std::size_t index) const { return styles[styleIndices[index]]; }
};

} // namespace Engine
