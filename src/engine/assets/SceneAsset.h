#pragma once

#include "engine/assets/Asset.h"

#include <vector>

namespace Engine {

class SceneObject;

/// A ".scene" file, from which the scene can be opened any number of times.
class SceneAsset final : public Asset {
    REFLECTED(SceneAsset, Asset);

public:
    /// New objects for the scene, detached and with their references set. Nothing, and one error, for a bad file.
    std::optional<std::vector<Own<SceneObject>>> BuildRoots() const;
};

} // namespace Engine
