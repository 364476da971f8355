/*
 * Runs story conditions, actions and triggers from JSON against a staged world and checks what
 * they report or change. Conditions and action lists are read into a Hooked component, while
 * triggers are spawned with an action that adds 1 to Test.fired, the counter that most
 * expectations read through fired(). SetUp has to stage the templates, variables and the
 * Local.ping event first, because the JSON refers to them by path or name. A test then changes
 * gems, items, creatures or variables and looks at the result, often without a step in between.
 */
#include "framework/scene/GameEventReference.h"
#include "framework/scene/TriggerAction.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleCharacteristics.h"
#include "game/flow/conditions/QuimbleCondition.h"
#include "game/story/choices/EmergentAugmentationNotif.h"
#include "support/TestLog.h"
#include "support/game/TestStage.h"

namespace Tarn {
namespace {

using namespace Testing;

/// Lets a test write conditions and actions as content does.
class Hooked final : public Component {
    REFLECTED(Hooked, Component);

public:
    Shared<Condition> condition;
    // Its Setup takes the creature it is about, whereas that of `condition` takes none.
    Shared<Conditions::QuimbleCondition> about;
    TriggerActions actions;
};

// These names are the keys that Read writes into its JSON, so they must match the strings the
// tests pass to it.
DESCRIBE(Hooked) {
    type.Field("condition", &Hooked::condition).Field("about", &Hooked::about).Field("actions", &Hooked::actions);
}

class StoryHookTest : public StageTest {
protected:
    void SetUp() override {
        // The name serves twice, as the file in test/ and as the name id. So "rock" finds the
        // template by path and is also what GetWorldInteractableCount and the unlock message use.
        const auto item = [](const std::string& name) {
            return ContentFile{"test/" + name + ".template", R"({ "extends": "world/templates/Item.template",
                "components": [ { "type": "WorldObject", "_nameId": ")" +
                                                                 name + R"(" } ] })"};
        };
        BeginStage({item("rock"),
                    item("tree"),
                    {"test/Test.variables", R"({ "variables": { "fired": 0, "moved": 0, "open": false } })"},
                    {"test/Open.emaug", R"({ "_sharedBoolReference": "Test.open" })"},
                    {"test/Upgrade", R"({ "type": "WorldInteractableItemData", "worldTemplate": "test/rock.template",
                        "unlockVariable": "Test.open", "unlockPrice": { "currency": "world/currencies/Gems", "costAmount": 5 } })"}});
        // The registry's name and the event's name together make "Local.ping", which Ping and
        // several triggers use.
        Spawn(
            R"({ "components": [ { "type": "LocalEventRegistry", "_eventRegistry": { "name": "Local", "events": ["ping"] } } ] })");
        // Starts from zero so that the amounts in the tests are absolute.
        SetGems(0);
    }

    // Spawns a new object on each call and leaves it in the scene. `json` is pasted in as it
    // stands, so a plain string has to bring its own quotes, as the name of the capacity condition
    // does.
    static Hooked& Read(const std::string& field, const std::string& json) {
        return *Spawn(R"({ "components": [ { "type": "Hooked", ")" + field + "\": " + json + " } ] }")
                    .GetComponent<Hooked>();
    }
    // Wraps the one action in brackets, since `actions` is a list, and runs it at once.
    static void Run(const std::string& action) {
        TriggerActionExtensions::Trigger(Read("actions", "[" + action + "]").actions);
    }

    /// Its one action counts in `fired`. It has two areas, round (-3, 0) and (3, 0).
    static void AddTrigger(const std::string& members) {
        // `members` opens the component's object, so it must give the type and end without a
        // comma. The boxes are 2 wide: A spans x from -4 to -2 and B from 2 to 4, which leaves x =
        // 0 outside both.
        Spawn(R"({ "components": [ { )" + members + R"(, "_actions": [ { "addTo": "Test.fired", "_delta": 1 } ] } ],
            "children": [ { "name": "A", "position": [-3, 0, 0], "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 4, 2] } ] },
                          { "name": "B", "position": [3, 0, 0], "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 4, 2] } ] } ] })");
        // Anything that fires on its own at the start has done so when this returns, which the
        // OnBeginTrigger checks rely on.
        Step(5);
    }
    static int fired() { return SharedIntReference("Test.fired").value(); }
    static void Ping() { GameEventReference("Local.ping").FireEvent(); }

    // AddDelta takes a difference: going from 10 to 9 adds -1. The amount is 64 bits wide because
    // some tests go beyond the range of an int.
    static void SetGems(std::int64_t amount) { inventory().gems()->AddDelta(amount - inventory().gems()->value()); }
    static Ref<WorldInteractable> Place(const std::string& kind, float x) {
        return SpawnItem("test/" + kind + ".template", {x, 0, 0.5F});
    }
};

TEST_F(StoryHookTest, ConditionsFollowTheIsland) {
    // The cases share one stage, so their order matters: the second removes the tree that the
    // first placed, taking the count from 1 to 0. In the last, 5,000,000,000 cut to 32 bits would
    // be 705,032,704, which is below the number it is compared with.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {R"({ "count": ["test/rock.template", "test/tree.template"], "_compareValue": 2 })",
         [] { Place("rock", 0), Place("tree", 2); }},
        {R"({ "count": ["test/tree.template"] })",
         [] { world().RemoveItem(*world().TryGetWorldInteractablesByNameId("tree")->front()); }},
        {R"({ "currency": "world/currencies/Gems", "_compareValue": 2147483647 })", [] { SetGems(5'000'000'000); }},
    };
    for (const auto& [json, makeTrue] : cases) {
        SCOPED_TRACE(json);
        Condition& condition = *Read("condition", json).condition;
        std::vector<bool> heard;
        // The `true` asks for the value at once, which gives the leading false. Without it only
        // changes are heard, as in the test of one creature's conditions below.
        condition.Setup([&](bool value) { heard.push_back(value); }, true);
        makeTrue();
        // The callback holds `heard` by reference, and that vector dies with this turn of the loop
        // while the condition stays in the scene, so the condition has to let go of it first.
        condition.Teardown();
        EXPECT_THAT(heard, testing::ElementsAre(false, true));
    }
}

TEST_F(StoryHookTest, ConditionsAnswerForWhatIsMissing) {
    // Null or empty references must get through Setup and Teardown and still give an answer. There
    // is no common default: a null `currency` is true, a null `built` is false.
    const std::pair<const char*, bool> cases[] = {
        {R"({ "bridges": 100 })", true},
        {R"({ "progressOf": null })", true},
        {R"({ "built": null })", false},
        {R"({ "wanted": "test/rock.template" })", false},
        {R"({ "currency": null })", true},
        {R"({ "personality": "Caring" })", true},
        {R"({ "define": "" })", false},
        {R"({ "anyQuimble": null })", false},
        {R"({ "counter": 0 })", false},
        {R"({ "holding": ["test/rock.template"], "_usePercent": true })", true},
        {R"("QuimblePopulationAtCapacityCondition")", false},
    };
    for (const auto& [json, expected] : cases) {
        Condition& condition = *Read("condition", json).condition;
        condition.Setup();
        EXPECT_EQ(condition.value(), expected) << json;
        condition.Teardown();
    }
}

TEST_F(StoryHookTest, ActionsReachTheirSystems) {
    Run(R"({ "grant": "world/currencies/Gems", "_amount": 7 })");
    EXPECT_EQ(inventory().gems()->value(), 7);
    Run(R"({ "input": false })");
    // The `||` makes this fail if either kind of input is still on.
    EXPECT_FALSE(input().cameraUserControlEnabled() || input().userTappingEnabled());
    // The path "." stands for the object that holds the action.
    Run(R"({ "spawn": "test/rock.template", "_location": "." })");
    EXPECT_EQ(world().GetWorldInteractableCount("rock"), 1);
    // Neither a template nor a location is given, and it is the location that the error names.
    Run(R"({ "spawn": null })");
    ExpectError("Can't spawn because location is null");
    // The asset names Test.open as its bool, and running it sets that variable without bringing up
    // the notification.
    Run(R"({ "emaug": "test/Open.emaug" })");
    EXPECT_TRUE(SharedBoolReference("Test.open").value());
    EXPECT_FALSE(panel<EmergentAugmentationNotif>().IsVisible());
}

TEST_F(StoryHookTest, AnUpgradeIsBoughtOnceAndOnlyForItsPrice) {
    const std::string purchase = R"({ "purchase": "test/Upgrade" })";
    // One gem short of the price of 5, so the purchase must leave the variable false.
    SetGems(4);
    Run(purchase);
    EXPECT_FALSE(SharedBoolReference("Test.open").value());
    // The first purchase leaves 12 - 5 = 7. A second charge would leave 2, so the count shows that
    // buying again costs nothing.
    SetGems(12);
    Run(purchase);
    Run(purchase);
    EXPECT_EQ(inventory().gems()->value(), 7);
    ExpectInfo("you unlocked rock");
}

TEST_F(StoryHookTest, ACurrencyTriggerComparesTheWholeAmount) {
    AddTrigger(
        R"("type": "CurrencyTrigger", "_currencyData": "world/currencies/Gems", "_triggerCount": 10, "_condition": "Test.open")");
    // There are enough gems, but the condition is still false. Setting the variable is then enough
    // to fire, with no further change of gems.
    SetGems(10);
    EXPECT_EQ(fired(), 0);
    SharedBoolReference("Test.open").setValue(true);
    EXPECT_EQ(fired(), 1);
    // Falling below 10 arms the trigger again. The low 32 bits of 2^32 are all zero, so a
    // comparison cut to an int would see 0 gems and not fire.
    SetGems(9);
    SetGems(std::int64_t{1} << 32);
    EXPECT_EQ(fired(), 2);
}

TEST_F(StoryHookTest, BuildingInEveryAreaFiresOnce) {
    AddTrigger(
        R"("type": "BuiltStructuresInAllAreasTrigger", "_areas": ["./A", "./B"], "_structures": ["test/rock.template"])");
    // A rock in A counts, the one at x = 0 is in no area, and the tree in B is not a listed
    // structure. The next rock in B completes the set, and the one after it must not fire again.
    Place("rock", -3);
    Place("rock", 0);
    Place("tree", 3);
    EXPECT_EQ(fired(), 0);
    Place("rock", 3);
    Place("rock", 3);
    EXPECT_EQ(fired(), 1);
}

TEST_F(StoryHookTest, TheReminderEndsWhenEveryAreaHasLostATree) {
    AddTrigger(R"("type": "ChoppedTreesInAllAreasTrigger", "_areas": ["./A", "./B"], "_event": "Local.ping")");
    // Each ping counts until both areas have lost a tree. The loss in A gives 1, the one outside
    // both areas gives 2, and after the loss in B the last two pings add nothing.
    for (const float x : {-3.0F, 0.0F, 3.0F, 0.0F}) {
        world().RemoveItem(*Place("tree", x));
        Ping();
    }
    EXPECT_EQ(fired(), 2);
}

TEST_F(StoryHookTest, MovingEnoughRocksFiresOnce) {
    for (const float x : {-2.0F, -1.0F, 1.0F, 2.0F})
        Place("rock", x);
    AddTrigger(
        R"("type": "OnMovedEverySingleRockTrigger", "_rockMovedEvent": "Local.ping", "_numberRocksMoved": "Test.moved",
                  "_percentageOfRocksNeeded": 75)");
    // 75 percent of four rocks is three, so the count stays 0 at two moved, becomes 1 at three and
    // is still 1 at four. The variable is set before the ping so that it is up to date when the
    // trigger hears the event.
    for (const int moved : {2, 3, 4}) {
        SharedIntReference("Test.moved").setValue(moved);
        Ping();
        EXPECT_EQ(fired(), moved >= 3);
    }
}

TEST_F(StoryHookTest, TriggersOfTheSceneAndOfATap) {
    // Test.open is false, so of these two only the negated one fires.
    AddTrigger(R"("type": "OnBeginTrigger", "_condition": "Test.open")");
    AddTrigger(R"("type": "OnBeginTrigger", "_condition": "!Test.open")");
    EXPECT_EQ(fired(), 1);

    AddTrigger(R"("type": "TapWorldInteractableTrigger", "_worldInteractablePrefab": "test/rock.template")");
    // The tap on the tree must not count, as the trigger names the rock.
    input().onTapObject.Fire(*Place("tree", 0));
    input().onTapObject.Fire(*Place("rock", 1));
    EXPECT_EQ(fired(), 2);
}

TEST_F(StoryHookTest, APopulationTriggerFiresOnCrossingItsNumberAndNotBeyond) {
    AddTrigger(R"("type": "PopulationTrigger", "_triggerCount": 3)");
    // Going from 2 to 4 fires although the population never rests at 3, and 5 adds nothing.
    // Dropping to 2 arms the trigger again, so reaching 3 makes it two.
    for (const auto& [population, expected] : {std::pair{2, 0}, {4, 1}, {5, 1}, {2, 1}, {3, 2}}) {
        while (quimbles().GetActiveCount() < population)
            SpawnQuimble();
        while (quimbles().GetActiveCount() > population)
            quimbles().DeleteQuimble(*quimbles().GetFirstActiveQuimble(), false);
        Step(2);
        EXPECT_EQ(fired(), expected) << population;
    }
}

TEST_F(StoryHookTest, TheIslandIsNoLongerFullOnceACreatureHasDied) {
    AddTrigger(R"("type": "OnQuimbleDiedTrigger", "_causeOfDeath": "Starvation")");
    Condition& isFull = *Read("condition", R"("QuimblePopulationAtCapacityCondition")").condition;
    isFull.Setup();
    for (int i = 0; i < kPopulationCap; ++i)
        SpawnQuimble();
    EXPECT_TRUE(isFull.value());

    // This death frees a place but has another cause than the trigger's, so only the next one is
    // counted.
    quimbles().GetFirstActiveQuimble()->Die(QuimbleCauseOfDeath::Void);
    EXPECT_FALSE(isFull.value());
    quimbles().GetFirstActiveQuimble()->Die(QuimbleCauseOfDeath::Starvation);
    EXPECT_EQ(fired(), 1);
}

TEST_F(StoryHookTest, AnAreaHearsItsKindsComeAndGo) {
    // The area spans x from -1 to 1. Both items are placed inside it, but only the rock is listed,
    // so the enter action runs once. Moving the rock to x = 4.5 takes it out and runs the exit
    // action.
    Spawn(R"({ "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 4, 2] },
        { "type": "WorldInteractableInAreaTrigger", "_interactables": ["test/rock.template"],
          "_actionsOnEnter": [ { "addTo": "Test.fired", "_delta": 1 } ], "_actionsOnExit": ["Test.open = true"] } ] })");
    Place("tree", -0.5F);
    const Ref<WorldInteractable> rock = Place("rock", 0.5F);
    Step(5);
    EXPECT_EQ(fired(), 1);
    rock->Teleport({4.5F, 0, 0.5F}, true);
    Step(5);
    EXPECT_TRUE(SharedBoolReference("Test.open").value());
}

TEST_F(StoryHookTest, ATreeOfConditionsFollowsOneCreature) {
    Quimble& quimble = SpawnQuimble();
    Quimble& other = SpawnQuimble();
    // The entries of the outer list must all hold, and the null one does not stand in the way.
    Conditions::QuimbleCondition& tree = *Read("about", R"([ null, "!Test.open", { "not": { "onCooldown": "Eating" } },
        { "any": [ { "isCarrying": true }, { "stat": "creatures/stats/Food", "_compareType": "LessThan", "_compareValue": 5 } ] } ])")
                                              .about;
    std::vector<bool> heard;
    tree.Setup(quimble, [&](bool value) { heard.push_back(value); });
    // A condition already set up refuses a second Setup until it is torn down, even for another
    // creature.
    EXPECT_THROW(tree.Setup(other), InvalidOperation);

    // Food below 5 makes it true, the cooldown false, its end true again and the opened variable
    // false, which are the four values heard.
    quimble.characteristics().foodPoints()->SetValue(4);
    quimble.characteristics().SetCooldown(ActivityRecordCategory::Eating, 5);
    quimble.characteristics().SetCooldown(ActivityRecordCategory::Eating, 0);
    SharedBoolReference("Test.open").setValue(true);
    tree.Teardown();
    // This would make it true once more, but after Teardown nothing is heard.
    SharedBoolReference("Test.open").setValue(false);
    EXPECT_THAT(heard, testing::ElementsAre(true, false, true, false));
    // Evaluate works without Setup and for whichever creature it is given: the first still has 4
    // food, the other meets neither choice of `any`.
    EXPECT_TRUE(tree.Evaluate(quimble));
    EXPECT_FALSE(tree.Evaluate(other));
}

} // namespace
} // namespace Tarn
