#pragma once

#include "engine/math/Geometry.h"
#include "framework/scene/GameEventReference.h"
#include "game/creatures/BaseQuimbleState.h"
#include "game/creatures/QuimbleCauseOfDeath.h"
#include "game/creatures/QuimbleCharacteristics.h"
#include "game/creatures/QuimbleDefaultCharacteristics.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/input/InputTargets.h"

#include <limits>
#include <string_view>

namespace Engine {
class Animator;
class Collider;
class ParticleSystem;
} // namespace Engine

namespace Murmel {
class AudioAsset;
}

namespace Tarn {

class PanicQuimbleState;
class PoolManager;
class QuimbleAiDecisionMaker;
class QuimbleAnimationHelper;
class QuimbleAudioHelper;
class QuimbleCarriedItemHelper;
class QuimbleInfoDisplayHelper;
class QuimbleManager;
class QuimbleMovementHelper;
class QuimblePassiveDialogueHelper;
class WorldInteractable;
class WorldManager;
enum class AiStatus;

/// One creature. Its manager gives it a life with `Init`, steps it, and puts it back in a pool when that life is over.
///
/// Any change of a stat, a flag or the state may end the life before it returns: ask `hasInit` before going on.
class Quimble final : public Component, public IWorldInteractable, public ITappable, public IDraggable {
    REFLECTED(Quimble, Component, IWorldInteractable, ITappable, IDraggable);

public:
    static constexpr std::string_view STATE_NONE = "none";
    static constexpr std::string_view STATE_IDLE = "idle";
    static constexpr std::string_view STATE_MOVE = "move";
    static constexpr std::string_view STATE_WANDER = "wander";
    static constexpr std::string_view STATE_DEATH = "death";
    static constexpr std::string_view STATE_LIFTING = "lifting";
    static constexpr std::string_view STATE_JUMPING = "jumping";
    static constexpr std::string_view STATE_PANIC = "panic";
    static constexpr std::string_view STATE_WAIT = "wait";
    static constexpr std::string_view STATE_POSSESSED = "possessed";
    static constexpr std::string_view STATE_EMOTE = "emote";

    /// A stat or a flag that shows in its look has changed.
    Event<Quimble&> onAnyStatChanged;

    /// Begins a life where it stands: the saved one, or a new one when `characteristics` is empty.
    void Init(Shared<QuimbleCharacteristics> characteristics);
    void OnSendToPool();
    /// From the end of `Init` until it goes to its pool.
    bool hasInit() const { return _life == Life::Living || _life == Life::Dying; }
    /// Between two lives, and before the first.
    bool isInPool() const { return _life == Life::InPool; }
    /// Moves it, then steps its state.
    void DoUpdate(float dt);
    /// Runs its stats, cooldowns, fire and panic on by that many seconds.
    void UpdateCharacteristics(float deltaTime);
    float lastCharacteristicsUpdateTime() const { return _lastCharacteristicsUpdateTime; }

    const std::string& nameId() const override { return _nameId; }
    /// Empty before its first life.
    const std::string& uid() const override;
    QuimbleDefaultCharacteristics& defaults() const { return *_defaultCharacteristics; }
    /// In its pool, those of its last life.
    QuimbleCharacteristics& characteristics() const { return *_characteristics; }
    const std::vector<QuimblePassiveAction>& passiveActionListHighPri() const;
    const std::vector<QuimblePassiveAction>& passiveActionListLowPri() const;

    Transform& transform() const override { return Component::transform(); }
    Transform& cachedTransform() const { return *_transform; }
    Ref<Collider> colliderComponent() const { return _collider; }
    /// Each life has new ones of these three.
    QuimbleMovementHelper& movementHelper() const { return *_quimbleMovementHelper; }
    QuimblePassiveDialogueHelper& dialogueHelper() const { return *_quimblePassiveDialogueHelper; }
    QuimbleAiDecisionMaker& quimbleAi() const { return *_quimbleAi; }
    QuimbleAnimationHelper& animationHelper() const { return *_animationHelper; }
    QuimbleAudioHelper& audioHelper() const { return *_quimbleAudioHelper; }
    /// A kind need not have one.
    Ref<QuimbleInfoDisplayHelper> infoDisplayHelper() const { return _infoDisplayHelper; }
    AiStatus aiState() const;

    bool IsInState(std::string_view state) const;
    /// Null before its first life, or when the state is not a `T`.
    BaseQuimbleState* GetCurrentState() const;
    template <class T>
    T* GetCurrentState() const {
        return dynamic_cast<T*>(GetCurrentState());
    }
    /// "/idle".
    std::string currentStateName() const;
    bool CanInterruptCurrentState() const;
    /// Does not ask whether the present state can be interrupted. In its pool it does nothing.
    void RequestState(std::string_view state);
    /// False when the present state cannot be interrupted, and with an error for an unknown id.
    bool TryChangeToState(std::string_view state);
    void ForceExitState() { RequestState(STATE_IDLE); }
    /// The state for the action's class, which is made on first use, set up for this action.
    BaseQuimbleState& PrepareState(QuimbleBaseAction& action);
    void ChangeToState(QuimbleBaseAction& action);
    void ChangeToSpeakState(const TextLocalizationReference& text);
    void Wait(float waitTime, bool canInterrupt);
    void MoveToRandomPosition();

    /// All false for a kind without stats.
    bool IsHappy() const;
    bool IsHungry() const;
    bool IsDirty() const;
    bool IsBored() const;
    bool IsSick() const;
    bool IsVerySick() const;
    bool IsSad() const { return IsHungry() || IsVerySick(); }
    bool IsDeadFromLackOfCare() const;

    void SetPaniced();
    /// A short panic that runs away from there.
    void SetPanicedOnDeath(Vector3 deathPosition);
    void CurePanic();
    bool CanSetOnFire() const { return CanInterruptCurrentState(); }
    void SetOnFire();
    void CureFire();
    bool CanGiveSickness() const;
    void SetSickness();
    void CureSickness();
    /// It has just stayed in a dwelling, which shows for a while.
    void SetHomed();
    bool IsHomed() const;

    /// `Unknown` while it lives.
    QuimbleCauseOfDeath causeOfDeath() const { return _causeOfDeath; }
    /// It is in its pool when this returns.
    void Die(QuimbleCauseOfDeath causeOfDeath);
    /// Whether it is old enough to be hit by what lands on it.
    bool ReadyForImpact() const;
    bool CanKillByImpact() const;
    /// It has been dropped on a node with that tag. True when that is its end.
    bool OnGroundCollisionEvent(int tag);
    bool OnBecomeOutsideBounds();

    /// As of its last step; cheaper than its transform's.
    Vector3 cachedPosition() const { return _cachedPosition; }
    void RefreshCachedPosition() { _cachedPosition = _transform->position(); }
    bool isMoving() const override;
    bool pathPending() const;
    /// A speedy one leaves a trail, and moves in every frame.
    bool isSpeedy() const { return _isSpeedy; }
    void Teleport(Vector3 groundPoint);
    /// It stands still under the placement ghost.
    bool isMoveLocked() const { return _isMoveLocked; }
    bool CanMoveLock() const;
    void SetMoveLocked(bool locked);
    void SetPaused(bool doPause);
    void SetRenderingEnabled(bool enable);

    /// Hands it to a script, and takes it back.
    void Possess();
    void Unpossess();
    bool CanPossessQuimble() const;
    void UnregisterCharacterAndSpeaker();
    void SpawnHeadset();
    void RemoveHeadset();

    /// What it has a place at. That may have been destroyed since.
    Ref<IWorldInteractable> interactingWith() const { return _interactingWith; }
    bool CheckValidInteractable() const { return static_cast<bool>(_interactingWith); }
    bool CanDragInteractingWith() const { return true; }
    /// Claims that place, or with -1 any.
    bool TryInteractWith(IWorldInteractable& interactable, int positionIndex);
    /// Where there is no room, takes the place of one that can be interrupted.
    bool TryForceInteractWith(IWorldInteractable& interactable);
    void ReleaseInteraction();
    /// True when it is left without one.
    bool TryCancelCurrentInteraction();
    /// It avoids that for a while.
    void RegisterFailedToPath(Ref<IWorldInteractable> interactable);
    bool HasFailedToInteractWithRecently(Ref<IWorldInteractable> item);

    /// Offers a group activity to those that pass `evaluator`, which may be empty, and takes a place in it.
    void HostActivity(int hostedActivityMaxParticipantCount, Ref<QuimbleBaseEvaluator> evaluator,
                      QuimbleBaseAction& activity, int priority, const Bounds& bounds);
    Ref<QuimbleBaseAction> interactionState() const override { return _hostedAction; }
    Ref<QuimbleGroupCoordinator> activityCoodinator() const override { return _hostedActivityCoordinator; }
    Ref<QuimbleBaseEvaluator> hostedActionJoinRequirements() const { return _hostedActionJoinRequirements; }
    bool CanQuimbleInteractWith(Quimble& other) override;
    int GetInteractionPriority() const override { return _hostedActionPriority; }
    void OnGroupActivityReadyCallback(QuimbleGroupCoordinator& coordinator);
    void OnGroupActivityQuimbleUnregistered(QuimbleGroupCoordinator& coordinator);

    float GetFullnessScore() const override { return 1; }
    float GetHoldTimeMultiplier() const override { return 1; }
    bool isGloballyVisible() const override { return false; }
    int globallyVisibleTileDistance() const override { return 0; }
    bool attemptInteractionIfNoPath() const override { return false; }
    void GetOccupiedNodes(OccupiedNodes& output) override;
    void SetHovered(bool isHovered) override;

    /// Both are false when it has its hands full. The second takes the item out of the world.
    bool TrySetCarryingItem(std::string nameId);
    bool TryPickupItem(WorldInteractable& item);
    bool TryDropCarriedItem();
    /// The item is gone, not dropped.
    void ClearCarriedItem();
    void SetCarriedItemVisible(bool enable);
    /// When it picked up what it carries; 0 for nothing.
    float isCarryingPickupTimestamp() const { return _isCarryingPickupTimestamp; }

    bool CanTap() override { return true; }
    void OnTap(const RaycastHit& hit) override;
    bool isDragging() const override { return IsInState(STATE_LIFTING); }
    bool CanStartDrag() override;
    void OnStartDrag(const RaycastHit& hit, bool isGroupDrag) override;
    void OnDrag(Vector3 groundPoint) override;
    void OnEndDrag(Vector3 groundPoint) override;

    /// For tools: draws the places of the activity that it hosts, and marks it while it is possessed.
    void OnDrawGizmos() const;

private:
    enum class Life { InPool, Beginning, Living, Dying };

    static constexpr float FAILED_INTERACTION_MEMORY_DURATION = 15;
    static constexpr float CAN_IMPACT_DELAY = 0.66F;
    static constexpr float kLongAgo = std::numeric_limits<float>::lowest();

    void OnDestroy();
    void FindParts();
    void ForgetLastLife();
    void CreateHelpers();
    void AdoptCharacteristics(Shared<QuimbleCharacteristics> characteristics);
    void CreateStateMachine();
    template <class Visit>
    void ForEachListener(Visit visit);

    void OnSpeedChanged();
    void OnHealthChanged();
    void OnStatChangedForAnimation();
    void ShowMood() const;
    void OnPositionUpdated();
    void UpdateSpeedTrail(Vector3 direction);
    void OnNodeExited(const GridNode& node);
    PanicQuimbleState* StartPanic(float seconds);
    /// Closes its speech bubble and its info display.
    void CloseDisplays();

    void CheckGrowth();
    void CheckDeath();
    static void SendQuimbleDiedEvent(QuimbleCauseOfDeath causeOfDeath);
    void AlarmBystanders();
    bool ReactToDeathOf(const Quimble& dying);
    void FreezeAtDeath(Vector3 towardsBody);
    void FallIntoVoid();
    void Drown();

    void StopHosting();
    bool isLiftingForbidden() const;
    bool OfferToItemsOn(const GridNode& node);

    std::string _nameId;
    Ref<QuimbleDefaultCharacteristics> _defaultCharacteristics;
    Ref<QuimbleAnimationHelper> _animationHelper;
    Ref<Animator> _animator;
    Ref<QuimbleAudioHelper> _quimbleAudioHelper;
    Ref<Transform> _transform;
    Ref<Collider> _collider;
    Ref<QuimbleCarriedItemHelper> _carriedItemHelper;
    Ref<QuimbleInfoDisplayHelper> _infoDisplayHelper;
    Ref<SceneObject> _waterImpactParticles;
    Ref<SceneObject> _voidImpactParticles;
    Ref<Murmel::AudioAsset> _waterImpactAudio;
    Ref<ParticleSystem> _speedFx;
    Ref<Transform> _speedFxTransform;
    Ref<Murmel::AudioAsset> _speedSFX;
    /// The speed from which it is speedy.
    int _speedFxThreshold = 3;
    Ref<SceneObject> _headsetForAct3;
    /// While it is set and false, the player cannot lift it.
    SharedBoolReference _canLift;
    GameEventReference _onTapQuimble;
    GameEventReference _onQuimblePanic;

    Ref<WorldManager> _worldManager;
    Ref<QuimbleManager> _quimbleManager;
    Ref<PoolManager> _poolManager;
    Shared<QuimbleCharacteristics> _characteristics;
    Own<KeyedStateMachine> _stateMachine;
    Own<QuimbleMovementHelper> _quimbleMovementHelper;
    Own<QuimbleAiDecisionMaker> _quimbleAi;
    Own<QuimblePassiveDialogueHelper> _quimblePassiveDialogueHelper;

    Vector3 _cachedPosition;
    Life _life = Life::InPool;
    bool _isSpeedy = false;
    bool _isMoveLocked = false;
    /// From the start of a drag until its end, or that of this life.
    bool _isHeld = false;
    QuimbleCauseOfDeath _causeOfDeath = QuimbleCauseOfDeath::Unknown;
    float _quimbleSpawnTime = 0;
    float _lastCharacteristicsUpdateTime = kLongAgo;
    float _isCarryingPickupTimestamp = 0;
    float _setHomedTimestamp = kLongAgo;
    float _maxHomedTimeRemaining = 10;
    Ref<SceneObject> _spawnedHeadset;

    Ref<IWorldInteractable> _interactingWith;
    /// What it is counted under, as its target may be gone when it lets go.
    std::string _interactingWithNameId;
    /// Until when it avoids each.
    OrderedMap<Ref<IWorldInteractable>, float> _failedToInteractMemory;
    Own<QuimbleGroupCoordinator> _hostedActivityCoordinator;
    Ref<QuimbleBaseAction> _hostedAction;
    Ref<QuimbleBaseEvaluator> _hostedActionJoinRequirements;
    int _hostedActionPriority = 0;
};

} // namespace Tarn
