#pragma once

#include "game/world/tools/ToolInteraction.h"
#include "game/world/tools/WorldTool.h"

namespace Tarn {

class BugEffect;

/// A tool that acts on the one thing under it, as the first of its rules that applies says.
class WorldToolSingleTargetInteraction : public WorldTool {
    REFLECTED(WorldToolSingleTargetInteraction, WorldTool);

protected:
    struct Choice {
        IWorldInteractable* target = nullptr;
        /// Null when no rule applies.
        const ToolInteraction* interaction = nullptr;
    };

    void GetValidTargets(Vector2 screenPos, Targets& targets) override;
    bool DoActionInternal(Vector2 screenPos, Targets& targets) override;
    virtual void ProcessInteraction(IWorldInteractable& target, const ToolInteraction* interaction) = 0;
    virtual bool IsValidTarget(IWorldInteractable&, const ToolInteraction* interaction) {
        return interaction != nullptr;
    }

    std::optional<Choice> TryGetTarget(Vector2 screenPos);
    void HideSprite() const;

private:
    std::optional<Choice> Consider(IWorldInteractable* candidate);
    const ToolInteraction* GetInteraction(const IWorldInteractable& target) const;

    std::vector<ToolInteraction> _interactions;
};

/// Fells trees, and creatures.
class WorldToolAxe final : public WorldToolSingleTargetInteraction {
    REFLECTED(WorldToolAxe, WorldToolSingleTargetInteraction);

    void ProcessInteraction(IWorldInteractable& target, const ToolInteraction* interaction) override;

    float _destroyDelayTime = 0;
    Ref<SceneObject> _chopVFX;
};

/// Breaks any item that allows it, with or without a rule.
class WorldToolHammer final : public WorldToolSingleTargetInteraction {
    REFLECTED(WorldToolHammer, WorldToolSingleTargetInteraction);

    void ProcessInteraction(IWorldInteractable& target, const ToolInteraction* interaction) override;
    bool IsValidTarget(IWorldInteractable& item, const ToolInteraction* interaction) override;

    float _destroyDelayTime = 0;
    Ref<SceneObject> _hammerVFX;
    Ref<Murmel::AudioAsset> _hammerSFX;
};

/// Sets bugs on one target.
class WorldToolBug final : public WorldToolSingleTargetInteraction {
    REFLECTED(WorldToolBug, WorldToolSingleTargetInteraction);

    /// The share of its uses that may be on clean creatures before the story takes note.
    static constexpr float DEFLESHED_CLEAN_LEEWAY = 0.1F;

    bool DoActionInternal(Vector2 screenPos, Targets& targets) override;
    void ProcessInteraction(IWorldInteractable& target, const ToolInteraction* interaction) override;
    bool IsValidTarget(IWorldInteractable& item, const ToolInteraction* interaction) override;

    /// While it is false the target is spared.
    Shared<Condition> _actionCondition;
    Ref<BugEffect> _bugEffectTemplate;
    SharedIntReference _numTimesBugUsedOnCleanQuimble;
    SharedBoolReference _defleshedCleanQuimble;
};

} // namespace Tarn
