#pragma once

#include "game/world/items/WorldObject.h"
#include "game/world/utility/GridTags.h"

namespace Tarn {

/// One polluted cell. It sickens creatures and pollutes buildings until it is used up or scrubbed away.
class WorldObjectPollution final : public BaseWorldObject<WorldInteractablePollutionState> {
    REFLECTED(WorldObjectPollution, BaseWorldObject<WorldInteractablePollutionState>);

public:
    /// Those that are registered on the node.
    static std::vector<Ref<WorldObjectPollution>> FindOn(const WorldManager& worldManager, const GridNode& node);

    int primaryGridTag() const override { return PathingUtility::TAG_GROUND; }
    bool snapToGrid() const override { return true; }
    bool canDrag() const override { return false; }

    /// The last charge removes it, and so does the last scrub.
    void ConsumeCharge();
    void ApplyScrubAndRemoveIfClean();

    /// Leaves a scar on the ground.
    void Teardown() override;
    bool OnQuimbleDroppedEvent(Quimble& quimble) override;
    bool OnWorldInteractableCollisionEvent(IWorldInteractable& other) override;

private:
    Shared<WorldInteractablePollutionState> CreateStateData() override;
    bool TrySicken(Quimble& quimble);

    int _numCharges = 0;
};

} // namespace Tarn
