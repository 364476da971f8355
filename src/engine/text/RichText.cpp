/*
 * Turns a string with tags into plain characters, each with an index into a list of styles. Parse
 * and SetPlain both fill the text through a Writer, which empties it and puts the base style
 * first. Parse goes through the source by runs of plain ASCII, by markup and by single decoded
 * characters. An accepted tag appends the style that then holds, and characters added later point
 * at the last style in the list.
 */
#include "engine/text/RichText.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace Engine {
namespace {

// Counts the opening bracket, and bounds the search for the closing one, so that a stray bracket
// does not scan the whole text.
constexpr std::size_t kMaxTagLength = 128;
constexpr float kMaxSizeValue = 10000;

constexpr std::pair<std::string_view, Color32> kColorNames[] = {
    {"black", {0, 0, 0}},      {"white", {255, 255, 255}}, {"grey", {128, 128, 128}},  {"gray", {128, 128, 128}},
    {"red", {255, 0, 0}},      {"green", {0, 255, 0}},     {"blue", {0, 0, 255}},      {"yellow", {255, 255, 0}},
    {"orange", {255, 128, 0}}, {"purple", {160, 32, 240}}, {"magenta", {255, 0, 255}}, {"cyan", {0, 255, 255}},
};

std::string_view Unquote(std::string_view value) {
    return Strings::Trim(value, " \"'");
}

// Hex needs its leading '#'; anything else has to be a name from the table. No answer makes the
// whole tag stay as text.
std::optional<Color32> ParseColor(std::string_view value) {
    if (value.starts_with('#'))
        return Color::TryParseHex(value);
    for (const auto& [name, color] : kColorNames) {
        if (Strings::EqualsIgnoreCase(name, value))
            return color;
    }
    return std::nullopt;
}

struct Size {
    float scale = 1;
    float offset = 0;
};

/// "24", "+4", "-4" or "150%".
std::optional<Size> ParseSize(std::string_view value) {
    // Also serves as the number of characters to cut from the end: 1 for "150%", 0 for "24".
    const bool isPercentage = value.ends_with('%');
    const std::optional<float> number = Strings::ParseFloat(value.substr(0, value.size() - isPercentage));
    // Written as a negated comparison so that NaN, which compares false with everything, is turned
    // down too.
    if (!number || !(Math::Abs(*number) <= kMaxSizeValue))
        return std::nullopt;
    if (isPercentage)
        return Size{*number / 100, 0};
    // A sign makes the number relative: "+4" is scale 1 and offset 4, so a text of 24 becomes 28.
    // A bare "24" is scale 0 and offset 24, whatever the text's own size.
    return Size{value.starts_with('+') || value.starts_with('-') ? 1.0f : 0.0f, *number};
}

/// What stands between the brackets of the tag that `rest` begins with, if it begins with one.
std::optional<std::string_view> TagBody(std::string_view rest) {
    // The search starts behind the opening bracket. Meeting another opening bracket first means
    // that this one is plain text, and the later one gets its own chance.
    const std::size_t end = rest.substr(0, kMaxTagLength).find_first_of("<>", 1);
    if (end == std::string_view::npos || rest[end] != '>')
        return std::nullopt;
    return rest.substr(1, end - 1);
}

template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value)
        stack.push_back(*value);
    return value.has_value();
}

template <class T>
void Pop(std::vector<T>& stack) {
    if (!stack.empty())
        stack.pop_back();
}

/// Fills a text. Each kind of tag nests by itself, so tags need not close in order.
class Writer {
public:
    // Only a reference to the base style is kept, so a writer must not outlive the call it was
    // made in.
    Writer(RichText& text, const TextStyle& base) : _text(text), _base(base) {
        text.characters.clear();
        text.styleIndices.clear();
        text.styles.assign(1, base);
    }

    void Add(char32_t character) {
        _text.characters.push_back(character);
        _text.styleIndices.push_back(static_cast<std::uint32_t>(_text.styles.size() - 1));
    }

    /// Letters that need no decoding, all in the current style.
    void AddAscii(std::string_view letters) {
        // Each byte becomes one character, which holds only below 0x80; Parse sees to that.
        const std::size_t first = _text.characters.size();
        _text.characters.resize(first + letters.size());
        std::ranges::copy(letters, _text.characters.begin() + static_cast<std::ptrdiff_t>(first));
        _text.styleIndices.resize(first + letters.size(), static_cast<std::uint32_t>(_text.styles.size() - 1));
    }

    /// Obeys the tag or escape that `rest` begins with, and answers its length; 0 when there is none.
    std::size_t TakeMarkup(std::string_view rest) {
        // These are a backslash and an 'n' in the source, not a line feed. Other backslashes stay
        // as text.
        if (rest.starts_with("\\n")) {
            Add('\n');
            return 2;
        }
        const std::optional<std::string_view> body = rest.starts_with('<') ? TagBody(rest) : std::nullopt;
        if (!body || !(body->starts_with('/') ? Close(body->substr(1)) : Open(*body)))
            return 0;
        // Pushed after the tag has taken effect. After a sprite this also ends the style that
        // names the picture, so that the next letters do not carry it.
        _text.styles.push_back(CurrentStyle());
        return body->size() + 2;
    }

private:
    bool Open(std::string_view body) {
        // All before the equals sign is the name, inner spaces included, which is how "sprite
        // name" comes to be one.
        const std::size_t equals = body.find('=');
        const std::string name = Strings::ToLower(body.substr(0, equals));
        const std::string_view value = equals == std::string_view::npos ? "" : Unquote(body.substr(equals + 1));
        if (name == "color")
            return Push(_colors, ParseColor(value));
        if (name == "size")
            return Push(_sizes, ParseSize(value));

        if (name == "b")
            ++_boldDepth;
        else if (name == "i")
            ++_italicDepth;
        else if (name == "br")
            Add('\n');
        else if (name == "sprite name")
            AddSprite(value);
        else
            return false;
        return true;
    }

    bool Close(std::string_view body) {
        const std::string name = Strings::ToLower(body);
        if (name == "color")
            Pop(_colors);
        else if (name == "size")
            Pop(_sizes);
        else if (name == "b")
            _boldDepth = Math::Max(_boldDepth - 1, 0);
        else if (name == "i")
            _italicDepth = Math::Max(_italicDepth - 1, 0);
        // Any name of letters alone is taken as a closing tag and vanishes, even an unknown one:
        // "/font" is dropped, while "/h1" stays as text because of its digit.
        return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= 'a' && c <= 'z'; });
    }

    void AddSprite(std::string_view name) {
        _text.styles.push_back(CurrentStyle());
        _text.styles.back().sprite = name;
        Add(RichText::kSpriteCharacter);
    }

    // Built afresh from the base, so closing tags cannot take away a bold that the base has. The
    // innermost size replaces the outer ones and is not multiplied with them: 50% within 200% is
    // half the text's own size.
    TextStyle CurrentStyle() const {
        TextStyle style = _base;
        style.isBold |= _boldDepth > 0;
        style.isItalic |= _italicDepth > 0;
        if (!_colors.empty())
            style.color = _colors.back();
        if (!_sizes.empty()) {
            style.sizeScale = _sizes.back().scale;
            style.sizeOffset = _sizes.back().offset;
        }
        return style;
    }

    RichText& _text;
    const TextStyle& _base;
    std::vector<Color32> _colors;
    std::vector<Size> _sizes;
    int _boldDepth = 0;
    int _italicDepth = 0;
};

} // namespace

void RichText::Parse(std::string_view source, const TextStyle& base) {
    Writer writer(*this, base);
    // Most of a text is plain ASCII, which begins no markup and needs no decoding: it is taken a run at a time.
    const auto isPlain = [](char next) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // pass for ASCII.
        return static_cast<unsigned char>(next) < 0x80 && next != '<' && next != '\\';
    };
    for (std::size_t offset = 0; offset < source.size();) {
        if (isPlain(source[offset])) {
            std::size_t end = offset + 1;
            while (end < source.size() && isPlain(source[end]))
                ++end;
            writer.AddAscii(source.substr(offset, end - offset));
            offset = end;
        } else if (const std::size_t length = writer.TakeMarkup(source.substr(offset))) {
            offset += length;
        } else {
            // Reached by characters beyond ASCII, and by a bracket or backslash that begins no
            // markup.
            writer.Add(Strings::DecodeNext(source, offset));
        }
    }
}

void RichText::SetPlain(std::string_view source, const TextStyle& base) {
    Writer writer(*this, base);
    for (std::size_t offset = 0; offset < source.size();)
        writer.Add(Strings::DecodeNext(source, offset));
}

} // namespace Engine
