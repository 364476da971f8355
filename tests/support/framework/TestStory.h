#pragma once

#include "engine/assets/Assets.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/state/ProgressStateReference.h"
#include "support/framework/TestGame.h"

namespace Testing {

/// A game with a progress manager, whose new games begin at the checkpoint "First.checkpoint".
class TestStory : public TestGame {
public:
    /// The text of a JSON object with these members, and with the label that gets an asset registered.
    static std::string Labelled(std::string_view members = {});
    static BrindleTools::ProgressStateReference State(std::string mapKey, std::string_view stateName);

    /// Boots, without beginning a game.
    static void BootStory(GameSetup setup = {});
    /// Runs frames until no scene request is left.
    static void AwaitScenes();
    /// Loads a scene and begins it.
    static void EnterScene(const std::string& scenePath);

    static BrindleTools::ISceneLoadingService& scenes() { return *services().GetSceneLoadingService(); }
};

class StoryTest : public EngineTest, public TestStory {};

} // namespace Testing
