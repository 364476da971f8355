/*
 * Gives a corpse the look that fits its cause of death: a blood splat for the violent ones, a
 * polluted sprite for sickness. The cause is stored in the record, and `Setup` feeds it back into
 * `SetCauseOfDeath`, so a corpse set up from an existing record looks the same again.
 */
#include "game/world/items/WorldObjectCorpse.h"

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Instantiate.h"
#include "game/creatures/QuimbleCauseOfDeath.h"
#include "game/flow/sprites/SpriteMaterialHelper.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableState.h"

namespace Tarn {

constexpr TweenSettings kBloodSpread{.duration = 0.5F, .ease = Ease::Linear};

DESCRIBE(WorldObjectCorpse) {
    type.Field("_bloodSplat", &WorldObjectCorpse::_bloodSplat)
        .Field("_corpseSprite", &WorldObjectCorpse::_corpseSprite);
}

bool WorldObjectCorpse::ShowBloodSplat(QuimbleCauseOfDeath cause) {
    using enum QuimbleCauseOfDeath;
    return cause == Crushed || cause == Exploded || cause == Axed || cause == Chainsawed;
}

void WorldObjectCorpse::Setup(WorldManager& worldManager, bool existingSceneObject,
                              const Shared<WorldInteractableStateBase>& stateData) {
    BaseWorldObject::Setup(worldManager, existingSceneObject, stateData);
    SetCauseOfDeath(state().causeOfDeath);
}

void WorldObjectCorpse::SetCauseOfDeath(QuimbleCauseOfDeath cause) {
    if (cause == QuimbleCauseOfDeath::Unknown)
        return;

    state().causeOfDeath = cause;
    // `_spawnedBlood` limits a corpse to one splat, even if the cause is set again. A later cause
    // without blood does not take it away.
    if (ShowBloodSplat(cause) && _bloodSplat && !_spawnedBlood) {
        _spawnedBlood = Instantiate(*_bloodSplat, transform().position(), _bloodSplat->transform().rotation());
        // Starts at nothing, so that the tween can grow it to full size in half a second.
        _spawnedBlood->transform().setLocalScale(Vector3::zero);
        Tweens::Scale(_spawnedBlood->transform(), Vector3::one, kBloodSpread);
    }
    // Any other known cause switches the polluted look off again.
    if (_corpseSprite)
        _corpseSprite->SetPolluted(cause == QuimbleCauseOfDeath::Sickness);
}

void WorldObjectCorpse::OnDestroy() {
    // The splat is a separate object that this class created, so it has to be destroyed along with
    // the corpse.
    Destroy(_spawnedBlood);
}

} // namespace Tarn
