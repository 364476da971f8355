#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Scene.h"
#include "framework/instancing/SceneState.h"

#include <string>

namespace BrindleTools {

/// Names a scene by its path, which is how content writes it. The operations go to the scene-loading service; without
/// a path they log an error, and answer at once.
class SceneReference {
    REFLECTED(SceneReference);

public:
    SceneReference() = default;
    /// Backslashes become slashes.
    explicit SceneReference(std::string_view scenePath);

    const std::string& scenePath() const { return _scenePath; }
    bool isLinked() const { return !_scenePath.empty(); }
    bool isValid() const { return isLinked(); }

    void LoadScene(LoadSceneMode loadSceneMode, bool keepLoaded) const;
    void LoadSceneAsync(LoadSceneMode loadSceneMode, bool keepLoaded, Action<> completeCallback) const;
    void UnloadSceneAsync(bool force, Action<> completeCallback) const;
    void RequestActiveScene() const;
    Scene GetScene() const;

    /// These two take an empty path without complaint.
    Scene scene() const;
    SceneState loadState() const;

private:
    bool CheckLinked() const;

    std::string _scenePath;
    std::string _guid;
};

} // namespace BrindleTools
