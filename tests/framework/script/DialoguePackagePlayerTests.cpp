/*
 * Puts a script player and a package player on one object and checks, through the service's count
 * of loaded packages, when a dialogue package is loaded and given up again. A scene test spawns
 * the pair, steps some frames so that the load can happen, then begins the script, sets a progress
 * state or destroys the object, and reads the count once more. The last test works on the debug
 * item alone and needs neither player.
 */
#include "ScriptTest.h"
#include "framework/instancing/DialogueService.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "framework/script/DialoguePackagePlayer.h"
#include "framework/state/ProgressManager.h"
#include "framework/state/ProgressMap.h"

namespace BrindleTools {
namespace {

using namespace Testing;

/// The package "TEST.TALK", unloaded, and "Talk.script", which takes 5 frames.
class DialoguePackagePlayerTest : public ScriptTest {
protected:
    DialoguePackagePlayerTest() : ScriptTest(Content()) { Load(R"([{"node": "Pause", "frames": 5}])", "Talk"); }

    // Evaluated as the argument of the base constructor, so the content is registered before the
    // base fixture is built. The null callback means that no managers are added.
    static std::function<void(TestGameInstance&)> Content() {
        AddContent({{"SingletonAssets/SingletonCharacterDatabase",
                     R"({ "type": "SingletonCharacterDatabase", "characters": { "Fern": {} } })"},
                    {"test/TEST.TALK.dialogue", R"({ "lines": { "one": "Fern: One." } })"}});
        return nullptr;
    }

    /// A script player with a package player of these fields.
    static BrindleScriptPlayer& SpawnPlayer(std::string_view fields) {
        // The fields are pasted straight after a finished property, so a non-empty argument must
        // begin with a comma. An empty one still leaves valid JSON.
        return *Spawn(Format(R"({{"components": [{{"type": "BrindleScriptPlayer", "_asset": "Talk.script",
            "_triggerType": "Always"}}, {{"type": "DialoguePackagePlayer", "_dialoguePackage": "test/TEST.TALK.dialogue"{0}}}]}})",
                             fields))
                    .GetComponent<BrindleScriptPlayer>();
    }

    // The cast is to a reference, so a service of another type throws instead of passing for a
    // count of 0.
    static int loaded() {
        return dynamic_cast<DialogueService&>(*services().GetDialogueService()).loadedPackageCount();
    }

    static void Late() {
        ProgressManager::current()->SetState(Assets::Load<ProgressMap>("Tale.progress"), BTID::FromHashString("Late"));
    }
};

TEST_F(DialoguePackagePlayerTest, ItKeepsThePackageWhileTheScriptRunsAndUnloadsItAfter) {
    // The state is not set yet, so this condition holds at first and the package loads before the
    // script begins.
    BrindleScriptPlayer& player = SpawnPlayer(R"(, "_conditionToLoadPackage": [{"notInState": "Tale.progress#Late"}])");
    Step(3);
    EXPECT_EQ(loaded(), 1);
    player.Begin();
    // From here the condition is false while the 5-frame script is still running. After 3 frames
    // the package must still be there, and after 8 it must be gone.
    Late();
    Step(3);
    EXPECT_EQ(loaded(), 1);
    Step(5);
    EXPECT_EQ(loaded(), 0);
}

TEST_F(DialoguePackagePlayerTest, ADelayedUnloadWaitsAndEndsWithTheGame) {
    BrindleScriptPlayer& player = SpawnPlayer(R"(, "_unloadDelay": 3)");
    Step(3);
    EXPECT_EQ(loaded(), 1);
    player.Begin();
    // Ten frames outlast the script, and its end starts the 3-second delay. The package is still
    // held 2.5 seconds later and gone after 3.5.
    Step(10);
    StepSeconds(2.5);
    EXPECT_EQ(loaded(), 1);
    StepSeconds(1);
    EXPECT_EQ(loaded(), 0);
}

TEST_F(DialoguePackagePlayerTest, ItUnloadsThePackageWhenItIsDestroyed) {
    BrindleScriptPlayer& player = SpawnPlayer("");
    Step(3);
    EXPECT_EQ(loaded(), 1);
    // The script was not begun, so the destruction alone has to release the package.
    DestroyNow(player.sceneObject());
    Step(3);
    EXPECT_EQ(loaded(), 0);
}

class ConditionTypeTest : public DialoguePackagePlayerTest, public testing::WithParamInterface<bool> {};

TEST_P(ConditionTypeTest, OnlyAConditionThatIsFollowedLoadsThePackageWhenItComesTrue) {
    const bool followed = GetParam();
    // The condition is false at the start. With "EvaluateOnStart" the later change to true goes
    // unnoticed and the count stays 0.
    SpawnPlayer(Format(R"(, "_conditionType": "{0}", "_conditionToLoadPackage": [{{"beenTo": "Tale.progress#Late"}}])",
                       followed ? "EvaluateOnChange" : "EvaluateOnStart"));
    Step(3);
    EXPECT_EQ(loaded(), 0);
    Late();
    Step(3);
    EXPECT_EQ(loaded(), followed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(DialoguePackagePlayer, ConditionTypeTest, testing::Bool());

TEST_F(DialoguePackagePlayerTest, TheDebugItemListsTheCodesInOrder) {
    DialoguePackagePlayerDebugItem item;
    item.AddDialoguePackageCode("B");
    item.AddDialoguePackageCode("A");
    item.AddDialoguePackageCode("B");
    // "B" went in first and twice, yet the list is sorted, names it once and has no line break
    // after the last entry.
    EXPECT_EQ(item.dialoguePlayerCodes(), "A.\nB.");
    item.RemoveDialoguePackageCode("A");
    EXPECT_EQ(item.dialoguePlayerCodes(), "B.");
}

} // namespace
} // namespace BrindleTools
