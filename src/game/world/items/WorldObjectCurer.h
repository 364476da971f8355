#pragma once

#include "game/world/items/WorldObject.h"
#include "game/world/utility/GridTags.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarn {

/// A patch of ground that clears the pollution under it, and heals the creatures that cross it.
class WorldObjectCurer final : public WorldObject {
    REFLECTED(WorldObjectCurer, WorldObject);

public:
    int primaryGridTag() const override { return PathingUtility::TAG_GROUND; }
    bool snapToGrid() const override { return true; }
    bool canDrag() const override { return false; }

    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    void GetOccupiedNodes(OccupiedNodes& output) override;
    bool OnQuimbleDroppedEvent(Quimble& quimble) override;
    bool OnWorldInteractableCollisionEvent(IWorldInteractable& other) override;

private:
    void Cure(Quimble& quimble) const;

    /// The seconds for which a cured creature stays away.
    float _cooldownTime = 5;
    Ref<ParticleSystem> _healParticles;
};

} // namespace Tarn
