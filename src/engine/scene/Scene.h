#pragma once

#include "engine/core/AsyncOperation.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

/// Names an open scene. It stays comparable, but is no longer valid, after the scene is unloaded.
class Scene {
public:
    Scene() = default;
    explicit Scene(int id) : _id(id) {}

    /// Never reused; 0 for a default-made handle.
    int id() const { return _id; }
    bool IsValid() const;
    /// False while its objects are still being woken.
    bool isLoaded() const;
    /// Its catalogue key; empty for a scene that was made at run time.
    std::string path() const;
    std::string name() const;
    /// Its place in the built-in list, or -1.
    int buildIndex() const;
    std::vector<Ref<SceneObject>> roots() const;

    std::string ToString() const { return name(); }
    friend bool operator==(Scene, Scene) = default;

private:
    int _id = 0;
};

/// An additive load. It stops at a progress of 0.9, with nothing in the world yet, until activation is allowed.
class SceneLoad final : public AsyncOperation {
    REFLECTED(SceneLoad, AsyncOperation);

public:
    static constexpr float kReadyProgress = 0.9F;

    /// Invalid when the key is unknown or the file is bad.
    Scene scene() const { return _scene; }

    bool isReadyToActivate() const { return progress() >= kReadyProgress; }
    bool allowsActivation() const { return _allowsActivation; }
    void setAllowsActivation(bool allows) { _allowsActivation = allows; }

private:
    friend class SceneSet;

    Scene _scene;
    bool _allowsActivation = true;
};

/// The open scenes.
namespace Scenes {

/// In the order in which they were opened, without the keep-alive scene.
std::vector<Scene> all();
/// Invalid when no open scene matches.
Scene FindByName(std::string_view name);
Scene FindByPath(std::string_view path);

/// Where new root objects go. It is the first scene opened until it is set, and the keep-alive scene when none is open.
Scene active();
bool SetActive(Scene scene);
/// The scene that is never unloaded.
Scene keepAlive();

/// The keys of the built-in scenes, from the content's "Scenes" asset. The program opens the first.
const std::vector<std::string>& builtIn();
/// Of a key or a scene's name; -1 when it is not in the list.
int BuildIndexOf(std::string_view path);

Scene Create(std::string name);

/// `key` is a catalogue key, an address, or the name of a built-in scene. Loads of a higher priority finish first.
Shared<SceneLoad> LoadAsync(std::string_view key, bool allowActivation = true, int priority = 0);
/// Loads and activates at once. Logs an error and answers an invalid scene when it cannot.
Scene Load(std::string_view key);
/// Destroys the scene's objects in a later frame. Fails for a scene that is not loaded.
Shared<AsyncOperation> UnloadAsync(Scene scene);

/// Moves a root object without disabling it or ending its routines. Throws `InvalidArgument` for a child.
void Move(SceneObject& root, Scene scene);

/// After the scene's objects are awake and enabled, before they start.
Event<Scene>& onLoaded();
Event<Scene>& onUnloaded();

} // namespace Scenes
} // namespace Engine

template <>
struct std::hash<Engine::Scene> {
    std::size_t operator()(Engine::Scene scene) const noexcept { return static_cast<std::size_t>(scene.id()); }
};
