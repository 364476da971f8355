#pragma once

#include "game/world/tools/WorldTool.h"

namespace Murmel {
class AudioAsset;
}

namespace Tarn {

/// Picks up everything within its radius, as a group that follows the finger.
class WorldToolVacuum final : public WorldTool {
    REFLECTED(WorldToolVacuum, WorldTool);

    void GetValidTargets(Vector2 screenPos, Targets& targets) override;
    bool DoActionInternal(Vector2 screenPos, Targets& targets) override;
    bool CanTake(const Ref<IWorldInteractable>& candidate) const;

    Ref<Murmel::AudioAsset> _grabberPickupSFX;
    /// With what is held already.
    int _maxDragCount = 64;
    /// The story's act.
    SharedIntReference _actVariable;
};

} // namespace Tarn
