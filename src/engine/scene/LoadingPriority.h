#pragma once

namespace Engine {

/// How much of a frame the loads in the background may take: they build one, two, four or any number of scenes in it.
enum class LoadingPriority { Low, BelowNormal, Normal, High };

namespace Scenes {

/// It is `High` until it is set.
void SetLoadingPriority(LoadingPriority priority);

} // namespace Scenes
} // namespace Engine
