#pragma once

#include "engine/core/Event.h"
#include "engine/scene/LoadingPriority.h"
#include "engine/scene/Scene.h"
#include "framework/instancing/IService.h"
#include "framework/instancing/SceneState.h"

#include <string>
#include <vector>

namespace BrindleTools {

/// The one way in which scenes are loaded and unloaded. Requests are queued, and never overlap a save.
///
/// Every callback comes exactly once, but only that of a request which is carried out follows the scene's change: one
/// that is refused or repeats the path's last request answers at once, and one that a later request supersedes answers
/// when its turn comes. So ask `GetSceneState`.
class ISceneLoadingService : public virtual IService {
public:
    /// With the path, before the request's callback.
    Event<const std::string&> onLoadScene;
    Event<const std::string&> onUnloadScene;

    /// The game's; empty until it has its services.
    static Ref<ISceneLoadingService> current();

    /// `LoadSceneAsync` without an answer.
    virtual void LoadScene(const std::string& scenePath, LoadSceneMode loadSceneMode, bool keepLoaded) = 0;
    /// A scene that is found nowhere logs errors, and counts as loaded. Refused while a game instance is ending.
    virtual void LoadSceneAsync(const std::string& scenePath, LoadSceneMode loadSceneMode, bool keepLoaded,
                                Action<> completeCallback) = 0;
    virtual void UnloadSceneAsync(const std::string& scenePath, bool force, Action<> completeCallback) = 0;
    /// Passes over the scenes that are kept loaded, forced or not.
    virtual void UnloadAllScenesAsync(bool force, Action<> completeCallback) = 0;

    /// Moves a root object, and its behaviours' records in the registry.
    virtual void MoveGameObjectToScene(SceneObject& gameObject, Scene scene) = 0;
    /// Makes the scene the active one as soon as its state is `Loaded`.
    virtual void RequestActiveScene(const std::string& scenePath) = 0;
    virtual void SetBackgroundThreadPriority(LoadingPriority priority) = 0;
    /// How many requests may start together; at least one.
    virtual void SetRequestLimit(int requestLimit) = 0;

    /// By path, or else by name. Invalid when it is not open.
    virtual Scene GetScene(const std::string& scenePath) const = 0;
    /// A path that it has not seen is noted as unloaded.
    virtual SceneState GetSceneState(const std::string& scenePath) = 0;
    /// Replaces what `scenePaths` holds.
    virtual void GetAllScenesWithLoadState(SceneState sceneLoadState, std::vector<std::string>& scenePaths) const = 0;

    /// Whether a request is waiting, and whether one is being carried out.
    virtual bool areSceneRequestsPending() const = 0;
    virtual bool areScenesProcessing() const = 0;
    /// Without those that are kept loaded. The next call refills the list.
    virtual const std::vector<std::string>& loadedScenes() = 0;
    /// The game scene, which keeps objects until the program ends.
    virtual Scene customDontDestroyOnLoadScene() const = 0;
    /// Keeps objects until the game instance ends.
    virtual Scene gameInstanceDontDestroyOnLoadScene() const = 0;
};

} // namespace BrindleTools
