/*
 * Puts the story's managers and panels on top of the creature island, so that a test can play
 * dialogue and look at the panels that show it. BeginStage adds a small UI template and a
 * configuration that lists the panels, then starts the island with a function that registers the
 * managers. That function runs during the boot, when the added content can already be loaded. Say
 * and panel work on what the boot has set up, so BeginStage has to come first.
 */
#pragma once

#include "framework/instancing/DialogueService.h"
#include "framework/scene/CharacterInstanceManager.h"
#include "game/creatures/QuimbleSwarmManager.h"
#include "game/story/chatter/PassiveDialogueManager.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/pip/PipFrameManager.h"
#include "game/world/cinematics/CinematicsManager.h"
#include "game/world/cinematics/ConsolePipManager.h"
#include "game/world/utility/TarnChoiceManager.h"
#include "support/game/TestCreatures.h"

namespace Testing {

/// The test island with what tells the story: the console, the pop-up, the chatter and the pictures in picture.
class StageTest : public CreatureTest {
protected:
    // Stands in for the default of 512 creatures, so that a test can fill the zone with six.
    static constexpr int kPopulationCap = 6;

    /// `choices` is the key of the `PlayerChoicesManagerConfig`.
    static void BeginStage(std::vector<ContentFile> content = {},
                           std::string choices = "story/config/PlayerChoicesManagerConfig") {
        content.push_back({"test/UI.template", R"({ "children": [ { "name": "UI Canvas", "canvas": {}, "raycaster": {},
            "scaler": { "referenceResolution": [1280, 720] }, "eventSystem": {} } ] })"});
        // A panel that a test wants from panel() needs its template in this list.
        content.push_back({"test/UIConfig", R"({ "type": "UIManagerConfig", "uiManagerTemplate": "test/UI.template",
            "uiPanelTemplates": ["story/console/Console.template", "story/choices/Notice.template",
                "story/pip/Frame.template", "story/pip/GlitchyFrame.template", "story/pip/ConsoleWindow.template"] })"});
        // Holds its own copy of the key, so the function does not depend on the lifetime of the
        // parameter.
        const auto registerManagers = [choices](TestGameInstance& game) { RegisterManagers(game, choices); };
        // The managers pass through two wrappers on the way to the boot. Registration therefore
        // runs input, inventory, world and pools, then the three creature managers, and last those
        // of RegisterManagers.
        BeginCreatures({.island = {.content = std::move(content), .registerManagers = registerManagers},
                        .maxActiveQuimbles = kPopulationCap});
    }

    template <class T>
    static T& panel() {
        // The result is dereferenced unchecked, so T must be among the panels listed in
        // BeginStage.
        return *manager<Tarn::UIManager>().GetPanel<T>();
    }

    /// Once the speakers that are new have registered.
    static void Say(std::string_view character, std::string text, Engine::Action<> onComplete = {}) {
        Step(5);
        BrindleTools::CharacterReference reference;
        reference.setCharacterReferenceName(character);
        services().GetDialogueService()->PlayDialogue(
            Engine::MakeShared<BrindleTools::LoadedDialogueLine>("line", reference, std::move(text)), false,
            std::move(onComplete));
    }

private:
    static void RegisterManagers(TestGameInstance& game, const std::string& choices) {
        using namespace Tarn;
        game.RegisterManager<QuimbleSwarmManager>();
        game.RegisterManager<CinematicsManager>();
        // This asset is the one that BeginStage added, which BootIsland puts in place before it
        // boots the game.
        game.RegisterManager<UIManager>(Assets::Load<UIManagerConfig>("test/UIConfig"));
        // The dialogue service is fetched while managers are being registered, so it has to exist
        // by then.
        game.RegisterManager<TarnChoiceManager>(services().GetDialogueService());
        game.RegisterManager<PipFrameManager>(
            Assets::Load<PipFrameManagerConfig>("story/config/PipFrameManagerConfig"));
        game.RegisterManager<ConsolePipManager>(
            Assets::Load<ConsolePipManagerConfig>("story/config/ConsolePipManagerConfig"));
        game.RegisterManager<CharacterInstanceManager>();
        game.RegisterManager<PlayerChoiceManager>(Assets::Load<PlayerChoicesManagerConfig>(choices));
    }
};

} // namespace Testing
