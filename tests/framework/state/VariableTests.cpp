/*
 * Exercises shared variables from single values up to whole banks in running, saved and reloaded
 * games. An authored bank is written as JSON and supplies the starting values; a game works on a
 * runtime bank, which the variable service hands out and a save carries over. References hold only
 * an id, look their variable up when first used, and from then on pass its changes to their own
 * listeners. Compound variables are computed from others and have to follow them in the same way.
 * The fixtures build on one another: content first, then boot, then a begun game.
 */
#include "framework/state/GameData.h"
#include "framework/state/RuntimeVariableBank.h"
#include "framework/state/VariableHelper.h"
#include "framework/state/VariableSaveableManager.h"
#include "framework/state/VariableService.h"
#include "support/framework/TestStoryState.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using Texts = std::vector<std::string>;

// Where a save keeps the runtime bank; the junk test plants its values here.
constexpr std::string_view kSavePath = "game_variables.global_variable_bank";

// An id is made of the bank path and the name, as in "Story.Flags.seen", unless one is given, as
// for "renamed". The form of a value picks its kind: 10 is an int, 1.0 a float, two numbers a
// Vector2, three a Vector3, and null a string without a value. A formula gives a bool or an int
// unless "float" is set.
constexpr const char* kStoryBank = R"({
    "variables": {
        "a": true, "b": false, "c": true, "day": 10, "three": 3, "two": 2, "speed": 2.5, "limit": 1.0,
        "name": "Fern", "nobody": null, "tile": [1, 2], "spot": [1, 2, 3],
        "renamed": { "value": 7, "id": "Story.older", "description": "Kept its id." },
        "notA": { "not": "Story.a" },
        "all": { "all": ["Story.a", "Story.b"] }, "any": { "any": ["Story.a", "Story.b"] },
        "odd": { "odd": ["Story.a", "Story.b", "Story.c"] },
        "notAll": { "not": "Story.all" },
        "late": { "compare": "Story.day >= 10" }, "uneven": { "compare": "Story.two != Story.three" },
        "fast": { "compare": "Story.speed > Story.limit", "float": true },
        "rest": { "difference": ["Story.day", "Story.three", "Story.two"] },
        "square": { "product": ["Story.speed", "Story.speed"], "float": true },
        "score": { "weights": { "Story.a": 2, "Story.b": 5, "Story.Flags.seen": 1 } },
        "share": { "weights": { "Story.a": 0.25, "Story.b": 0.5 }, "float": true } },
    "banks": { "Flags": { "variables": { "met_keeper": false, "seen": true }, "banks": { "Deep": {} } }, "Other": {} }
})";

/// Collects what an event carries from now on.
template <class T>
std::shared_ptr<std::vector<T>> Record(Event<const T&>& event) {
    // The listener shares ownership of the list, so the list lives on for as long as the event can
    // still write to it.
    const auto heard = std::make_shared<std::vector<T>>();
    event.Add([heard](const T& value) { heard->push_back(value); });
    return heard;
}

// Writes once to a new variable, so the result says whether that single write was announced.
template <class T>
std::size_t CountChanges(typename T::ValueType from, typename T::ValueType to) {
    const Own<T> variable = Make<T>("v", from);
    const auto heard = Record(variable->onValueChanged);
    variable->setValue(to);
    return heard->size();
}

// For floats NaN to NaN is no change, although NaN never equals itself, and neither is 0 to -0. A
// vector with a NaN component does count as changed. Vectors are compared without tolerance, so
// 1e-9 is enough, and a missing string differs from an empty one.
TEST(SharedVariableTest, TellsOfRealChangesOnly) {
    const float nan = std::nanf("");
    EXPECT_EQ(CountChanges<SharedInt>(1, 1), 0);
    EXPECT_EQ(CountChanges<SharedInt>(1, 2), 1);
    EXPECT_EQ(CountChanges<SharedFloat>(nan, nan), 0);
    EXPECT_EQ(CountChanges<SharedFloat>(0.0F, -0.0F), 0);
    EXPECT_EQ(CountChanges<SharedString>(std::nullopt, ""), 1);
    EXPECT_EQ(CountChanges<SharedString>(std::nullopt, std::nullopt), 0);
    EXPECT_EQ(CountChanges<SharedVector2>({nan, 0}, {nan, 0}), 1);
    EXPECT_EQ(CountChanges<SharedVector3>({}, {1e-9F, 0, 0}), 1);
}

// An untyped value must have exactly the variable's type: the int 2 is not converted for a float,
// and null is refused as well, which makes two errors. A string does accept null.
TEST(SharedVariableTest, RefusesUntypedValuesOfOtherTypes) {
    const auto speed = Make<SharedFloat>("speed", 1.5F);
    speed->SetValue(Value(2));
    speed->SetValue(nullptr);
    ExpectError("set the value for variable speed with id " + speed->id(), 2);
    EXPECT_EQ(speed->GetValue(), Value(1.5F));

    const auto name = Make<SharedString>("name");
    name->SetValue(Value("Fern"));
    EXPECT_EQ(name->GetValue(), Value("Fern"));
    name->SetValue(nullptr);
    EXPECT_TRUE(name->GetValue().IsNull());
}

TEST(VariableCollectionTest, KeepsKindsApartAndFindsTheRightOneAfterRemovals) {
    SharedBoolCollection bools;
    // The id is set before the variable is handed over, because the collection looks at it when
    // adding.
    const auto add = [&](Own<SharedVariableBase> variable, std::string id) {
        variable->setId(std::move(id));
        bools.AddSharedVariable(std::move(variable));
    };
    add(Make<SharedCompoundNotBool>("computed"), "0");
    add(Make<SharedBool>("twin"), "1");
    add(Make<SharedBool>("twin"), "2");
    // Its id is already taken, so it is ignored without an error; three variables remain.
    add(Make<SharedBool>("repeat"), "2");
    EXPECT_THROW(add(Make<SharedInt>("number"), "9"), InvalidCast);

    ASSERT_EQ(bools.variables().size(), 3);
    // Added first but listed last: the plain bools come before the compound ones.
    EXPECT_EQ(bools.variables().back()->name(), "computed");
    EXPECT_TRUE(bools.TryGetSharedVariableById("0"));
    EXPECT_FALSE(bools.TryGetSharedVariableValueById("0"));
    // When names repeat, the one added last is found. Once it is removed, the earlier twin must
    // turn up again.
    EXPECT_EQ(bools.TryGetSharedVariableByName("twin")->id(), "2");

    bools.RemoveSharedVariableById("2");
    EXPECT_EQ(bools.TryGetSharedVariableByName("twin")->id(), "1");
    bools.RemoveSharedVariableByName("twin");
    // Added after two removals, so a lookup that still used old positions would miss it or return
    // another variable.
    add(Make<SharedBool>("new"), "3");
    EXPECT_FALSE(bools.TryGetSharedVariableByName("twin"));
    EXPECT_EQ(bools.TryGetSharedVariableByName("new")->id(), "3");
}

class AuthoredBankTest : public GameTest {
protected:
    // The content must be there before the global bank is first asked for, since that is when it
    // is read.
    AuthoredBankTest() { AddContent({{"variables/Story.variables", kStoryBank}}); }

    static GlobalVariableBank& global() { return GlobalVariableBank::instance(); }
};

// A path may be joined with dots or with underscores. "met_keeper" has an underscore of its own
// and is still found when the path uses dots.
TEST_F(AuthoredBankTest, FindsVariablesByEitherKindOfName) {
    EXPECT_TRUE(global().GetSharedVariableByName<SharedBool>("Story_Flags_seen"));
    global().SetSharedVariableByName<SharedBool>("Story.Flags.met_keeper", true);
    EXPECT_TRUE(global().GetSharedVariableByName<SharedBool>("Story.Flags.met_keeper")->value());
    // A search for a compound class passes over the plain bools that it meets.
    global().SetSharedVariableByName<SharedCompoundNotBool>("Story_Flags_seen", false);
    global().SetSharedVariableByName<SharedCompoundNotBool>("Story.Flags.met_keeper", false);
    EXPECT_TRUE(global().GetSharedVariableByName<SharedBool>("Story_Flags_seen")->value());
    EXPECT_TRUE(global().GetSharedVariableByName<SharedBool>("Story.Flags.met_keeper")->value());

    EXPECT_FALSE(global().GetSharedVariableByName<SharedBool>("Nowhere.seen"));
    EXPECT_FALSE(global().GetSharedVariableByName<SharedInt>("Story.Flags.seen"));
    ExpectError("Could not find variable with name seen.");

    // Asked through the global bank, the computed notA is found as a SharedBool but not as its own
    // compound class. The Story bank itself finds it under that class.
    EXPECT_TRUE(global().GetSharedVariableById<SharedBool>("Story.notA"));
    EXPECT_FALSE(global().GetSharedVariableById<SharedCompoundNotBool>("Story.notA"));
    EXPECT_TRUE(global().variableBanks()[0]->GetSharedVariableById<SharedCompoundNotBool>("Story.notA"));
}

TEST_F(AuthoredBankTest, DescribesTheTreeForTools) {
    VariableBank& story = *global().variableBanks()[0];
    Texts paths;
    for (const Ref<VariableBank>& bank : story.AllSubVariableBanks())
        paths.push_back(bank->GetVariableBankPath());
    // The order is breadth first: Flags and Other come before Deep, which lies inside Flags.
    EXPECT_EQ(paths, (Texts{"Story/Flags/", "Story/Other/", "Story/Flags/Deep/"}));

    EXPECT_EQ(VariableHelper::TryFindOwner("Story.Flags.seen")->category(), "Story.Flags");
    EXPECT_EQ(VariableHelper::GetVariableDisplayNameCompletions(TypeOf<SharedBool>())[0], "Story/Flags/met_keeper");
    // Only "square" counts here. "share" is a float too, but it is made of weights and belongs to
    // another kind.
    EXPECT_EQ(VariableHelper::GetSharedVariableList(story, VariableTypes::ArithmeticFloat)->variables().size(), 1);
    EXPECT_EQ(VariableHelper::GetVarInfo<SharedCompoundInt>()->variableType, VariableTypes::Int);

    std::string text;
    EXPECT_TRUE(VariableHelper::TryFindVariableName("Story.older", text));
    EXPECT_EQ(text, "renamed");
    // Here text is an output again and receives the reason for the refusal.
    EXPECT_FALSE(VariableHelper::VerifyNewVariableBankName(&story, "Flags", text));
    EXPECT_EQ(text, "Bank name exists.");
}

// Each file has a slip of its own kind: a space in a name, an unknown formula, an underscore in a
// bank's name, a "not" of an int, and a misspelled id. One bad file does not keep the others from
// being read and reported.
TEST_F(AuthoredBankTest, SlipsOfThePenAreContentErrors) {
    AddContent({
        {"A.variables", R"({ "variables": { "two words": 1 } })"},
        {"B.variables", R"({ "variables": { "x": { "quotient": [] } } })"},
        {"C.variables", R"({ "banks": { "a_b": {} } })"},
        {"D.variables", R"({ "variables": { "x": { "not": "Story.day" }, "y": { "not": "Story.a" } } })"},
        {"Bad.condition", R"({ "_condition": ["Story.a", "Story.dya > 2"] })"},
    });
    // Asking for the global bank reads the files, and so brings about the errors expected below.
    global();
    ExpectError("A.variables.json: $.variables.two words: a variable's name");
    ExpectError("there is no formula \"quotient\"");
    ExpectError("may not contain punctuation");
    ExpectError("D.variables: no bank has a SharedBool \"Story.day\"");

    EXPECT_FALSE(Assets::Load<Asset>("Bad.condition"));
    // The path points at index 1, the second entry. The comparison with 2 makes it look for an
    // int, which is why the message speaks of a SharedInt.
    ExpectError("$._condition._conditions[1]._variable: no bank has a SharedInt \"Story.dya\"");
}

class VariableTest : public AuthoredBankTest {
protected:
    // The base constructor has already added the content by now, so Boot and BeginGame can see the
    // Story bank.
    VariableTest() {
        Boot();
        BeginGame();
    }

    static IVariableService& service() { return *services().GetVariableService(); }

    // ASSERT_TRUE leaves only this helper. After a failed save the game is not ended, and the
    // calling test still runs on.
    static void SaveAndEnd() {
        ASSERT_TRUE(SaveGame());
        EndGame();
    }
};

// The first read resolves the reference and announces 10. Writing 10 again is silent, and 11 is
// heard although it was set through the service. After setId the old variable is no longer
// followed, so 12 goes unheard, and name() resolves the new one, which announces 2.
TEST_F(VariableTest, AReferenceAnnouncesEachResolutionAndThenFollows) {
    SharedIntReference day("Story.day");
    const auto heard = Record(day.onValueChanged());
    EXPECT_EQ(day.value(), 10);
    day.setValue(10);
    service().SetSharedVariableByName<SharedInt>("Story.day", 11);
    EXPECT_EQ(day.value(), 11);

    day.setId("Story.two");
    SharedIntReference("Story.day").setValue(12);
    EXPECT_EQ(day.name(), "two");
    EXPECT_EQ(*heard, (std::vector{10, 11, 2}));
}

TEST_F(VariableTest, AMoveCarriesTheListenersAndACopyOnlyTheId) {
    auto original = std::make_unique<SharedIntReference>("Story.day");
    original->Init();
    // Recording starts after Init, so the 10 that resolving announces is not in the list.
    const auto heard = Record(original->onValueChanged());
    const SharedIntReference copy = *original;
    std::optional moved(std::move(*original));
    // Destroying the emptied original must not cut off the listeners that have moved on.
    original.reset();

    copy.setValue(1);
    // The listeners go with the reference that now owns them. The write of 2 therefore reaches the
    // variable but is not heard.
    moved.reset();
    Step();
    copy.setValue(2);
    EXPECT_EQ(*heard, std::vector{1});
    EXPECT_EQ(copy.value(), 2);
}

// Story.day is an int, so this bool reference finds nothing. Reading it is silent and gives false,
// and Not() gives true. A reference without an id differs: there Not() gives false too. Only
// writing reports an error.
TEST_F(VariableTest, AReferenceThatFindsNothingReadsTheDefault) {
    const SharedBoolReference wrongKind("Story.day");
    EXPECT_FALSE(wrongKind.value());
    EXPECT_TRUE(wrongKind.Not());
    EXPECT_FALSE(SharedBoolReference().Not());
    EXPECT_EQ(wrongKind.name(), "[UNKNOWN VARIABLE]");
    wrongKind.setValue(true);
    ExpectError("[SharedVariableReference]: Cannot set the value for variable with id Story.day because");
}

TEST_F(VariableTest, ANewGameStartsFromTheAuthoredValues) {
    const SharedIntReference day("Story.day");
    day.setValue(99);
    const auto heard = Record(day.onValueChanged());

    // Without a game there is no runtime bank: the write is lost with an error, the read gives 0,
    // and neither is announced.
    EndGame();
    service().SetSharedVariableById<SharedInt>("Story.day", 5);
    EXPECT_EQ(day.value(), 0);
    ExpectError("RuntimeGlobalVariableBank has not been initialized!!");

    BeginGame();
    // A new game alone does not wake the reference. It resolves on the next read and then
    // announces the authored 10, not the 99 of the last game.
    EXPECT_TRUE(heard->empty());
    EXPECT_EQ(day.value(), 10);
    EXPECT_EQ(*heard, std::vector{10});
}

// Saved and authored values are merged on loading. Saved ones win, variables and banks authored
// since are added, and "two" survives from the save although its bank no longer has it. An empty
// string and a missing one stay distinct.
TEST_F(VariableTest, ALoadKeepsWhatWasSavedAndGainsWhatIsNew) {
    SharedIntReference("Story.day").setValue(42);
    SharedStringReference("Story.name").setValue("");
    SharedVector3Reference("Story.spot").setValue({4, 5, 6});
    SaveAndEnd();

    // The authored bank is changed between the games, as if the content had been edited after the
    // save was made.
    VariableBank& story = *global().variableBanks()[0];
    const auto added = [](VariableBank& bank, int value) {
        auto variable = Make<SharedInt>("added", value);
        // The id follows the bank's category, which gives "Story.added" and "Story.Later.added",
        // so the two do not collide.
        variable->setId(bank.category() + ".added");
        bank.GetSharedVariableCollection<SharedInt>()->AddSharedVariable(std::move(variable));
    };
    added(story, 5);
    added(story.AddSubVariableBank("Later"), 6);
    story.GetSharedVariableCollection<SharedInt>()->RemoveSharedVariableById("Story.two");
    LoadGame();

    EXPECT_EQ(SharedIntReference("Story.day").value(), 42);
    EXPECT_EQ(SharedIntReference("Story.added").value(), 5);
    EXPECT_EQ(SharedIntReference("Story.Later.added").value(), 6);
    EXPECT_EQ(SharedIntReference("Story.two").value(), 2);
    EXPECT_EQ(SharedStringReference("Story.name").value(), "");
    EXPECT_EQ(SharedStringReference("Story.nobody").value(), std::nullopt);
    EXPECT_EQ(SharedVector2Reference("Story.tile").value(), Vector2(1, 2));
    EXPECT_EQ(SharedVector3Reference("Story.spot").value(), Vector3(4, 5, 6));
}

// The pieces are compared as exact text, so the order of members matters, not just their presence.
// In notA the reference comes first, then the value, and last the name, id and description that
// all variables share. A bank likewise writes its sub-banks before its own members.
TEST_F(VariableTest, TheSavedTextHasTheMostDerivedMembersFirst) {
    const std::string text = gameInstance().saveData()->ToString();
    for (
        const char* piece : {
            R"({"_variableBanks":[{"_name":"Story.Flags.Deep","_sharedBoolCollection":{"_notBools":{"_variables":[]},)",
            R"({"_sharedBoolReference":{"_id":"Story.a"},"_value":false,"_name":"notA","_id":"Story.notA","_description":""})",
            R"({"_weightedIntData":[{"_weight":2,"_sharedBoolReference":{"_id":"Story.a"}},)",
            R"({"_value":null,"_name":"nobody",)",
        })
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
}

TEST_F(VariableTest, SomethingElseInThePlaceOfTheSavedBankCountsAsNone) {
    // One value of the wrong type and one string that is not valid JSON; both must lead to the
    // authored values.
    for (const Value& junk : {Value(3), Value("{not json")}) {
        // A service takes save data only once, as the second call below shows, so each round needs
        // a new one.
        const auto fresh = Make<VariableService>();
        const Shared<GameData> save = GameData::Claim();
        save->AddData(junk, kSavePath);
        fresh->SetSaveData(*save);
        ExpectError("Starting from the defaults");
        EXPECT_EQ(fresh->GetSharedVariableById<SharedInt>("Story.day")->value(), 10);

        fresh->SetSaveData(*save);
        ExpectError("Runtime Variable Bank already initialized.");
    }
}

// With a and c true and b false, "odd" sees two true inputs and is false. "rest" is 10 - 3 - 2 =
// 5, "score" is 2 + 1 = 3 as b's 5 is left out, and "square" is 2.5 * 2.5 = 6.25. The float
// results are exact in binary, so they can be compared with EXPECT_EQ.
TEST_F(VariableTest, CompoundsAreComputedTheSameAfterALoad) {
    const auto expectValues = [] {
        const std::pair<const char*, bool> bools[] = {{"notA", false},  {"all", false},   {"any", true},
                                                      {"odd", false},   {"notAll", true}, {"late", true},
                                                      {"uneven", true}, {"fast", true}};
        for (const auto& [name, expected] : bools)
            EXPECT_EQ(SharedBoolReference(std::string("Story.") + name).value(), expected) << name;
        EXPECT_EQ(SharedIntReference("Story.rest").value(), 5);
        EXPECT_EQ(SharedIntReference("Story.score").value(), 3);
        EXPECT_EQ(SharedFloatReference("Story.square").value(), 6.25F);
        EXPECT_EQ(SharedFloatReference("Story.share").value(), 0.25F);
    };
    expectValues();
    SaveAndEnd();
    LoadGame();
    expectValues();
}

// Init announces 3, and setting b adds its 5 to make 8. After the load Init announces 8 again, and
// clearing a takes away 2, leaving 6. notAll depends on "all", itself a compound, so the change of
// b has to pass through two levels.
TEST_F(VariableTest, CompoundsFollowTheirSourcesInEveryGame) {
    const SharedIntReference score("Story.score");
    const SharedBoolReference notAll("Story.notAll");
    const auto scores = Record(score.onValueChanged());
    score.Init();
    notAll.Init();

    SharedBoolReference("Story.b").setValue(true);
    EXPECT_FALSE(notAll.value());
    SaveAndEnd();
    LoadGame();
    // The listener outlives the game, but the reference has to resolve again before it can follow
    // the loaded bank.
    score.Init();
    SharedBoolReference("Story.a").setValue(false);
    EXPECT_EQ(*scores, (std::vector{3, 8, 8, 6}));
}

TEST_F(VariableTest, OnlyANotCanBeWritten) {
    SharedBool& notA = *service().GetSharedVariableById<SharedBool>("Story.notA");
    const auto heard = Record(notA.onValueChanged);
    // Writing a "not" writes the opposite to its source, so Story.a becomes false. This one write
    // is announced twice, so a listener must cope with hearing the same value again.
    notA.setValue(true);
    EXPECT_FALSE(SharedBoolReference("Story.a").value());
    EXPECT_EQ(*heard, (std::vector{true, true}));

    const SharedBoolReference all("Story.all");
    all.setValue(false);
    // An AND cannot know which of its sources to change, so it keeps its computed value and
    // reports an error.
    all.setValue(true);
    ExpectError("Cannot set an AND bool value.");
    EXPECT_FALSE(all.value());
}

TEST_F(VariableTest, FoldsGiveUpAtAMissingEntry) {
    const auto bools = ReadJson<SharedBoolReferenceCollection>;
    EXPECT_TRUE(bools("[]").And(true));
    EXPECT_TRUE(bools("[]").Or(true));
    // A null entry makes the result false whatever the others hold, even for an Or whose first
    // entry is true.
    EXPECT_FALSE(bools(R"(["Story.a", null, "Story.c"])").And(true));
    EXPECT_FALSE(bools(R"(["Story.a", null])").Or(true));
    // A lone entry gives false although Story.a is true. Three true entries are an odd number and
    // give true.
    EXPECT_FALSE(bools(R"(["Story.a"])").Xor());
    EXPECT_TRUE(bools(R"(["Story.a", "Story.c", "Story.a"])").Xor());

    const auto ints = ReadJson<SharedIntReferenceCollection>;
    // An empty product is 0, not the usual 1, and a missing entry makes a sum 0 as well, dropping
    // the 10 of Story.day.
    EXPECT_EQ(ints("[]").Product(), 0);
    EXPECT_EQ(ints(R"(["Story.day", null])").Sum(), 0);
    SharedIntReference("Story.day").setValue(INT32_MAX);
    // Sums wrap around: the largest int plus 2 is one above the smallest.
    EXPECT_EQ(ints(R"(["Story.day", "Story.two"])").Sum(), INT32_MIN + 1);
}

} // namespace
} // namespace BrindleTools

namespace BrindleTools {
namespace {

// Each reference is logged by its variable's name, and vectors with two decimals. Two more frames
// bring "day: 10" exactly twice, so it is written once a frame.
TEST_F(VariableTest, ATestBehaviourLogsEachReferencedValueEveryFrame) {
    Spawn(
        R"({ "components": [ { "type": "VariablesTest", "_boolReferences": ["Story.a"], "_intReferences": ["Story.day"],
        "_floatReferences": ["Story.speed"], "_stringReferences": ["Story.name"], "_vector2References": ["Story.tile"],
        "_vector3References": ["Story.spot"] } ] })");
    // A second behaviour without references must get through its frames as well.
    Spawn(R"({ "components": [ { "type": "VariablesTest" } ] })");
    Step();
    for (const char* line :
         {"a: True", "day: 10", "speed: 2.5", "name: Fern", "tile: (1.00, 2.00)", "spot: (1.00, 2.00, 3.00)"})
        ExpectInfo(line);
    Step(2);
    ExpectInfo("day: 10", 2);
}

// Registers the manager through Boot, since it has to be in place before the game begins;
// VariableTest runs without it.
class VariableSaveableTest : public AuthoredBankTest {
protected:
    VariableSaveableTest() {
        Boot({.registerManagers = [](TestGameInstance& game) { game.RegisterManager<VariableSaveableManager>(); }});
        BeginGame();
    }

    static IVariableService& service() { return *services().GetVariableService(); }
};

TEST_F(VariableSaveableTest, ItsOneRecordCarriesTheRuntimeBankIntoTheNextGame) {
    SharedIntReference("Story.day").setValue(42);
    const ISaveable::Records records = manager<VariableSaveableManager>().ToData();
    ASSERT_EQ(records.size(), 1U);
    const auto* record = records.front().As<VariableSaveableData>();
    ASSERT_TRUE(record);
    // The record shares the runtime bank and does not copy it. That keeps the bank, with its 42,
    // alive after the game has ended.
    EXPECT_EQ(record->runtimeGlobalVariableBank, service().runtimeGlobalVariableBank());
    EXPECT_EQ(&record->injectionType(), &TypeOf<VariableSaveableManager>());

    EndGame();
    BeginGame();
    EXPECT_EQ(SharedIntReference("Story.day").value(), 10);
    // Two records are one too many: the call only warns and takes neither, so the new game keeps
    // its 10.
    manager<VariableSaveableManager>().SetData({records.front(), records.front()});
    ExpectWarning("received more data than expected when setting Saveable data. Data count = 2");
    EXPECT_EQ(SharedIntReference("Story.day").value(), 10);
    manager<VariableSaveableManager>().SetData(records);
    // The running game now uses the very bank that the record holds, so references read 42 from
    // it.
    EXPECT_EQ(service().runtimeGlobalVariableBank(), record->runtimeGlobalVariableBank);
    EXPECT_EQ(SharedIntReference("Story.day").value(), 42);
}

} // namespace
} // namespace BrindleTools
