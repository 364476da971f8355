/*
 * Runs short scripts whose nodes pause the simulation, play videos, delete items or switch the
 * creatures' stats, and checks what they leave behind. Pauses are counted requests, so a node that
 * takes one has to give back exactly one, also when it fails or is stopped. The tests wait until a
 * script has ended, or stop it themselves, and then compare the number of requests with the number
 * at the start.
 */
#include "engine/video/VideoPlayer.h"
#include "game/flow/AutoSaveManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldObject.h"
#include "support/TestLog.h"
#include "support/game/TestScripts.h"
#include "support/game/TestTarn.h"

namespace Tarn {
namespace {

using namespace Testing;

/// An item that fails once as it is taken away.
class Brittle final : public WorldObject {
    REFLECTED(Brittle, WorldObject);

public:
    // The flag is set before the exception is thrown, so the second call goes on to the normal
    // teardown and the item can still be removed later.
    void Teardown() override {
        if (!std::exchange(_failed, true))
            throw std::runtime_error("the brittle item would not go");
        WorldObject::Teardown();
    }

private:
    bool _failed = false;
};

DESCRIBE(Brittle) {}

class FlowNodeTest : public TarnTest {
protected:
    void SetUp() override {
        BeginGameIn({"scenes/TestIsland.scene"});
        // The running game may hold requests of its own, so paused() counts only those added after
        // this point.
        base = game().pauseSimulationRequestCount();
    }

    static BrindleScriptPlayer& PlayVideo(const std::string& key, std::string_view clip) {
        // The slot name has to match the child called "screen", which ScreenOf looks up later to
        // reach the same player.
        return PlayScript(key, R"([ { "node": "PlayVideoClip", "videoPlayer": { "slot": "screen" } } ])",
                          {{"screen", {}, Format(R"({{ "type": "VideoPlayer", "clip": "{0}" }})", clip)}});
    }
    static VideoPlayer& ScreenOf(const BrindleScriptPlayer& player) {
        return *player.transform().Find("screen")->sceneObject().GetComponent<VideoPlayer>();
    }
    int paused() const { return game().pauseSimulationRequestCount() - base; }

    int base = 0;
};

TEST_F(FlowNodeTest, AVideoThatCannotBeOpenedLeavesTheSimulationRunning) {
    AddContent({{"test/broken.webm", "no video"}});
    const BrindleScriptPlayer& player = PlayVideo("Broken", "test/broken.webm");
    Step(2);
    // The pause is taken while the video is still being prepared. The failure shows later, and has
    // to give the pause back and switch the screen off.
    EXPECT_EQ(paused(), 1);
    EXPECT_TRUE(ScreenOf(player).sceneObject().activeSelf());
    ASSERT_TRUE(StepUntil([&] { return Ended(player); }, 5));
    EXPECT_EQ(paused(), 0);
    EXPECT_FALSE(ScreenOf(player).sceneObject().activeSelf());
    ExpectError("screen could not be prepared");
    TakeErrors("cannot");
}

TEST_F(FlowNodeTest, AVideoThatIsStoppedGivesItsPauseBackOnce) {
    BrindleScriptPlayer& player = PlayVideo("Film", "video/chorus.webm");
    ASSERT_TRUE(StepUntil([&] { return ScreenOf(player).isPlaying(); }, 5));
    EXPECT_EQ(paused(), 1);
    // The film and this call make two requests. Stopping the script may take back only one, so 1
    // is left; giving back twice would show as 0 and let the game run on.
    game().PauseSimulation(true);
    player.StopAll(true);
    Step(3);
    EXPECT_EQ(paused(), 1);
    game().PauseSimulation(false);
    EXPECT_FALSE(game().isSimPaused());
}

TEST_F(FlowNodeTest, PausesAreCountedAndAMissingVideoPausesNothing) {
    // The first node names no player and adds nothing, so the sum is 0 + 1 + 1 - 1 = 1.
    const BrindleScriptPlayer& player = PlayScript("Pauses", R"([ "PlayVideoClip",
        { "node": "PauseSimulation", "pause": true }, { "node": "PauseSimulation", "pause": true },
        { "node": "PauseSimulation", "pause": false } ])");
    ASSERT_TRUE(StepUntil([&] { return Ended(player); }, 1));
    EXPECT_EQ(paused(), 1);
    EXPECT_TRUE(game().isSimPaused());
}

TEST_F(FlowNodeTest, AnItemThatFailsToGoLeavesTheSimulationRunning) {
    AddContent({{"test/Brittle.template", R"({ "extends": "world/templates/Item.template",
        "components": [ { "type": "Brittle", "_nameId": "brittle" } ] })"}});
    const Ref<WorldInteractable> item =
        manager<WorldManager>().SpawnItem(*Assets::Load<SceneObject>("test/Brittle.template"), {0.5F, 0, 0.5F});
    ASSERT_TRUE(item);
    Step(2);
    // The second node shows that the script goes on after the item's exception. Its single request
    // is the whole count, so the deletion has left none of its own.
    const BrindleScriptPlayer& player = PlayScript("Clear", R"([ { "node": "DeleteAllObjectsOfType",
        "objectsToDestroy": "test/Brittle.template" }, { "node": "PauseSimulation", "pause": true } ])");
    ASSERT_TRUE(StepUntil([&] { return Ended(player); }, 1));
    ExpectError("the brittle item would not go");
    EXPECT_EQ(paused(), 1);
}

TEST_F(FlowNodeTest, TheSwitchOfTheCreaturesStatsAlsoStopsTheAutoSavesUntilItIsTurnedBack) {
    AutoSaveManager& saves = manager<AutoSaveManager>();
    ASSERT_TRUE(saves.enabled());
    // The node's name speaks only of stats, but it also disables the AutoSaveManager, which stays
    // off after the script has ended until a second script turns it on.
    const BrindleScriptPlayer& off = PlayScript("Off", R"([ { "node": "EnableQuimbleStatTick", "enable": false } ])");
    ASSERT_TRUE(StepUntil([&] { return Ended(off); }, 1));
    EXPECT_FALSE(saves.enabled());

    const BrindleScriptPlayer& on = PlayScript("On", R"([ { "node": "EnableQuimbleStatTick", "enable": true } ])");
    ASSERT_TRUE(StepUntil([&] { return Ended(on); }, 1));
    EXPECT_TRUE(saves.enabled());
}

} // namespace
} // namespace Tarn
