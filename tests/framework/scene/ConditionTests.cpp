/*
 * Checks conditions read from JSON: their short and long forms, how trees of them follow story
 * variables, and how assets, responders and culled behaviours use them. A condition can be asked
 * directly through Evaluate, or set up so that it keeps a value and tells listeners when that
 * value changes. Tests change variables through the story fixture and then compare the values
 * heard, or the events fired, with the expected sequence. Order matters throughout, since a
 * listener hears changes only between a setup and its teardown.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "framework/instancing/QualityService.h"
#include "framework/runtime/BWCulledBehaviour.h"
#include "framework/scene/BrindleScriptRunConditions.h"
#include "framework/scene/ConditionAsset.h"
#include "framework/scene/ConditionBehaviours.h"
#include "support/framework/TestStoryState.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using Texts = std::vector<std::string>;

class ConditionTest : public StoryStateTest {
protected:
    static Shared<Condition> Read(std::string_view json) { return ReadJson<Shared<Condition>>(json); }

    std::vector<bool> heard;
    // The listener writes into the fixture's own vector through a reference, so copies of it held
    // by conditions all add to the same list.
    const Action<bool> listener = [&heard = heard](bool value) { heard.push_back(value); };
};

TEST_F(ConditionTest, EachFormEvaluatesTheSameWithAndWithoutASetUp) {
    Set("Story.a", true);
    SetDay(3);
    // Empty and null parts have fixed results. An empty list holds, a null inside a list is passed
    // over so that "any" of nothing fails, "not" of null is false and a null asset is true. The
    // older collection types hold while empty even when they are set to "Or", but fail once their
    // only variable is false.
    const std::pair<const char*, bool> cases[] = {
        {"true", true},
        {R"("FalseCondition")", false},
        {R"("Story.a")", true},
        {R"("!Story.a")", false},
        {R"("Story.day >= 3")", true},
        {R"("Story.day<3")", false},
        {R"("Story.day != -1")", true},
        {"[]", true},
        {R"(["Story.a", null, "!Story.b"])", true},
        {R"({ "all": ["Story.a", "Story.b"] })", false},
        {R"({ "any": [null] })", false},
        {R"({ "any": ["Story.b", { "not": "Story.c" }] })", true},
        {R"({ "not": null })", false},
        {R"({ "asset": null })", true},
        {R"({ "platform": "LinuxPlayer" })", true},
        {R"({ "quality": "hIGH" })", true},
        {R"("SocialCondition")", false},
        {R"({ "type": "SharedIntCondition", "_variable": "Story.day", "_value": 3 })", true},
        {R"({ "type": "SharedBoolCollectionCondition", "_evaluationType": "Or" })", true},
        {R"({ "type": "SharedBoolCollectionCondition", "_variables": ["Story.a"], "_conditions": ["Story.b"] })",
         false},
        {R"({ "type": "GenericCondition", "_conditionEvaluationType": "Or" })", true},
        {R"({ "type": "GenericCondition", "_conditionEvaluationType": "Or",
              "_variables": { "_variables": ["Story.b"] } })",
         false},
    };
    // The stored value is false until Setup, even for a condition that evaluates to true, so
    // value() means nothing before it. Evaluate needs no setup.
    for (const auto& [json, expected] : cases) {
        const Shared<Condition> condition = Read(json);
        EXPECT_EQ(condition->Evaluate(), expected) << json;
        EXPECT_FALSE(condition->value()) << json;
        condition->Setup();
        EXPECT_EQ(condition->value(), expected) << json;
    }
    EXPECT_THROW(Read(R"("Story.day > soon")"), ContentError);
    EXPECT_THROW(Read(R"({ "either": [] })"), ContentError);
}

TEST_F(ConditionTest, ATreeReportsEdgesUntilItsFirstTeardown) {
    const Shared<Condition> tree = Read(R"([{ "any": ["Story.a", "Story.b"] }, { "not": "Story.day > 5" }])");
    // The flag makes the listener hear the starting value, which is false. Then Story.a turns the
    // tree true, Story.b and day 1 change nothing, day 6 turns it false and day 0 true again. That
    // gives false, true, false, true.
    tree->Setup(listener, true);
    tree->Setup();
    Set("Story.a", true);
    Set("Story.b", true);
    SetDay(1);
    SetDay(6);
    SetDay(0);
    // Setup ran twice, yet one Teardown is enough: day 6 goes unheard and the value stays at the
    // last one known, true.
    tree->Teardown();
    SetDay(6);
    EXPECT_EQ(heard, (std::vector{false, true, false, true}));
    EXPECT_TRUE(tree->value());

    heard.clear();
    // The plain Teardown kept the listener. Setting up again at day 6 finds false where true was
    // stored, so the listener hears that change. Teardown with the listener takes it off, and the
    // last Setup adds nothing.
    tree->Setup();
    tree->Teardown(listener);
    tree->Setup();
    EXPECT_EQ(heard, std::vector{false});
}

TEST_F(ConditionTest, AChildAddedLaterIsFollowedToo) {
    const Shared<AndCondition> all = Read("true")->AndWith(nullptr);
    // Without the flag the listener is not told the starting value, true. It hears only the later
    // fall to false.
    all->Setup(listener);
    all->Add(Read(R"("!Story.a")"));
    Set("Story.a", true);
    EXPECT_EQ(heard, std::vector{false});
    // The three nodes are the "and" itself, the "true" it began with and the condition added
    // later. The null given to AndWith leaves no node.
    EXPECT_EQ(all->GetEnumerator().size(), 3);
}

TEST_F(ConditionTest, FollowsTheQualityLevel) {
    const Shared<Condition> isLow = Read(R"({ "quality": "low" })");
    isLow->Setup(listener);
    // Levels outside the range are clamped. Here -2 becomes the low level, so the condition turns
    // true, and 99 becomes level 2, so it turns false again.
    services().GetService<QualityService>()->UpdateQualityTo(-2);
    services().GetService<QualityService>()->UpdateQualityTo(99);
    EXPECT_EQ(heard, (std::vector{true, false}));
    EXPECT_EQ(services().GetQualityService()->currentQualityLevel(), 2);
}

TEST_F(ConditionTest, AnAssetIsFollowedAndSurvivesLoopsAndExceptions) {
    AddContent({
        {"Met.condition", R"({ "_condition": "Story.a" })"},
        {"Loop.condition", R"({ "_condition": { "not": { "asset": "Loop.condition" } } })"},
        {"Bad.condition", R"({ "_condition": { "type": "SharedIntCondition", "_compareType": 9 } })"},
    });
    const Shared<Condition> met = Read(R"({ "asset": "Met.condition" })");
    met->Setup(listener);
    Set("Story.a", true);
    EXPECT_EQ(heard, std::vector{true});

    // The second round shows that neither failure leaves a mark on its asset. When Loop reaches
    // itself, the inner evaluation counts as false and its "not" makes the outer one true, again
    // with an error. The condition in Bad throws, which is logged and counted as false.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Assets::Load<ConditionAsset>("Loop")->Evaluate());
        ExpectError("ConditionAsset detected a loop! In Loop");
        EXPECT_FALSE(Assets::Load<ConditionAsset>("Bad")->Evaluate());
        ExpectInfo("Condition of type BrindleTools.SharedIntCondition threw an exception.");
    }
}

TEST_F(ConditionTest, OldConditionsBecomeOneTreeInTheirOrder) {
    // A null and a generic condition without content leave nothing to convert, so no tree is made.
    EXPECT_FALSE(Condition::UpgradeFromOldConditions({nullptr, Read(R"("GenericCondition")")}));

    // The tree puts the variable collection first, then the plain conditions, and only then the
    // parts of the generic condition: channels, variables, progress states. This is why "true"
    // comes before parts that precede it in the JSON. The "Or" of the two variables stays a node
    // of its own.
    const Shared<AndCondition> tree = Condition::UpgradeFromOldConditions(
        ReadJson<SharedBoolReferenceCollection>(R"(["Story.a"])"), ReadJson<Condition::List>(R"([
            { "type": "GenericCondition", "_progressStates": { "_conditions": ["ProgressStateCondition"] },
              "_variables": { "_evaluationType": "Or", "_variables": ["Story.b", "Story.c"] },
              "_channels": { "_channelConditions": ["BrindleScriptChannelCondition"] } },
            true ])"));
    Texts kinds;
    for (const Ref<Condition>& node : tree->GetEnumerator())
        kinds.push_back(Strings::Replace(node->runtimeType().name(), "Condition", ""));
    EXPECT_EQ(kinds, (Texts{"And", "SharedBool", "True", "BrindleScriptChannel", "Or", "SharedBool", "SharedBool",
                            "ProgressState"}));
}

TEST_F(ConditionTest, ACopyOfRunConditionsKeepsItsVariableConditions) {
    const auto original =
        ReadJson<Own<BrindleScriptRunConditions>>(R"({ "_variableConditions": { "_conditions": ["Story.a"] } })");
    const auto copy = Make<BrindleScriptRunConditions>(*original);
    EXPECT_FALSE(copy->areConditionsSatisfied());
    Set("Story.a", true);
    EXPECT_TRUE(copy->areConditionsSatisfied());
}

TEST_F(ConditionTest, AResponderAnswersItsOwnAndItsInheritedConditions) {
    // The responder needs its own Story.b and the root's Story.a. The provider on its own object
    // asks for Story.c but excludes responders by type name, so Story.c does not hold it back.
    SceneObject& root = SpawnAndBegin(R"({
        "components": [ { "type": "ChildConditionProvider", "_condition": "Story.a" } ],
        "children": [ { "name": "Branch", "components": [
            { "type": "ChildConditionProvider", "_condition": "Story.c", "_excludedTypeNames": ["ConditionActionResponder", "Nothing"] },
            { "type": "ConditionList", "_condition": "Story.b" },
            { "type": "ConditionActionResponder", "_condition": "Story.b", "_triggerOnBeginScene": true,
              "_actionsOnTrue": [ { "fire": "Story.ping" } ], "_actionsOnFalse": [ { "fire": "Story.pong" } ] } ] } ] })");
    EXPECT_EQ(TakeFired(), Texts{"pong"});

    // Story.b alone satisfies the list but not the responder, which still waits for Story.a and so
    // fires nothing.
    Set("Story.b", true);
    EXPECT_TRUE(root.GetComponentInChildren<ConditionList>()->value());
    EXPECT_EQ(TakeFired(), Texts{});
    Set("Story.a", true);
    Set("Story.a", false);
    EXPECT_EQ(TakeFired(), (Texts{"ping", "pong"}));

    // The branch's provider has its own condition met now, yet it also answers for the provider
    // above it, where Story.a is false.
    Set("Story.c", true);
    EXPECT_FALSE(root.transform().Find("Branch")->GetComponent<ChildConditionProvider>()->isConditionSatisfied());
    DestroyNow(root);
    Set("Story.a", true);
    EXPECT_EQ(TakeFired(), Texts{});
}

TEST_F(ConditionTest, ACulledBehaviourFollowsItsCondition) {
    const Component& culled = *Spawn(R"({ "components": [ { "type": "BWCulledBehaviour", "_cullingType": "Condition",
        "_condition": { "_variables": { "_variables": ["Story.a"] } } } ] })")
                                   .GetComponent<BWCulledBehaviour>();
    // The behaviour is disabled from the start because Story.a is false. Setting the variable
    // enables it without a frame in between.
    EXPECT_FALSE(culled.enabled());
    Set("Story.a", true);
    EXPECT_TRUE(culled.enabled());
}

} // namespace
} // namespace BrindleTools
