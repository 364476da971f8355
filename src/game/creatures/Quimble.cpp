/*
 * Runs the life cycle of a pooled creature and keeps its look, speed and trail in step with its
 * record. Init builds fresh helpers and states around a saved or new record and subscribes to it;
 * OnSendToPool undoes that, and the same object can then be given another life. In between,
 * DoUpdate moves the creature and steps its state, while changes of stats and flags come in as
 * events and end in OnStatChangedForAnimation, which also checks for growth and death. A life can
 * therefore end in the middle of a call, and hasInit tells whether it has.
 */
#include "game/creatures/Quimble.h"

#include "audio/runtime/AudioPlayHelper.h"
#include "engine/animation/Animator.h"
#include "engine/core/Describe.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/render/DebugShapes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/scene/CharacterInstance.h"
#include "game/creatures/CoreQuimbleStates.h"
#include "game/creatures/IdleQuimbleState.h"
#include "game/creatures/PanicQuimbleState.h"
#include "game/creatures/PerformanceStatsManager.h"
#include "game/creatures/QuimbleAiDecisionMaker.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleAudioHelper.h"
#include "game/creatures/QuimbleCarriedItemHelper.h"
#include "game/creatures/QuimbleGroupCoordinator.h"
#include "game/creatures/QuimbleInfoDisplayHelper.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimblePassiveDialogueHelper.h"
#include "game/creatures/WanderQuimbleState.h"
#include "game/flow/sprites/SpriteMaterialHelper.h"
#include "game/flow/sprites/SpriteShadow.h"
#include "game/story/chatter/QuimbleSpeaker.h"
#include "game/world/core/WorldManager.h"
#include "game/world/utility/PoolManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

// The helpers made for each life, the record and the state machine are not described, because Init
// makes or receives them. _defaultCharacteristics and _animationHelper are used below without a
// check, while the info display, the carried item helper, the animator, the trail, its sound and
// the headset may be absent.
DESCRIBE(Quimble) {
    type.Field("_nameId", &Quimble::_nameId)
        .Field("_defaultCharacteristics", &Quimble::_defaultCharacteristics)
        .Field("_animationHelper", &Quimble::_animationHelper)
        .Field("_animator", &Quimble::_animator)
        .Field("_quimbleAudioHelper", &Quimble::_quimbleAudioHelper)
        .Field("_transform", &Quimble::_transform)
        .Field("_collider", &Quimble::_collider)
        .Field("_carriedItemHelper", &Quimble::_carriedItemHelper)
        .Field("_infoDisplayHelper", &Quimble::_infoDisplayHelper)
        .Field("_waterImpactParticles", &Quimble::_waterImpactParticles)
        .Field("_voidImpactParticles", &Quimble::_voidImpactParticles)
        .Field("_waterImpactAudio", &Quimble::_waterImpactAudio)
        .Field("_speedFx", &Quimble::_speedFx)
        .Field("_speedFxTransform", &Quimble::_speedFxTransform)
        .Field("_speedSFX", &Quimble::_speedSFX)
        .Field("_speedFxThreshold", &Quimble::_speedFxThreshold)
        .Field("_headsetForAct3", &Quimble::_headsetForAct3)
        .Field("_canLift", &Quimble::_canLift)
        .Field("_onTapQuimble", &Quimble::_onTapQuimble)
        .Field("_onQuimblePanic", &Quimble::_onQuimblePanic);
}

// Each step leans on those before it: the helpers need the managers from FindParts, and the
// handlers run by AdoptCharacteristics need the movement helper. The states come last, so those
// handlers run with no state machine. Until _life is Living, hasInit is false and DoUpdate does
// nothing.
void Quimble::Init(Shared<QuimbleCharacteristics> characteristics) {
    _life = Life::Beginning;
    FindParts();
    ForgetLastLife();
    CreateHelpers();
    AdoptCharacteristics(std::move(characteristics));
    if (_infoDisplayHelper)
        _infoDisplayHelper->Setup(*this);
    // A creature born while the manager is paused starts out frozen; otherwise this wakes one that
    // went to its pool disabled.
    SetPaused(_quimbleManager->isPaused());
    CreateStateMachine();
    _life = Life::Living;
    _quimbleSpawnTime = Time::time();
}

void Quimble::FindParts() {
    if (!_transform)
        _transform = transform();
    if (!_collider)
        _collider = GetComponent<Collider>();
    if (_speedFx && !_speedFxTransform)
        _speedFxTransform = _speedFx->transform();
    _quimbleManager = ServiceLocator::Get<QuimbleManager>();
    _worldManager = ServiceLocator::Get<WorldManager>();
    _poolManager = ServiceLocator::Get<PoolManager>();
}

// The object is used again, so what the next life would inherit is reset here. The lock is cleared
// directly because SetMoveLocked would call the movement helper, which does not exist before the
// first life and is about to be replaced in later ones.
void Quimble::ForgetLastLife() {
    _stateMachine = nullptr;
    _causeOfDeath = QuimbleCauseOfDeath::Unknown;
    _lastCharacteristicsUpdateTime = kLongAgo;
    _setHomedTimestamp = kLongAgo;
    _isMoveLocked = false;
    _failedToInteractMemory.clear();
    RemoveHeadset();
    // A split ends with the shadow hidden.
    if (auto* shadow = GetComponentInChildren<SpriteShadow>())
        shadow->EnableRendering(true);
}

void Quimble::CreateHelpers() {
    _quimblePassiveDialogueHelper = Make<QuimblePassiveDialogueHelper>(*this);
    _quimbleMovementHelper = Make<QuimbleMovementHelper>(*this);
    // These subscriptions are never removed, as the events belong to the movement helper and go
    // with it when the next life replaces it.
    _quimbleMovementHelper->onPositionUpdated.Add(this, &Quimble::OnPositionUpdated);
    _quimbleMovementHelper->onNodeExited.Add(this, &Quimble::OnNodeExited);
    _worldManager->AddBlockingNodes(*this);
    _quimbleAi = Make<QuimbleAiDecisionMaker>(*_worldManager, *_quimbleManager,
                                              *ServiceLocator::Get<PerformanceStatsManager>(), *this);
}

// Pairs each event of the record that matters here with its handler. AdoptCharacteristics adds and
// OnSendToPool removes through this one list, so the two cannot drift apart. The handler is built
// afresh at each visit, so removal relies on actions with the same object and method being equal.
// Stats that a kind does not have are skipped.
template <class Visit>
void Quimble::ForEachListener(Visit visit) {
    QuimbleCharacteristics& record = *_characteristics;
    const auto visitStat = [&](const Ref<QuimbleStat>& stat, void (Quimble::*listener)()) {
        if (stat)
            visit(stat->onChanged(), Action<>(this, listener));
    };
    visitStat(record.speed(), &Quimble::OnSpeedChanged);
    visitStat(record.healthPoints(), &Quimble::OnHealthChanged);
    for (const Ref<QuimbleStat>& stat :
         {record.foodPoints(), record.cleanPoints(), record.homedPoints(), record.playPoints(), record.mitosisPoints()})
        visitStat(stat, &Quimble::OnStatChangedForAnimation);
    for (BoolData* flag : {&record.onFire, &record.isPaniced, &record.isCarrying, &record.hasSickness})
        visit(flag->onAnyChange, Action<>(this, &Quimble::OnStatChangedForAnimation));
}

// An existing record goes through InitExisting before the listeners are added, so nothing that
// changes there sets off a handler of this creature.
void Quimble::AdoptCharacteristics(Shared<QuimbleCharacteristics> characteristics) {
    if (characteristics)
        characteristics->InitExisting(defaults());
    else
        characteristics =
            MakeShared<QuimbleCharacteristics>(_nameId, _quimbleManager->GenerateQuimbleName(), defaults());
    _characteristics = std::move(characteristics);
    ForEachListener([](Event<>& event, const Action<>& listener) { event.Add(listener); });

    RefreshCachedPosition();
    // The listeners only hear of later changes, so the present values are applied by hand.
    // OnHealthChanged ends in OnStatChangedForAnimation, which covers the remaining stats and
    // flags.
    OnSpeedChanged();
    OnHealthChanged();

    const std::string& carried = _characteristics->isCarryingNameId;
    if (!carried.empty())
        _quimbleManager->IncrementItemHeldGlobalTracker(carried);
    // The helper stays with the object from one life to the next, so it is told even when nothing
    // is carried.
    if (_carriedItemHelper)
        _carriedItemHelper->OnItemChanged(carried);
}

void Quimble::CreateStateMachine() {
    _stateMachine = Make<KeyedStateMachine>();
    const auto add = [this](std::string_view id, Own<KeyedState> state) {
        _stateMachine->AddState(std::string(id), std::move(state));
    };
    add(STATE_IDLE, Make<IdleQuimbleState>(*ServiceLocator::Get<PerformanceStatsManager>(), *this));
    add(STATE_MOVE, Make<MovingQuimbleState>(*this));
    add(STATE_WANDER, Make<WanderQuimbleState>(_worldManager, *this));
    add(STATE_JUMPING, Make<JumpingQuimbleState>(*this));
    add(STATE_LIFTING, Make<LiftingQuimbleState>(*this));
    add(STATE_DEATH, Make<DeathQuimbleState>(*this));
    add(STATE_PANIC, Make<PanicQuimbleState>(*this));
    add(STATE_WAIT, Make<WaitQuimbleState>(*this));
    add(STATE_POSSESSED, Make<PossessedQuimbleState>(*this));
    _stateMachine->SetStartState(std::string(STATE_IDLE));
    _stateMachine->Init();
}

// The life is marked as over first, so hasInit is already false for whatever the steps below set
// off. The listeners have to go because the record is shared and may outlive this life; left in
// place, its changes would reach a pooled creature. The record itself is kept, as it can still be
// asked for.
void Quimble::OnSendToPool() {
    _life = Life::InPool;
    _isHeld = false;
    GetCurrentState()->OnSendToPool();
    ClearCarriedItem();
    ForEachListener([](Event<>& event, const Action<>& listener) { event.Remove(listener); });

    UnregisterCharacterAndSpeaker();
    _quimblePassiveDialogueHelper->StopSpeaking();
    if (const Ref<QuimbleSpeaker> speaker = _quimblePassiveDialogueHelper->speaker())
        speaker->DestroyTextBox();
    if (_infoDisplayHelper)
        _infoDisplayHelper->Teardown();
    _quimbleAi->Cancel();
    _quimbleAi->ClearLastResultsData();
    // Unlike the helpers made in CreateHelpers, the animation helper is kept for the next life, so
    // it has to be reset here.
    _animationHelper->isPossessed = false;
    _animationHelper->ResetPosition();
}

void Quimble::OnDestroy() {
    onAnyStatChanged.Clear();
    // Without a decision maker there has been no life yet, so the dialogue helper that
    // UnregisterCharacterAndSpeaker needs is missing too.
    if (!_quimbleAi)
        return;
    UnregisterCharacterAndSpeaker();
    _quimbleAi->ClearLastResultsData();
}

void Quimble::DoUpdate(float dt) {
    if (!hasInit())
        return;
    _quimbleMovementHelper->Update(dt);
    // The end of a move may have been the end of the creature.
    if (hasInit())
        _stateMachine->OnLogic();
}

const std::string& Quimble::uid() const {
    // Static, because a reference is returned and a local string would be gone before the caller
    // reads it.
    static const std::string kNone;
    return _characteristics ? _characteristics->uid() : kNone;
}

const std::vector<QuimblePassiveAction>& Quimble::passiveActionListHighPri() const {
    return defaults().passiveActionListHighPri;
}

const std::vector<QuimblePassiveAction>& Quimble::passiveActionListLowPri() const {
    return defaults().passiveActionListLowPri;
}

AiStatus Quimble::aiState() const {
    return _quimbleAi ? _quimbleAi->status() : AiStatus::Idle;
}

// The threshold itself counts as speedy: with the default of 3, a speed of 3 shows the trail and 2
// does not. A kind without a speed stat is not speedy, and its movement helper is given no speed
// here.
void Quimble::OnSpeedChanged() {
    const Ref<QuimbleStat> speed = _characteristics->speed();
    _isSpeedy = speed && speed->value() >= _speedFxThreshold;
    if (speed)
        _quimbleMovementHelper->SetSpeed(static_cast<float>(speed->value()));
    if (_speedFx)
        _speedFx->sceneObject().SetActive(_isSpeedy);
}

void Quimble::OnHealthChanged() {
    if (const Ref<QuimbleStat> health = _characteristics->healthPoints(); health && health->config()) {
        // The sick amount is the part of the health that is lost: 3 of 4 points make a share of
        // 0.75 and an amount of 0.25.
        const float share = static_cast<float>(health->value()) / static_cast<float>(health->config()->maxValue);
        _animationHelper->spriteMaterialHelper().SetSickAmount(1 - share);
    }
    OnStatChangedForAnimation();
}

// Growth and death are checked last because they may end this life; by then the look, the
// listeners and the animator have been served.
void Quimble::OnStatChangedForAnimation() {
    ShowMood();
    ActionHelper::FireAction(onAnyStatChanged, *this);
    if (_animator) {
        _animator->SetBool("happy", IsHappy());
        // This follows IsSad, so a very sick creature sets it even when it is not hungry.
        _animator->SetBool("hungry", IsSad());
        _animator->SetBool("dirty", IsDirty());
        _animator->SetBool("bored", IsBored());
        _animator->SetBool("panic", _characteristics->isPaniced);
        _animator->SetBool("on_fire", _characteristics->onFire);
    }
    CheckGrowth();
    CheckDeath();
}

// AdoptCharacteristics gets here before the state machine exists, so IsInState has to cope with
// having none.
void Quimble::ShowMood() const {
    QuimbleAnimationHelper& look = *_animationHelper;
    look.isHappy = IsHappy();
    look.isSad = IsSad();
    look.setIsDirty(IsDirty());
    look.isPanic = _characteristics->isPaniced;
    look.onFire = _characteristics->onFire;
    look.isCarryingObject = _characteristics->isCarrying;
    look.isSick = _characteristics->hasSickness;
    look.isHomed = IsHomed();
    // Comes after the flags, so that the idle look is chosen with the new mood. In other states it
    // would replace the direction set by OnPositionUpdated.
    if (IsInState(STATE_IDLE))
        look.SetIdle();
}

void Quimble::OnPositionUpdated() {
    if (isDragging())
        return;

    RefreshCachedPosition();
    const Vector3 direction = _quimbleMovementHelper->direction();
    // The sprite's direction lies in the ground plane, so it is made of x and z: (0, 0, 1) becomes
    // (0, 1).
    if (direction == Vector3::zero)
        _animationHelper->SetIdle();
    else
        _animationHelper->SetMovingDirection(Vector2(direction.x, direction.z));
    if (_speedFx)
        UpdateSpeedTrail(direction);
    if (_animator) {
        _animator->SetFloat("walk_x", direction.x);
        _animator->SetFloat("walk_y", direction.y);
    }
}

// Runs at each position update, so it must not restart a trail that is already playing. Standing
// still stops the trail; the next movement finds it stopped and starts it together with its sound.
// The trail of a creature that is not speedy is inactive, so it is turned but not played.
void Quimble::UpdateSpeedTrail(Vector3 direction) {
    if (direction == Vector3::zero)
        return _speedFx->Stop();

    // Both parts are negated, so the trail is turned against the movement: (1, 0, 0) gives -90
    // degrees and (0, 0, -1) gives 0.
    _speedFxTransform->setEulerAngles({0, Math::Atan2(-direction.x, -direction.z) * Math::RadToDeg, 0});
    if (!_speedFx->sceneObject().activeSelf() || !_speedFx->isStopped())
        return;
    _speedFx->Play();
    if (_speedSFX)
        Murmel::AudioPlayHelper::Play(_speedSFX.Get(), _cachedPosition, {.owner = this, .followTransform = _transform});
}

void Quimble::OnNodeExited(const GridNode& node) {
    _worldManager->RecordTileTraversed(node);
}

// Before the first life there is no movement helper, and the creature counts as standing still.
bool Quimble::isMoving() const {
    return _quimbleMovementHelper && _quimbleMovementHelper->hasDestination();
}

bool Quimble::pathPending() const {
    return _quimbleMovementHelper && _quimbleMovementHelper->pathPending();
}

void Quimble::Teleport(Vector3 groundPoint) {
    _quimbleMovementHelper->Teleport(groundPoint, true);
}

bool Quimble::CanMoveLock() const {
    return !_characteristics->isPaniced && !_characteristics->onFire;
}

// Unlocking goes through even in panic or fire, while locking is then refused without notice, so a
// caller has to ask isMoveLocked whether the lock took hold.
void Quimble::SetMoveLocked(bool locked) {
    if (locked == _isMoveLocked || (locked && !CanMoveLock()))
        return;
    _isMoveLocked = locked;
    _quimbleMovementHelper->Pause(locked);
}

// Nothing is remembered about who asked for the pause, so whoever lifts it has to look at the
// manager's own pause afterwards, as Unpossess does.
void Quimble::SetPaused(bool doPause) {
    if (_infoDisplayHelper)
        _infoDisplayHelper->EnableRendering(!doPause);
    _quimbleMovementHelper->Pause(doPause);
    _animationHelper->Pause(doPause);
    setEnabled(!doPause);
}

void Quimble::SetRenderingEnabled(bool enable) {
    if (_infoDisplayHelper)
        _infoDisplayHelper->EnableRendering(enable);
    _animationHelper->SetRenderingEnabled(enable);
}

void Quimble::SetHovered(bool isHovered) {
    _animationHelper->spriteMaterialHelper().EnableHovered(isHovered);
}

void Quimble::CloseDisplays() {
    _quimblePassiveDialogueHelper->StopSpeaking();
    if (_infoDisplayHelper)
        _infoDisplayHelper->Hide();
}

// The creature is woken first, so that it can act even while the manager is paused. CloseDisplays
// has to follow, as SetPaused(false) makes the info display render again. Whether it may be
// possessed is for the caller to ask beforehand.
void Quimble::Possess() {
    SetPaused(false);
    CloseDisplays();
    RequestState(STATE_POSSESSED);
}

void Quimble::Unpossess() {
    if (_quimbleManager->isPaused())
        SetPaused(true);
    RequestState(STATE_IDLE);
}

// A valid reference means that it already plays a character. UnregisterCharacterAndSpeaker empties
// the reference, which makes the creature available again.
bool Quimble::CanPossessQuimble() const {
    if (!CanInterruptCurrentState())
        return false;
    const auto* character = GetComponent<CharacterInstance>();
    return character && !character->characterReference().isValid();
}

// OnDestroy calls this again for a creature that is already in its pool, so unregistering a
// speaker twice has to be harmless.
void Quimble::UnregisterCharacterAndSpeaker() {
    if (const Ref<QuimbleSpeaker> speaker = _quimblePassiveDialogueHelper->speaker())
        speaker->UnregisterSpeaker();
    if (auto* character = GetComponent<CharacterInstance>(); character && character->characterReference().isValid())
        character->SetCharacter({});
}

// Removing the old one first keeps it to one headset however often this is called. As a child of
// the sprite's transform, the new one moves with it.
void Quimble::SpawnHeadset() {
    if (!_headsetForAct3)
        return;
    RemoveHeadset();
    Transform& sprite = _animationHelper->transform();
    _spawnedHeadset = Instantiate(*_headsetForAct3, sprite.position(), sprite.rotation(), &sprite);
}

// ForgetLastLife calls this for creatures without a headset too, so Destroy has to accept null.
void Quimble::RemoveHeadset() {
    Destroy(std::exchange(_spawnedHeadset, nullptr));
}

void Quimble::OnDrawGizmos() const {
    if (_hostedActivityCoordinator)
        _hostedActivityCoordinator->OnDrawGizmos();
    if (IsInState(STATE_POSSESSED)) {
        DebugShapes::setColor({1, 0, 1, 0.5F});
        DebugShapes::DrawSphere(transform().position(), 0.5F);
    }
}

} // namespace Tarn
