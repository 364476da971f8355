#pragma once

#include "game/world/structures/WorldStructureConstructable.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarn {

class StructureConstructableUI;

/// A statue that is built in visible stages.
class WorldStructureStatue final : public WorldStructureConstructable {
    REFLECTED(WorldStructureStatue, WorldStructureConstructable);

    void OnUpdatedCompletedState() override;
    void OnUpdatedInProgressState() override;
    void OnCompleted() override { PlayVFX(); }
    void SendConstructionProgressEvent(std::string_view itemNameIdUsed) override;

    std::size_t GetStage() const;
    void PlayVFX();

    Ref<SpriteRenderer> _primarySprite;
    Ref<ParticleSystem> _buildFx;
    /// The icon of what it needs.
    Ref<Sprite> _resourceSprite;
    Ref<StructureConstructableUI> _progressUI;
    std::vector<Ref<Sprite>> _statueStageSprites;
    Ref<Murmel::AudioAsset> _buildStatueSFX;

    /// The stage shown last.
    std::size_t _previousIndex = 0;
};

} // namespace Tarn
