#pragma once

#include "game/world/items/WorldObject.h"

namespace Tarn {

/// A fire that sets creatures alight until it has burnt down.
class WorldObjectFire final : public WorldObject {
    REFLECTED(WorldObjectFire, WorldObject);

public:
    /// The seconds that are left.
    float lifetime = 5;
    Ref<Murmel::AudioAsset> fireSFX;

    bool snapToGrid() const override { return true; }
    bool canDrag() const override { return false; }

    bool OnQuimbleDroppedEvent(Quimble& quimble) override;
    bool OnWorldInteractableCollisionEvent(IWorldInteractable& other) override;

private:
    void OnEnable() override;
    void OnDisable();
    void Update();

    Shared<Murmel::AudioEvent> _fireEventSFX;
};

} // namespace Tarn
