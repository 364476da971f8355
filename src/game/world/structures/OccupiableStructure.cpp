/*
 * Reduces the events of the building's creature group to one occupied flag, which switches the
 * animator and is handed to ShowOccupied. Ghosts and newly set-up buildings start out unoccupied.
 */
#include "game/world/structures/OccupiableStructure.h"

#include "engine/core/Ref.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleGroupCoordinator.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableState.h"

namespace Tarn {

DESCRIBE(OccupiableStructure) {
    type.Field("_animator", &OccupiableStructure::_animator);
}

void OccupiableStructure::SetupGhost() {
    WorldStructure::SetupGhost();
    SetOccupied(false);
}

void OccupiableStructure::Setup(WorldManager& worldManager, bool existingSceneObject,
                                const Shared<WorldInteractableStateBase>& stateData) {
    WorldStructure::Setup(worldManager, existingSceneObject, stateData);
    // The group is optional; without one no event arrives and the building stays unoccupied.
    if (const Ref<QuimbleGroupCoordinator> group = activityCoodinator()) {
        group->onQuimbleStatusChanged.Add(this, &OccupiableStructure::OnQuimbleActivityChanged);
        group->onQuimbleUnregistered.Add(this, &OccupiableStructure::OnQuimbleActivityChanged);
    }
    SetOccupied(false);
}

void OccupiableStructure::SetPaused(bool doPause) {
    WorldStructure::SetPaused(doPause);
    // Uses Pause and Resume and leaves the enabled flag to SetOccupied.
    if (_animator)
        doPause ? _animator->Pause() : _animator->Resume();
}

void OccupiableStructure::OnQuimbleActivityChanged(Quimble&) {
    // Asks the whole group instead of looking at the creature in the event: if one of two ready
    // creatures leaves, the building is still occupied.
    SetOccupied(_activityCoodinator && _activityCoodinator->IsAnyInStatus(QuimbleGroupCoordinatorStatus::Ready));
}

void OccupiableStructure::SetOccupied(bool isOccupied) {
    if (_animator)
        _animator->setEnabled(isOccupied);
    ShowOccupied(isOccupied);
}

} // namespace Tarn
