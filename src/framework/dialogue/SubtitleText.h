#pragma once

#include "framework/Prelude.h"

#include <string>
#include <string_view>
#include <vector>

namespace BrindleTools {

class LanguageSupportInfo;

/// A part of a line that a caption shows at one time.
struct Subline {
    std::string text;
    /// Seconds before it appears, and for which it stays.
    float wait = 0;
    float hold = 0;
};

/// How a line is cut up for a caption. Lengths count characters; a limit is that of one row, and at least 1.
namespace SubtitleText {

/// A backslash and an n, which a `Text` shows as a line break.
inline constexpr std::string_view NEW_LINE_PATTERN = "\\n";

/// Splits at each "<br>"; a line without any kind of break, into even parts of at most two rows.
std::vector<std::string> ProcessLineIntoSublines(std::string_view line, int characterLimit);
/// Breaks a part that is too long for one row near its middle, unless it has a break.
std::string AddNewLineCharacters(std::string_view line, int characterLimit);

/// The parts as they are shown. They share `duration` by their lengths, except where one has a "<hold=2>"; a
/// "<wait=.5>" delays one.
std::vector<Subline> Prepare(std::string_view line, float duration, const LanguageSupportInfo& language);
/// A speaker's name with its colon.
std::string PrepareName(const std::string& characterName, const LanguageSupportInfo& language);

} // namespace SubtitleText
} // namespace BrindleTools
