#include "engine/text/TextAnalysis.h"

#include "engine/core/Exception.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <limits>

namespace Engine::TextAnalysis {
namespace {

/// No script below these code points attaches, or runs from the right.
constexpr char32_t kFirstAttached = 0x300;
constexpr char32_t kFirstRightToLeft = 0x590;
/// No character below this one is split by a dictionary rather than by rules.
constexpr char32_t kFirstComplexContext = 0xE00;
/// How many characters, not counting marks and spaces, the rules of line breaking look past a break at most, with room.
constexpr int kLookAhead = 8;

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

/// Where a text ends as the last one did: from `from` on, its characters are those of the last text `shift` before.
struct SameEnd {
    int from = std::numeric_limits<int>::max();
    /// The last text's breaks, but those already taken.
    std::span<const LineBreak> breaks;
    int shift = 0;
};

/// Appends the breaks after `start`, itself a break, to the end of the text. What comes after a break alone decides
/// those that follow it, so the rules are run from there as from the start of a text: asked for a break further on,
/// the iterator would go back over most of the text to find a place to begin. From a break that falls in `end` where
/// the last text had one, the rest are the last text's.
void AppendBreaks(std::u32string_view text, int start, std::vector<LineBreak>& breaks, const SameEnd& end) {
    const std::u32string_view rest = text.substr(static_cast<std::size_t>(start));
    const std::u16string& units = ToUtf16(rest);
    UBreakIterator* iterator = LineIterator();
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator, units.data(), static_cast<int>(units.size()), &status);
    Check(status);

    int position = start;
    int unit = 0;
    auto last = end.breaks.begin();
    for (int next = ubrk_next(iterator); next != UBRK_DONE; next = ubrk_next(iterator)) {
        for (; unit < next; ++position)
            unit += U16_LENGTH(text[position]);
        breaks.push_back({position, ubrk_getRuleStatus(iterator) >= UBRK_LINE_HARD});
        if (position < end.from)
            continue;
        last = std::lower_bound(last, end.breaks.end(), position - end.shift,
                                [](const LineBreak& lastBreak, int at) { return lastBreak.position < at; });
        if (last != end.breaks.end() && last->position == position - end.shift) {
            for (++last; last != end.breaks.end(); ++last)
                breaks.push_back({last->position + end.shift, last->isForced});
            return;
        }
    }
}

bool IsComplexContext(char32_t character) {
    return character >= kFirstComplexContext &&
           u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK) == U_LB_COMPLEX_CONTEXT;
}

/// Neither a space nor attached to the character before it, as marks are, and also, for the rules of line breaking,
/// controls and a few other signs.
bool IsSolid(char32_t character) {
    if (character < 0x80)
        return character > ' ' && character != 0x7F;
    if (u_isUWhiteSpace(static_cast<UChar32>(character)) || IsAttached(character))
        return false;
    const auto lineBreak =
        static_cast<ULineBreak>(u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK));
    return lineBreak != U_LB_COMBINING_MARK && lineBreak != U_LB_ZWJ;
}

bool IsRightToLeft(char32_t character) {
    if (character < kFirstRightToLeft)
        return false;
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

} // namespace

void FindLineBreaks(std::u32string_view text, std::vector<LineBreak>& breaks) {
    breaks.clear();
    AppendBreaks(text, 0, breaks, {});
}

void FindLineBreaks(std::u32string_view text, std::vector<LineBreak>& breaks, std::u32string_view lastText,
                    std::span<const LineBreak> lastBreaks) {
    breaks.clear();
    if (text == lastText) {
        breaks.assign(lastBreaks.begin(), lastBreaks.end());
        return;
    }
    // A dictionary splits a run of these as a whole, so that a change anywhere in one can move any of its breaks.
    if (std::ranges::any_of(text, IsComplexContext)) {
        AppendBreaks(text, 0, breaks, {});
        return;
    }

    const std::size_t shorter = std::min(text.size(), lastText.size());
    const auto head = static_cast<std::size_t>(
        std::mismatch(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(shorter), lastText.begin()).first -
        text.begin());
    std::size_t tail = 0;
    while (tail < shorter && text[text.size() - 1 - tail] == lastText[lastText.size() - 1 - tail])
        ++tail;

    // The rules decide a break by what follows it too, but never further than a few characters besides marks and
    // spaces: the last text's breaks stand up to so many of those before the first change.
    std::size_t limit = head;
    int solid = 0;
    while (limit > 0 && solid < kLookAhead)
        solid += IsSolid(text[--limit]) ? 1 : 0;
    const std::size_t kept =
        solid < kLookAhead ? 0
                           : static_cast<std::size_t>(std::ranges::upper_bound(lastBreaks, static_cast<int>(limit), {},
                                                                               &LineBreak::position) -
                                                      lastBreaks.begin());
    breaks.assign(lastBreaks.begin(), lastBreaks.begin() + static_cast<std::ptrdiff_t>(kept));
    AppendBreaks(text, kept > 0 ? breaks.back().position : 0, breaks,
                 {.from = static_cast<int>(text.size() - tail),
                  .breaks = lastBreaks.subspan(kept),
                  .shift = static_cast<int>(text.size()) - static_cast<int>(lastText.size())});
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
