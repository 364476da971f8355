/*
 * Fires scene objects one at a time from an ejection point and keeps flags that story events set.
 * Start fills the ready list with copies of the templates. SpaceQuimble makes sure that one is
 * ready and starts a routine, which waits out the cooldown and moves that object to the in-flight
 * list, where Update pushes it onward. An object is in one of the two lists at a time, and
 * OnDestroy empties both. Setup also calls creatures over and may fire the maxed-out event.
 */
#include "game/world/structures/WorldStructureOrbitalCannon.h"

#include "audio/content/AudioAsset.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManager.h"
#include "game/flow/audio/OneShot.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

/// How many seconds a shot's delay strays either way.
constexpr float kCooldownJitter = 0.1F;
/// What the counter of spaced creatures reads once it has maxed out.
constexpr std::int64_t kMaxedOutCount = -1;

DESCRIBE(WorldStructureOrbitalCannon) {
    type.Field("_spacedFirstQuimbleEvent", &WorldStructureOrbitalCannon::_spacedFirstQuimbleEvent)
        .Field("_reachedSpacedQuimbleThreshold1Event",
               &WorldStructureOrbitalCannon::_reachedSpacedQuimbleThreshold1Event)
        .Field("_reachedSpacedQuimbleThreshold2Event",
               &WorldStructureOrbitalCannon::_reachedSpacedQuimbleThreshold2Event)
        .Field("_maxedOutCounterEvent", &WorldStructureOrbitalCannon::_maxedOutCounterEvent)
        .Field("_abyssalThinkingStart", &WorldStructureOrbitalCannon::_abyssalThinkingStart)
        .Field("_abyssalThinkingEnd", &WorldStructureOrbitalCannon::_abyssalThinkingEnd)
        .Field("_nuked", &WorldStructureOrbitalCannon::_nuked)
        .Field("_templatesToSpace", &WorldStructureOrbitalCannon::_templatesToSpace)
        .Field("_ejectionPoint", &WorldStructureOrbitalCannon::_ejectionPoint)
        .Field("_ejectionSpeed", &WorldStructureOrbitalCannon::_ejectionSpeed)
        .Field("_cooldownTime", &WorldStructureOrbitalCannon::_cooldownTime)
        .Field("_animator", &WorldStructureOrbitalCannon::_animator)
        .Field("_cannonParticles", &WorldStructureOrbitalCannon::_cannonParticles)
        .Field("_cannonShotSFX", &WorldStructureOrbitalCannon::_cannonShotSFX)
        .Field("_haveFinishedMaxedOutCounterEvent", &WorldStructureOrbitalCannon::_haveFinishedMaxedOutCounterEvent)
        .Field("_incrementOnBlownUp", &WorldStructureOrbitalCannon::_incrementOnBlownUp);
}

void WorldStructureOrbitalCannon::Start() {
    WorldStructure::Start();
    // The copies stay hidden until they are shot. Shots are taken from the back, so templates A,
    // B, C fly as C, B, A and then C again.
    for (const Ref<SceneObject>& original : _templatesToSpace) {
        _unspacedObjects.emplace_back(Instantiate(*original, _ejectionPoint->position(), _ejectionPoint->rotation()));
        _unspacedObjects.back()->SetActive(false);
    }
}

void WorldStructureOrbitalCannon::Setup(WorldManager& worldManager, bool existingSceneObject,
                                        const Shared<WorldInteractableStateBase>& stateData) {
    WorldStructure::Setup(worldManager, existingSceneObject, stateData);
    CallQuimbles();
    _abyssalThinkingStart.StartListening({this, &WorldStructureOrbitalCannon::OnAbyssalThinkingStart});
    _abyssalThinkingEnd.StartListening({this, &WorldStructureOrbitalCannon::OnAbyssalThinkingEnd});
    _nuked.StartListening({this, &WorldStructureOrbitalCannon::OnNuked});

    const Ref<QuimbleManager> quimbles = ServiceLocator::Get<QuimbleManager>();
    // The count may already read -1 when a cannon is set up, so the event is fired here if neither
    // the shared flag nor the manager says that it has been dealt with.
    if (quimbles->GetSpacedQuimbleCount() == kMaxedOutCount && _haveFinishedMaxedOutCounterEvent.Not() &&
        !quimbles->haveFiredCannonMaxCountEvent())
        FireMaxedOutCounterEvent();
}

void WorldStructureOrbitalCannon::OnDestroy() {
    // Each call names the same object and method as in Setup, so that no event reaches a cannon
    // that is gone.
    _abyssalThinkingStart.StopListening({this, &WorldStructureOrbitalCannon::OnAbyssalThinkingStart});
    _abyssalThinkingEnd.StopListening({this, &WorldStructureOrbitalCannon::OnAbyssalThinkingEnd});
    _nuked.StopListening({this, &WorldStructureOrbitalCannon::OnNuked});
    // The list is emptied before its objects are destroyed, so nothing that runs meanwhile can
    // find them in it.
    for (const Ref<SceneObject>& object : std::exchange(_spacedObjects, {}))
        Destroy(object);
    for (const Ref<SceneObject>& object : std::exchange(_unspacedObjects, {}))
        Destroy(object);
}

void WorldStructureOrbitalCannon::CallQuimbles() {
    const OrderedSet<Ref<Quimble>> quimbles = ServiceLocator::Get<QuimbleManager>()->GetAllActiveQuimbles();
    for (const Ref<Quimble>& quimble : quimbles) {
        // The cancel comes last because it changes the creature: one that fails either earlier
        // test keeps its current interaction.
        if (!quimble->hasInit() || !quimble->CanInterruptCurrentState() || !quimble->TryCancelCurrentInteraction())
            continue;
        quimble->TryInteractWith(*this, -1);
        quimble->TryChangeToState(Quimble::STATE_JUMPING);
    }
}

void WorldStructureOrbitalCannon::FireMaxedOutCounterEvent() const {
    // The manager is told before the event goes out, so a listener that asks it already gets true.
    ServiceLocator::Get<QuimbleManager>()->setHaveFiredCannonMaxCountEvent(true);
    _maxedOutCounterEvent.FireEvent();
}

void WorldStructureOrbitalCannon::HandleForcedRemovalEffects() {
    // An unset reference counts as not finished, and its value is read only once it is known to be
    // valid.
    if (!_haveFinishedMaxedOutCounterEvent.isValid() || !_haveFinishedMaxedOutCounterEvent.value())
        Feedback::Increment(_incrementOnBlownUp);
    WorldStructure::HandleForcedRemovalEffects();
}

void WorldStructureOrbitalCannon::SpaceQuimble() {
    if (_cannonIsFiring)
        return;
    // With nothing left ready, the shot that has flown longest is hidden and used again. If there
    // were no templates, both lists are empty and no routine starts.
    if (_unspacedObjects.empty() && !_spacedObjects.empty()) {
        _unspacedObjects.push_back(_spacedObjects.front());
        _spacedObjects.pop_front();
        Feedback::SetActive(_unspacedObjects.back(), false);
    }
    if (!_unspacedObjects.empty())
        StartRoutine(SpaceQuimbleCoroutine());
}

Routine WorldStructureOrbitalCannon::SpaceQuimbleCoroutine() {
    // Stays set until the shot is out, so calls to SpaceQuimble during the wait are dropped, not
    // queued.
    _cannonIsFiring = true;
    // With the default cooldown of 0.5 the wait lies between 0.4 and 0.6 seconds.
    co_yield Delay{_cooldownTime + Random::Range(-kCooldownJitter, kCooldownJitter)};

    // Adding at the back keeps the oldest shot in front, where SpaceQuimble looks for one to
    // reuse.
    const Ref<SceneObject> shot = _spacedObjects.emplace_back(_unspacedObjects.back());
    _unspacedObjects.pop_back();
    // An object that no longer exists just does not fly; the particles, animation and sound still
    // play.
    if (shot) {
        shot->transform().setPosition(_ejectionPoint->position());
        shot->SetActive(true);
    }
    Feedback::SetPlaying(_cannonParticles, true);
    if (_animator)
        _animator->SetTrigger("Fire");
    PlayOneShot(_cannonShotSFX, transform().position());
    // The exchange returns the old value, so only this cannon's first shot fires the event.
    if (!std::exchange(_spacedFirstQuimble, true))
        _spacedFirstQuimbleEvent.FireEvent();
    _cannonIsFiring = false;
}

void WorldStructureOrbitalCannon::Update() {
    // Scaling by the frame time keeps the speed even: at 10 units a second, a frame of 0.02
    // seconds moves a shot by 0.2. The direction is read anew each frame, so turning the ejection
    // point also turns shots in flight.
    for (const Ref<SceneObject>& shot : _spacedObjects) {
        if (shot)
            shot->transform().setPosition(shot->transform().position() +
                                          _ejectionPoint->forward() * (_ejectionSpeed * Time::deltaTime()));
    }
}

} // namespace Tarn
