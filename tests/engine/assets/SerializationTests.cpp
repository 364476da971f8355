/*
 * Checks the conversion between objects and JSON, and the copying that follows the same described
 * fields. One class gathers many kinds of field; the tests read it from text, compare it or write
 * it back, and look at defaults, ranges, short forms and links between parts. Reading here is more
 * lenient than loading content files: unknown names and dead links are passed over, whereas a
 * value of the wrong kind or range still throws.
 */
#include "engine/assets/Samples.h"
#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Samples {
namespace {

using namespace Testing;

class Everything final : public Object {
    REFLECTED(Everything, Object);

public:
    std::uint8_t small = 0;
    std::uint64_t large = 0;
    float ratio = 0;
    Side side = Side::None;
    std::optional<std::string> nickname;
    Stats stats;
    Guid id;
    DateTime born;
    // An enum key is written by its name, or as a number in quotes if no single name fits.
    OrderedMap<Side, int> bySide;
    // The key is no plain string, so this map is written as a list of pairs instead of an object.
    OrderedMap<Vector2Int, Ref<Object>> byCell;
    std::vector<Own<Shape>> shapes;
    std::vector<Shared<Shape>> shared;
    std::vector<Value> values;
    std::vector<Ref<Object>> links;
    int stored = 0;

    /// Kept in `stored` by the hooks.
    int live = 0;

private:
    // The hooks move the value through the described field: stored is refreshed before the fields
    // are read from the object, and live is restored after they are filled. Since live is not
    // described, it would be lost without them.
    void OnBeforeSerialize() { stored = live; }
    void OnAfterDeserialize() { live = stored; }
};

DESCRIBE(Everything) {
    // The order here is the order in which the fields are written, and the round trip below
    // compares whole texts, so its JSON must list them in the same order.
    type.Field("small", &Everything::small).Field("large", &Everything::large).Field("ratio", &Everything::ratio);
    type.Field("side", &Everything::side).Field("nickname", &Everything::nickname).Field("stats", &Everything::stats);
    type.Field("id", &Everything::id).Field("born", &Everything::born).Field("bySide", &Everything::bySide);
    type.Field("byCell", &Everything::byCell).Field("shapes", &Everything::shapes).Field("shared", &Everything::shared);
    type.Field("values", &Everything::values).Field("links", &Everything::links).Field("stored", &Everything::stored);
}

template <class T>
T Read(std::string_view text) {
    // Value-initialised, so parts that the text leaves out have a defined value.
    T value{};
    Serialization::FromJson(Json::Parse(text), Instance::Of(value));
    return value;
}

Own<Everything> ReadEverything(std::string_view text) {
    Own<Everything> object = Make<Everything>();
    Serialization::FromJson(Json::Parse(text), *object);
    return object;
}

using SerializationTest = EngineTest;

TEST_F(SerializationTest, EveryKindOfFieldSurvivesReadingCopyingAndWriting) {
    AddContent(
        {{"a.book", R"({"pages": {"one": {}}})"},
         {"b.template", R"({"children": [{"name": "C", "components": [{"type": "Probe"}, {"type": "Probe"}]}]})"}});
    // The text is in exactly the form the writer produces, except for white space. It holds the
    // edges: the largest values of both unsigned types, an infinite ratio as a string, an empty
    // nickname that must not turn into none, and the unnamed Side 3. Circle is marked with "$type"
    // because it has a field called "type" itself. Probe[1] is the second Probe of child C, as the
    // index starts at 0.
    const std::string_view text = R"({
        "small": 255, "large": 18446744073709551615, "ratio": "-Infinity", "side": "East", "nickname": "",
        "stats": {"health": -3, "speed": 0.1}, "id": "01234567-89ab-cdef-0123-456789abcdef",
        "born": "2024-05-17T10:20:30.0000000Z", "bySide": {"East": 1, "3": 2}, "byCell": [[{"x": 1, "y": 2}, "a.book"]],
        "shapes": [null, {"type": "Samples.Shape", "neighbour": null},
                   {"$type": "Samples.Circle", "neighbour": null, "radius": 2.0, "type": 7}],
        "shared": [{"type": "Samples.Shape", "neighbour": "a.book#one"}],
        "values": [null, true, 1, 1.0, "s", {"type": "Engine.Vector2", "value": {"x": 1.0, "y": 2.0}}, {"ref": "a.book"},
                   {"type": "Samples.Shape", "value": {"neighbour": null}}],
        "links": ["b.template", "b.template#C", "b.template#C:Probe[1]"], "stored": 4})";
    const Own<Everything> original = ReadEverything(text);
    EXPECT_EQ(original->live, 4);
    // Parsing and printing the expected text evens out its layout, so just content and order are
    // compared.
    EXPECT_EQ(Serialization::ToJson(*original).ToString(), Json::Parse(text).ToString());
    EXPECT_EQ(Serialization::ToJson(*Serialization::Clone(*original)).ToString(), Json::Parse(text).ToString());
}

TEST_F(SerializationTest, SavesAreReadLeniently) {
    // An unknown field is skipped, an unknown enum name leaves None, and an unknown class gives a
    // null entry that keeps its place. A class name alone is enough to make a default object of
    // it.
    const Own<Everything> object = ReadEverything(R"({"gone": 1, "side": "South", "stats": {"life": 3},
        "shapes": [{"type": "Triangle"}, "Circle"], "links": ["no/such/file", "./Child"]})");
    EXPECT_EQ(object->side, Side::None);
    EXPECT_EQ(object->stats.health, 3);
    // The text gives no speed, so the default of 1 stays.
    EXPECT_EQ(object->stats.speed, 1);
    EXPECT_FALSE(object->shapes.at(0));
    EXPECT_TRUE(object->shapes.at(1).As<Circle>());
    EXPECT_FALSE(object->links.at(0) || object->links.at(1));
}

TEST_F(SerializationTest, AWrongValueIsRefusedWithItsPath) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"small": 256})", "$.small: 256 is out of range for an unsigned 8-bit integer, from 0 to 255"},
        {R"({"large": -1})",
         "$.large: -1 is out of range for an unsigned 64-bit integer, from 0 to 18446744073709551615"},
        {R"({"large": 18446744073709551616})", "$.large: 18446744073709551616 is out of range for an unsigned 64-bit"},
        {R"({"stored": 3000000000})", "$.stored: 3000000000 is out of range for a 32-bit integer, from -2147483648 to "
                                      "2147483647"},
        {R"({"stats": {"health": -100000000000000000000}})",
         "$.stats.health: -100000000000000000000 is out of range for a 32-bit integer, from -2147483648"},
        {R"({"ratio": 1e39})", "$.ratio: 1E+39 is out of range for a float, from -3.4028235E+38 to 3.4028235E+38"},
        {R"({"ratio": -1e400})", "$.ratio: -1e400 is out of range for a float, from -3.4028235E+38 to 3.4028235E+38"},
        {R"({"stats": {"health": 1.5}})", "$.stats.health: expected an integer, found a number"},
        {R"({"shapes": [null, {"type": "Circle", "radius": "big"}]})", "$.shapes[1].radius: expected a number"},
        {R"({"byCell": [[[1], null]]})", "$.byCell[0]: a Vector2Int is a list of 2 values"},
        {R"({"id": "x"})", R"($.id: "x" is no Guid)"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { ReadEverything(text); }, testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
}

TEST_F(SerializationTest, ShortForms) {
    // A list of names is combined bit by bit: 1 | 2 = 3.
    EXPECT_EQ(Read<Side>(R"(["North", "East"])"), static_cast<Side>(3));
    EXPECT_EQ(Read<Quaternion>("[30, 45, 0]"), Quaternion::Euler({30, 45, 0}));
    // The last two digits are the alpha, here 0. The list of three numbers below leaves alpha out
    // and gets an opaque colour.
    EXPECT_EQ(Read<Color>(R"("#ff000000")"), Color(1, 0, 0, 0));
    EXPECT_EQ(Read<Color>("[0, 1, 0]"), Color::green);
    // The file gives the full size, the object keeps half of it: 2 / 2 = 1.
    EXPECT_EQ(Read<Bounds>(R"({"center": [0, 1, 0], "size": [2, 2, 2]})").extents, Vector3::one);
    // A quarter of the way from 0 to 4 is 1, so keys without tangents are joined by straight
    // lines.
    EXPECT_FLOAT_EQ(Read<Curve>("[[0, 0], [1, 4], [2, 0]]").Evaluate(0.25f), 1);
    EXPECT_EQ(Read<Gradient>(R"([[0, "#000"], [1, "#fff"]])").Evaluate(0.5f), Color::gray);
    // Keys must come in rising order of time; they are refused, not sorted.
    EXPECT_THROW(Read<Curve>("[[1, 0], [0, 0]]"), ContentError);
}

TEST_F(SerializationTest, ACopyLinksToItsOwnParts) {
    const Own<Shape> outside = Make<Shape>();
    const Own<Shape> stranger = Make<Shape>();
    const Own<Everything> original = ReadEverything(R"({"shapes": [{}, {}], "shared": [{}]})");
    // The links cover a sibling part, the owner itself, one shared object listed twice, and an
    // object outside the original.
    original->shapes[0]->neighbour = original->shapes[1];
    original->shapes[1]->neighbour = original;
    original->shared.push_back(original->shared[0]);
    original->links = {outside};
    original->values = {Value(original->shapes[0]), Value(std::string("shared text"))};
    original->live = 9;

    const Own<Everything> copy = Make<Everything>();
    // The callback is asked about objects that are not part of the original, and its answer takes
    // their place in the copy. Links between parts are turned to the matching parts of the copy
    // without it.
    Serialization::CopyFields(*original, *copy, [&](Object&) { return stranger.Get(); });
    EXPECT_EQ(copy->shapes[0]->neighbour, copy->shapes[1]);
    EXPECT_EQ(copy->shapes[1]->neighbour, copy);
    // The shared object is copied once and both entries point to that copy, which is not the
    // original's.
    EXPECT_EQ(copy->shared[0], copy->shared[1]);
    EXPECT_NE(copy->shared[0], original->shared[0]);
    EXPECT_EQ(copy->links[0], stranger);
    EXPECT_EQ(copy->values[0].object(), copy->shapes[0].Get());
    EXPECT_NE(copy->values[1].As<std::string>(), original->values[1].As<std::string>());
    // The 9 was set in live alone, so it arrives by way of both hooks.
    EXPECT_EQ(copy->live, 9);
}

TEST_F(SerializationTest, ALoopOfSharedObjectsIsNotWritten) {
    const Shared<Everything> object = MakeShared<Everything>();
    // The object now holds itself through its own list, and writing it out would never come to an
    // end.
    object->values.emplace_back(object);
    EXPECT_THROW(Serialization::ToJson(*object), ContentError);
    // Breaks the loop before the test lets go of the object, as it would otherwise keep itself
    // alive.
    object->values.clear();
}

} // namespace
} // namespace Samples
