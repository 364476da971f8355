/*
 * Shows a statue's building progress through its sprite, a readout and an effect. Each update in
 * progress refreshes the readout, picks the sprite from the share delivered and plays the effect
 * if the stage has changed. Completion hides the readout and shows the last sprite.
 */
#include "game/world/structures/WorldStructureStatue.h"

#include "audio/content/AudioAsset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/audio/OneShot.h"
#include "game/ui/readouts/ProgressReadouts.h"
#include "game/world/structures/ConstructionTelemetry.h"

namespace Tarn {

DESCRIBE(WorldStructureStatue) {
    type.Field("_primarySprite", &WorldStructureStatue::_primarySprite)
        .Field("_buildFx", &WorldStructureStatue::_buildFx)
        .Field("_resourceSprite", &WorldStructureStatue::_resourceSprite)
        .Field("_progressUI", &WorldStructureStatue::_progressUI)
        .Field("_statueStageSprites", &WorldStructureStatue::_statueStageSprites)
        .Field("_buildStatueSFX", &WorldStructureStatue::_buildStatueSFX);
}

void WorldStructureStatue::OnUpdatedInProgressState() {
    if (_progressUI) {
        _progressUI->sceneObject().SetActive(true);
        _progressUI->UpdateProgress(CurrentValue(), TotalRequiredValue());
        _progressUI->SetResourceIcon(_resourceSprite);
    }
    if (_statueStageSprites.empty())
        return;

    const std::size_t stage = GetStage();
    _primarySprite->setSprite(_statueStageSprites[stage]);
    // Stores the new stage and compares the old one in one step. The old one starts at 0, so a
    // first update at stage 0 plays nothing.
    if (std::exchange(_previousIndex, stage) != stage)
        PlayVFX();
}

void WorldStructureStatue::OnUpdatedCompletedState() {
    if (_progressUI)
        _progressUI->sceneObject().SetActive(false);
    if (!_statueStageSprites.empty())
        _primarySprite->setSprite(_statueStageSprites.back());
}

std::size_t WorldStructureStatue::GetStage() const {
    if (CurrentValue() <= 0)
        return 0;
    // Rounds down: with 4 sprites and 10 required, a value of 5 gives stage 2 and 9 gives 3. A
    // value of 10 would give 4, past the last sprite, so the completed state takes the last sprite
    // directly instead.
    return static_cast<std::size_t>(CurrentValue() * std::ssize(_statueStageSprites) / TotalRequiredValue());
}

void WorldStructureStatue::PlayVFX() {
    if (!_buildFx) {
        Log::Error("Error playing statue VFX", this);
        return;
    }
    _buildFx->Play();
    PlayOneShot(_buildStatueSFX, transform().position());
}

void WorldStructureStatue::SendConstructionProgressEvent(std::string_view itemNameIdUsed) {
    ConstructionTelemetry::LogProgress("statue", itemNameIdUsed);
}

} // namespace Tarn
