/*
 * Checks who holds the camera override while scripts play. A responder beside a script player sets
 * the override to its own rig when the script begins and clears it when the script ends, and it
 * can give way during an interruption. Nodes set or clear the same override directly, so each test
 * follows the one value that the rig service keeps and compares it with the rigs it has spawned.
 */
#include "ScriptTest.h"
#include "framework/instancing/CameraRigService.h"
#include "framework/scene/CameraRig.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "framework/script/library/CameraRigNodes.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using Transition = CameraBWNodes::ActivateCameraRig::TransitionType;

/// A player of a script that pauses twice for thirty frames, with a responder that shows the rig below it.
class CameraRigNodeTest : public ScriptTest {
protected:
    // Both scripts pause for 60 frames in all. Marked also carries a bookmark between its pauses,
    // which gives an interrupted run a place to go on from.
    CameraRigNodeTest() {
        AddContent({{"Long.script", R"({"steps": [{"node": "Pause", "frames": 30}, {"node": "Pause", "frames": 30}]})"},
                    {"Marked.script", R"({"steps": [{"node": "Mark", "name": "middle"}, {"node": "Pause", "frames": 30},
                {"node": "Bookmark", "BookmarkName": "middle"}, {"node": "Pause", "frames": 30}]})"}});
    }

    static ICameraRigService& rigs() { return *services().GetCameraRigService(); }

    // The extra fields are pasted in right after "_rig", so a text that is not empty has to begin
    // with a comma.
    static BrindleScriptPlayer& SpawnPlayer(std::string_view responderFields, std::string_view script = "Long") {
        SceneObject& object = Spawn(Format(R"({{"components": [
            {{"type": "BrindleScriptPlayer", "_asset": "{1}.script"}},
            {{"type": "CameraRigBrindleScriptResponder", "_rig": "./Close"{0}}}],
            "children": [{{"name": "Close", "components": [{{"type": "CameraRig"}}]}}]}})",
                                           responderFields, script));
        Step(3);
        return *object.GetComponent<BrindleScriptPlayer>();
    }

    static CameraRig& RigOf(const BrindleScriptPlayer& player) {
        return *player.transform().Find("Close")->GetComponent<CameraRig>();
    }

    static CameraRig& OtherRig() {
        SceneObject& object = Spawn(R"({"components": [{"type": "CameraRig"}]})");
        Step(2);
        return *object.GetComponent<CameraRig>();
    }
};

TEST_F(CameraRigNodeTest, AResponderShowsItsRigWhileItsScriptPlays) {
    BrindleScriptPlayer& player = SpawnPlayer("");
    CameraRig& close = RigOf(player);
    player.Begin();
    // The rig is shown inside Begin, before any frame has passed. Seventy frames then outlast the
    // two pauses of thirty.
    EXPECT_EQ(rigs().currentOverride(), &close);
    Step(70);
    EXPECT_FALSE(rigs().currentOverride());

    // An override that somebody else set is left in place.
    player.Begin();
    CameraRig& other = OtherRig();
    // Takes the override away from the responder in the middle of the script. When the script
    // ends, the responder may clear only what it set itself, so this rig stays until a node clears
    // it.
    CameraBWNodes::ActivateCameraRig().Execute(nullptr, &other, Transition::CUT);
    EXPECT_EQ(rigs().currentOverride(), &other);
    Step(70);
    EXPECT_EQ(rigs().currentOverride(), &other);
    CameraBWNodes::ClearOverrideCameraRig().Execute(nullptr);
    EXPECT_FALSE(rigs().currentOverride());
}

TEST_F(CameraRigNodeTest, AResponderMayStepAsideWhileItsScriptIsInterrupted) {
    for (const bool includeInterrupts : {false, true}) {
        BrindleScriptPlayer& player =
            SpawnPlayer(Format(R"(, "_cut": true, "_includeInterrupts": {0})", includeInterrupts ? "true" : "false"));
        CameraRig& close = RigOf(player);
        const BTID id = player.Begin();
        Step();
        // A soft interruption. By default the rig stays up through it, and with
        // "_includeInterrupts" it is cleared until the script resumes.
        player.Interrupt(id, false);
        Step(2);
        EXPECT_EQ(rigs().currentOverride() == &close, !includeInterrupts) << includeInterrupts;
        // Without a bookmark the resumption stops the script before it is heard to resume: the rig stays cleared.
        player.ResumeFromInterrupt(id);
        Step();
        EXPECT_FALSE(player.isRunning());
        EXPECT_FALSE(rigs().currentOverride()) << includeInterrupts;
    }

    // At a bookmark the script goes on, and so does its rig.
    BrindleScriptPlayer& player = SpawnPlayer(R"(, "_cut": true, "_includeInterrupts": true)", "Marked");
    const BTID id = player.Begin();
    // Three steps bring the script into its first pause, past the mark but short of the bookmark.
    Step(3);
    player.Interrupt(id, false);
    Step(2);
    EXPECT_FALSE(rigs().currentOverride());
    player.ResumeFromInterrupt(id);
    Step();
    EXPECT_TRUE(player.isRunning());
    EXPECT_EQ(rigs().currentOverride(), &RigOf(player));
    // Forty frames are enough only because the run goes on from the bookmark, with one pause of 30
    // left. From the beginning it would need 60 and would still be running.
    Step(40);
    EXPECT_FALSE(player.isRunning());
    EXPECT_FALSE(rigs().currentOverride());
}

// Both ways of activating replace the override, but only the cut raises onCameraCut, so the count
// is 1 after one transition and one cut. An empty rig clears the override whichever way is asked
// for.
TEST_F(CameraRigNodeTest, TheOverrideNodeCutsOrTransitionsAndClearsWithoutARig) {
    CameraRig& first = OtherRig();
    CameraRig& second = OtherRig();
    int cuts = 0;
    rigs().onCameraCut.Add([&] { ++cuts; });
    CameraBWNodes::ActivateCameraRig node;
    node.Execute(nullptr, &first, Transition::TRANSITION);
    EXPECT_EQ(rigs().currentOverride(), &first);
    node.Execute(nullptr, &second, Transition::CUT);
    EXPECT_EQ(rigs().currentOverride(), &second);
    Step();
    EXPECT_EQ(cuts, 1);
    node.Execute(nullptr, {}, Transition::CUT);
    EXPECT_FALSE(rigs().currentOverride());
    // The override is set once more, so that the last call has something to clear.
    node.Execute(nullptr, &first, Transition::CUT);
    DestroyNow(first.sceneObject());
    node.Execute(nullptr, &first, Transition::CUT);
    EXPECT_FALSE(rigs().currentOverride()) << "a rig that has gone clears it too";
}

} // namespace
} // namespace BrindleTools
