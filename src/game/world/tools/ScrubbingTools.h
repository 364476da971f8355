#pragma once

#include "game/world/tools/WorldTool.h"

namespace Tarn {

class Quimble;
class QuimbleBaseAction;

/// A tool that cleans what it is rubbed over while it is held.
class WorldToolScrubber : public WorldTool {
    REFLECTED(WorldToolScrubber, WorldTool);

protected:
    void GetValidTargets(Vector2 screenPos, Targets& targets) final;
    bool DoActionInternal(Vector2 screenPos, Targets& targets) final;
    bool DoUpdateActionInternal(Vector2 screenPos, Targets& targets) final;

    /// Of what is not a creature.
    virtual bool CanScrub(const Ref<IWorldInteractable>&) const { return false; }
    virtual void OnQuimbleCleaned() {}

private:
    void Scrub(const Ref<IWorldInteractable>& target, float amount);
    void ScrubQuimble(Quimble& quimble, float amount);
    void FinishCleaning(Quimble& quimble);

    Ref<QuimbleBaseAction> _quimbleCleanAction;
    Ref<QuimbleBaseAction> _quimbleScrubAction;
    GameEventReference _eventOnCleanedQuimble;
};

/// Cleans creatures.
class WorldToolSponge final : public WorldToolScrubber {
    REFLECTED(WorldToolSponge, WorldToolScrubber);
};

/// Cleans creatures, buildings and the ground.
class WorldToolMop final : public WorldToolScrubber {
    REFLECTED(WorldToolMop, WorldToolScrubber);

    bool CanScrub(const Ref<IWorldInteractable>& candidate) const override;
    void OnQuimbleCleaned() override;

    SharedIntReference _numQuimblesCleaned;
};

} // namespace Tarn
