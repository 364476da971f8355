/*
 * Checks the way from marked-up source to placed glyphs. RichText strips the tags and keeps a
 * style for each character, TextAnalysis finds where lines may break, and TextLayout turns both
 * into glyphs and lines. Its calls build on each other: Shape takes the text and font, Break the
 * size and width, and Place the rectangle that fixes the positions. Break finding and shaping may
 * both reuse work from the previous text, so two tests compare such results with those of a fresh
 * start.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"
#include "support/TestEngine.h"

#include <random>

namespace Engine {
namespace {

using testing::ElementsAre;

RichText Parse(std::string_view source) {
    RichText text;
    text.Parse(source);
    return text;
}

TEST(RichText, TagsGoAndAnythingElseStays) {
    // Closing tags of a known kind vanish even with nothing to close, while unknown tags and
    // values that cannot be used stay as text. In "<<b>>" only the inner tag goes, which leaves
    // "<>". Each broken byte becomes one replacement character, and the cut-off sequence before
    // <b> does not swallow the tag.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</B><I>b</i><size=+4>c</size>", "abc"},
        {"a\\nb<br>c\\d", "a\nb\nc\\d"},
        {"1 < 2 > 0 <3 <", "1 < 2 > 0 <3 <"},
        {"a</color></b></lock></>", "a</>"},
        {"<<b>>", "<>"},
        {"<what><color=nope><size=1e30><color=#12", "<what><color=nope><size=1e30><color=#12"},
        {"a\xFF\xE2<b>b", "a\uFFFD\uFFFDb"},
    };
    for (const auto& [source, shown] : cases)
        EXPECT_EQ(Strings::Encode(Parse(source).characters), shown) << source;
}

TEST(RichText, EachLetterOfARunTakesTheStyleAroundIt) {
    const RichText text = Parse("ab <b>cd\u00E9f</b>gh\\nij");
    std::string bold;
    for (std::size_t i = 0; i < text.characters.size(); ++i)
        bold += text.StyleAt(i).isBold ? 'b' : '.';
    EXPECT_EQ(Strings::Encode(text.characters), "ab cd\u00E9fgh\nij");
    EXPECT_EQ(bold, "...bbbb.....");
}

TEST(RichText, ColoursComeInEveryFormAndNest) {
    // Names may be quoted and in any case. Short forms double each digit, so #f80 reads as ff, 88,
    // 00, that is 255, 136, 0. A fourth digit or pair is the alpha.
    const std::pair<std::string, Color32> cases[] = {{"red", {255, 0, 0}},      {"\"Orange\"", {255, 128, 0}},
                                                     {"#f80", {255, 136, 0}},   {"#0000", {0, 0, 0, 0}},
                                                     {"#102030", {16, 32, 48}}, {"#10203040", {16, 32, 48, 64}}};
    for (const auto& [value, color] : cases) {
        const RichText text = Parse("<color=blue><b><color=" + value + ">a</b></color>b</color>c");
        EXPECT_EQ(text.StyleAt(0).color, color) << value;
        EXPECT_EQ(text.StyleAt(1).color, Color32(0, 0, 255));
        // After the outer tag closes there is no colour at all, which differs from having a
        // default one.
        EXPECT_FALSE(text.StyleAt(1).isBold || text.StyleAt(2).color);
    }
}

TEST(RichText, SizesAreAbsoluteRelativeOrPercentages) {
    const RichText text = Parse("<size=10>a<size=+5>b<size=-50>c<size=150%>d</size></size></size>e");
    std::vector<float> sizes;
    for (std::size_t i = 0; i < text.characters.size(); ++i)
        sizes.push_back(text.StyleAt(i).SizeFor(20));
    // Relative sizes and percentages start from the 20 passed in, not from the enclosing tag: +5
    // gives 25, not 15, and 150% gives 30. 20 - 50 is held at 0. The first tag is never closed, so
    // the last letter is back at 10.
    EXPECT_THAT(sizes, ElementsAre(10, 25, 0, 30, 10));
}

// Turns breaks into pairs, which can be compared and printed when a check fails.
std::vector<std::pair<int, bool>> BreaksOf(std::span<const TextAnalysis::LineBreak> breaks) {
    std::vector<std::pair<int, bool>> answer;
    for (const TextAnalysis::LineBreak& lineBreak : breaks)
        answer.emplace_back(lineBreak.position, lineBreak.isForced);
    return answer;
}

TEST(TextAnalysis, BreaksFoundAfterAnotherTextAreThoseOfTheTextAlone) {
    // Pieces on which the rules look past a break, or behind it, or which a dictionary splits.
    const std::u32string_view pieces[] = {
        U"word",
        U" ",
        U"   ",
        U"\n",
        U"\r\n",
        U"\t",
        U"(1)",
        U"$(-5)",
        U"12,345.6%",
        U"\"quoted\" ",
        U"\u00AB x \u00BB",
        U"\u2014",
        U"well-known",
        U"\u65E5\u672C\u8A9E",
        U"\u3002",
        U"\uD55C\uAD6D\uC5B4",
        U"e\u0301",
        U"\u0301\u0301",
        U"\U0001F469\u200D\U0001F469\u200D\U0001F467",
        U"\U0001F1EB\U0001F1F7\U0001F1E9",
        U"\u00A0",
        U"\u200B",
        U"a/b",
        U"x.y?",
        U"\u05D0\u05D1",
        U"!?",
        U"\u2019s",
        U"\u0E44\u0E17\u0E22\u0E04\u0E23\u0E31\u0E1A",
        U"-",
    };
    // The fixed seed repeats the same texts on each run, so that a failure can be reproduced.
    std::mt19937 random(7);
    const auto textOf = [&](int pieceCount, bool withDictionary) {
        std::u32string text;
        for (int i = 0; i < pieceCount; ++i) {
            const std::size_t piece = random() % (std::size(pieces) - (withDictionary ? 0 : 1));
            text += pieces[piece];
        }
        return text;
    };
    // Finds the breaks of a text twice, once from nothing and once with the last text and its
    // breaks at hand, and wants the same answer. The assertion leaves only this lambda, so later
    // texts are still tried after a failure.
    const auto expectSameAsAlone = [](std::u32string_view last, std::u32string_view text) {
        std::vector<TextAnalysis::LineBreak> lastBreaks, breaks, alone;
        TextAnalysis::FindLineBreaks(last, lastBreaks);
        TextAnalysis::FindLineBreaks(text, alone);
        TextAnalysis::FindLineBreaks(text, breaks, last, lastBreaks);
        ASSERT_EQ(BreaksOf(breaks), BreaksOf(alone)) << Strings::Encode(last) << " then " << Strings::Encode(text);
    };

    // The rules see past any run of what attaches to the character before it, marks and controls alike.
    for (const char32_t attached : {U'\u0301', U'\u200D', U'\u0080', U'\u3035'}) {
        // The two texts differ only behind the twelve attached characters, in 5 against a.
        // Whatever that changes in front of the run has to be noticed across the whole of it, and
        // both directions are tried.
        const std::u32string run(12, attached);
        expectSameAsAlone(U"one two three $(" + run + U"5 four", U"one two three $(" + run + U"a four");
        expectSameAsAlone(U"one two three $(" + run + U"a four", U"one two three $(" + run + U"5 four");
    }
    // Revealed a character at a time, with a cursor, as a typewriter shows it.
    for (int round = 0; round < 20; ++round) {
        const std::u32string whole = textOf(30, round % 4 == 0);
        std::u32string last;
        // The bound is inclusive so that the cursor also stands at the very end: "ab" gives "_ab",
        // "a_b" and "ab_". The first comparison of each round starts from an empty last text.
        for (std::size_t shown = 0; shown <= whole.size(); ++shown) {
            const std::u32string text = whole.substr(0, shown) + U"_" + whole.substr(shown);
            expectSameAsAlone(last, text);
            last = text;
        }
    }
    // Any part changed.
    for (int round = 0; round < 2000; ++round) {
        const std::u32string last = textOf(static_cast<int>(random() % 20), round % 8 == 0);
        std::u32string text = last;
        // The added 1 allows a change at the very end and keeps the divisor above zero for an
        // empty text.
        const std::size_t at = random() % (text.size() + 1);
        // Replaces from nothing up to the whole rest with up to two pieces, so the change can be
        // an insertion, a removal, both or none.
        text.replace(at, random() % (text.size() - at + 1), textOf(static_cast<int>(random() % 3), false));
        expectSameAsAlone(last, text);
        // The way back turns each insertion into a removal.
        expectSameAsAlone(text, last);
    }
}

class TextLayoutTest : public Testing::EngineTest {
protected:
    TextLayoutTest() { Testing::MountContent("content"); }

    static Font& FontOf(std::string_view key) { return *Ref<Font>(Assets::Load<Font>(key)); }

    // Shapes and breaks at size 20. With the infinite default width, only forced breaks start a
    // new line. The result stays in the shared layout for the caller to inspect.
    Vector2 SizeOf(std::string_view text, float width = Math::Infinity) {
        _layout.Shape({text, FontOf("fonts/Mono.font")});
        return _layout.Break({20, width});
    }

    /// With room for that many characters on each.
    std::vector<std::string> LinesOf(std::string_view text, int columns) {
        // The inner call measures the row of x first, and the outer one then shapes the real text
        // over it, so the layout is left holding the lines of the text.
        SizeOf(text, SizeOf(std::string(columns, 'x')).x);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : _layout.lines()) {
            std::string& shown = lines.emplace_back();
            // A glyph holds the index of its character in the parsed text, which leads back from a
            // line to its letters.
            for (int i = line.firstGlyph; i < line.endGlyph; ++i)
                Strings::Append(shown, _layout.richText().characters[_layout.glyphs()[i].character]);
        }
        return lines;
    }

    TextLayout _layout;
};

TEST_F(TextLayoutTest, LinesBreakBetweenWordsAndInsideThoseTooLong) {
    // Spaces at the end of a line stay on it without counting: the first line has ten characters,
    // but only seven need room.
    EXPECT_THAT(LinesOf("one two   three", 7), ElementsAre("one two   ", "three"));
    EXPECT_THAT(LinesOf("a well-known b", 7), ElementsAre("a well-", "known b"));
    EXPECT_THAT(LinesOf("a\n\nb", 7), ElementsAre("a\n", "\n", "b"));
    // The long word first moves to a line of its own and is then cut every four letters.
    EXPECT_THAT(LinesOf("a bcdefghi j", 4), ElementsAre("a ", "bcde", "fghi ", "j"));
    // A zero-width space allows a break without showing, and the no-break space in the next case
    // forbids one, so b and c move down together.
    EXPECT_THAT(LinesOf("abc\u200Bdef", 4), ElementsAre("abc\u200B", "def"));
    EXPECT_THAT(LinesOf("a b\u00A0c", 4), ElementsAre("a ", "b\u00A0c"));
    EXPECT_THAT(LinesOf("\U0001D670\U0001D671 ab", 3), ElementsAre("\U0001D670\U0001D671 ", "ab"));
    // Even with no room a line takes one letter, so the breaking still gets to the end.
    EXPECT_THAT(LinesOf("ab", 0), ElementsAre("a", "b"));
    EXPECT_THAT(LinesOf("", 4), ElementsAre());
}

TEST_F(TextLayoutTest, OnlyWhatShowsTakesRoom) {
    const Vector2 plain = SizeOf("ab");
    EXPECT_EQ(SizeOf("a\u200Bb  "), plain);
    // The explicit length is needed because a view made from the literal alone would end at the
    // first zero.
    EXPECT_EQ(SizeOf(std::string_view("ab\0\0", 4)), plain);
    EXPECT_EQ(SizeOf("a<sprite name=\"none\">b"), plain);
    EXPECT_EQ(SizeOf("<size=200%>ab"), plain * 2);

    _layout.Shape({"<sprite name=\"gem\">", Font::Default()});
    EXPECT_GT(_layout.Break({20}).x, 10);
    EXPECT_EQ(_layout.SpriteOf(_layout.glyphs()[0])->name(), "gem");
}

TEST_F(TextLayoutTest, AlignmentPlacesEachLine) {
    const Vector2 size = SizeOf("ab\nc");
    _layout.Place({0, 0, 100, 100}, Alignment::BottomRight);
    EXPECT_FLOAT_EQ(_layout.glyphs()[0].position.x, 100 - size.x);
    // The line break has a glyph too, so c is number 3. It is half as wide as "ab" and starts half
    // that width from the right edge.
    EXPECT_FLOAT_EQ(_layout.glyphs()[3].position.x, 100 - size.x / 2);
    // Heights grow upwards from the bottom edge at 0, and the last baseline sits its own descent
    // above it.
    EXPECT_NEAR(_layout.glyphs()[3].position.y, _layout.lines()[1].descent, 1e-3);
}

TEST_F(TextLayoutTest, RightToLeftWordsAreReordered) {
    SizeOf("a אב גד b");
    _layout.Place({0, 0, 500, 100}, Alignment::TopLeft);
    std::vector<TextGlyph> glyphs(_layout.glyphs().begin(), _layout.glyphs().end());
    // Sorting by x gives the order in which the glyphs are seen, whatever order the layout keeps
    // them in.
    std::ranges::sort(glyphs, {}, [](const TextGlyph& glyph) { return glyph.position.x; });
    std::string order;
    for (const TextGlyph& glyph : glyphs)
        order += ToText(glyph.character);
    // The two Hebrew words with the space between them form one run, characters 2 to 6, which
    // appears as 65432. The Latin letters and outer spaces keep their places.
    EXPECT_EQ(order, "016543278");
}

TEST_F(TextLayoutTest, AutoSizingShrinksRatherThanSplitAWord) {
    const float width = SizeOf("unsplittable").x;
    EXPECT_EQ(_layout.FittingSize({20, width}, 5, {width, 100}), 20);
    // The word shrinks in proportion, 20 * 0.6 = 12, with some tolerance for the size found.
    EXPECT_NEAR(_layout.FittingSize({20, width * 0.6f}, 5, {width * 0.6f, 100}), 12, 0.25);
    // Nothing fits into this box, so the answer stops at the minimum of 5.
    EXPECT_EQ(_layout.FittingSize({20, 1}, 5, {1, 1}), 5);
}

TEST_F(TextLayoutTest, ATextShapedAfterAnotherIsLaidOutAsIfAlone) {
    // Pairs of a text and the one shaped after it. They change letters, styles, length, forced
    // breaks, direction or sprites, since a reused piece could be wrong in each of these ways.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"one two thr_<color=#0000>ee four</color>", "one two thre_<color=#0000>e four</color>"},
        {"one two three", "<b>one</b> two three"},
        {"one two three", "one tw"},
        {"one two", "one twofold"},
        {"one two three", "one\ntwo three"},
        {"one two", "one two אב"},
        {"one אב two", "one אב twos"},
        {"(1) 2", "(1) 2 אב"},
        {"a <sprite name=\"gem\"> b", "a <sprite name=\"none\"> b"},
        {"<size=200%>one</size> two", "one two"},
        // Long enough that the breaks well before a change are kept, and those after it taken from the last text.
        {"The station is quiet now. It listens to the sea_<color=#0000>, and counts the waves.</color>",
         "The station is quiet now. It listens to the sea,_<color=#0000> and counts the waves.</color>"},
        {"Twelve of them left the island at dawn, and four came back.",
         "Twelve of them left the island at dawn, and forty-four came back."},
        {"Twelve of them left the island at dawn, and forty-four came back.",
         "Twelve of them left the island at dawn,\nand four came back."},
        {"Twelve of them left the island at dawn, and four came back.",
         "Twelve of them left the island at dawn, and \u05D0\u05D1 came back."},
        {"Twelve of them left the island at dawn, and four came back.",
         "Twelve of them left the <b>island</b> at dawn, and four came back."},
        {"It costs 1,200 gems (and a Quimble) to build one, or $(-5) here.",
         "It costs 1,200 gems (and a Quimble) to build one, or $(-50) here."},
    };
    // Runs all three stages and returns copies of the results, which stay intact when the layout
    // is used for the next text.
    const auto laidOut = [](TextLayout& layout, std::string_view text) {
        layout.Shape({text, Font::Default()});
        layout.Break({20, 60});
        layout.Place({0, 0, 60, 200}, Alignment::Center);
        std::vector<std::tuple<FontFace*, std::uint32_t, int, float, Vector2, Vector2>> glyphs;
        for (const TextGlyph& glyph : layout.glyphs())
            glyphs.emplace_back(glyph.face, glyph.id, glyph.character, glyph.advance, glyph.offset, glyph.position);
        std::vector<std::pair<int, int>> lines;
        for (const TextLayout::Line& line : layout.lines())
            lines.emplace_back(line.firstGlyph, line.endGlyph);
        return std::pair(glyphs, lines);
    };
    for (const auto& [before, after] : cases) {
        // A new layout for each pair has no earlier text to reuse, while the shared one carries
        // its state through all the cases.
        TextLayout alone;
        laidOut(_layout, before);
        EXPECT_EQ(laidOut(_layout, after), laidOut(alone, after)) << before << " then " << after;
    }
}

TEST_F(TextLayoutTest, FallbacksStandInAlsoInACircleAndForAMissingFile) {
    // A has a real file and falls back to B; B's file does not exist, and its fallbacks lead to A
    // again and to Mono. A search that did not remember where it had been would go round for ever.
    Testing::AddContent({{"A.font", R"({"file": "truetype/quicksand/Quicksand-Light.ttf", "fallbacks": ["B.font"]})"},
                         {"B.font", R"({"file": "none.ttf", "fallbacks": ["A.font", "fonts/Mono.font"]})"}});
    Font& font = FontOf("A.font");
    EXPECT_EQ(font.FaceFor(U'a', false), font.Face(false));
    // A lacks this letter and B has no file to offer, so the search goes on through B to Mono.
    EXPECT_EQ(font.FaceFor(U'ж', false), FontOf("fonts/Mono.font").Face(false));
    // When no font in the circle has the character, the font's own face is the answer, not null.
    EXPECT_EQ(font.FaceFor(U'\U0010FFFD', false), font.Face(false));
    Testing::ExpectError("none.ttf is missing or damaged");
}

} // namespace
} // namespace Engine
