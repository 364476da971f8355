/*
 * Runs one stage island: it spawns a chorus of creatures at markers, animates them in turn and
 * walks the first of them about. The island registers itself with `CinematicsManager`, through
 * which the commands arrive. `_spawnedQuimbles` is shared by all of them; its first creature is
 * both the one that speaks and the one that `Move` walks. Animations and walks are routines of
 * this component, so they can be stopped together.
 */
#include "game/world/cinematics/PipIslandHelperScript.h"

#include "engine/scene/Instantiate.h"
#include "framework/scene/CharacterInstance.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/world/cinematics/CinematicsManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {
namespace {

/// In seconds: a chorus moves as jerkily as the creatures on the island do.
constexpr float kMoveStep = 1.0F / 15;
/// Turns a creature that walks straight across, or not at all, towards the viewer.
constexpr Vector3 kFacingBias{0, 0, -0.01F};

} // namespace

DESCRIBE(PipIslandHelperScript) {
    type.Field("_pipIslandMarkers", &PipIslandHelperScript::_pipIslandMarkers)
        .Field("_pipIslandCameraTracker", &PipIslandHelperScript::_pipIslandCameraTracker)
        .Field("_speakingQuimble", &PipIslandHelperScript::_speakingQuimble)
        .Field("_quimbleTemplate", &PipIslandHelperScript::_quimbleTemplate)
        .Field("_cameraType", &PipIslandHelperScript::_cameraType);
}

void PipIslandHelperScript::BWStart() {
    ServiceLocator::Get<CinematicsManager>()->RegisterPipIsland(*this);
}

void PipIslandHelperScript::CreateNewQuimbleChorus(int count) {
    // Makes `count` the whole chorus rather than an addition to it. A count of 0 just clears the
    // island.
    DeleteQuimbleChorus();
    for (int index = 0; index < count; ++index)
        _spawnedQuimbles.emplace_back(&Instantiate(*_quimbleTemplate, &GetIslandTransform(index)));
    if (!_spawnedQuimbles.empty())
        GiveVoiceTo(*_spawnedQuimbles.front());
}

void PipIslandHelperScript::DeleteQuimbleChorus() {
    // The routines work on the creatures, so they end before those are destroyed.
    StopAllRoutines();
    // The list is emptied before the first creature is destroyed, so nothing that runs during the
    // destruction finds a half-deleted chorus in it.
    for (const Ref<SceneObject>& quimble : std::exchange(_spawnedQuimbles, {})) {
        // At once, so that its character is free for the next chorus.
        if (quimble)
            DestroyNow(*quimble);
    }
}

void PipIslandHelperScript::PlayQuimbleAnimationOnChorus(std::string newAnimation, float offsetTime) {
    // Ends an earlier animation round, so that the two do not mix. It ends a walk in progress as
    // well.
    StopAllRoutines();
    StartRoutine(DoAnimations(std::move(newAnimation), offsetTime));
}

// A new walk replaces the current one, so two routines never pull the creature towards different
// points. Returns a null handle if there is no creature to move.
RoutineHandle PipIslandHelperScript::Move(Vector3 position, float speed) {
    StopRoutine(_currentMoveRoutine);
    if (_spawnedQuimbles.empty() || !_spawnedQuimbles.front()) {
        Log::Warning("No Chorus quimble available.", this);
        return nullptr;
    }
    _currentMoveRoutine = StartRoutine(IEMove(&_spawnedQuimbles.front()->transform(), position, speed));
    return _currentMoveRoutine;
}

Transform& PipIslandHelperScript::GetIslandTransform(int index) const {
    // With three markers, index 3 falls through to the island's own transform, as does an index
    // whose marker is unassigned. The creature still appears, with a warning.
    if (index >= 0 && index < std::ssize(_pipIslandMarkers) && _pipIslandMarkers[index])
        return *_pipIslandMarkers[index];
    Log::Warning("You need to assign more transforms to PipIslandController", this);
    return transform();
}

void PipIslandHelperScript::GiveVoiceTo(SceneObject& quimble) const {
    // A speaker registers under its character's name as it is enabled.
    const Ref<QuimbleSpeaker> speaker = quimble.GetComponent<QuimbleSpeaker>();
    speaker->setEnabled(false);
    speaker->GetComponent<CharacterInstance>()->SetCharacter(_speakingQuimble);
    speaker->setEnabled(true);
    speaker->SetCameraType(_cameraType);
}

Routine PipIslandHelperScript::DoAnimations(std::string newAnimation, float offsetTime) {
    // Walks over a copy, as the routine sleeps between creatures and the list may change
    // meanwhile. With an offset of 0.2 the third creature starts 0.4 s after the first.
    for (const Ref<SceneObject>& quimble : std::vector(_spawnedQuimbles)) {
        if (auto* animation = quimble ? quimble->GetComponentInChildren<QuimbleAnimationHelper>() : nullptr)
            animation->PlayAnimationByName(newAnimation);
        co_yield Delay{offsetTime};
    }
}

Routine PipIslandHelperScript::IEMove(Ref<Transform> fakeQuimble, Vector3 position, float speed) {
    // Walking straight along x gives (1, 0, -0.01): the bias decides the facing without visibly
    // turning the walk. The position below is computed without it.
    const Vector3 direction = (position - fakeQuimble->position()).normalized() + kFacingBias;
    const Ref<QuimbleAnimationHelper> animation = fakeQuimble->GetComponentInChildren<QuimbleAnimationHelper>();
    if (animation)
        animation->SetMovingDirection(Vector2(direction.x, direction.z));

    // The creature is checked again after each wait, since it may have been destroyed in between.
    while (fakeQuimble && fakeQuimble->position() != position) {
        // A speed of 3 gives steps of 3 / 15 = 0.2. `MoveTowards` does not overshoot, so the last
        // step lands on the target itself.
        const Vector3 next = Vector3::MoveTowards(fakeQuimble->position(), position, speed * kMoveStep);
        fakeQuimble->setPosition(next);
        co_yield Delay{kMoveStep};
        // Far from the origin, its parent's rounding may keep it a hair away for ever.
        if (next == position)
            break;
    }

    if (animation)
        animation->SetStaticDirection(direction);
}

} // namespace Tarn
