#include "framework/core/StringExtensions.h"

#include "engine/core/Strings.h"

namespace BrindleTools {
namespace StringExtensions {
namespace {

/// Puts a space after the first character of each run that is lower case exactly where `pattern` says. Runs do not
/// overlap.
std::u32string SplitRuns(std::u32string_view text, std::initializer_list<bool> pattern) {
    std::u32string split;
    while (!text.empty()) {
        const std::u32string_view run = text.substr(0, pattern.size());
        const bool matches = std::ranges::equal(run, pattern, {}, Strings::IsLower);
        split += text.front();
        if (matches)
            split.append(U" ").append(run.substr(1));
        text.remove_prefix(matches ? run.size() : 1);
    }
    return split;
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string ReplaceAt(std::string_view str, std::size_t at, std::size_t length, std::string_view newString) {
    return at == std::string_view::npos ? std::string(str) : std::string(str).replace(at, length, newString);
}

} // namespace

std::string SplitCamelCase(std::string_view str) {
    return Strings::Encode(SplitRuns(SplitRuns(Strings::Decode(str), {false, false, true}), {true, false}));
}

std::string Nicify(std::string_view str) {
    const std::u32string text = Strings::Decode(str);
    std::string words;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && (Strings::IsUpper(text[i]) || Strings::IsDigit(text[i])) && !Strings::IsUpper(text[i - 1]))
            words += ' ';
        Strings::Append(words, i == 0 ? Strings::ToUpper(text[i]) : text[i]);
    }
    return std::string(Strings::Trim(words));
}

std::string CapitalizeFirst(std::string_view str) {
    return Strings::ToUpper(Strings::Substring(str, 0, 1)).append(Strings::Substring(str, 1));
}

std::string Numeric(std::string_view str) {
    std::string kept(str);
    std::erase_if(kept, [](char c) { return !IsAsciiDigit(c); });
    return kept;
}

std::string AlphaNumeric(std::string_view str, bool underscores) {
    std::string kept(str);
    std::erase_if(kept, [=](char c) { return !IsAsciiDigit(c) && !IsAsciiLetter(c) && !(underscores && c == '_'); });
    return kept;
}

bool IsAlphaNumeric(std::string_view str, std::string_view others) {
    return !str.empty() && std::ranges::all_of(str, [others](char c) {
        return IsAsciiDigit(c) || IsAsciiLetter(c) || others.find(c) != std::string_view::npos;
    });
}

std::string FirstParagraph(std::string_view str) {
    const std::string_view trimmed = Strings::Trim(str);
    const std::size_t end = trimmed.find('\n');
    return std::string(end == std::string_view::npos ? str : Strings::Trim(trimmed.substr(0, end)));
}

std::string Shorten(std::string_view str, int maxChars, bool addEllipsis) {
    constexpr std::string_view kEllipsis = "...";
    constexpr int kEllipsisLength = kEllipsis.size();
    if (addEllipsis && maxChars >= kEllipsisLength && Strings::Length(str) > maxChars)
        return std::string(Strings::Substring(str, 0, maxChars - kEllipsisLength)).append(kEllipsis);
    return std::string(Strings::Substring(str, 0, maxChars));
}

std::string ReplaceFirstOccurence(std::string_view str, std::string_view oldString, std::string_view newString) {
    return ReplaceAt(str, str.find(oldString), oldString.size(), newString);
}

std::string ReplaceLastOccurence(std::string_view str, std::string_view oldString, std::string_view newString) {
    return ReplaceAt(str, str.rfind(oldString), oldString.size(), newString);
}

std::string GetHighlightedString(std::string_view str, std::string_view textToHighlight, Color color) {
    if (textToHighlight.empty())
        return std::string(str);

    // Upper-casing keeps the number of characters, so places in the one text are places in the other.
    const std::u32string text = Strings::Decode(str);
    const std::u32string upper = Strings::Decode(Strings::ToUpper(str));
    const std::u32string sought = Strings::Decode(Strings::ToUpper(textToHighlight));
    std::string highlighted;
    std::size_t done = 0;
    for (std::size_t at = upper.find(sought); at != std::u32string::npos; at = upper.find(sought, done)) {
        highlighted += Strings::Encode(text.substr(done, at - done));
        highlighted +=
            Format("<color=#{0}>{1}</color>", color.ToHexRgba(), Strings::Encode(text.substr(at, sought.size())));
        done = at + sought.size();
    }
    return highlighted + Strings::Encode(text.substr(done));
}

std::vector<std::uint8_t> ToByteArray(std::string_view str) {
    return {str.begin(), str.end()};
}

std::string NormalizePath(std::string_view filepath) {
    return Strings::Replace(filepath, "\\", "/");
}

} // namespace StringExtensions

std::string DateTimeExtensions::ToCompatibleFileName(DateTime dateTime) {
    return dateTime.ToString("yyyy'-'MM'-'dd'_'HH'-'mm'-'ss");
}

DateTime DateTimeExtensions::GetSafeDateTimeNow() {
    return DateTime::Now();
}

std::string FileUtility::AppendDirectorySeparatorIfNecessary(std::string path) {
    if (!path.ends_with('/'))
        path += '/';
    return path;
}

} // namespace BrindleTools
