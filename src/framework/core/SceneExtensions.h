#pragma once

#include "engine/scene/Scene.h"
#include "framework/Prelude.h"

#include <string_view>

/// The key under which the behaviour registry and the scene loader know a scene. It is never stored.
namespace BrindleTools::SceneExtensions {

int GetSceneHashCode(Scene scene);
int GetSceneHashCode(std::string_view scenePath, std::string_view sceneName);
/// The key that the scene at this path will have once it is open.
int GetSceneHashCodeOfPath(std::string_view scenePath);

} // namespace BrindleTools::SceneExtensions
