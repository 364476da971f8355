#pragma once

#include "engine/assets/Serialization.h"
#include "framework/instancing/DialogueService.h"
#include "framework/instancing/LocalizationService.h"
#include "support/framework/TestGame.h"

namespace Testing {

/// A game in English, French and Arabic, with two characters and the dialogue package "TEST.INTRO1".
class StoryTest : public GameTest {
protected:
    static constexpr const char* kCode = "TEST.INTRO1";

    StoryTest();

    /// Boots with its languages and settings, and begins a game.
    static void Play(GameSetup setup = {});
    static void LoadIntro();

    static BrindleTools::IDialogueService& dialogue() { return *services().GetDialogueService(); }
    static BrindleTools::ILocalizationService& localization() { return *services().GetLocalizationService(); }
    static int loadedPackageCount();
    /// Of the package, which must be loaded.
    static Engine::Shared<BrindleTools::LoadedDialogueLine> Line(std::string id);
    static Engine::Shared<BrindleTools::LoadedDialogueChoice> Choice(std::string id);

    template <class T>
    static T Read(std::string_view json) {
        T value;
        Engine::Serialization::FromJson(Engine::Json::Parse(json), Engine::Instance::Of(value));
        return value;
    }
};

} // namespace Testing
