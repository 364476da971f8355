/*
 * Checks the two ways of reading JSON and the two ways of writing it against each other.
 * Json::Parse builds a whole value and keeps a number too large for any type as its text;
 * JsonReader walks the same text token by token and refuses such a number. JsonWriter writes calls
 * straight to text, while JsonTape records the same calls and plays them into a writer later.
 * Faults carry a message with line and column and a path to the value, and both readers must name
 * the same one.
 */
#include "engine/core/Json.h"
#include "engine/core/JsonReader.h"
#include "engine/core/JsonTape.h"
#include "engine/core/JsonWriter.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <random>

namespace Engine {
namespace {

/// The message and the path of the fault that reading a text throws.
using Fault = std::pair<std::string, std::string>;
// Turns a syntax fault into values that can be compared. A read that succeeds gives "read" with an
// empty path, so two readers that both accept a text also compare equal; other exceptions pass
// through.
Fault FaultOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const JsonSyntaxError& error) {
        return {error.what(), error.path};
    }
    return {"read", ""};
}

TEST(Json, KeepsOrderAndExactIntegers) {
    const std::string text = R"({"z":9007199254740993,"a":-9223372036854775808,"m":18446744073709551615,)"
                             R"("list":[1.0,true,null,"é",{},[]]})";
    // A byte order mark before the text is skipped.
    const Json json = Json::Parse("\xEF\xBB\xBF" + text);
    EXPECT_EQ(json.ToString(), text);
    // This is 2^53 + 1, which a double cannot hold, so a detour through one would show.
    EXPECT_EQ(json["z"].AsInt64(), 9007199254740993);
    EXPECT_EQ(json["m"].AsUInt64(), std::numeric_limits<std::uint64_t>::max());
    // Index 9 lies past the six elements. Looking further into what is missing gives null again
    // and does not throw, so lookups can be chained.
    EXPECT_TRUE(json["list"][9]["deeper"].isNull());
}

TEST(Json, RefusesWhatDoesNotFit) {
    // Most of these lie just past a limit: 2147483648 is one more than the largest int. The string
    // "1" is not turned into a number, nor is 1.5 cut to 1.
    const Json json = Json::Parse(R"([2147483648, -1, 1.5, "1", 1e39, 18446744073709551615])");
    EXPECT_THROW(json[0].AsInt(), JsonError);
    EXPECT_THROW(json[1].AsUInt64(), JsonError);
    EXPECT_THROW(json[2].AsInt(), JsonError);
    EXPECT_THROW(json[3].AsDouble(), JsonError);
    EXPECT_THROW(json[4].AsFloat(), JsonError);
    EXPECT_THROW(json[5].AsInt64(), JsonError);
}

TEST(Json, KeepsANumberTooLargeForEveryTypeAndSaysWhichRangeItMisses) {
    const Json json = Json::Parse(R"({"big": 100000000000000000000, "far": -1e400, "fine": [1.5, -2]})");
    EXPECT_EQ(json.ToString(), R"({"big":100000000000000000000,"far":-1e400,"fine":[1.5,-2]})");
    EXPECT_TRUE(json["big"].isInteger());
    EXPECT_EQ(json["far"].kind(), Json::Kind::Float);
    EXPECT_DOUBLE_EQ(json["big"].AsDouble(), 1e20);
    // The two are alike as doubles, but one is an exact integer and the other a float, so they are
    // not equal.
    EXPECT_NE(json["big"], Json(1e20));
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { json["big"].AsInt64(); }, "100000000000000000000 is out of range for a 64-bit integer, from "
                                         "-9223372036854775808 to 9223372036854775807"},
        {[&] { json["big"].AsUInt64(); }, "100000000000000000000 is out of range for an unsigned 64-bit integer"},
        {[&] { json["fine"][1].AsUInt64(); }, "-2 is out of range for an unsigned 64-bit integer, from 0 to "},
        {[&] { json["far"].AsDouble(); },
         "-1e400 is out of range for a double, from -1.7976931348623157E+308 to 1.7976931348623157E+308"},
        {[&] { json["far"].AsFloat(); }, "-1e400 is out of range for a float, from -3.4028235E+38 to 3.4028235E+38"},
        {[&] { json["far"].AsInt(); }, "expected an integer, found a number"},
        {[&] { JsonReader reader("[1, 1e400]"); }, "the number is too large to be read at line 1, column 5"},
        {[] { Json::Parse("[1e400, 01]"); }, "expected a value at line 1, column 9"},
    };
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, testing::ThrowsMessage<JsonError>(testing::StartsWith(message)));
}

TEST(Json, RepeatedMemberKeepsItsPlaceAndTheLastValue) {
    // Also where a number too large for the parser has the text read slowly, in objects on either side of the width
    // from which names are looked up in a table, and where the name is spelled with an escape the second time.
    for (const std::string end : {"}", R"(,"n":1e400})"}) {
        for (const int others : {1, 21, 22, 23, 24, 100}) {
            std::string text = R"({"a":1)";
            for (int i = 0; i < others; ++i)
                text += ",\"k" + std::to_string(i) + "\":0";
            const std::string last = "k" + std::to_string(others - 1);
            // The escape spells "a", so both the first and the last member are repeated here. Each
            // must keep its place and take the later value.
            const Json json = Json::Parse(text + R"(,"\u0061":2,")" + last + R"(":3)" + end);
            EXPECT_EQ(json.size(), static_cast<std::size_t>(others) + (end == "}" ? 1 : 2));
            // "a" stands at index 0 and the others after it, so the last of them is at the index
            // that equals their count.
            const Json::Member& lastMember = json.AsObject()[static_cast<std::size_t>(others)];
            EXPECT_EQ(json.AsObject()[0].value, 2) << text + end;
            EXPECT_EQ(lastMember.name, last);
            EXPECT_EQ(lastMember.value, 3) << text + end;
        }
    }
}

TEST(Json, ARepeatedMemberMayBeRefusedWithItsPath) {
    // The repeated name comes first: before what its value repeats or gets wrong, and before whatever follows, be it
    // wrong or a number too large for the parser.
    for (const std::string value : {"2", R"({"b": 1, "b": 2})", "[x]"}) {
        for (const std::string end : {"}]}", "}] x", R"(}], "n": 1e400})"}) {
            for (const int others : {1, 100}) {
                std::string text = R"({"list": [0, {"a": 1)";
                for (int i = 0; i < others; ++i)
                    text += ",\"k" + std::to_string(i) + "\":0";
                // The value and the end may each hold a fault of their own; the repeated name
                // stands before them and must be the one reported.
                text += R"(, "a": )" + value + end;
                const auto read = [&] { Json::Parse(text, Json::Repeats::Refused); };
                EXPECT_EQ(FaultOf(read), Fault("the member is repeated", "$.list[1].a")) << text;
            }
        }
    }
    // The same name in two different objects is no repeat.
    EXPECT_EQ(Json::Parse(R"({"a": {"b": 1}, "c": {"b": 2}})", Json::Repeats::Refused)["c"]["b"], 2);
}

TEST(Json, EditsAndCompares) {
    Json json;
    // Set returns the value in its place, and adding to a null one turns it into an array.
    json.Set("list", {}).Add(1);
    json.Set("inner", Json::Object({{"a", 0.1f}, {"b", "x"}}));
    // Members compare without regard to order, 1 equals 1.0, and a float of 0.1 equals the 0.1
    // that was read, not its longer binary value.
    EXPECT_EQ(json, Json::Parse(R"({"inner": {"b": "x", "a": 0.1}, "list": [1.0]})"));
    EXPECT_EQ(json["list"].ToPrettyString(), "[\n  1\n]");
    // As doubles these two would be the same number.
    EXPECT_NE(Json(9007199254740993), Json(9007199254740992));

    // Assigns a part of the value to the whole, so the part has to survive while its old parent is
    // let go.
    json = json["inner"];
    EXPECT_TRUE(json.Remove("b"));
    json.Set("c", Json::Array());
    EXPECT_EQ(json.ToPrettyString(), "{\n  \"a\": 0.1,\n  \"c\": []\n}");
}

TEST(Json, SaysWhereATextGoesWrong) {
    // The token reader says the same, unless it names a fault of its own first.
    const struct {
        // The reader's own message and path stay empty where it reports the same as Parse.
        std::string text, message, path, readerMessage = {}, readerPath = {};
    } cases[] = {
        {"", "the text ends too early at line 1, column 1", "$"},
        {"{\"a\": [1,\n {\"b\": ", "the text ends too early at line 2, column 8", "$.a[1].b"},
        {"[1, 2", "the text ends too early at line 1, column 6", "$"},
        {"[[1, 2], [3", "the text ends too early at line 1, column 12", "$[1]"},
        {R"({"a": "cut)", "the text ends inside the string at line 1, column 7", "$.a"},
        {R"({"a)", "the text ends inside the string at line 1, column 2", "$"},
        {R"({"a": 1,})", "expected a member name at line 1, column 9", "$"},
        {R"({"a" 1})", "expected ':' at line 1, column 6", "$"},
        {R"({"a": [{"b": [0, [1, {"c" 1}]]}]})", "expected ':' at line 1, column 27", "$.a[0].b[1][1]"},
        {"[1 2]", "expected ',' or ']' at line 1, column 4", "$"},
        {R"({"a": [1} )", "expected ',' or ']' at line 1, column 9", "$.a"},
        {"[01]", "expected a value at line 1, column 2", "$[0]"},
        {"[1,]", "expected a value at line 1, column 4", "$[1]"},
        {"[1, 2, x]", "expected a value at line 1, column 8", "$[2]"},
        {"{\n  \"a\": [\n    1,\n    x\n  ]\n}", "expected a value at line 4, column 5", "$.a[1]"},
        {R"({"a\"b": {"c.d": [true, nul]}})", "expected a value at line 1, column 25", "$.a\"b.c.d[1]"},
        {R"({"\u00e9": [0, 1, -]})", "expected a value at line 1, column 19", "$.\u00e9[2]"},
        {"[1, \xFF]", "expected a value at line 1, column 5", "$[1]"},
        {R"({"list": [1, {"big": 1e400}, x]})", "expected a value at line 1, column 30", "$.list[2]",
         "the number is too large to be read at line 1, column 22", "$.list[1].big"},
        {"[\"\xFF\"]", "a line break, a bad escape or bad UTF-8 in the string at line 1, column 2", "$[0]"},
        {"[\"ok\", \"\xE2\x82\"]", "a line break, a bad escape or bad UTF-8 in the string at line 1, column 8", "$[1]"},
        {"{\"\xC3\": 1}", "a line break, a bad escape or bad UTF-8 in the string at line 1, column 2", "$"},
        {R"(["ok", "a\qb"])", "a line break, a bad escape or bad UTF-8 in the string at line 1, column 8", "$[1]"},
        {R"({"a": {"k\x": 1}})", "a line break, a bad escape or bad UTF-8 in the string at line 1, column 8", "$.a"},
        {"[\"a\nb\"]", "a line break, a bad escape or bad UTF-8 in the string at line 1, column 2", "$[0]"},
        {"{} x", "unexpected text after the value at line 1, column 4", "$"},
        {"[1] ]", "unexpected text after the value at line 1, column 5", "$"},
        {R"("a" "b")", "unexpected text after the value at line 1, column 5", "$"},
    };
    for (const auto& [text, message, path, readerMessage, readerPath] : cases) {
        EXPECT_EQ(FaultOf([&] { Json::Parse(text); }), Fault(message, path)) << text;
        EXPECT_EQ(FaultOf([&] { JsonReader reader(text); }),
                  readerMessage.empty() ? Fault(message, path) : Fault(readerMessage, readerPath))
            << text;
    }
}

TEST(Json, TheTokenReaderFindsTheFaultThatParsingFinds) {
    const std::string seeds[] = {
        R"({"a": [1, 2.5, "s\u00e9\n", true, null, {}], "whole": {"x": [1e400, -0]}, "z": 3})",
        "[[[\"a\\\"b\"], {\"k\": false}], 123456789012345678901234567890, \"\xC3\xA9\"]",
    };
    const std::string bytes = "{}[]\",:\\ \n\t0123456789.eE+-truefalsn\x01\x7F\xC3\xA9\xFF\xE2\x82";
    // A fixed seed makes the rounds the same in each run, so a failure can be repeated from the
    // text that it prints.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        // A few bytes put in, taken out or changed.
        std::string text = seeds[round % std::size(seeds)];
        for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
            // At most four bytes are taken out of a much longer seed, so the text is not empty and
            // the remainder is defined.
            const std::size_t at = random() % text.size();
            const char byte = bytes[random() % bytes.size()];
            const auto edit = random() % 3;
            if (edit == 0)
                text.insert(at, 1, byte);
            else if (edit == 1)
                text.erase(at, 1);
            else
                text[at] = byte;
        }
        const Fault fault = FaultOf([&] { JsonReader reader(text); });
        // The size of a number is a fault to the reader alone, so such texts have nothing to
        // compare. In the rest, both must accept the text or give the same fault.
        if (!fault.first.starts_with("the number is too large to be read"))
            ASSERT_EQ(FaultOf([&] { Json::Parse(text); }), fault) << text;
    }
}

TEST(Json, ReadsAsDeepAsItWrites) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
    const Json deepest = Json::Parse(nested(Json::kMaxDepth));
    EXPECT_EQ(deepest.ToString(), nested(Json::kMaxDepth));
    // Writing has the same limit: one array around the deepest value is one level too many.
    EXPECT_THROW(Json::Array({deepest}).ToString(), JsonError);
    std::string tooDeep = "$";
    for (int i = 0; i < Json::kMaxDepth; ++i)
        tooDeep += "[0]";
    // With 256 levels allowed, the bracket in column 257 is the first one too deep, and its path
    // has 256 steps.
    const Fault fault("values nest too deeply at line 1, column 257", tooDeep);
    // However deep, whether it is closed, cut short or has a number too large for the parser, it is refused where it
    // passes the limit.
    for (const std::string& text : {nested(Json::kMaxDepth + 1), nested(1'000'000), std::string(100'000, '['),
                                    std::string(100'000, '[') + "1e400"}) {
        EXPECT_EQ(FaultOf([&] { Json::Parse(text); }), fault);
        EXPECT_EQ(FaultOf([&] { JsonReader reader(text); }), fault);
    }
}

TEST(JsonWriter, SpellsNumbersAndStrings) {
    JsonWriter writer;
    writer.BeginArray().Float(1).Float(0.1f).Float(1e-4f).Float(1e-5f).Double(1e20).Double(-0.0);
    // JSON has no numbers for these, so they are written as strings.
    writer.Float(std::numeric_limits<float>::quiet_NaN()).Double(-std::numeric_limits<double>::infinity());
    // A stray byte and a cut-off sequence are replaced byte by byte, so FF, E2 and 82 give three
    // replacement characters. The slash and the line separators stay as they are.
    writer.String("\"\\/\b\t\n\f\r\x1f é\u0085\u2028\u2029").String("a\xFF\xE2\x82");
    // Raw puts its text in as it stands and takes no part in the commas, while RawValue counts as
    // an element. Hence "1 ,{} ": the comma comes after the space.
    writer.Int(1).Raw(" ").RawValue("{}").Raw(" ").EndArray();
    EXPECT_EQ(writer.text(), R"([1.0,0.1,0.0001,1E-05,1E+20,-0.0,"NaN","-Infinity",)"
                             R"("\"\\/\b\t\n\f\r\u001f é\u0085\u2028\u2029",)"
                             "\"a\uFFFD\uFFFD\uFFFD\",1 ,{} ]");
}

TEST(JsonWriter, AQuotedNameWritesAsTheNameItself) {
    for (const JsonWriter::Layout layout : {JsonWriter::Layout::Compact, JsonWriter::Layout::Pretty}) {
        const std::string name = "a \"b\"\n";
        JsonWriter named(layout);
        JsonWriter quoted(layout);
        named.BeginObject().Name(name).Int(1).Name("c").BeginArray().EndArray().EndObject();
        // Writing the name as a string gives it with quotes and escapes, which is the form that
        // QuotedName expects. Both writers must then agree on commas and indents as well.
        const std::string text = JsonWriter().String(name).TakeText();
        quoted.BeginObject().QuotedName(text).Int(1).QuotedName(R"("c")").BeginArray().EndArray().EndObject();
        EXPECT_EQ(quoted.text(), named.text());
    }
}

/// Makes the same calls of a tape and of a writer, many more than one block of the tape holds, with a text longer than
/// a block among them.
template <class T>
void WriteMany(T& json) {
    const std::string longText(200'000, 'x');
    json.BeginArray();
    for (int i = 0; i < 20'000; ++i) {
        json.BeginObject().QuotedName(R"("id")").Int(-i).Name("n").UInt(static_cast<std::uint64_t>(i) << 40);
        json.Name("f").Float(0.1f * static_cast<float>(i)).Name("d").Double(1e-300 * i).Name("b").Bool(i % 2 == 0);
        // A default string_view has a null pointer, and must be written as an empty string.
        json.Name("s").String(i % 7 == 0 ? std::string_view() : std::string_view("a\"b")).Name("z").Null();
        json.Name("j").Write(Json::Parse(R"({"k": [1, 2]})")).Name("r").RawValue("[]").EndObject();
        if (i == 9'999)
            json.String(longText).Raw(" ");
    }
    json.EndArray();
}

TEST(JsonTape, WritesTheTextThatItsCallsWouldHave) {
    JsonWriter direct;
    WriteMany(direct);
    JsonTape tape;
    WriteMany(tape);
    // An object takes 20 calls, where Write of a whole value counts as one. The other four are the
    // array's begin and end and the long text with its space.
    EXPECT_EQ(tape.calls(), 20'000 * 20 + 4);

    // What was moved from is empty, and can be used again.
    JsonTape moved = std::move(tape);
    JsonWriter fromTape;
    moved.WriteTo(fromTape);
    EXPECT_EQ(fromTape.text(), direct.text());
    EXPECT_EQ(tape.calls(), 0);
    tape.BeginArray().Int(1).EndArray();
    JsonWriter again;
    tape.WriteTo(again);
    EXPECT_EQ(again.text(), "[1]");
}

TEST(JsonReader, WalksTokensAndTakesValuesWhole) {
    JsonReader reader(R"({"a": [1, 2.5, "s", true, null, {}], "whole": {"x": [1]}, "z": 3})");
    std::string seen;
    while (reader.Next() != JsonToken::None) {
        seen += std::string(ToString(reader.token())) + std::string(reader.text()) + " ";
        if (reader.text() == "whole") {
            // A name is no value, so this throws, but the reader stays where it is and Next then
            // moves on to the value.
            EXPECT_THROW(reader.ReadValue(), JsonError);
            reader.Next();
            // Taking the value whole leaves the reader at its end, so the loop goes on with "z"
            // and the tokens inside "whole" do not show up.
            seen += reader.ReadValue().ToString() + " ";
        }
    }
    EXPECT_EQ(seen, "StartObject PropertyNamea StartArray Integer Float Strings Boolean Null StartObject EndObject "
                    R"(EndArray PropertyNamewhole {"x":[1]} PropertyNamez Integer EndObject )");
}

} // namespace
} // namespace Engine
