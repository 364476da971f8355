/*
 * Checks how a tree of game data is written as JSON text and read back, byte for byte where the
 * format matters. Values go in under dotted paths, are written by ToString, ToByteArray or
 * TryKeepText, and return through Claim, Deserialize or DeserializeSave. The local enum and
 * records cover the kinds of field a save can hold. Other tests feed in older, damaged or
 * misplaced texts, and values that must be refused when the tree is written rather than when they
 * are added.
 */
#include "engine/core/DateTime.h"
#include "engine/core/MarkedEnum.h"
#include "engine/core/Tasks.h"
#include "framework/core/BTID.h"
#include "framework/core/SerializableDictionary.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/runtime/ThreadHelper.h"
#include "framework/state/GameData.h"
#include "framework/state/SaveResults.h"
#include "framework/state/Saveable.h"
#include "fuzz/SaveRoundTrip.h"
#include "support/TestFolder.h"
#include "support/TestLog.h"

#include <filesystem>
#include <fstream>

namespace BrindleTools::GameDataTests {

using namespace Testing;
using testing::ElementsAre;

// An enum is written as its number beside its identifier, so Glad becomes {"t":"mood","v":2}.
// Reordering the names would change what the expected texts mean.
enum class Mood { Calm, Upset, Glad };
DESCRIBE_MARKED_ENUM(Mood, TypeIdentifierAttribute{"mood"}, Calm, Upset, Glad);

struct Record : Object, ISaveableData {
    REFLECTED(Record, Object, ISaveableData);

    std::string key() const override { return "records"; }
    const Type& injectionType() const override { return TypeOf<Object>(); }

    int hidden = 1;
    std::string name = "unnamed";
    Ref<Object> link;
};

DESCRIBE(Record) {
    // The text uses the names given here and not those of the members. A text that still says
    // "title" fills name.
    type.Field("_hidden", &Record::hidden).PublicField("name", &Record::name).Formerly("title");
    type.PublicField("link", &Record::link).Property("key", &Record::key);
}

struct Creature : Record {
    REFLECTED(Creature, Record);

    std::int64_t born = 0;
    Mood mood = Mood::Calm;
};

DESCRIBE(Creature) {
    type.Attribute(TypeIdentifierAttribute{"creature"});
    type.PublicField("mood", &Creature::mood).Field("_born", &Creature::born);
}

struct Building : Record {
    REFLECTED(Building, Record);

    BTID id;
    Vector3 position;
    double heat = 0;
    DateTime built;
    std::optional<std::string> sign;
    // The default is not empty, so a reader that appended instead of replacing would return 9, 1,
    // 2 rather than 1, 2.
    std::vector<int> slots{9};
    SerializableDictionary<Mood, float> effects;
    OrderedMap<int, std::string> floors;
    Shared<Building> annex;
};

DESCRIBE(Building) {
    type.Field("id", &Building::id).Field("position", &Building::position).Field("heat", &Building::heat);
    type.Field("built", &Building::built).Field("sign", &Building::sign).Field("slots", &Building::slots);
    type.Field("effects", &Building::effects).Field("floors", &Building::floors).Field("annex", &Building::annex);
}

// Doubled braces stand for single ones in the format, so Document("") is the text of an empty tree
// and other values land inside "data".
std::string Document(std::string_view values) {
    return Format(R"({{"sdata":{{"data":{{{0}}},"children":{{}}}}}})", values);
}

// A missing entry fails the test but still returns a default value. An entry of another type can
// count as found and also give the default, which later tests use.
template <class T>
T Get(const GameData& data, const DataPath& path) {
    T value{};
    EXPECT_TRUE(data.TryGetData(value, path)) << path.ToString();
    return value;
}

TEST(GameData, WritesTheExactText) {
    const Shared<GameData> data = GameData::Claim();
    EXPECT_EQ(data->ToString(), R"({"sdata":{"data":{},"children":{}}})");
    data->AddData(3, "x");
    data->AddArray<int>({1, 2}, "list");
    // A single int is written bare, while a list carries the type of its elements. The blank after
    // each number belongs to the format, so it has to stay in the expected text.
    EXPECT_EQ(data->ToString(), R"({"sdata":{"data":{"x":3,"list":{"t":"__int","v":[1 ,2 ]}},"children":{}}})");

    data->Reset();
    // The first part of the path becomes a child node and the last a key in it. The float keeps
    // its ".0", which tells it from an int.
    data->AddData(1.0F, "a.f");
    data->AddData('c', "a.c");
    data->AddData(Mood::Glad, "m");
    data->AddData(MakeShared<Creature>(), "r");
    EXPECT_EQ(data->ToString(), R"({"sdata":{"data":{"m":{"t":"mood","v":2},)"
                                R"("r":{"t":"creature","v":{"_born":0,"mood":0,"name":"unnamed","_hidden":1}}},)"
                                R"("children":{"a":{"data":{"f":1.0,"c":"c"},"children":{}}}}})");
}

TEST(GameData, RecordsOfMixedClassesReadBack) {
    const Shared<Creature> creature = MakeShared<Creature>();
    // A field of a described class may use all 64 bits, unlike a bare entry. The last digit
    // matters too: at this size a double cannot hold the final 1.
    creature->born = 638'000'000'000'000'001;
    creature->mood = Mood::Upset;
    // Begins like a date and holds quotes, a letter outside ASCII and a line break, yet has to
    // come back as the same text.
    creature->name = "2020-01-01T00:00:00 \"é\"\n";
    const Shared<Building> building = MakeShared<Building>();
    building->id = BTID::New();
    building->position = {0.1F, -2, Math::Infinity};
    building->heat = 0.1;
    building->built = DateTime::TryParse("2024-02-29T12:30:00Z").value();
    // An empty sign is not the same as no sign: this one must read back as "", while the annex,
    // which sets none, must read back without a value.
    building->sign = "";
    building->slots = {1, 2};
    building->effects[Mood::Glad] = 0.5F;
    building->floors[-1] = "cellar";
    building->annex = MakeShared<Building>();
    const Shared<GameData> data = GameData::Claim();
    data->AddArray(ISaveable::Records{creature, building}, "world.records");

    // The copy is built from the written form, so its records are new objects of the same classes
    // and share nothing with the originals.
    const Shared<GameData> copy = GameData::Claim(*data);
    ISaveable::Records records;
    ASSERT_TRUE(copy->TryGetArray(records, "world.records"));
    ASSERT_EQ(records.size(), 2U);
    ASSERT_TRUE(records[0].As<Creature>() && records[1].As<Building>());
    EXPECT_NE(records[0], creature);
    EXPECT_EQ(records[0].As<Creature>()->born, creature->born);
    EXPECT_EQ(records[0].As<Creature>()->name, creature->name);
    const Building& read = *records[1].As<Building>();
    EXPECT_EQ(read.id, building->id);
    EXPECT_EQ(read.heat, 0.1);
    EXPECT_EQ(read.built, building->built);
    EXPECT_THAT(read.slots, ElementsAre(1, 2));
    EXPECT_EQ(read.effects.at(Mood::Glad), 0.5F);
    EXPECT_EQ(read.sign, "");
    EXPECT_FALSE(read.annex->sign);
    // Comparing the texts also covers the fields that are not checked one by one, such as the
    // infinite position and the floor with a negative key.
    EXPECT_EQ(copy->ToString(), data->ToString());
}

TEST(GameData, AKeptTextIsTheTextOfTheTreeAsItWas) {
    const Shared<Creature> creature = MakeShared<Creature>();
    // Mixes a tab, quotes, a byte that is not valid UTF-8 and a line separator, so the kept text
    // has to treat awkward characters just as ToString does.
    creature->name = "tab\t \"é\" \xFF \u2028";
    const Shared<Building> building = MakeShared<Building>();
    building->position = {0.1F, -0.0F, std::numeric_limits<float>::quiet_NaN()};
    building->heat = 1e-300;
    building->built = DateTime::TryParse("2024-02-29T12:30:00Z").value();
    building->sign = "sign";
    building->effects[Mood::Upset] = 2.5F;
    building->floors[3] = "third";
    building->annex = MakeShared<Building>();
    const Shared<GameData> data = GameData::Claim();
    data->AddArray(ISaveable::Records{creature, building}, "world.records");
    data->AddData(std::numeric_limits<int>::min(), "a.b.min");
    data->AddData(std::string("\x01"), "a.text");
    data->AddData('x', "a.letter");
    data->AddData(true, "yes");
    data->AddData(Mood::Glad, "a.mood");
    data->AddArray<std::string>({"one", ""}, "a.names");
    const std::string text = data->ToString();

    const std::optional<JsonTape> kept = data->TryKeepText();
    ASSERT_TRUE(kept);
    // What the tree shares may change at once: the kept text is of the tree as it was.
    creature->name = "renamed";
    building->slots.push_back(4);
    building->annex = nullptr;
    data->AddData(7, "a.b.min");
    // The text is produced here, after the changes, and still has to equal the one taken before
    // them.
    EXPECT_EQ(GameData::TextOf(*kept), text);
    // Shows that the changes did reach the tree. Without this the check above could pass for the
    // wrong reason.
    EXPECT_NE(data->ToString(), text);
}

TEST(GameData, BareValuesComeBackAsTheFourPlainTypes) {
    const Shared<GameData> data = GameData::Claim();
    // A bare number keeps no note of its width: the 64-bit 5 comes back as an int and the double
    // as a float. A bare NaN comes back as the text "NaN", whereas the infinity in the typed list
    // stays a float.
    data->AddData(std::int64_t{5}, "long");
    data->AddData(0.5, "double");
    data->AddData(std::nanf(""), "nan");
    data->AddArray<float>({Math::Infinity, 2}, "floats");
    data->AddArray<std::vector<int>>({{1}, {}}, "nested");

    const Shared<GameData> copy = GameData::Claim(*data->ToByteArray());
    EXPECT_EQ(Get<int>(*copy, "long"), 5);
    EXPECT_EQ(Get<float>(*copy, "double"), 0.5F);
    EXPECT_EQ(Get<std::string>(*copy, "nan"), "NaN");
    EXPECT_THAT(Get<std::vector<float>>(*copy, "floats"), ElementsAre(Math::Infinity, 2));
    Value nested;
    // Asks for the entry by a type given at run time and receives it in a Value. The empty inner
    // list has to survive as well.
    ASSERT_TRUE(copy->TryGetData(nested, TypeOf<std::vector<std::vector<int>>>(), "nested"));
    EXPECT_THAT(nested.Get<std::vector<std::vector<int>>>(), ElementsAre(ElementsAre(1), ElementsAre()));
}

TEST(GameData, PathsNameNodesAndKeys) {
    const Shared<GameData> data = GameData::Claim();
    int value = 7;
    // A failed read also resets its target, so the 7 becomes 0 and does not linger as if it had
    // been found.
    EXPECT_FALSE(data->TryGetData(value, "a.b.c"));
    EXPECT_EQ(value, 0);
    // Deleting below nodes that do not exist must not create them on the way.
    data->DeleteData("a.b");
    EXPECT_EQ(data->ToString(), Document(""));

    // Two dots in a row enclose an empty part, so this path is a, "", b. An empty string is
    // likewise one empty part and not a path without parts.
    data->AddData(1, "a..b");
    // A key and a node may share a name: this 2 sits beside the node a, and deleting it later
    // leaves the node's 1 in place.
    data->AddData(2, "a");
    data->AddData(3, "");
    // A path given as a list is not split at dots, so "x.y" is a single key here. The plain string
    // "x.y" means key y in node x and finds nothing.
    data->AddData(4, {"x.y"});
    EXPECT_EQ(Get<int>(*data, {"a", "", "b"}), 1);
    EXPECT_EQ(Get<int>(*data, {""}), 3);
    EXPECT_FALSE(data->TryGetData(value, "x.y"));
    data->DeleteData("a");
    EXPECT_FALSE(data->TryGetData(value, "a"));

    // A null is refused with an error and the old entry stays, as the 1 read back below shows.
    data->AddData(Shared<Record>(), "a..b");
    ExpectError("[GameData]: Cannot add a null entry to a..b");
    EXPECT_EQ(Get<int>(*data, "a..b"), 1);
    data->AddData(1, std::vector<std::string>());
    ExpectError("[GameData]: Must provide at least one part of a path.");
}

TEST(GameData, AnEntryOfAnotherTypeReadsAsTheDefault) {
    const Shared<GameData> data = GameData::Claim();
    data->AddData(2.5F, "float");
    data->AddData(2, "int");
    data->AddData(Mood::Upset, "enum");
    data->AddData("42", "number");
    data->AddData(R"({"name":"Fern"})", "json");
    data->AddData(MakeShared<Creature>(), "creature");
    data->AddArray<int>({1}, "list");

    // A float is not cut down to an int: the result is 0 and not 2.
    EXPECT_EQ(Get<int>(*data, "float"), 0);
    EXPECT_EQ(Get<std::optional<std::string>>(*data, "int"), std::nullopt);
    // Enums and ints convert both ways by number: 2 is Glad, and Upset is 1.
    EXPECT_EQ(Get<Mood>(*data, "int"), Mood::Glad);
    EXPECT_EQ(Get<int>(*data, "enum"), 1);
    // Text is parsed into the wanted type, so "42" gives a number and the JSON object a Record.
    // Text that does not parse as an int throws instead of giving 0.
    EXPECT_EQ(Get<int>(*data, "number"), 42);
    EXPECT_EQ(Get<Shared<Record>>(*data, "json")->name, "Fern");
    EXPECT_THROW(Get<int>(*data, "json"), std::exception);
    EXPECT_TRUE(Get<Shared<Record>>(*data, "creature"));
    // An object can be read as its own class or a base class, but a sibling class gives null.
    EXPECT_FALSE(Get<Shared<Building>>(*data, "creature"));

    std::vector<std::string> texts;
    // A list with elements of another type throws, while an entry that is no list at all returns
    // false and logs an error.
    EXPECT_THROW(data->TryGetArray(texts, "list"), InvalidCast);
    EXPECT_FALSE(data->TryGetArray(texts, "int"));
    ExpectError("[GameData]: Could not convert data to list of type IList.");
}

TEST(GameData, HoldsObjectsAndListsByReferenceAndHandsOutCopiesOfLists) {
    const Shared<GameData> data = GameData::Claim();
    // The box is shared with the tree, so a record pushed after AddArray still appears in the
    // text.
    const Boxed<std::vector<Shared<Record>>> list;
    data->AddArray(list, "list");
    list->push_back(MakeShared<Record>());
    list->front()->name = "Late";
    EXPECT_THAT(data->ToString(), testing::HasSubstr("Late"));

    list->emplace_back();
    std::vector<Shared<Record>> read;
    ASSERT_TRUE(data->TryGetArray(read, "list"));
    // The list handed out is a new one, but its elements are the same objects, including the null
    // at the end.
    EXPECT_EQ(read, *list);
    read.clear();
    EXPECT_EQ(list->size(), 2U);
}

TEST(GameData, ReadsOlderAndLooserTexts) {
    // Uses the looser forms that are still accepted: "serialized_data" for "sdata", "type" and
    // "value" for "t" and "v", and numbers, even as strings, that point into a type map lying
    // elsewhere in the text.
    const Shared<GameData> data = GameData::Claim(
        R"({"other":[1,{"tmap":[{"int":0,"type_string":"__int"},{"int":1,"type_string":"Gone"}]}],)"
        R"("serialized_data":{"data":{"a":{"t":0,"v":[1,2]},"b":{"type":"0","value":[]},)"
        R"("c":{"t":"creature","v":{"extra":{"x":[1]},"title":"Fern","Mood":"Glad","_born":2.0}}},"children":{}}})");
    // An unknown type in the map is reported but does not stop the load, because the entries here
    // use index 0 and not 1.
    ExpectError("Type in type mapping was null! Gone");
    EXPECT_THAT(Get<std::vector<int>>(*data, "a"), ElementsAre(1, 2));
    const auto creature = Get<Shared<Creature>>(*data, "c");
    // The old name "title" is followed, "Mood" matches despite its case, 2.0 becomes a whole
    // number and the unknown "extra" is skipped. A field that the text lacks keeps its default,
    // here 1.
    EXPECT_EQ(std::tie(creature->name, creature->mood, creature->born, creature->hidden),
              std::tuple("Fern", Mood::Glad, 2, 1));

    // Initialize leaves the tree alone when the text holds none, so the entries are still there.
    // TryDeserialize accepts an empty text too but leaves the tree empty.
    EXPECT_NE(data->Initialize("").Initialize("{}").ToString(), Document(""));
    for (const char* empty : {"", "{}", R"({"version":5})"}) {
        EXPECT_TRUE(data->TryDeserialize(empty));
        EXPECT_EQ(data->ToString(), Document(""));
    }
}

TEST(GameData, ADamagedTextFailsAsAWhole) {
    // Each text is paired with a part of its reason. The cut-off text has 37 characters, so the
    // error is at column 38, just past its end. 4294967297 is one more than two to the power of 32
    // and would turn into 1 if it were cut to 32 bits. The order counts as well: "children" before
    // "data" is refused.
    const std::pair<std::string, std::string> cases[] = {
        {"not JSON", "expected a value at line 1, column 1"},
        {R"({"sdata":{"data":{"x":1},"children":{)", "the text ends too early at line 1, column 38"},
        {R"({"sdata":[]})", R"(Expected to find a "StartObject" token. Found "StartArray" instead.)"},
        {R"({"sdata":{"children":{},"data":{}}})", R"(a "data" property token. Found "children" instead.)"},
        {R"({"sdata":{"data":{}}})", R"(Expected to find a "children" property token.)"},
        {R"({"sdata":{"data":{"x":1},"children":[]}})", R"(Found "StartArray" instead.)"},
        {R"({"sdata":{"data":{},"children":{},"more":1}})", R"("EndObject" token)"},
        {Document(R"("x":null)"), R"(token of type "Null", which cannot be read.)"},
        {Document(R"("x":4294967297)"), "out of the range"},
        {Document(R"("x":{"v":1})"), R"(Expected to find a "type" property header. Found "v" instead.)"},
        {Document(R"("x":{"t":"Gone","v":{}})"), "Could not find type for string Gone. Token type: String"},
        {Document(R"("x":{"t":3,"v":{}})"), "Could not find type for index 3."},
        {Document(R"("x":{"t":"__int","v":1})"), "token of type Integer while reading the object."},
        {Document(R"("x":{"t":"__int","v":["one"]})"), "cannot hold"},
        {Document(R"("x":{"t":"__trns","v":{}})"), "cannot be read from a save"},
        {Document(R"("x":{"t":"creature","v":{"name":[]}})"), "cannot be read from a token"},
        {R"({"tmap":[{"int":"0"}]})", "Expected to find an integer value."},
        {R"({"tmap":[{"int":0,"type_string":"__int"},{"int":0,"type_string":"__str"}]})", "twice"},
    };
    const Shared<GameData> data = GameData::Claim();
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        // The old entry has to be gone afterwards, and nothing half read may remain: a failure
        // leaves an empty tree.
        data->AddData(1, "old");
        // Deserialize returns its reason and logs nothing. Reinitialize below returns false and
        // logs a single error with that reason on one line.
        EXPECT_THAT(data->Deserialize(text), testing::Optional(testing::HasSubstr(reason)));
        EXPECT_EQ(data->ToString(), Document(""));
        EXPECT_THAT(TakeErrors(), ElementsAre());

        data->AddData(1, "old");
        EXPECT_FALSE(GameData::Reinitialize(*data, text));
        EXPECT_THAT(
            TakeErrors(),
            ElementsAre(testing::AllOf(
                testing::StartsWith("[GameData]: Could not deserialize the data to any known serialization version. "),
                testing::HasSubstr(reason), testing::Not(testing::HasSubstr("\n")))));
        EXPECT_EQ(data->ToString(), Document(""));
    }
}

TEST(GameData, ASaveHoldsItsTreeAtTheTopOfItsText) {
    const std::string tree = R"({"data":{"x":1},"children":{}})";
    // A tree nested in another object or in an array does not count as a save. In the last text a
    // top-level tree is followed by a nested copy, and that is refused too.
    const std::string noTree[] = {
        "{}",
        "[]",
        "null",
        "42",
        R"("sdata")",
        R"({"hello":"world"})",
        R"({"tmap":[{"int":0,"type_string":"__int"}]})",
        R"({"saved":{"sdata":)" + tree + "}}",
        R"([{"sdata":)" + tree + "}]",
        R"({"sdata":)" + tree + R"(,"copy":{"sdata":)" + tree + "}}",
    };
    const Shared<GameData> data = GameData::Claim();
    for (const std::string& text : noTree) {
        SCOPED_TRACE(text);
        data->AddData(1, "old");
        EXPECT_EQ(data->DeserializeSave(text), "The text holds no save tree at its top.");
        EXPECT_EQ(data->ToString(), Document(""));
        const LoadOperationResult loaded = LoadOperationResult::Parse(text, "saves/save.bts");
        EXPECT_EQ(loaded.loadResult, LoadOperationResultType::CorruptedData);
        // Parse puts the given path in front of the reason, so the message tells which save it
        // concerns.
        EXPECT_EQ(loaded.message.btSystemMessage, "saves/save.bts: The text holds no save tree at its top.");
        EXPECT_TRUE(data->TryDeserialize(text)) << "Other texts need no tree.";
    }
    // Texts that are blank or not JSON give the parser's own reason, so damage can be told apart
    // from a valid text without a tree.
    for (const char* damaged : {"", " \n", "{not JSON"}) {
        const std::optional<std::string> reason = data->DeserializeSave(damaged);
        ASSERT_TRUE(reason) << damaged;
        EXPECT_THAT(*reason, testing::Not(testing::HasSubstr("no save tree")));
    }

    const Shared<GameData> written = GameData::Claim();
    written->AddData(3, "world.day");
    written->AddArray(std::vector<Shared<ISaveableData>>{MakeShared<Record>()}, "records");
    // The second text of each pair is how the tree is written again: in the current form, with
    // type index 0 replaced by "__int" and the surrounding extras dropped. Here the nested copy
    // comes before the top-level tree and does no harm.
    const std::pair<std::string, std::string> saves[] = {
        {Document(""), Document("")},
        {written->ToString(), written->ToString()},
        {R"({"serialized_data":)" + tree + "}", Document(R"("x":1)")},
        {R"({"tmap":[{"int":0,"type_string":"__int"}],"sdata":{"data":{"a":{"t":0,"v":[1]}},"children":{}}})",
         Document(R"("a":{"t":"__int","v":[1 ]})")},
        {R"({"copy":{"sdata":{"data":{},"children":{}}},"sdata":)" + tree + R"(,"more":[1]})", Document(R"("x":1)")},
    };
    for (const auto& [text, read] : saves) {
        SCOPED_TRACE(text);
        EXPECT_EQ(data->DeserializeSave(text), std::nullopt);
        EXPECT_EQ(data->ToString(), read);
        const LoadOperationResult loaded = LoadOperationResult::Parse(text, "saves/save.bts");
        ASSERT_EQ(loaded.loadResult, LoadOperationResultType::Success);
        EXPECT_EQ(loaded.data->ToString(), read);
    }
}

TEST(GameData, WhatCouldNotBeReadBackIsNeverWritten) {
    struct Undescribed {};
    const Shared<Building> loop = MakeShared<Building>();
    // The building is its own annex, so writing it out would never come to an end.
    loop->annex = loop;
    // The first number is two to the power of 40 and too large for a bare entry. A list of 64-bit
    // numbers is refused even when it holds just a 1, and so is a list with a null in it.
    const Value values[] = {
        Value(std::int64_t{1} << 40),
        Value(std::vector<std::int64_t>{1}),
        Value(std::vector<Shared<Record>>(1)),
        // The second does not fit, although the first, of another class, did.
        Value(ValueList{&TypeOf<Creature>(), {Value(MakeShared<Creature>()), Value(MakeShared<Record>())}}),
        Value(Undescribed{}),
        Value(DateTime()),
        Value(loop),
    };
    for (const Value& value : values) {
        SCOPED_TRACE(value.type()->fullName());
        const Shared<GameData> data = GameData::Claim();
        // Adding raises no error for these values. The refusal comes when the tree is written.
        data->AddData(value, "x");
        EXPECT_FALSE(data->ToByteArray());
        EXPECT_FALSE(data->TryKeepText());
        EXPECT_FALSE(GameData::Reinitialize(*GameData::Claim(), *data));
        EXPECT_THROW(data->ToString(), InvalidOperation);
        // Four errors for the four attempts above, including the one that throws.
        ExpectError("[GameData]: Caught exception", 4);
    }
    // Breaks the circle, so that the building no longer keeps itself alive.
    loop->annex = nullptr;
}

TEST(GameData, WorkersAlwaysAnswerAndKeepTheTreeAlive) {
    std::vector<std::optional<std::string>> answers;
    // The first number can be written and the second cannot, yet both calls have to answer. The
    // local handle to each tree ends with its turn of the loop, while a worker may still need the
    // tree.
    for (const std::int64_t value : {std::int64_t{3}, std::int64_t{1} << 40}) {
        const Shared<GameData> data = GameData::Claim();
        data->AddData(value, "x");
        data->ToStringAsync([&](std::optional<std::string> text) { answers.push_back(text); });
    }
    Shared<GameData> claimed;
    GameData::ClaimAsync(Document(R"("x":5)"), [&](Shared<GameData> data) { claimed = data; });
    // Frees what has been let go while the work may still be running, which would show a tree that
    // was not kept alive.
    Lifetime::FreeDestroyed();
    ThreadHelper::Update();
    Tasks::WaitUntilIdle();
    // Answers are handed over during an update, so a second one is needed for the work that
    // finished while waiting. It also has to happen before the locals captured by reference go
    // away.
    ThreadHelper::Update();

    // The workers may finish in either order. The number that could not be written answers with no
    // text.
    EXPECT_THAT(answers, testing::UnorderedElementsAre(Document(R"("x":3)"), std::nullopt));
    ExpectError("needs more than 32 bits");
    EXPECT_EQ(Get<int>(*claimed, "x"), 5);
}

TEST(GameData, TheFuzzCorpusReplays) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(SourcePath("tests/fuzz/corpus"))) {
        // Binary mode keeps line ends and other bytes as they are, so each input is replayed
        // exactly.
        std::ifstream stream(file.path(), std::ios::binary);
        EXPECT_TRUE(SurvivesRoundTrip(std::string(std::istreambuf_iterator<char>(stream), {}))) << file.path();
        ++count;
    }
    // An empty folder would otherwise let the test pass without having tried anything.
    EXPECT_GT(count, 0);
    // Takes out the errors that the corpus inputs logged, as a damaged text is expected to log
    // some.
    TakeErrors("[GameData]:");
}

} // namespace BrindleTools::GameDataTests
