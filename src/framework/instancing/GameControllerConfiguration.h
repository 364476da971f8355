#pragma once

#include "framework/core/BWScriptableObject.h"
#include "framework/scene/SceneReference.h"

namespace BrindleTools {

class BTBootstrapAssetProvider;
class IGameController;

/// Chooses the game's controller and the scenes that it starts with. A game derives its own.
class GameControllerConfiguration : public BWScriptableObject<> {
    REFLECTED(GameControllerConfiguration, BWScriptableObject<>);

public:
    static constexpr std::string_view debugHeader = "[GameControllerConfiguration]";

    virtual Own<IGameController> CreateGameController();

    SceneReference& mainMenuScene() { return _mainMenuScene; }
    void setMainMenuScene(SceneReference scene) { _mainMenuScene = std::move(scene); }
    /// It stays loaded for the whole run.
    SceneReference& persistentObjectsScene() { return _persistentObjectsScene; }
    void setPersistentObjectsScene(SceneReference scene) { _persistentObjectsScene = std::move(scene); }
    Ref<BTBootstrapAssetProvider> bootstrapAssetProvider() const { return _bootstrapAssetProvider; }
    const std::string& debugSaveFile() const { return _debugSaveFile; }

    /// The debug overlay's button, from the screen's bottom left.
    float normalizedDebugButtonX() const { return _normalizedDebugButtonX; }
    float normalizedDebugButtonY() const { return _normalizedDebugButtonY; }
    float debugButtonAlpha() const { return _debugButtonAlpha; }

protected:
    virtual void InitializeInternal(Action<bool> onComplete);

private:
    SceneReference _mainMenuScene;
    SceneReference _persistentObjectsScene;
    Ref<BTBootstrapAssetProvider> _bootstrapAssetProvider;
    std::string _debugSaveFile = "editor_test.bts";
    float _normalizedDebugButtonX = 1;
    float _normalizedDebugButtonY = 0;
    float _debugButtonAlpha = 0.0625F;
};

} // namespace BrindleTools
