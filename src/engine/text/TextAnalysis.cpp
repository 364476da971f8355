#include "engine/text/TextAnalysis.h"

#include "engine/core/Exception.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace Engine::TextAnalysis {
namespace {

/// No script below these code points attaches, or runs from the right.
constexpr char32_t kFirstAttached = 0x300;
constexpr char32_t kFirstRightToLeft = 0x590;

void Check(UErrorCode status) {
    if (U_FAILURE(status))
        throw InvalidOperation(std::string("Text analysis failed: ") + u_errorName(status));
}

/// Good until the next call.
const std::u16string& ToUtf16(std::u32string_view text) {
    static std::u16string units;
    units.resize(text.size() * 2);
    std::size_t length = 0;
    for (const char32_t character : text)
        U16_APPEND_UNSAFE(units, length, character);
    units.resize(length);
    return units;
}

UBreakIterator* LineIterator() {
    static const icu::LocalUBreakIteratorPointer iterator([] {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* opened = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
        Check(status);
        return opened;
    }());
    return iterator.getAlias();
}

bool IsRightToLeft(char32_t character) {
    if (character < kFirstRightToLeft)
        return false;
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

} // namespace

void FindLineBreaks(std::u32string_view text, std::vector<LineBreak>& breaks) {
    const std::u16string& units = ToUtf16(text);
    UBreakIterator* iterator = LineIterator();
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator, units.data(), static_cast<int>(units.size()), &status);
    Check(status);

    breaks.clear();
    int position = 0;
    int unit = 0;
    for (int end = ubrk_next(iterator); end != UBRK_DONE; end = ubrk_next(iterator)) {
        for (; unit < end; ++position)
            unit += U16_LENGTH(text[position]);
        breaks.push_back({position, ubrk_getRuleStatus(iterator) >= UBRK_LINE_HARD});
    }
}

void FindLevels(std::u32string_view text, std::vector<std::uint8_t>& levels) {
    levels.clear();
    if (std::ranges::none_of(text, IsRightToLeft))
        return;

    const std::u16string& units = ToUtf16(text);
    const icu::LocalUBiDiPointer paragraphs(ubidi_open());
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(paragraphs.getAlias(), units.data(), static_cast<int>(units.size()), UBIDI_DEFAULT_LTR, nullptr,
                  &status);
    Check(status);

    int unit = 0;
    for (const char32_t character : text) {
        levels.push_back(ubidi_getLevelAt(paragraphs.getAlias(), unit));
        unit += U16_LENGTH(character);
    }
}

std::vector<int> VisualOrder(std::span<const std::uint8_t> levels) {
    std::vector<int> order(levels.size());
    ubidi_reorderVisual(levels.data(), static_cast<int>(levels.size()), order.data());
    return order;
}

bool IsAttached(char32_t character) {
    return character >= kFirstAttached &&
           (U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_M_MASK | U_GC_CF_MASK));
}

} // namespace Engine::TextAnalysis
