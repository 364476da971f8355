/*
 * Checks the text that patterns with holes give for numbers, strings, classes and pointers, and
 * that a malformed pattern throws before it gives any text.
 */
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/math/Vector.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Format, FillsHolesByIndexOrInOrder) {
    EXPECT_EQ(Format("{1} {0} {1}", "a", 2), "2 a 2");
    EXPECT_EQ(Format("{} {} {{{}}}", true, 'c', std::string("s")), "True c {s}");
    // Width counts characters, not bytes: "éa" has three bytes but gets two spaces at width 4. A
    // negative width aligns left, and a width that is too small cuts nothing off.
    EXPECT_EQ(Format("[{0,4}][{0,-4}][{1,6:F1}][{0,1}]", "éa", 1.25f), "[  éa][éa  ][   1.3][éa]");
}

TEST(Format, WritesClassesAndWhatPointsAtThem) {
    const Vector2 point{1, -2.5f};
    const Vector2* none = nullptr;
    // A pointer is written as what it points at, and a null one as nothing.
    EXPECT_EQ(Format("{0} {0:F0} {1} <{2}>", point, &point, none), "(1.00, -2.50) (1, -3) (1.00, -2.50) <>");
    EXPECT_EQ(Format("<{}> <{:D2}>", std::optional<int>(), std::optional(7)), "<> <07>");
}

TEST(Format, RejectsBadPatterns) {
    // There is one argument, so "{1}" and "{} {}" ask for one too many. The giant width is refused
    // too, not padded out.
    for (const char* pattern : {"{", "}", "{0", "{1}", "{} {}", "{-1}", "{name}", "{0,x}", "{0,2000000000}", "{0:Q}"})
        EXPECT_THROW(Format(pattern, 1), InvalidArgument) << pattern;
}

TEST(Format, WritesFloats) {
    const struct {
        float value;
        const char* specifier;
        const char* text;
    } cases[] = {
        {0.1f, "", "0.1"},
        {-3, "", "-3"},
        {0, "", "0"},
        {0.0001f, "", "0.0001"},
        {1e-5f, "", "1E-05"},
        {1e20f, "", "1E+20"},
        {2.675f, "F2", "2.68"},
        {-0.001f, "F2", "0.00"},
        {0.5f, "F0", "1"},
        {0.04f, "F0", "0"},
        {999.996f, "N", "1,000.00"},
        {0.1234f, "P1", "12.3 %"},
        {1234.5f, "E2", "1.23E+003"},
        {1234.5f, "G2", "1.2E+03"},
        {1.5f, "0.##", "1.5"},
        {2, "0.##", "2"},
        {0.25f, "#.0", ".3"},
        {-1234, "#,##0.0 km", "-1,234.0 km"},
        {0.5f, "0%", "50%"},
        {-Math::Infinity, "F2", "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToText(c.value, c.specifier), c.text);
}

TEST(Format, WritesIntegers) {
    // The smallest integer has no positive counterpart, so its digits cannot be had by negating it
    // first.
    EXPECT_EQ(Format("{0} {0:N0}", INT64_MIN), "-9223372036854775808 -9,223,372,036,854,775,808");
    EXPECT_EQ(Format("{0:X} {1:x4} {2:X16}", -1, 255, UINT64_MAX), "FFFFFFFF 00ff FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Format("{0:D3} {1:00} {2:N0} {2:F1}", -7, 5, 100), "-007 05 100 100.0");
}

} // namespace
} // namespace Engine
