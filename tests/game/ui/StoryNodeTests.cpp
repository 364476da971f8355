/*
 * Runs the game's script nodes inside a loaded island scene, first in a few short stories with
 * exact expectations and then kind by kind. For the second part the node kinds are gathered from
 * the type registry, so a new kind is tested without being listed. A table adds inputs, time
 * limits and the way to end a wait for the kinds that need them. Each kind is run once to its end,
 * and the kinds that can wait are run again and stopped in the middle. The errors logged on the
 * way are compared with what the table allows.
 */
#include "engine/core/Strings.h"
#include "engine/core/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/scene/CharacterInstanceManager.h"
#include "framework/script/BrindleScript.h"
#include "framework/script/families/ComputeNode.h"
#include "framework/script/families/IEExecutionAction.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleMovementHelper.h"
#include "game/ui/story/Act3Panels.h"
#include "game/ui/story/CaptchaMinigame.h"
#include "game/ui/story/StoryPrompts.h"
#include "game/ui/story/SystemMessagePanels.h"
#include "game/ui/toolbar/ToolbarButtonPanel.h"
#include "game/world/tutorials/TutorialManager.h"
#include "support/TestDrawing.h"
#include "support/TestLog.h"
#include "support/TestUI.h"
#include "support/game/TestScripts.h"
#include "support/game/TestTarn.h"

namespace Testing {
namespace {

using namespace Tarn;

/// How the table runs a node kind: its inputs, how long it may take, what ends its wait from outside, and the error
/// that it rightly logs. A kind without a row runs with its defaults and must end at once without an error.
struct Row {
    // Must equal the type's name exactly. A row whose name matches no kind is simply not used, and
    // the kind it was meant for runs with the defaults.
    std::string_view node;
    // A piece of JSON without the outer braces, put behind the node's other fields. The comma
    // before it is added by the test, so it must not begin or end with one.
    std::string_view inputs = {};
    // Has two meanings. Without a release it is the longest the node may take, with 0.1 seconds
    // added. With a release it is how long the node must keep waiting before the release is
    // called.
    double seconds = 0;
    // Is also called after the second run has been stopped, so it has to work on a player that has
    // already ended.
    std::function<void(BrindleScriptPlayer&)> release = {};
    // A part of the message is enough, but the whole run of the kind must then log exactly one
    // error.
    std::string_view error = {};
    /// Takes away what it leaves on the screen.
    std::function<void()> cleanup = {};
};

void Touch(BrindleScriptPlayer&) {
    TapAt({300, 300});
}
// Serves as the release of nodes for whose wait the table has no simpler ending, such as a tap or
// a button.
void StopScript(BrindleScriptPlayer& player) {
    player.StopAll(false);
}

const std::vector<Row>& Rows() {
    // Built once and kept, as RowOf hands out references into it. The slots here, there, far and
    // camera get their positions from the test that runs the table. Take the row of
    // MoveQuimbleGroupNode: its own timeout is 3 seconds and its limit 3.5, so it fails only if it
    // is still running after 3.6 seconds.
    static const std::vector<Row> rows = {
        {"PlaySoundEffectNode", R"("audioAsset": "sound/items/splash.cues")"},
        {"SetMusicPitch", R"("newPitch": 1.2, "duration": 0)"},
        {"PlayAudioAtTransformNode", R"("audioAsset": "sound/items/splash.cues", "location": { "slot": "here" })"},
        {"StartPipIsland", R"("quimbleCount": 2)", 1},
        {"EndPipIsland", {}, 1},
        {"PlayChorusAnimation", R"("animationName": "Jump", "offsetTime": 0.1)"},
        {"PlayConsoleVoidAnimation", R"("animationName": "Jump")"},
        {"MoveChorusQuimbleNode", R"("destination": { "slot": "here" }, "speed": 20)", 1},
        {"MoveConsoleQuimbleNode", R"("destination": { "slot": "here" }, "speed": 20)", 1},
        {"PossessQuimbleNode", R"("character": "Fern", "startLocation": { "slot": "here" })"},
        {"UnpossessQuimbleNode", R"("character": "Fern")"},
        {"DeleteQuimbleNode", R"("character": "Fern")"},
        {"MoveQuimbleNode", R"("character": "Fern", "destination": { "slot": "there" })", 5},
        {"MoveQuimbleLinearNode", R"("character": "Fern", "destination": { "slot": "here" })", 5},
        {"QuimbleAnimNode", R"("character": "Fern", "animation": "Jump")"},
        {"QuimbleJumpNode", R"("character": "Fern")"},
        {"QuimbleEndAnimNode", R"("character": "Fern")"},
        {"SetQuimbleStatNode", R"("character": "Fern", "statName": "playPoints", "value": 3)"},
        {"TeleportQuimble", R"("character": "Fern", "location": { "slot": "there" })"},
        {"SpawnHeadsetOnQuimble", R"("character": "Fern")"},
        {"RemoveHeadsetFromQuimble", R"("character": "Fern")"},
        {"SetBoolOnCharacter", R"("character": "Fern", "trigger": "Happy", "on": true)"},
        {"GetQuimbleFromCharacter", R"("character": "Fern")"},
        {"SpawnQuimbleNode", R"("spawnPos": { "slot": "there" })"},
        {"EnableQuimbleStatTick", R"("enable": true)"},
        {"PossessQuimbleGroupNode", R"("groupId": "Group2", "sourceLocation": { "slot": "here" }, "radius": 6)"},
        {"PossessQuimbleGroupByCount", R"("groupId": "Group3", "count": 2)"},
        {"UnpossessQuimbleGroupNode", R"("groupId": "Group3")"},
        {"QuimbleGroupAnimNode", R"("groupId": "Group1", "animation": "Jump")"},
        {"QuimbleGroupEndAnimNode", R"("groupId": "Group1")"},
        {"PlayParticleSystemAtQuimbleGroup",
         R"("particlesToSpawn": "world/effects/Dust.template", "groupId": "Group1")"},
        {"QuimbleGroupPassiveDialogNode", R"("groupId": "Group1", "text": "TEST.NODES#ok", "duration": 1)"},
        {"MoveQuimbleGroupNode", R"("groupId": "Group1", "destination": { "slot": "there" }, "timeout": 3)", 3.5},
        {"SetQuimbleGroupStatNode", R"("groupId": "Group1", "statName": "playPoints", "value": 4)"},
        {"PanicQuimbleGroupNode", R"("sourceLocation": { "slot": "far" }, "radius": 1, "panic": true)"},
        {"SpawnWorldInteractableNode", R"("template": "world/items/ball.template", "spawnPos": { "slot": "far" })"},
        {"DeleteWorldInteractablesInRange", R"("centerPos": { "slot": "far" }, "radius": 2)"},
        {"GetTransformFromWorldInteractable", R"("template": "world/items/ball.template")"},
        {"DeleteAllObjectsOfType", R"("objectsToDestroy": "world/items/ball.template")"},
        {"SetMonolithSprite", R"("newSprite": "art/ui/widgets.sheet#white")"},
        {"ShowConsolePipNode", R"("tracker": { "slot": "here" }, "panelPosition": [10, 10], "panelWidth": 300)"},
        {"ShowConsolePipFullScreenNode", R"("tracker": { "slot": "here" })"},
        {"SetConsolePipZoomLevel", R"("normalizedZoomLevel": 0.5, "zoomDuration": 0.1)"},
        {"ShowPipFrameNode", R"("tracker": { "slot": "here" })"},
        {"ShowPipFrameNodeAsync", R"("tracker": { "slot": "here" })", 1},
        {"HidePipFrameNodeAsync", {}, 1},
        {"ShowGlitchyPipFrameNodeAsync", R"("tracker": { "slot": "here" })", 1},
        {"SetPipZoomLevel", R"("normalizedZoomLevel": 0.5, "zoomDuration": 0.1)"},
        {"ShowUICanvas", R"("type": "CurrencyPanel", "isEnabled": true)"},
        {"ShowMessagePopupNode", R"("body": "TEST.NODES#walked")", 1, Touch},
        {"ShowGlitchyMessagePopupNode", R"("primary": "TEST.NODES#walked", "flicker": "TEST.NODES#ok")", 8, Touch},
        {"ShowItemUnlockNode", R"("itemData": "world/toolbar/bath")", 1,
         [](BrindleScriptPlayer&) { TestTarn::manager<UIManager>().itemUnlockPanel()->OnButtonClicked(); }},
        {"ShowGlitchyItemUnlockNode", R"("itemData": "world/toolbar/bath")", 1,
         [](BrindleScriptPlayer&) { TestTarn::manager<UIManager>().glitchyItemUnlockPanel()->OnButtonClicked(); }},
        {"ShowNameInputPanelNode", R"("promptText": "TEST.NODES#ask")", 1,
         [](BrindleScriptPlayer&) { TestTarn::manager<UIManager>().nameInputPanel()->SetVisible(false); }},
        {"ShowWorldInteractableItemDataTutorialNode", R"("item": "world/toolbar/bath", "doNotPauseGame": true)", 1,
         [](BrindleScriptPlayer& player) {
             // Stopping the script ends the node's wait. The tutorial is cancelled separately, so
             // that it does not reach into the kinds that follow.
             StopScript(player);
             TestTarn::manager<TutorialManager>().CancelAllTutorials();
         }},
        {"ShowWorldToolItemDataTutorialNode", R"("item": "world/toolbar/axe", "doNotPauseGame": true)", 1,
         [](BrindleScriptPlayer& player) {
             StopScript(player);
             TestTarn::manager<TutorialManager>().CancelAllTutorials();
         }},
        {"ShowCameraPanTutorialNode", {}, 1, StopScript},
        {"ShowCameraPinchTutorialNode", {}, 1, StopScript},
        {"HideConsoleUI", {}, 1},
        {"SetConsoleSize", R"("bigMode": true)", 1},
        {"ForceCompleteSpeaker", R"("character": "CONSOLE")"},
        {"AutoAdvanceSpeaker", R"("character": "CONSOLE", "autoAdvance": false)"},
        {"WaitForSpeakerTextComplete", R"("character": "CONSOLE")", 1, StopScript},
        {"ShowCaptchaNode",
         R"("config": "ui/story/captcha/Island")",
         0,
         {},
         {},
         [] { TestTarn::manager<UIManager>().GetPanel<CaptchaMinigame>()->SetVisible(false); }},
        {"ShowFakeToast", R"("titleText": "TEST.NODES#ok", "bodyText": "TEST.NODES#walked")"},
        {"ShowHowFarLoadingBar", R"("isActive": true, "useAlternateText": true)"},
        {"ShowUniqueTextReadout", R"("text": "TEST.NODES#ok", "isActive": true)", 5},
        {"ShowParticleImage", R"("speed": 0.2)"},
        {"ImageFadeNode", R"("targetAlpha": 0, "time": 0.2)", 0.3},
        {"BeginGameTransition", {}, 0, {}, "No transition config provided."},
        {"EnablePhysicsNode", R"("enable": true)"},
        {"GetPersonalityQualityValue", R"("qualityToGet": "Caring")"},
        {"CheckTopTwoQualitiesNode", R"("expectedQuality1": "Caring", "expectedQuality2": "Volatile")"},
        {"DetermineDominentQualityNode", R"("expectedQuality1": "Caring", "expectedQuality2": "Volatile")"},
        {"IsPersonalityNode", R"("data": "story/personality/VolatileProfile")"},
        {"UnlockVideoData", R"("videoId": "intro")", 0, {}, "Could not find video data for video id intro"},
        {"EnableCinematicCameraNode", R"("newCamera": { "slot": "camera" }, "isEnabled": false, "showUI": true)"},
        {"SetCameraGroundPosNode", R"("location": { "slot": "here" })"},
    };
    return rows;
}

const Row& RowOf(std::string_view node) {
    // Static because a reference to it is returned. An empty row means no inputs, no release, no
    // error and a limit of 0.1 seconds.
    static const Row kDefault;
    for (const Row& row : Rows()) {
        if (row.node == node)
            return row;
    }
    return kDefault;
}

/// The game's node kinds, in the order of their names; the one that ends the game comes last.
std::vector<const Type*> GameNodeKinds() {
    std::vector<const Type*> kinds;
    // Abstract types cannot be put into a script, and a '<' in the name marks an instance of a
    // template, so both are left out along with nodes from outside the game's own namespace.
    for (const Type* type : Type::All()) {
        if (type->IsA<InternalNode>() && !type->isAbstract() && type->fullName().starts_with("Tarn.") &&
            type->name().find('<') == std::string::npos)
            kinds.push_back(type);
    }
    // The partition is stable so that the other kinds keep their order. EndGameAndDeleteNode must
    // be last because the kinds after it would find no game to run in.
    std::ranges::stable_partition(kinds, [](const Type* type) { return type->name() != "EndGameAndDeleteNode"; });
    return kinds;
}

class StoryNodeTest : public TarnTest {
protected:
    void SetUp() override {
        // The scripts address these characters by name. The texts use two sorts of placeholder:
        // [NAME] in the question that confirms a name, and {Player.name} for the name once it is
        // stored.
        AddContent({{"SingletonAssets/SingletonCharacterDatabase", R"({ "type": "SingletonCharacterDatabase",
                        "characters": { "CONSOLE": {}, "QUIMBLE CHORUS": {}, "QUIMBLE CONSOLE": {}, "Fern": {} } })"},
                    {"test/TEST.NODES.texts", R"({ "walked": "Fern has walked.", "ask": "Your name?", "ok": "OK",
                        "sure": "[NAME], then?", "yes": "Yes", "no": "No", "greet": "Hello, {Player.name}." })"}});
        BeginGameIn({"scenes/TestIsland.scene"});
        Step();
    }

    static UIManager& ui() { return TestTarn::manager<UIManager>(); }
    static std::string MessageText() {
        return ui().systemMessagePanel()->transform().Find("Window/Message")->GetComponent<Text>()->text();
    }
};

TEST_F(StoryNodeTest, AScriptWalksACreatureAndWaitsForATouchOnItsMessage) {
    StartDrawing({1280, 720});
    Quimble& quimble = *manager<QuimbleManager>().SpawnNew({0.5F, 0, 0.5F});
    // An endless wait keeps the creature where it is until the script takes it over, so the walk
    // starts from a known place.
    quimble.Wait(Math::Infinity, true);
    Step();
    // The nodes run one after another, which the checks below rely on: the message cannot show
    // before the walk has ended, and the creature is not released before the message is closed.
    const BrindleScriptPlayer& player = PlayScript("Walk", R"([
        { "node": "PossessQuimbleNode", "character": "Fern" },
        { "node": "MoveQuimbleNode", "character": "Fern", "destination": { "slot": "there" } },
        { "node": "ShowMessagePopupNode", "body": "TEST.NODES#walked" },
        { "node": "UnpossessQuimbleNode", "character": "Fern" } ])",
                                                   {{"there", {-2.5F, 0, 2.5F}}});
    Step(2);
    EXPECT_TRUE(quimble.IsInState(Quimble::STATE_POSSESSED));
    // The message becoming visible is the sign that the walk is over, so the position is checked
    // right after it.
    Await("the walk", [&] { return ui().systemMessagePanel()->IsVisible(); });
    EXPECT_LT(Vector3::Distance(quimble.transform().position(), {-2.5F, 0, 2.5F}), 0.1F);
    EXPECT_EQ(MessageText(), "Fern has walked.");
    StepSeconds(0.5);
    KeepPicture("walk-message");

    // Three seconds without a touch must change nothing. The message does not close by itself, and
    // so the creature stays possessed.
    StepSeconds(3);
    EXPECT_FALSE(Ended(player));
    EXPECT_TRUE(quimble.IsInState(Quimble::STATE_POSSESSED));
    TapAt({300, 300});
    Await("the message's close", [&] { return Ended(player); }, 2);
    EXPECT_FALSE(ui().systemMessagePanel()->IsVisible());
    EXPECT_FALSE(quimble.IsInState(Quimble::STATE_POSSESSED));
}

TEST_F(StoryNodeTest, ANameIsStoredTrimmedAndTypedBackThroughItsVariable) {
    const BrindleScriptPlayer& player = PlayScript("Name", R"([
        { "node": "ShowNameInputPanelNode", "promptText": "TEST.NODES#ask", "submitButtonText": "TEST.NODES#ok",
          "confirmationText": "TEST.NODES#sure", "yesButtonText": "TEST.NODES#yes", "noButtonText": "TEST.NODES#no" },
        { "node": "ShowMessagePopupNode", "body": "TEST.NODES#greet" } ])");
    NameInputPanel& names = *ui().nameInputPanel();
    // The panel must have finished opening before the test taps its buttons.
    Await("the name panel", [&] { return names.IsVisible() && !names.isPlayingOpenAnimation(); });
    // The spaces around the name are there to be trimmed: the log and the greeting both show a
    // bare "Ann".
    names.transform().Find("Window/Prompt/Input")->GetComponent<InputField>()->setText(" Ann ");
    TapOn(names.transform().Find("Window/Prompt/Submit")->transform());
    Step();
    // The name is already saved on submitting, before the question is answered. The tap on Yes
    // closes the panel and lets the script go on.
    ExpectInfo("Saved player name: Ann");
    TapOn(names.transform().Find("Window/Confirm/Yes")->transform());
    Await("the message", [] { return ui().systemMessagePanel()->IsVisible(); });
    EXPECT_FALSE(names.IsVisible());
    EXPECT_EQ(MessageText(), "Hello, Ann.");
    // The greeting waits for a touch that this test does not give, so the script is still running.
    EXPECT_FALSE(Ended(player));
}

TEST_F(StoryNodeTest, AFadeToNothingTurnsItsCanvasOffAndAReadoutIsLeftToHideByItself) {
    Canvas& canvas = *ui().imageFadePanel()->GetComponent<Canvas>();
    // The flag doubles as part of the script's name, which gives the two passes separate scripts.
    // An alpha of 0.01 is all but invisible and still keeps the canvas on; only 0 turns it off.
    for (const auto& [alpha, stays] : {std::pair{"0.01", true}, {"0", false}}) {
        const BrindleScriptPlayer& player =
            PlayScript(Format("Fade{0}", stays),
                       Format(R"([ {{ "node": "ImageFadeNode", "targetAlpha": {0}, "time": 1 }} ])", alpha));
        // At 0.8 of the fade's 1 second both the script and the canvas must still be active. The
        // node then has until 1.3 seconds to end.
        StepSeconds(0.8);
        EXPECT_TRUE(canvas.enabled() && !Ended(player)) << alpha;
        ASSERT_TRUE(StepUntil([&] { return Ended(player); }, 0.5)) << alpha;
        EXPECT_EQ(canvas.enabled(), stays) << alpha;
    }

    auto& readout = TestTarn::panel<VoidTextReadoutPanel>();
    const BrindleScriptPlayer& show =
        PlayScript("Read", R"([ { "node": "ShowUniqueTextReadout", "text": "TEST.NODES#walked", "isActive": true } ])");
    // The node ends once the text has been read out, but the panel stays up until another node
    // hides it.
    ASSERT_TRUE(StepUntil([&] { return Ended(show); }, 10));
    EXPECT_TRUE(readout.IsVisible());
    const BrindleScriptPlayer& hide =
        PlayScript("Unread", R"([ { "node": "ShowUniqueTextReadout", "isActive": false } ])");
    // The hiding node does not wait for the panel. Its script is over within three steps while the
    // panel is still visible, and the panel goes on its own within 3 seconds.
    Step(3);
    EXPECT_TRUE(Ended(hide));
    EXPECT_TRUE(readout.IsVisible());
    EXPECT_TRUE(StepUntil([&] { return !readout.IsVisible(); }, 3));
}

TEST_F(StoryNodeTest, TheToolbarHintComesWhateverItsSwitchSays) {
    const auto& toolbar = TestTarn::panel<ToolbarButtonPanel>();
    SceneObject& hint = toolbar.transform().Find("Button/Hint")->sceneObject();
    // The hint is switched off first, so that finding it on afterwards can only be the work of the
    // node. It comes on even though the script passes false.
    hint.SetActive(false);
    const BrindleScriptPlayer& player =
        PlayScript("Hint", R"([ { "node": "EnableToolbarTutorial", "enable": false } ])");
    ASSERT_TRUE(StepUntil([&] { return Ended(player); }, 1));
    EXPECT_TRUE(hint.activeSelf());
}

TEST_F(StoryNodeTest, EveryNodeKindOfTheGameRunsOnceFromAScript) {
    // The chorus and console nodes need an island for their character. Both marker entries point
    // to the same child, since StartPipIsland asks for two members and each takes an entry. The
    // islands stand at (-20, 0, 20), well away from the slots used below.
    for (const char* character : {"QUIMBLE CHORUS", "QUIMBLE CONSOLE"}) {
        Spawn(Format(R"({{ "position": [-20, 0, 20], "children": [ {{ "name": "M" }} ], "components": [ {{
            "type": "PipIslandHelperScript", "_speakingQuimble": "{0}", "_quimbleTemplate": "story/pip/Chorus.template",
            "_pipIslandMarkers": ["./M", "./M"], "_pipIslandCameraTracker": "." }} ] }})",
                     character));
    }
    Step(3);
    QuimbleManager& quimbles = manager<QuimbleManager>();
    const std::vector<const Type*> kinds = GameNodeKinds();
    // An empty list would let the loop pass without testing anything, so the number of kinds is
    // checked before it starts.
    ASSERT_GT(kinds.size(), 110U);
    int index = 0;
    for (const Type* kind : kinds) {
        SCOPED_TRACE(kind->name());
        const Row& row = RowOf(kind->name());
        // Fern is played by a creature, and the first group has two, whatever the last kind did to them.
        while (quimbles.GetActiveCount() < 6)
            quimbles.SpawnNew(QuimbleManager::GetRandomSpawnPos({0, 0, 0}, 3, true));
        // The script that gives Fern a creature is left out for PossessQuimbleNode, which is to do
        // just that itself.
        if (kind->name() != "PossessQuimbleNode")
            PlayScript(Format("Fern{0}", index), R"([ { "node": "PossessQuimbleNode", "character": "Fern" } ])");
        Step(3);
        // The group is made anew only if an earlier kind has dissolved it, from the two free
        // creatures nearest to the origin.
        if (!quimbles.GetQuimblePossessedGroup(QuimbleGroupId::Group1))
            quimbles.AssignQuimblePossessedGroup(QuimbleGroupId::Group1,
                                                 quimbles.GetClosestUnpossessedQuimble(Vector3::zero, 2));

        const std::string inputs = row.inputs.empty() ? "" : Format(", {0}", row.inputs);
        // The label "it" makes the node findable by its hash further down. The index goes up
        // within this call, so from here on it is one ahead: the script just played is Kind0 when
        // the index says 1.
        BrindleScriptPlayer& player = PlayScript(
            Format("Kind{0}", index++), Format(R"([ {{ "node": "{0}", "label": "it"{1} }} ])", kind->name(), inputs),
            {{"here", {0.5F, 0, 0.5F}},
             {"there", {2.5F, 0, -1.5F}},
             {"far", {-4.5F, 0, -4.5F}},
             {"camera", {}, R"({ "type": "Camera", "enabled": false })"}});
        Step(3);
        // A compute node delivers values when its outputs are asked for, so playing the script
        // would not reach its code. The outputs are therefore read directly, and any exception
        // fails the test.
        if (kind->IsA<BaseComputeNode>()) {
            const std::string key = Format("Kind{0}.script", index - 1);
            BrindleScript& script = *Assets::Load<BrindleScript>(key);
            auto& node = dynamic_cast<IBrindleScriptNode&>(*script.GetNode(BTID::FromHashString("it")));
            Execution execution(script, {});
            // The loop walks over a copy of the ports, so it does not depend on the node's own
            // list while the values are computed.
            for (const Ref<DataOutputPortBase>& output : std::vector(node.GetDataOutputPorts()))
                EXPECT_NO_THROW(output->GetValue(execution));
        }
        if (row.release) {
            // A node with a release must really wait: if it has ended before the release is
            // called, the test fails. For ShowGlitchyMessagePopupNode that means 8 seconds.
            StepSeconds(row.seconds);
            EXPECT_FALSE(Ended(player)) << "it did not wait";
            row.release(player);
        }
        // After a release the node has up to 2 seconds, which leaves time for closing animations.
        // Otherwise the limit is that of the row, so MoveQuimbleNode with its 5 may take 5.1
        // seconds.
        EXPECT_TRUE(StepUntil([&] { return Ended(player); }, row.release ? 2 : row.seconds + 0.1)) << "it did not end";
        if (row.cleanup)
            row.cleanup();
        // Lets closing panels and other leftovers settle before the next script starts.
        StepSeconds(0.5);

        // A stop ends a wait for the player at once, and any other no later than the wait itself.
        if (kind->IsA<BaseIEExecutionAction>()) {
            // The second run has a name of its own and leaves out the label, as nobody looks this
            // node up.
            BrindleScriptPlayer& stopped =
                PlayScript(Format("Stopped{0}", index), Format(R"([ {{ "node": "{0}"{1} }} ])", kind->name(), inputs),
                           {{"here", {0.5F, 0, 0.5F}}, {"there", {2.5F, 0, -1.5F}}, {"far", {-4.5F, 0, -4.5F}}});
            Step(3);
            StopScript(stopped);
            // A wait for the player must end within 0.1 seconds of the stop. Other nodes may first
            // finish what they are doing, so they keep their usual limit.
            EXPECT_TRUE(StepUntil([&] { return Ended(stopped); }, row.release ? 0.1 : row.seconds + 0.1))
                << "its stop did not end it";
            // Stopping the script does not close what the node has opened. The release is used
            // once more to take a popup or panel off the screen before the next kind.
            if (row.release)
                row.release(stopped);
            if (row.cleanup)
                row.cleanup();
            StepSeconds(0.5);
        }
        // The errors are taken once for both runs and the preparing script together, and taking
        // them clears the way for the next kind. An expected error logged by both runs would count
        // as two and fail.
        const std::vector<std::string> errors = TakeErrors();
        if (row.error.empty())
            EXPECT_TRUE(errors.empty()) << Strings::Join(errors, "\n");
        else
            EXPECT_TRUE(errors.size() == 1 && errors.front().find(row.error) != std::string::npos)
                << Strings::Join(errors, "\n");
    }
}

} // namespace
} // namespace Testing
