/*
 * Compares the results of many small text helpers with the texts expected of them, using one table
 * and one loop. Several rows hold letters outside ASCII, where cutting or changing case by byte
 * would break a character.
 */
#include "framework/core/ColorExtensions.h"
#include "framework/core/StringExtensions.h"

#include <gtest/gtest.h>

namespace BrindleTools {
namespace {

using namespace StringExtensions;

TEST(TextHelpers, GiveTheseTexts) {
    // Shorten counts the dots within its limit, so 5 leaves two letters and "...", while 2 has no
    // room for dots and gives "ab". ToHex turns 1.5 into 382, or 17E, so red takes three digits,
    // and the alpha is left out.
    const std::vector<std::pair<std::string, std::string>> cases{
        {SplitCamelCase("openUIPanel"), "open UI Panel"},
        {SplitCamelCase("großÜber"), "groß Über"},
        {Nicify("myVariableName"), "My Variable Name"},
        {Nicify("UIPanel"), "UIPanel"},
        {Nicify("item12"), "Item 1 2"},
        {Nicify("already Spaced "), "Already  Spaced"},
        {Nicify(""), ""},
        {CapitalizeFirst("élan vital"), "Élan vital"},
        {Numeric("a1-2é"), "12"},
        {AlphaNumeric("a_1 é", true), "a_1"},
        {AlphaNumeric("a_1 é", false), "a1"},
        {FirstParagraph("  first line \nsecond"), "first line"},
        {FirstParagraph(" one line\n"), " one line\n"},
        {Shorten("äbcdefgh", 5, true), "äb..."},
        {Shorten("abcdefgh", 5, false), "abcde"},
        {Shorten("abc", 5, true), "abc"},
        {Shorten("abc", 2, true), "ab"},
        {ReplaceFirstOccurence("a-b-c", "-", "+"), "a+b-c"},
        {ReplaceLastOccurence("a-b-c", "-", "+"), "a-b+c"},
        {ReplaceLastOccurence("a-b-c", "x", "+"), "a-b-c"},
        {GetHighlightedString("é Col col.", "col", Color::red),
         "é <color=#FF0000FF>Col</color> <color=#FF0000FF>col</color>."},
        {DateTimeExtensions::ToCompatibleFileName(DateTime(2030, 3, 5, 14, 7, 9)), "2030-03-05_14-07-09"},
        {FileUtility::AppendDirectorySeparatorIfNecessary("saves"), "saves/"},
        {FileUtility::AppendDirectorySeparatorIfNecessary("saves/"), "saves/"},
        {ColorExtensions::ToHex({1.5F, 0.5F, 0, 0.3F}), "#17E7F00"},
    };
    // A row that differs is reported and the loop goes on, so one run shows each mismatch.
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace
} // namespace BrindleTools
