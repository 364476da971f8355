/*
 * Covers the JSON layer of the framework: typed access by key, names for types, envelopes that
 * carry a type next to its data, objects that keep scene references in a table, and the pruning of
 * empty values. The small types declared first exist to be stored and read back. Many checks
 * compare the exact text, so key order, number format and escapes are part of what is fixed here.
 */
#include "framework/core/BTID.h"
#include "framework/core/DataHelper.h"
#include "framework/core/JsonExtensions.h"
#include "framework/core/SoftSerializableObject.h"
#include "framework/core/TypeIdentifiers.h"
#include "support/TestLog.h"

namespace BrindleTools::JsonHelperTests {

using namespace Testing;
using namespace JsonUtilityExtension;
using testing::ElementsAre;

struct Shot : Object {
    REFLECTED(Shot, Object);

    BTID id;
    // Not zero, so a field that was missing from the data can be told from one that was read as
    // zero.
    float ease = 1;
};

DESCRIBE(Shot) {
    type.Attribute(TypeIdentifierAttribute{"shot"}).Field("id", &Shot::id).Field("ease", &Shot::ease);
}

// Has no identifier of its own and does not inherit "shot", so it goes by its full name.
struct CloseShot : Shot {
    REFLECTED(CloseShot, Shot);
};

DESCRIBE(CloseShot) {}

struct Rig : SoftSerializableObject {
    REFLECTED(Rig, SoftSerializableObject);

    Ref<Shot> shot;
    Vector3 offset;
    double zoom = 0;
    bool isLive = false;
    Own<Rig> next;
};

DESCRIBE(Rig) {
    type.PublicField("shot", &Rig::shot).PublicField("offset", &Rig::offset).PublicField("zoom", &Rig::zoom);
    type.PublicField("isLive", &Rig::isLive).PublicField("next", &Rig::next);
}

/// Knows one object, as number 1.
struct OneReference : ISceneObjectReference {
    // Number 0 stands for no object. This and AddObjectReference must agree on number 1, or a
    // reference would not survive the round trip.
    Object* GetObjectReference(int id) override { return id == 1 ? known.Get() : nullptr; }
    int AddObjectReference(Object* object) override { return object == known.Get() ? 1 : 0; }
    // Refuses each removal, which the last part of the SoftSerializableObject test depends on.
    bool RemoveObjectReference(Object*) override { return false; }
    bool RemoveObjectReference(int) override { return false; }

    Own<Shot> known = Make<Shot>();
};

TEST(DataHelper, NumbersKeepTheirKindAndSize) {
    const DataHelper data(R"({"int":5,"real":5.5,"wide":4294967297,"power":1e3,"small":1E-05,"none":null})");
    EXPECT_EQ(data.GetValue("int", 0), 5);
    // GetValue wants the stored kind to match and returns the default for an integer asked for as
    // a float. GetFloat converts it.
    EXPECT_EQ(data.GetValue("int", -1.0F), -1);
    EXPECT_EQ(data.GetFloat("int", 0), 5);
    EXPECT_EQ(data.GetValue("real", -1), -1);
    // This is 2^32 + 1, which would be cut to 1 in 32 bits.
    EXPECT_EQ(data.GetValue<std::int64_t>("wide", 0), 4294967297);
    EXPECT_EQ(data.GetValue("power", 0.0F), 1000);
    EXPECT_EQ(data.GetValue("none", 7), 7);
    EXPECT_EQ(data.ToJSON(), R"({"int":5,"real":5.5,"wide":4294967297,"power":1000,"small":1E-05,"none":null})");
}

TEST(DataHelper, WritesKeysInOrderAndOnlyAscii) {
    DataHelper data;
    data.SetValue("b", 1);
    data.SetValue("a", std::vector<double>{0.25});
    // Setting a key again keeps its first place, so "b" stays ahead of "a". The emoji lies beyond
    // 16 bits and is written as two escapes.
    data.SetValue("b", "\n\"é😀");
    EXPECT_EQ(data.ToJSON(), R"({"b":"\n\"\u00e9\ud83d\ude00","a":[0.25]})");
    EXPECT_EQ(DataHelper(data.ToJSON()).GetValue<std::string>("b", ""), "\n\"é😀");

    // Only an object is accepted at the top. Anything else leaves an empty helper and an error.
    EXPECT_EQ(DataHelper("[1]").ToJSON(), "{}");
    ExpectError("'data' input was null!");
}

TEST(DataHelper, SharesWhatIsStoredAndNothingElse) {
    DataHelper data(R"({"sub":{},"mixed":["a",1,null,"b"]})");
    // The helper for an existing key writes through to the parent. The one for an absent key
    // stands alone, so its value never reaches the data.
    data.GetSubDataHelper("sub").SetValue("x", true);
    data.GetSubDataHelper("absent").SetValue("x", true);
    EXPECT_THAT(data.GetList<std::string>("mixed"), ElementsAre("a", "b"));
    ExpectWarning("GetList<T> returned incomplete. Key: 'mixed'");

    data.SetList<int>("mixed", {1});
    data.AddToList("new", data.GetSubDataHelper("sub"));
    // "sub" holds an object and not a list, so the call is refused and the data stays as it was.
    data.AddToList("sub", Value(1));
    ExpectError("Cannot add to list! Data already has a key for 'sub'.");
    EXPECT_EQ(data.ToJSON(), R"({"sub":{"x":true},"mixed":[1],"new":[{"x":true}]})");
}

TEST(TypeIdentifiers, AnIdIsNotInheritedAndEveryNameLeadsBack) {
    const std::pair<const Type&, std::string_view> cases[] = {
        {TypeOf<bool>(), "__bool"},
        {TypeOf<BTID>(), "btid"},
        {TypeOf<Shot>(), "shot"},
        {TypeOf<CloseShot>(), "BrindleTools.JsonHelperTests.CloseShot"},
    };
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(TypeIdentifiers::GetStringForType(type), name);
        // Compares addresses: a name must lead to the one description of the type, not to an equal
        // copy.
        EXPECT_EQ(TypeIdentifiers::GetType(name), &type);
    }
}

TEST(Envelope, KeepsTheClassAndAFullId) {
    const Own<Shot> shot = Make<Shot>();
    // Too large for a double to hold exactly, so the id survives only if it is written and read as
    // an integer.
    shot->id = BTID(-8'000'000'000'000'000'001);
    shot->ease = 1e-5F;
    const std::string text = SerializeWithType(*shot);
    EXPECT_EQ(text, R"({"__type":"shot","__data":{"id":{"_id":-8000000000000000001},"ease":1E-05}})");
    const auto read = DeserializeWithType<Shared<Shot>>(text);
    EXPECT_EQ(read->id, shot->id);
    EXPECT_EQ(read->ease, shot->ease);

    // The text holds a plain Shot, which is no CloseShot, so the result is null.
    EXPECT_FALSE(DeserializeWithType<Shared<CloseShot>>(text));
    EXPECT_TRUE(DeserializeWithType(SerializeWithType(*Make<CloseShot>())).Is<CloseShot>());
    EXPECT_EQ(DeserializeWithType<Shared<Shot>>(R"({"__type":"shot"})")->ease, 1);
    // The data may also be a string that itself contains JSON. Where it is absent altogether, as
    // in the line before, the fields keep their defaults.
    EXPECT_EQ(DeserializeWithType<Shared<Shot>>(R"({"__type":"shot","__data":"{\"ease\":2}"})")->ease, 2);
    EXPECT_TRUE(DeserializeWithType("{}").IsNull());
    ExpectError("Could not create object of type ''");
}

TEST(SoftSerializableObject, ReadsBackAndKeepsAReferenceThatTheTableRefuses) {
    OneReference table;
    const Own<Rig> rig = Make<Rig>();
    rig->shot = table.known;
    rig->offset = {1, 2, 3};
    rig->zoom = 2;
    rig->next = Make<Rig>();
    rig->next->isLive = true;

    const std::string text = rig->Serialize(table);
    const Own<Rig> read = SoftSerializableObject::Deserialize<Rig>(text, table);
    EXPECT_EQ(read->shot, table.known);
    EXPECT_EQ(read->offset, rig->offset);
    EXPECT_EQ(read->zoom, 2);
    EXPECT_TRUE(read->next->isLive);

    // Clearing the reference asks the table to drop number 1. The table refuses, so the number
    // stays and the text comes out as before.
    read->shot = nullptr;
    EXPECT_EQ(read->Serialize(table), text);
    ExpectInfo("data set to 1");
    EXPECT_FALSE(SoftSerializableObject::Deserialize(R"({"__type":"Shot"})", table));
}

TEST(JsonExtensions, EmptinessSpreadsUpwards) {
    // Works from the inside out: the empty list goes, which leaves "a" empty, so it goes too. Null
    // and {} are dropped from lists, while 0 and "" count as content.
    const Json pruned = JsonExtensions::RemoveEmptyChildren(Json::Parse(R"({"a":{"b":[]},"c":[null,0,{}],"d":""})"));
    EXPECT_EQ(pruned.ToString(), R"({"c":[0],"d":""})");
}

} // namespace BrindleTools::JsonHelperTests
