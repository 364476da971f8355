/*
 * Lets food be eaten bite by bite and takes it away when nothing is left. The bites are counted in
 * the record; `TakeBite` lowers the count, shows the matching animation and then checks whether
 * that was the last one.
 */
#include "game/world/items/WorldObjectFood.h"

#include "engine/core/Ref.h"
#include "game/creatures/Quimble.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableState.h"

namespace Tarn {

DESCRIBE(WorldObjectFood) {
    type.Field("_numBites", &WorldObjectFood::_numBites)
        .Field("_actionDistance", &WorldObjectFood::_actionDistance)
        .Field("_animator", &WorldObjectFood::_animator);
}

Shared<WorldInteractableFoodState> WorldObjectFood::CreateStateData() {
    const auto record = MakeShared<WorldInteractableFoodState>();
    record->bitesLeft = _numBites;
    return record;
}

void WorldObjectFood::Setup(WorldManager& worldManager, bool existingSceneObject,
                            const Shared<WorldInteractableStateBase>& stateData) {
    // The record has to be there before the bites are read. One that is already eaten up leads
    // straight to removal.
    BaseWorldObject::Setup(worldManager, existingSceneObject, stateData);
    UpdateAnimationState();
    if (!CanEat())
        OnNoBitesLeft();
}

bool WorldObjectFood::CanQuimbleInteractWith(Quimble& quimble) {
    return BaseWorldObject::CanQuimbleInteractWith(quimble) && CanEat();
}

bool WorldObjectFood::CanStartDrag() {
    return BaseWorldObject::CanStartDrag() && CanEat();
}

void WorldObjectFood::TakeBite() {
    // Nothing here checks that a bite is left, so the caller has to ask `CanEat` first.
    --state().bitesLeft;
    UpdateAnimationState();
    if (!CanEat())
        OnNoBitesLeft();
}

void WorldObjectFood::UpdateAnimationState() {
    // With 3 bites left this looks for "3 Bites". If the animator has none by that name, the
    // current animation goes on.
    const std::string animation = Format("{0} Bites", bitesLeft());
    if (_animator && _animator->HasAnimation(animation))
        _animator->PlayIfNotPlaying(animation, 0);
}

void WorldObjectFood::OnNoBitesLeft() {
    _worldManager->RemoveItem(*this);
}

} // namespace Tarn
