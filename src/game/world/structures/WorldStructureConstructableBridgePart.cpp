/*
 * Adds to a building site the look and the grid tag of a bridge part. Each delivery shows a popup
 * and then goes to the base class, whose hooks switch between three groups of objects: in
 * progress, finished in wood and finished in bones. The choice of material rests on `itemsUsed`,
 * so a single delivery of bones decides it, and it survives saving along with the state.
 */
#include "game/world/structures/WorldStructureConstructableBridgePart.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/ui/readouts/ProductionPopups.h"
#include "game/ui/readouts/ProgressReadouts.h"
#include "game/world/structures/ConstructionTelemetry.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/PathingUtility.h"

namespace Tarn {

DESCRIBE(WorldStructureConstructableBridgePart) {
    type.Field("_inProgressGroup", &WorldStructureConstructableBridgePart::_inProgressGroup)
        .Field("_woodCompletedGroup", &WorldStructureConstructableBridgePart::_woodCompletedGroup)
        .Field("_bonesCompletedGroup", &WorldStructureConstructableBridgePart::_bonesCompletedGroup)
        .Field("_bonesTemplate", &WorldStructureConstructableBridgePart::_bonesTemplate)
        .Field("_smokeFx", &WorldStructureConstructableBridgePart::_smokeFx)
        .Field("_woodSmokeFx", &WorldStructureConstructableBridgePart::_woodSmokeFx)
        .Field("_woodSprite", &WorldStructureConstructableBridgePart::_woodSprite)
        .Field("_boneSprite", &WorldStructureConstructableBridgePart::_boneSprite)
        .Field("_progressUI", &WorldStructureConstructableBridgePart::_progressUI)
        .Field("_deliveryUI", &WorldStructureConstructableBridgePart::_deliveryUI);
}

int WorldStructureConstructableBridgePart::primaryGridTag() const {
    // Blocks the way until completion, also before there is any state. This reads the saved flag
    // and not `IsComplete()`, so a later loss of progress does not close the bridge.
    return _state && state().isComplete ? PathingUtility::TAG_BRIDGE : PathingUtility::TAG_BLOCKING_STRUCTURE;
}

bool WorldStructureConstructableBridgePart::DidUseBones() const {
    return _bonesTemplate && state().itemsUsed.contains(_bonesTemplate->nameId());
}

void WorldStructureConstructableBridgePart::IncrementProgress(int points, std::string_view itemNameIdUsed) {
    if (_deliveryUI) {
        // Points that came without an item, as from a debug tap, show the wood sprite.
        const bool isBones = _bonesTemplate && _bonesTemplate->nameId() == itemNameIdUsed;
        _deliveryUI->ShowBridgeProgress(points, isBones ? _boneSprite : _woodSprite);
    }
    WorldStructureConstructable::IncrementProgress(points, itemNameIdUsed);
}

void WorldStructureConstructableBridgePart::OnCompleted() {
    // The nodes were entered while the part was still blocking. By now `isComplete` is set and
    // `primaryGridTag` gives the bridge tag, so they are taken out and entered anew.
    RemoveBlockingNodes();
    AddBlockingNodes();

    // A missing effect is only logged; the part is complete all the same.
    if (const Ref<ParticleSystem> effect = DidUseBones() ? _smokeFx : _woodSmokeFx)
        Feedback::PlayWithAudio(effect);
    else
        Log::Error("Error playing bridge VFX", this);
}

void WorldStructureConstructableBridgePart::OnUpdatedCompletedState() {
    if (_progressUI)
        _progressUI->sceneObject().SetActive(false);
    // Runs on loading and after later changes too, so it must bear repeating. The group to show
    // comes last, which leaves an object that is in several groups active.
    Feedback::SetActive(_inProgressGroup, false);
    Feedback::SetActive(DidUseBones() ? _woodCompletedGroup : _bonesCompletedGroup, false);
    Feedback::SetActive(DidUseBones() ? _bonesCompletedGroup : _woodCompletedGroup, true);
}

void WorldStructureConstructableBridgePart::OnUpdatedInProgressState() {
    Feedback::SetActive(_woodCompletedGroup, false);
    Feedback::SetActive(_bonesCompletedGroup, false);
    Feedback::SetActive(_inProgressGroup, true);
    if (!_progressUI)
        return;

    _progressUI->sceneObject().SetActive(true);
    // The value can be below 0 for a moment, as the base class reports a negative sum before it
    // corrects it.
    _progressUI->UpdateProgress(CurrentValue(), TotalRequiredValue());
    // Without bones the readout keeps the icon that it has.
    if (DidUseBones())
        _progressUI->SetResourceIcon(_boneSprite);
}

void WorldStructureConstructableBridgePart::SendConstructionProgressEvent(std::string_view itemNameIdUsed) {
    ConstructionTelemetry::LogProgress("bridge", itemNameIdUsed);
}

} // namespace Tarn
