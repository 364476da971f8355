/*
 * Makes an integer key for a scene by hashing its path followed directly by its name.
 */
#include "framework/core/SceneExtensions.h"

#include "engine/core/Hash.h"

namespace BrindleTools::SceneExtensions {

int GetSceneHashCode(Scene scene) {
    return GetSceneHashCode(scene.path(), scene.name());
}

int GetSceneHashCode(std::string_view scenePath, std::string_view sceneName) {
    return StringHash(std::string(scenePath).append(sceneName));
}

int GetSceneHashCodeOfPath(std::string_view scenePath) {
    // For "Levels/Cave.scene" the name is "Cave". Without a slash, npos + 1 wraps to 0, so the
    // whole path is the file name.
    const std::string_view fileName = scenePath.substr(scenePath.find_last_of('/') + 1);
    return GetSceneHashCode(scenePath, fileName.substr(0, fileName.find('.')));
}

} // namespace BrindleTools::SceneExtensions
