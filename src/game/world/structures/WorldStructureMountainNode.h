#pragma once

#include "game/world/structures/WorldStructure.h"

namespace Tarn {

/// A spot on which a mine may stand.
class WorldStructureMountainNode final : public WorldStructure {
    REFLECTED(WorldStructureMountainNode, WorldStructure);

public:
    int primaryGridTag() const override { return PathingUtility::TAG_MOUNTAIN_NODE; }

    /// It is hidden under its mine. Its collider stays off afterwards.
    void OnStructureAdded() { SetCovered(true); }
    void OnStructureRemoved() { SetCovered(false); }

private:
    void SetCovered(bool isCovered);

    Ref<SceneObject> _art;
    Ref<SceneObject> _particles;
};

} // namespace Tarn
