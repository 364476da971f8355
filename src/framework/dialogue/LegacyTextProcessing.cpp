/*
 * Rearranges Hebrew text for a renderer that draws from left to right, and picks the processor for
 * a language by its tag. The text is decoded to code points, cut into tokens and written out from
 * the last token to the first, with Hebrew runs mirrored on the way. That pass also turns the
 * order of the lines around, so a second pass splits the result into lines and joins them from
 * last to first. Languages without a processor get their text back unchanged.
 */
#include "framework/dialogue/LegacyTextProcessing.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <vector>

namespace BrindleTools::Legacy {

namespace {

// The range runs from alef to tav, final forms included. Vowel points lie outside it, so they end
// a run and land in the piece between runs.
bool IsHebrewLetter(char32_t c) {
    return c >= U'\u05D0' && c <= U'\u05EA';
}

bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsAsciiLetterOrDigit(char32_t c) {
    return IsAsciiDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

/// The pieces between single spaces and runs of Hebrew letters, and those spaces and runs themselves, in order.
std::vector<std::u32string> Tokens(std::u32string_view text) {
    std::vector<std::u32string> tokens;
    // Everything before `pieceStart` is already in `tokens`; the text from there up to `i` is the
    // piece still being gathered.
    size_t pieceStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i;
        if (text[i] == U' ')
            end = i + 1;
        else
            while (end < text.size() && IsHebrewLetter(text[end]))
                ++end;
        // Neither a space nor a Hebrew letter: the character stays in the current piece.
        if (end == i) {
            ++i;
            continue;
        }
        // The piece is added even when empty, as between two touching separators: "a  b" gives
        // "a", " ", "", " ", "b". `ProcessText` skips the empty ones.
        tokens.emplace_back(text.substr(pieceStart, i - pieceStart));
        tokens.emplace_back(text.substr(i, end - i));
        pieceStart = i = end;
    }
    tokens.emplace_back(text.substr(pieceStart));
    return tokens;
}

// Cuts only the space character, so line breaks survive for `Lines` to find. The result is a view
// into the argument and must not outlive it.
std::u32string_view TrimSpaces(std::u32string_view text) {
    const size_t first = text.find_first_not_of(U' ');
    if (first == std::u32string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(U' ') - first + 1);
}

/// Split at line feeds, carriage returns and the two characters backslash and n.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.emplace_back();
        } else if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            lines.emplace_back();
            ++i;
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

} // namespace

std::string HebrewTextProcessor::ProcessText(std::string_view text) const {
    std::string working;
    if (!text.empty()) {
        // Working on code points keeps the mirroring from tearing apart the bytes of a UTF-8
        // letter.
        const std::vector<std::u32string> tokens = Tokens(Strings::Decode(text));
        for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
            if (*token == U" ") {
                working += ' ';
                continue;
            }
            if (token->empty())
                continue;
            const std::string utf8 = Strings::Encode(*token);
            // A whole number is written from its parsed value and never mirrored, so 123 stays
            // 123.
            if (const std::optional<int> number = Strings::ParseInt(utf8)) {
                working += Format("{0}", *number);
                continue;
            }
            const std::u32string_view trimmed = TrimSpaces(*token);
            if (trimmed.empty())
                continue;
            working +=
                Strings::Encode(IsAsciiLetterOrDigit(trimmed.front()) ? std::u32string(trimmed) : Reverse(trimmed));
        }
    }

    const std::vector<std::string> lines = Lines(working);
    std::string result;
    // The test comes before the decrement, so the body sees the last index down to 0 and the
    // unsigned counter is not used after it wraps. Two Hebrew lines A and B arrive here as B, A
    // and leave as A, B.
    for (size_t i = lines.size(); i-- > 0;) {
        // A "\r\n" pair counts as two breaks with an empty line between them; skipping blank lines
        // drops that line and its separator.
        if (Strings::IsBlank(lines[i]))
            continue;
        result += lines[i];
        if (i != 0)
            result += "\n\r";
    }
    return result;
}

std::u32string HebrewTextProcessor::Reverse(std::u32string_view text) {
    std::u32string reversed(text.rbegin(), text.rend());
    // Both positions refer to the mirrored string, not to the argument.
    std::optional<size_t> firstDigit;
    std::optional<size_t> firstOther;
    for (size_t i = 0; i < reversed.size(); ++i) {
        char32_t& c = reversed[i];
        // Points and commas may belong to a number, so they do not end the run of digits.
        if (IsAsciiDigit(c)) {
            if (!firstDigit)
                firstDigit = i;
        } else if (c != U'.' && c != U',' && !firstOther) {
            firstOther = i;
        }
        if (c == U'[')
            c = U']';
        else if (c == U']')
            c = U'[';
    }
    // Mirroring also turned the digits around, so the number is flipped back: "-3.14" becomes
    // "41.3-" and then "3.14-".
    if (firstDigit) {
        size_t end = firstOther.value_or(reversed.size());
        if (end > *firstDigit) {
            // Punctuation at the end of the run is not part of the number and stays put: ",12"
            // becomes "21," and then "12,", not ",12".
            while (end > *firstDigit + 1 && (reversed[end - 1] == U'.' || reversed[end - 1] == U','))
                --end;
        }
        if (end >= *firstDigit + 2)
            std::reverse(reversed.begin() + static_cast<std::ptrdiff_t>(*firstDigit),
                         reversed.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return reversed;
}

AdditionalTextProcessing::AdditionalTextProcessing() {
    // Every kind of processor that the program has.
    std::vector<std::unique_ptr<ITextProcessor>> kinds;
    kinds.push_back(std::make_unique<HebrewTextProcessor>());
    for (auto& processor : kinds) {
        // The tag is copied first because the next line may move the processor away, and the error
        // message needs the tag too.
        std::string tag = processor->ietfLanguageTag();
        if (!_processors.try_emplace(tag, std::move(processor)).second)
            throw InvalidOperation(Format("Two text processors are registered for the language {0}.", tag));
    }
}

std::string AdditionalTextProcessing::ProcessText(std::string_view ietfTag, std::string_view text) const {
    // The match is exact: "he" finds the Hebrew processor, while "he-IL" finds none and leaves the
    // text as it is.
    const auto found = _processors.find(ietfTag);
    return found == _processors.end() ? std::string(text) : found->second->ProcessText(text);
}

} // namespace BrindleTools::Legacy
