/*
 * Checks what a player sees of a creature: its pose, its speech bubble, and the information panel
 * with the camera that follows it. The tests change stats, carried items or taps, and then read
 * the result from the sprite animator and the UI objects themselves. The panel tests need a UI
 * manager, so their fixture adds a root template with a canvas and the panel to the island's
 * content before the game begins.
 */
#include "QuimbleTest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleInfoDisplayHelper.h"
#include "game/creatures/QuimbleInfoDisplayUI.h"
#include "game/creatures/QuimblePassiveDialogueHelper.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/ui/UIManager.h"

namespace Tarn {

namespace {

using namespace Testing;

const std::string& Showing(const Quimble& quimble) {
    return quimble.animationHelper().GetComponent<SpriteAnimator>()->currentAnimation()->Name;
}

// Each step changes one thing, so the order shows which cause wins: a carried log changes the pose
// at 89 food points, but at 50 sadness wins over the log. Facing left uses a flipped sprite, and
// possession overrides the mood.
TEST_F(QuimbleTest, ItsMoodChoosesItsPose) {
    Quimble& quimble = SpawnQuimble();
    QuimbleCharacteristics& record = quimble.characteristics();
    EXPECT_EQ(Showing(quimble), "Happy");
    record.foodPoints()->SetValue(89);
    EXPECT_EQ(Showing(quimble), "Static E");
    quimble.TrySetCarryingItem("log");
    EXPECT_EQ(Showing(quimble), "Lift Idle");
    record.foodPoints()->SetValue(50);
    EXPECT_EQ(Showing(quimble), "Sad");
    quimble.animationHelper().SetDirection({-1, 0});
    EXPECT_EQ(Showing(quimble), "Sad Walk");
    EXPECT_TRUE(quimble.animationHelper().GetComponent<SpriteRenderer>()->flipX());
    quimble.Possess();
    EXPECT_EQ(Showing(quimble), "Static W");
}

TEST_F(QuimbleTest, EveryEmoteButTheJumpHasAnAnimationThatEnds) {
    using enum QuimbleEmote;
    QuimbleAnimationHelper& animation = SpawnWaitingQuimble().animationHelper();
    for (const QuimbleEmote emote : {Bored, Rotund, Shock, Defleshing, Frustration, Clean, Jump}) {
        const Pending<bool> ended;
        animation.PlayAnimationByEmote(emote, [report = ended.Callback()] { report(true); });
        // Checked before any step: Jump has no animation and must report its end at once, while
        // the others may only do so later. Without that report, whatever waits for the emote would
        // never go on.
        EXPECT_EQ(ended.isDone(), emote == Jump);
        EXPECT_TRUE(StepUntil([&] { return ended.isDone(); }, 5)) << ToText(emote);
    }
    ExpectError("no animation with name ");
}

TEST_F(QuimbleTest, ABubbleThatHasGoneToAnotherIsNoLongerItsOwn) {
    const TextLocalizationReference line("SYS.QUIMBLE", "food");
    QuimblePassiveDialogueHelper& first = SpawnWaitingQuimble().dialogueHelper();
    QuimblePassiveDialogueHelper& second = SpawnWaitingQuimble({2.5F, 0, 0.5F}).dialogueHelper();
    first.Speak(line, 1);
    EXPECT_TRUE(first.IsSpeaking());
    EXPECT_FALSE(first.CanSpeak());
    StepSeconds(1.5);

    // The second speaker takes over the bubble, so the first stopping afterwards must not silence
    // the second.
    second.Speak(line);
    EXPECT_FALSE(first.IsSpeaking());
    first.StopSpeaking();
    EXPECT_TRUE(second.IsSpeaking());
}

class InfoDisplayTest : public EngineTest, public TestQuimbles {
protected:
    void SetUp() override {
        // The content must be complete before BeginCreatures, because registering the UI manager
        // loads "Screens", which in turn names the root template.
        CreatureSetup setup = PlainCreatures();
        setup.island.content.push_back(
            {"Root.template", R"({ "children": [{ "name": "UI Canvas", "canvas": {}, "scaler": {},
            "children": [{ "extends": "creatures/InfoPanel.template" }] }] })"});
        setup.island.content.push_back(
            {"Screens", R"({ "type": "UIManagerConfig", "uiManagerTemplate": "Root.template" })"});
        setup.island.registerManagers = [](TestGameInstance& game) {
            game.RegisterManager<UIManager>(Assets::Load<UIManagerConfig>("Screens"));
        };
        BeginCreatures(std::move(setup));
        quimbles().EnableGlobalQuimbleStatTick(false);
    }

    static QuimbleInfoDisplayUI& panel() { return *manager<UIManager>().quimbleStatsUI(); }

    static float FillOf(std::string_view bar) {
        return panel().transform().Find(Format("Card/Food/Track/{0}", bar))->GetComponent<UIImage>()->fillAmount();
    }
};

TEST_F(InfoDisplayTest, FollowsTheTappedCreatureUntilItDies) {
    Quimble& first = SpawnWaitingQuimble();
    Quimble& second = SpawnWaitingQuimble({3.5F, 0, 2.5F});
    first.OnTap({});
    second.OnTap({});
    // The first creature no longer owns the panel, so its Hide must not close what the second is
    // showing. The camera settles near (3.3, 0, 2.7), slightly off the creature's spawn point at
    // (3.5, 0, 2.5), and zooms to 2 until the creature dies.
    first.infoDisplayHelper()->Hide();
    StepSeconds(2);
    EXPECT_TRUE(panel().IsVisible());
    EXPECT_EQ(panel().transform().Find("Card/Name")->GetComponent<Text>()->text(),
              second.characteristics().displayName());
    EXPECT_FALSE(input().cameraUserControlEnabled());
    EXPECT_FLOAT_EQ(input().GetRawZoomValue(), 2);
    EXPECT_LT(Vector3::Distance(input().CurrentCameraGroundPosition(), {3.3F, 0, 2.7F}), 0.05F);

    second.Die(QuimbleCauseOfDeath::Bug);
    StepSeconds(1);
    EXPECT_FALSE(panel().IsVisible());
    EXPECT_TRUE(input().cameraUserControlEnabled());
    EXPECT_FLOAT_EQ(input().GetRawZoomValue(), 4);
}

TEST_F(InfoDisplayTest, ABarRisesInStepsAndFallsAtOnce) {
    Quimble& quimble = SpawnWaitingQuimble();
    QuimbleStat& food = *quimble.characteristics().foodPoints();
    food.SetValue(21);
    quimble.OnTap({});
    EXPECT_FLOAT_EQ(FillOf("Fill"), 0.2F);

    food.SetValue(60);
    StepSeconds(0.9);
    EXPECT_NEAR(FillOf("Fill"), 0.4F, 0.001F);
    EXPECT_FLOAT_EQ(FillOf("Rise"), 0.6F);
    food.SetValue(10);
    EXPECT_FLOAT_EQ(FillOf("Fill"), 0.1F);
    StepSeconds(2);
    EXPECT_NEAR(FillOf("Fall"), 0.1F, 0.001F);
}

} // namespace

} // namespace Tarn
