#pragma once

#include "framework/Prelude.h"

namespace BrindleTools {

/// What the scene-loading service knows of one scene path.
enum class SceneState {
    /// Loaded, and removed only by a forced unload.
    KeepLoaded,
    Loaded,
    Unloaded,
    Loading,
    Unloading,
    /// Of an empty path.
    Unknown,
};

enum class LoadSceneMode {
    /// First unloads every scene that is not kept loaded.
    Single,
    Additive,
};

} // namespace BrindleTools
