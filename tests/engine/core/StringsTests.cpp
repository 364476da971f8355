/*
 * Fixes the text helpers' behaviour on UTF-8 input, splitting, case mapping, number parsing and
 * Base64, with most checks aimed at edge cases. The parsers and the Base64 decoder signal bad
 * input with an empty result.
 */
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

namespace Engine::Strings {
namespace {

using Parts = std::vector<std::string>;

TEST(Strings, CountAndCutWholeCharacters) {
    // These characters take 1, 2, 3, 4 and 1 bytes, so 11 bytes count as 5.
    const std::string text = "aé語🙂z";
    EXPECT_EQ(Length(text), 5);
    EXPECT_EQ(Substring(text, 1, 3), "é語🙂");
    EXPECT_EQ(Substring(text, 4), "z");
    EXPECT_EQ(Substring(text, 9), "");
    EXPECT_EQ(Encode(Decode(text)), text);
    // The stray byte gives one replacement character, and the two bytes of a cut-off three-byte
    // sequence together give another.
    EXPECT_EQ(Decode("a\xFF\xE8\xAA"), U"a\uFFFD\uFFFD");
}

TEST(Strings, TrimSplitAndReplace) {
    EXPECT_EQ(Trim("\u3000 a b\t\n"), "a b");
    EXPECT_EQ(Trim("///", "/"), "");
    EXPECT_TRUE(IsBlank(" \u00A0"));
    EXPECT_EQ(Split(",a,,b", ','), (Parts{"", "a", "", "b"}));
    EXPECT_EQ(Split("::a::::b", "::", EmptyParts::Skip), (Parts{"a", "b"}));
    // Matches do not overlap and output is not rescanned: the first pair becomes "a" and the third
    // "a" is kept.
    EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Join(std::vector{1.5f, 2.0f}, ", "), "1.5, 2");
}

TEST(Strings, MapCaseBeyondAscii) {
    // ß stays because Unicode's simple mapping gives it no single-character capital.
    EXPECT_EQ(ToUpper("éßя"), "ÉßЯ");
    EXPECT_TRUE(EqualsIgnoreCase("École", "éCOLE"));
    EXPECT_LT(CompareIgnoreCase("ab", "ABC"), 0);
}

TEST(Strings, ParseOnlyWholeNumbersThatFit) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150.0f);
    EXPECT_EQ(ParseBool(" TRUE"), true);
    // The last number is one above the largest 32-bit int.
    for (const char* text : {"", "+", "+-1", "1x", "1.0", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseFloat("1,5"));
    EXPECT_FALSE(ParseUInt64("-1"));
}

TEST(Strings, Base64) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\xFEx", "+//+eA=="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(AsText(FromBase64(encoded).value()), plain);
    }
    // Missing, excessive or misplaced padding and foreign symbols are refused.
    for (const char* text : {"Zg", "Z===", "Z=g=", "Zm9?"})
        EXPECT_FALSE(FromBase64(text)) << text;
    std::vector<uint8_t> every;
    for (int length = 0; length < 260; ++length) {
        EXPECT_EQ(FromBase64(ToBase64(every)), every) << length;
        // Since 7 and 256 share no factor, the bytes run through all 256 values.
        every.push_back(static_cast<uint8_t>(length * 7));
    }
}

} // namespace
} // namespace Engine::Strings
