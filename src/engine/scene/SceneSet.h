#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/LoadingPriority.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Engine {

/// What a `Scene` names.
struct OpenScene {
    std::string name;
    std::string path;
    bool isLoaded = false;
    /// The scene owns their objects.
    std::vector<Ref<Transform>> roots;
};

/// The open scenes and the loads under way, behind `Scene` and `Scenes`. For the scene's own source files.
class SceneSet {
public:
    static SceneSet& Get();

    /// In the order in which they were opened, the keep-alive scene included.
    const OrderedMap<Scene, OpenScene>& scenes() const { return _scenes; }
    OpenScene* Find(Scene scene) { return _scenes.TryGet(scene); }
    /// Of all scenes, in hierarchy order.
    std::vector<SceneObject*> ActiveObjects() const;

    Scene keepAlive();
    Scene active();
    bool SetActive(Scene scene);

    Scene Create(std::string name);
    Shared<SceneLoad> LoadAsync(std::string_view key, bool allowActivation, int priority);
    Scene Load(std::string_view key);
    Shared<AsyncOperation> UnloadAsync(Scene scene);
    void Move(SceneObject& root, Scene scene);

    /// Advances the loads and unloads that were asked for before this call.
    void Step();
    /// Drops what is under way and destroys every scene, the latest first and the keep-alive scene last.
    void CloseAll();

    Event<Scene> onLoaded;
    Event<Scene> onUnloaded;
    LoadingPriority loadingPriority = LoadingPriority::High;

private:
    class Unload;

    /// A scene that is open, with the objects that it gets when it is activated.
    struct Prepared {
        Scene scene;
        std::vector<Own<SceneObject>> roots;
    };

    struct Loading {
        Shared<SceneLoad> operation;
        std::string key;
        int priority = 0;
        std::optional<Prepared> prepared;
    };

    Scene Open(std::string name, std::string path);
    std::optional<Prepared> Prepare(std::string_view key);
    void Activate(Prepared prepared);
    void Advance(Loading& loading);
    void Finish(Unload& unload);
    void Close(Scene scene);

    OrderedMap<Scene, OpenScene> _scenes;
    std::vector<Loading> _loads;
    std::vector<Shared<Unload>> _unloads;
    Scene _keepAlive;
    /// Invalid until it is set, and again when that scene is unloaded.
    Scene _chosenActive;
    int _lastId = 0;
};

} // namespace Engine
