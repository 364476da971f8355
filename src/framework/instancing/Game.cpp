#include "framework/instancing/Game.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Frame.h"
#include "framework/instancing/ProjectPreferences.h"
#include "framework/runtime/BWBehaviourRegistry.h"
#include "framework/runtime/ThreadHelper.h"

namespace BrindleTools {

// TODO(#11): the bootstrap handler, the version record, and the game controller, which hears of each frame, pause,
// focus and quit before the registry does.

DESCRIBE(Game) {
    // The registry must exist before the behaviours of the same scene wake.
    type.Attribute(ExecutionOrder{-1000});
}

void Game::CreateInstance() {
    if (!_isQuitting && !Frame::isQuitting())
        SceneObject::Create("Game").AddComponent<Game>();
}

void Game::Awake() {
    _log = Make<BTLogger<Game>>(this, Color::white);
    _isQuitting = false;
    if (_instance) {
        Log::Error(Format("Cannot have multiple instances of the Game class! Found on object {0} in scene {1}. "
                          "Aborting...",
                          sceneObject(), sceneObject().scene()));
        DestroyNow(sceneObject());
        return;
    }

    _instance = this;
    sceneObject().setName(runtimeType().name() + "Singleton");
    transform().SetParent(nullptr);
    Scenes::Move(sceneObject(), Scenes::keepAlive());
    FinishAwake();
}

void Game::FinishAwake() {
    _projectPreferences = Assets::Load<ProjectPreferences>("ProjectPreferences");
    if (!_projectPreferences) {
        Log::Error("Failed to load ProjectPreferences from addressables. Aborting...");
        DestroyNow(sceneObject());
        return;
    }
    _bwBehaviourRegistry = Make<BWBehaviourRegistry>(*_projectPreferences->bwBehaviourRegistryConfiguration());
}

void Game::Update() {
    if (_bwBehaviourRegistry)
        _bwBehaviourRegistry->Update();
    ThreadHelper::Update();
}

void Game::LateUpdate() {
    if (_bwBehaviourRegistry)
        _bwBehaviourRegistry->LateUpdate();
}

void Game::FixedUpdate() {
    if (_bwBehaviourRegistry)
        _bwBehaviourRegistry->FixedUpdate();
}

void Game::OnApplicationQuit() {
    _isQuitting = true;
    if (_bwBehaviourRegistry)
        _bwBehaviourRegistry->OnApplicationQuit();
}

} // namespace BrindleTools
