#pragma once

#include "game/world/structures/WorldStructureConstructable.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarn {

class BridgeDeliveryUI;
class StructureConstructableUI;

/// One stretch of a long bridge, built of wood or bones. Creatures can cross it once it is complete.
class WorldStructureConstructableBridgePart final : public WorldStructureConstructable {
    REFLECTED(WorldStructureConstructableBridgePart, WorldStructureConstructable);

public:
    int primaryGridTag() const override;
    void IncrementProgress(int points, std::string_view itemNameIdUsed) override;
    /// Even one.
    bool DidUseBones() const;

private:
    void OnUpdatedCompletedState() override;
    void OnUpdatedInProgressState() override;
    void OnCompleted() override;
    void SendConstructionProgressEvent(std::string_view itemNameIdUsed) override;

    std::vector<Ref<SceneObject>> _inProgressGroup;
    std::vector<Ref<SceneObject>> _woodCompletedGroup;
    std::vector<Ref<SceneObject>> _bonesCompletedGroup;
    Ref<WorldInteractable> _bonesTemplate;
    /// Played on completion, with and without bones.
    Ref<ParticleSystem> _smokeFx;
    Ref<ParticleSystem> _woodSmokeFx;
    Ref<Sprite> _woodSprite;
    Ref<Sprite> _boneSprite;
    Ref<StructureConstructableUI> _progressUI;
    Ref<BridgeDeliveryUI> _deliveryUI;
};

} // namespace Tarn
