/*
 * Turns a dialogue line into timed parts that fit a caption of two rows. Prepare drives it:
 * ProcessLineIntoSublines cuts the line into parts, AddNewLineCharacters breaks each into rows,
 * and the language adjusts the result. The wait and hold tags are read last and then removed from
 * the text. Breaks are placed on decoded characters, not on bytes, so that text outside ASCII is
 * measured and cut correctly.
 */
#include "framework/dialogue/SubtitleText.h"

#include "engine/core/Strings.h"
#include "framework/dialogue/LanguageSupport.h"

#include <algorithm>
#include <regex>

namespace BrindleTools::SubtitleText {
namespace {

// Used as plain text despite its name: InsertBreaks writes it into the line as it stands.
constexpr std::string_view LINE_BREAK_REGEX = "<br>";
const std::regex WAIT_REGEX(R"(<wait=([0-9]+\.[0-9]+|[0-9]+|\.[0-9]+)>)");
const std::regex HOLD_REGEX(R"(<hold=([0-9]+\.[0-9]+|[0-9]+|\.[0-9]+)>)");
// The number is group 2 here but group 1 in the two patterns above, so this one only serves for
// removal and not for TagValue.
const std::regex ALL_WAITS_HOLDS_REGEX(R"(<(wait|hold)=([0-9]+\.[0-9]+|[0-9]+|\.[0-9]+)>)");

bool HasNewLine(std::string_view line) {
    return Strings::Contains(line, NEW_LINE_PATTERN) || Strings::Contains(line, "\n");
}

/// Breaks at the first space after `targetLength`, or at the last one before `maxLength`.
std::u32string InsertBreaks(std::u32string line, int targetLength, int maxLength) {
    const std::u32string marker = Strings::Decode(LINE_BREAK_REGEX);
    int sinceBreak = 0;
    int lastSpace = 0;
    const auto breakAtLastSpace = [&] {
        line.replace(lastSpace, 1, marker);
        sinceBreak = 0;
    };
    for (int i = 0; i < std::ssize(line); ++i, ++sinceBreak) {
        // No space came between `targetLength` and `maxLength`, so the break goes back to the last
        // one seen. The distance check rejects a space that an earlier break has already used.
        // Without a usable space the word stays whole and the part grows too long.
        if (sinceBreak >= maxLength) {
            if (lastSpace > 0 && i - lastSpace < maxLength)
                breakAtLastSpace();
        } else if (Strings::IsWhiteSpace(line[i])) {
            lastSpace = i;
            if (sinceBreak > targetLength)
                breakAtLastSpace();
        }
    }
    return line;
}

/// The space at which the first row ends. Spaces and punctuation are narrow, and count half.
std::optional<int> FindRowBreak(std::u32string_view line, int characterLimit) {
    // For 60 letters and a limit of 40, the break is the first space past a width of 30, or the
    // last one before 40. A line of 100 has half its length as the maximum, so its rows may exceed
    // the limit.
    const int half = static_cast<int>(line.size()) / 2;
    const int maxWidth = std::max(characterLimit, half);
    float width = 0;
    int lastSpace = 0;
    for (int i = 0; i < std::ssize(line); ++i) {
        const bool isSpace = Strings::IsWhiteSpace(line[i]);
        width += isSpace || Strings::IsPunctuation(line[i]) ? 0.5F : 1;
        // The row is full. If no space came before this, the result is empty and the line stays in
        // one row.
        if (width >= static_cast<float>(maxWidth)) {
            if (lastSpace > 0 && i - lastSpace < maxWidth)
                return lastSpace;
        } else if (isSpace) {
            if (width > static_cast<float>(half))
                return i;
            lastSpace = i;
        }
    }
    return std::nullopt;
}

/// The number in the first such tag.
std::optional<float> TagValue(const std::string& text, const std::regex& tag) {
    std::smatch match;
    return std::regex_search(text, match, tag) ? Strings::ParseFloat(match.str(1)) : std::nullopt;
}

} // namespace

std::vector<std::string> ProcessLineIntoSublines(std::string_view line, int characterLimit) {
    const int length = Strings::Length(line);
    const int maxLength = 2 * std::max(characterLimit, 1);
    if (length <= maxLength || Strings::Contains(line, LINE_BREAK_REGEX) || HasNewLine(line))
        return Strings::Split(line, LINE_BREAK_REGEX);
    // Rounds up: 200 characters at a limit of 40 give a maximum of 80, so 3 parts with a target
    // length of 66.
    const int count = (length + maxLength - 1) / maxLength;
    return Strings::Split(Strings::Encode(InsertBreaks(Strings::Decode(line), length / count, maxLength)),
                          LINE_BREAK_REGEX);
}

std::string AddNewLineCharacters(std::string_view line, int characterLimit) {
    std::u32string characters = Strings::Decode(line);
    if (HasNewLine(line) || std::ssize(characters) <= characterLimit)
        return std::string(line);
    if (const std::optional<int> space = FindRowBreak(characters, characterLimit))
        characters.replace(*space, 1, Strings::Decode(NEW_LINE_PATTERN));
    return Strings::Encode(characters);
}

std::vector<Subline> Prepare(std::string_view line, float duration, const LanguageSupportInfo& language) {
    const std::vector<std::string> parts = ProcessLineIntoSublines(line, language.subtitleCharacterLimit());
    int totalLength = 0;
    for (const std::string& part : parts)
        totalLength += Strings::Length(part);

    std::vector<Subline> sublines;
    for (const std::string& part : parts) {
        const std::string text = language.Adjusted(AddNewLineCharacters(part, language.subtitleCharacterLimit()));
        // Two parts of 20 and 40 characters without tags share 6 seconds as 2 and 4. The lower
        // bound of 1 avoids a division by zero for an empty line.
        const float share = static_cast<float>(Strings::Length(text)) / static_cast<float>(std::max(totalLength, 1));
        sublines.push_back({.text = std::regex_replace(text, ALL_WAITS_HOLDS_REGEX, ""),
                            .wait = TagValue(text, WAIT_REGEX).value_or(0),
                            .hold = TagValue(text, HOLD_REGEX).value_or(duration * share)});
    }
    return sublines;
}

std::string PrepareName(const std::string& characterName, const LanguageSupportInfo& language) {
    const std::string name = language.Adjusted(characterName);
    if (Strings::Contains(name, ":"))
        return name;
    // French puts a space before the colon. The prefix also covers regional codes such as "fr-CA".
    return name + (Strings::ToLower(language.GetLanguageCode()).starts_with("fr") ? " :" : ":");
}

} // namespace BrindleTools::SubtitleText
