#pragma once

#include "game/world/tools/ToolInteraction.h"
#include "game/world/tools/WorldTool.h"

namespace Tarn {

class BugEffect;
class QuimbleBaseAction;

/// A machine that wrecks all that it can within its radius.
class WorldToolPowered : public WorldTool {
    REFLECTED(WorldToolPowered, WorldTool);

protected:
    explicit WorldToolPowered(std::string executeAnim) : _executeAnim(std::move(executeAnim)) {}

    void GetValidTargets(Vector2 screenPos, Targets& targets) final;
    bool DoActionInternal(Vector2 screenPos, Targets& targets) override;
    virtual bool CanWreck(IWorldInteractable& candidate) const = 0;
    /// Without a rule the target is simply destroyed.
    virtual void Wreck(IWorldInteractable& target, const ToolInteraction* interaction) = 0;

private:
    float _destroyDelayTime = 0;
    std::vector<ToolInteraction> _customInteractions;
    std::string _executeAnim;
};

/// Cuts down trees and creatures.
class WorldToolChainsaw final : public WorldToolPowered {
    REFLECTED(WorldToolChainsaw, WorldToolPowered);

public:
    WorldToolChainsaw() : WorldToolPowered("chainsaw") {}

private:
    bool DoActionInternal(Vector2 screenPos, Targets& targets) override;
    bool CanWreck(IWorldInteractable& candidate) const override;
    void Wreck(IWorldInteractable& target, const ToolInteraction* interaction) override;

    Ref<SceneObject> _chainsawVFX;
    Ref<Murmel::AudioAsset> _chainsawSFX;
};

/// Breaks what a hammer would, but spares the buildings that creatures use.
class WorldToolJackhammer final : public WorldToolPowered {
    REFLECTED(WorldToolJackhammer, WorldToolPowered);

public:
    WorldToolJackhammer() : WorldToolPowered("pickaxe") {}

private:
    bool CanWreck(IWorldInteractable& candidate) const override;
    void Wreck(IWorldInteractable& target, const ToolInteraction* interaction) override;

    Ref<SceneObject> _hammerVFX;
    Ref<Murmel::AudioAsset> _hammerSFX;
};

/// Sets bugs on everything within its radius that it has a rule for.
class WorldToolSuperBug final : public WorldTool {
    REFLECTED(WorldToolSuperBug, WorldTool);

    void GetValidTargets(Vector2 screenPos, Targets& targets) override;
    bool DoActionInternal(Vector2 screenPos, Targets& targets) override;

    /// Unused: the effect has its own.
    Ref<QuimbleBaseAction> _quimbleAction;
    std::vector<ToolInteraction> _interactions;
    Ref<BugEffect> _bugEffectTemplate;
};

/// Puts out the fires and the burning creatures round it.
class WorldToolWaterBucket final : public WorldTool {
    REFLECTED(WorldToolWaterBucket, WorldTool);

    void GetValidTargets(Vector2 screenPos, Targets& targets) override;
    bool DoActionInternal(Vector2 screenPos, Targets& targets) override;

    float _timeToKill = 1.5F;
    int _cleanseRadius = 5;
};

} // namespace Tarn
