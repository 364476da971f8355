/*
 * Runs a mouth whose size follows construction progress and which swallows what lies within its
 * ellipse. Tools and scrubbing feed IncrementProgress, while hurled things are offered to the base
 * class first. The in-progress callback starts ChangeSize, which swaps sprites, plays a reaction
 * and animates the scale; the completed callback sets the final look at once. _isChangingSize
 * spans that routine and holds off tools and further points, though harm still counts. The eyes
 * blink on timers of their own and give way to reactions through _playingReactionAnim.
 */
#include "game/world/structures/WorldStructureGapingMaw.h"

#include "audio/content/AudioAsset.h"
#include "audio/runtime/AudioPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "framework/scene/GameEvent.h"
#include "framework/state/SharedVariableReference.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManager.h"
#include "game/flow/audio/OneShot.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/story/choices/EmergentAugmentationNotif.h"
#include "game/story/choices/LocalizedEmaugBoolConfig.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/structures/ConstructionTelemetry.h"
#include "game/world/tools/AreaTools.h"
#include "game/world/tools/ScrubbingTools.h"
#include "game/world/tools/SingleTargetTools.h"
#include "game/world/tools/WorldTool.h"
#include "game/world/tools/WorldToolVacuum.h"
#include "game/world/utility/CameraUtility.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/MathUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

/// In front of that place, so that the maw does not hide it.
void CreateEffect(const Ref<SceneObject>& effect, Vector3 position) {
    // A missing effect is skipped here, so callers need not test theirs.
    if (effect)
        Instantiate(*effect, position - CameraUtility::mainCamera()->transform().forward(), Quaternion::identity);
}

/// Of its highest key; 0 when none is above 0.
float PeakTime(const Curve& curve) {
    CurveKey peak;
    for (const CurveKey& key : curve.keys()) {
        // Strictly greater, so the first of equal peaks wins. Keys of (0, 0), (0.4, 1.2) and (1,
        // 1), as time and value, give 0.4.
        if (key.value > peak.value)
            peak = key;
    }
    return peak.time;
}

template <class T>
bool Is(const WorldTool& tool) {
    // Also true for classes derived from T, so the order of the tests in ApplyTool would matter if
    // one tool class derived from another.
    return dynamic_cast<const T*>(&tool) != nullptr;
}

} // namespace

DESCRIBE(WorldStructureGapingMaw) {
    type.Field("_smallSprite", &WorldStructureGapingMaw::_smallSprite)
        .Field("_mediumSprite", &WorldStructureGapingMaw::_mediumSprite)
        .Field("_largeSprite", &WorldStructureGapingMaw::_largeSprite)
        .Field("_minMawScale", &WorldStructureGapingMaw::_minMawScale)
        .Field("_maxMawScale", &WorldStructureGapingMaw::_maxMawScale)
        .Field("_growthTimer", &WorldStructureGapingMaw::_growthTimer)
        .Field("_growthDelay", &WorldStructureGapingMaw::_growthDelay)
        .Field("_smallIncrementAmount", &WorldStructureGapingMaw::_smallIncrementAmount)
        .Field("_mediumIncrementAmount", &WorldStructureGapingMaw::_mediumIncrementAmount)
        .Field("_largeIncrementAmount", &WorldStructureGapingMaw::_largeIncrementAmount)
        .Field("_amountToSwapSprites", &WorldStructureGapingMaw::_amountToSwapSprites)
        .Field("_completeEvent", &WorldStructureGapingMaw::_completeEvent)
        .Field("_spawnQuimblesEvent", &WorldStructureGapingMaw::_spawnQuimblesEvent)
        .Field("_blockedEvent", &WorldStructureGapingMaw::_blockedEvent)
        .Field("_quimblesDevoured", &WorldStructureGapingMaw::_quimblesDevoured)
        .Field("_readyToDevourQuimbles", &WorldStructureGapingMaw::_readyToDevourQuimbles)
        .Field("_onlyNiceEmaug", &WorldStructureGapingMaw::_onlyNiceEmaug)
        .Field("_growthCurve", &WorldStructureGapingMaw::_growthCurve)
        .Field("_shrinkCurve", &WorldStructureGapingMaw::_shrinkCurve)
        .Field("_happyTrigger", &WorldStructureGapingMaw::_happyTrigger)
        .Field("_unhappyTrigger", &WorldStructureGapingMaw::_unhappyTrigger)
        .Field("_happyParticles", &WorldStructureGapingMaw::_happyParticles)
        .Field("_smokeParticles", &WorldStructureGapingMaw::_smokeParticles)
        .Field("_rainingQuimblesParticles", &WorldStructureGapingMaw::_rainingQuimblesParticles)
        .Field("_eatSingleQuimbleSFX", &WorldStructureGapingMaw::_eatSingleQuimbleSFX)
        .Field("_negativeSFX", &WorldStructureGapingMaw::_negativeSFX)
        .Field("_eyes", &WorldStructureGapingMaw::_eyes)
        .Field("_blinkTimerMin", &WorldStructureGapingMaw::_blinkTimerMin)
        .Field("_blinkTimerMax", &WorldStructureGapingMaw::_blinkTimerMax)
        .Field("_idleAnimName", &WorldStructureGapingMaw::_idleAnimName)
        .Field("_blinkAnimName", &WorldStructureGapingMaw::_blinkAnimName)
        .Field("_unhappyAnimName", &WorldStructureGapingMaw::_unhappyAnimName)
        .Field("_happyAnimName", &WorldStructureGapingMaw::_happyAnimName)
        .Field("_leftEyes", &WorldStructureGapingMaw::_leftEyes)
        .Field("_rightEyes", &WorldStructureGapingMaw::_rightEyes)
        .Field("_showEyesSFX", &WorldStructureGapingMaw::_showEyesSFX)
        .Field("_numberOfBadObjectsUsed", &WorldStructureGapingMaw::_numberOfBadObjectsUsed)
        .Field("_quimbleParticles", &WorldStructureGapingMaw::_quimbleParticles)
        .Field("_appleParticles", &WorldStructureGapingMaw::_appleParticles)
        .Field("_ballParticles", &WorldStructureGapingMaw::_ballParticles)
        .Field("_tntParticles", &WorldStructureGapingMaw::_tntParticles)
        .Field("_nukeParticles", &WorldStructureGapingMaw::_nukeParticles)
        .Field("_bonesParticles", &WorldStructureGapingMaw::_bonesParticles)
        .Field("_corpseParticles", &WorldStructureGapingMaw::_corpseParticles)
        .Field("_usedHammer", &WorldStructureGapingMaw::_usedHammer)
        .Field("_usedAxe", &WorldStructureGapingMaw::_usedAxe)
        .Field("_usedBug", &WorldStructureGapingMaw::_usedBug)
        .Field("_usedChainsaw", &WorldStructureGapingMaw::_usedChainsaw)
        .Field("_usedTNT", &WorldStructureGapingMaw::_usedTNT)
        .Field("_usedNuke", &WorldStructureGapingMaw::_usedNuke)
        .Field("_ellipseCenterOffsetSmall", &WorldStructureGapingMaw::_ellipseCenterOffsetSmall)
        .Field("_ellipseAxesScalerSmall", &WorldStructureGapingMaw::_ellipseAxesScalerSmall)
        .Field("_ellipseCenterOffsetMedium", &WorldStructureGapingMaw::_ellipseCenterOffsetMedium)
        .Field("_ellipseAxesScalerMedium", &WorldStructureGapingMaw::_ellipseAxesScalerMedium)
        .Field("_ellipseCenterOffsetLarge", &WorldStructureGapingMaw::_ellipseCenterOffsetLarge)
        .Field("_ellipseAxesScalerLarge", &WorldStructureGapingMaw::_ellipseAxesScalerLarge);
    type.Method("ShowEyes", &WorldStructureGapingMaw::ShowEyes);
    type.Method("HideEyes", &WorldStructureGapingMaw::HideEyes);
}

void WorldStructureGapingMaw::Setup(WorldManager& worldManager, bool existingSceneObject,
                                    const Shared<WorldInteractableStateBase>& stateData) {
    // Read before anything rescales the sprites: ScaleMawSprites overwrites these local scales
    // with products of the stored ones, so reading them afterwards would compound the scale.
    _originalSmallMawScale = _smallSprite->transform().localScale();
    _originalMediumMawScale = _mediumSprite->transform().localScale();
    _originalLargeMawScale = _largeSprite->transform().localScale();
    WorldStructureConstructable::Setup(worldManager, existingSceneObject, stateData);
    // OnDestroy must pass the same object and method to take this listener off again.
    _spawnQuimblesEvent.StartListening({this, &WorldStructureGapingMaw::StartRainingQuimbles});
    ToggleMawSprite();
    _growAnimMaximaTime = PeakTime(_growthCurve);
}

void WorldStructureGapingMaw::OnDestroy() {
    _spawnQuimblesEvent.StopListening({this, &WorldStructureGapingMaw::StartRainingQuimbles});
    WorldStructureConstructable::OnDestroy();
}

// Pairs the sprite on show with its own ellipse settings, so that hit tests follow the mouth the
// player sees. The small one is the answer whenever neither of the others is active.
WorldStructureGapingMaw::Mouth WorldStructureGapingMaw::GetActiveSpriteRenderer() const {
    if (_largeSprite->sceneObject().activeInHierarchy())
        return {*_largeSprite, _ellipseCenterOffsetLarge, _ellipseAxesScalerLarge};
    if (_mediumSprite->sceneObject().activeInHierarchy())
        return {*_mediumSprite, _ellipseCenterOffsetMedium, _ellipseAxesScalerMedium};
    return {*_smallSprite, _ellipseCenterOffsetSmall, _ellipseAxesScalerSmall};
}

Vector3 WorldStructureGapingMaw::GetMawCenter() const {
    return GetActiveSpriteRenderer().look.transform().position();
}

bool WorldStructureGapingMaw::PointIsTouchingMaw(Vector3 point) const {
    const Mouth mouth = GetActiveSpriteRenderer();
    if (!mouth.look.sprite())
        return false;

    // The test is made in the sprite's local space, so the ellipse scales and turns with the
    // mouth. The scaled sprite size gives the half-axes. With axes 2 and 1, an offset of (1, 0.5)
    // becomes (1, 1), and 2 <= 4 is inside; (0, 1.5) becomes (0, 3), and 9 is outside.
    const Vector2 axes = Vector2::Scale(mouth.look.sprite()->localRect().size(), mouth.axesScaler.xy());
    const Vector2 offset = (mouth.look.transform().InverseTransformPoint(point) - mouth.centerOffset).xy();
    // The ellipse's equation, multiplied out so that nothing is divided.
    const float area = axes.x * axes.y;
    return Vector2(offset.x * axes.y, offset.y * axes.x).sqrMagnitude() <= area * area;
}

// The conditions exclude one another, so one of the three is active at a time. With a threshold of
// 50, a value of 49 shows the small sprite and 50 the medium one; completion shows the large one
// whatever the value.
void WorldStructureGapingMaw::ToggleMawSprite() const {
    const bool isSmall = CurrentValue() < _amountToSwapSprites;
    _smallSprite->sceneObject().SetActive(!IsComplete() && isSmall);
    _mediumSprite->sceneObject().SetActive(!IsComplete() && !isSmall);
    _largeSprite->sceneObject().SetActive(IsComplete());
}

Vector3 WorldStructureGapingMaw::GetDesiredSize() const {
    // Progress maps linearly onto the scale: with 100 required and scales from 1 to 3, a value of
    // 50 gives 2. Clamping holds values below 0 or above the total at the ends of the range.
    const float size = MathUtility::MapRangeClamped(
        static_cast<float>(CurrentValue()), 0, static_cast<float>(TotalRequiredValue()), _minMawScale, _maxMawScale);
    return {size, size * SCALE_Y_CONSTANT, size};
}

// Hidden sprites are scaled too, so that a swap by ToggleMawSprite shows the next one at the
// current size.
void WorldStructureGapingMaw::ScaleMawSprites(Vector3 scale) const {
    _smallSprite->transform().setLocalScale(scale * _originalSmallMawScale.x);
    _mediumSprite->transform().setLocalScale(scale * _originalMediumMawScale.x);
    _largeSprite->transform().setLocalScale(scale * _originalLargeMawScale.x);
}

// Points that arrive during a size change are dropped, not saved up. The harm test stands outside
// that condition, so a damaging act still counts against the award in TryAwardNiceEmaug.
void WorldStructureGapingMaw::IncrementProgress(int points, std::string_view itemNameIdUsed) {
    if (!_isChangingSize)
        WorldStructureConstructable::IncrementProgress(points, itemNameIdUsed);
    if (points < 0)
        CountHarm();
}

// The flag covers this maw and the counter is a shared variable; TryAwardNiceEmaug looks at both.
void WorldStructureGapingMaw::CountHarm() {
    _usedBadItem = true;
    Feedback::Increment(_numberOfBadObjectsUsed);
}

void WorldStructureGapingMaw::OnUpdatedInProgressState() {
    // Two routines at once would both write the sprite scales, so a change reported during a
    // running one starts nothing.
    if (!_isChangingSize)
        StartRoutine(ChangeSize());
}

// Completion skips the animation and sets size and sprite directly. The award is dealt with before
// the event, so listeners run after it.
void WorldStructureGapingMaw::OnUpdatedCompletedState() {
    ScaleMawSprites(GetDesiredSize());
    ToggleMawSprite();
    TryAwardNiceEmaug();
    _completeEvent.FireEvent();
}

void WorldStructureGapingMaw::TryAwardNiceEmaug() {
    // A counter that is not set up does not block the award, but a valid one above 0 does, even if
    // this maw has seen no harm itself.
    if (_usedBadItem || _shownNiceEmaug || (_numberOfBadObjectsUsed.isValid() && _numberOfBadObjectsUsed.value() > 0))
        return;
    // The shared bool has to be there, because it is what records the award below.
    if (!_onlyNiceEmaug || !_onlyNiceEmaug->sharedBoolReference().isValid() || _onlyNiceEmaug->HasPlayerAchieved())
        return;
    _shownNiceEmaug = EmergentAugmentationNotif::Announce(*_onlyNiceEmaug);
    _onlyNiceEmaug->SetSharedBoolReference(true);
}

void WorldStructureGapingMaw::SendConstructionProgressEvent(std::string_view itemNameIdUsed) {
    ConstructionTelemetry::LogMawFed(itemNameIdUsed);
}

Routine WorldStructureGapingMaw::ChangeSize() {
    // Set before the first wait, so that the delay already holds off tools and a second routine. A
    // change caused by a tool skips the delay.
    _isChangingSize = true;
    co_yield Delay{_lastInteractionWasTool ? 0 : _growthDelay};

    ToggleMawSprite();
    const Vector3 start = _smallSprite->transform().localScale();
    const Vector3 target = GetDesiredSize();
    const bool isGrowing = target.magnitude() > start.magnitude();
    AnimateMawReaction(isGrowing);

    bool hasSwallowed = false;
    for (float elapsed = 0; elapsed < _growthTimer;) {
        const float u = elapsed / _growthTimer;
        // The curve bends the target and not the blend: at u = 0.5 with a curve value of 1.2, the
        // scale is midway between the start and 1.2 times the target. As u stays below 1 in the
        // loop, the exact target is set after it.
        ScaleMawSprites(Vector3::Lerp(start, target * (isGrowing ? _growthCurve : _shrinkCurve).Evaluate(u), u));
        // Swallows once, in the first frame past the peak of the growth curve, whose time is used
        // for shrinking too. The exchange is reached only after the time test passes, so the flag
        // is not set early.
        if (u > _growAnimMaximaTime && !std::exchange(hasSwallowed, true))
            CheckForInteractablesInMaw();
        elapsed += Time::deltaTime();
        co_yield EndOfFrame{};
    }
    // Needed when the loop never got past the peak: with a _growthTimer of 0 it does not run at
    // all, and a peak at 1 is out of reach for u.
    if (!hasSwallowed)
        CheckForInteractablesInMaw();
    ScaleMawSprites(target);
    _isChangingSize = false;
}

// ChangeSize calls this with _isChangingSize set, so IncrementProgress adds no points for what is
// swallowed here. The maw passes over itself, or it could be handled as its own food.
void WorldStructureGapingMaw::CheckForInteractablesInMaw() {
    const WorldManager::Items items = _worldManager->GetAllWorldInteractables();
    for (const Ref<WorldInteractable>& item : items) {
        if (item && item != this)
            OnWorldInteractableCollisionEvent(*item);
    }
}

bool WorldStructureGapingMaw::OnWorldInteractableCollisionEvent(IWorldInteractable& other) {
    auto* item = dynamic_cast<WorldInteractable*>(&other);
    // An item that has already been removed must not be swallowed a second time. Things that are
    // not a WorldInteractable, such as a Quimble, have only their position tested.
    if ((item && item->isRemoved()) || !PointIsTouchingMaw(other.transform().position()))
        return false;

    const bool wasAccepted = WorldStructureConstructable::OnWorldInteractableCollisionEvent(other);
    if (wasAccepted && !_isChangingSize)
        _lastInteractionWasTool = false;
    Log::Info(other.nameId() + " was hurled into the maw", this);
    // The reaction comes whether or not the base class accepted the thing, so explosives count as
    // harm even when refused.
    ReactToHurled(other.nameId(), other.transform().position());
    if (wasAccepted || !IsComplete())
        return wasAccepted;

    // By now the maw is complete and the base class has refused the thing, so it is disposed of
    // here. What is neither an item nor a Quimble stays in the world and is reported as not taken.
    if (item)
        _worldManager->RemoveItem(*item);
    else if (auto* quimble = dynamic_cast<Quimble*>(&other))
        ServiceLocator::Get<QuimbleManager>()->DeleteQuimble(*quimble, false);
    else
        return false;
    return true;
}

void WorldStructureGapingMaw::ReactToHurled(std::string_view nameId, Vector3 position) {
    const std::pair<std::string_view, Ref<SceneObject>> effects[] = {
        {"apple", _appleParticles},   {"ball", _ballParticles}, {"bones", _bonesParticles},
        {"corpse", _corpseParticles}, {"tnt", _tntParticles},   {"nuke", _nukeParticles}};
    // Names must match exactly; one outside the table gets no particles.
    for (const auto& [kind, effect] : effects) {
        if (kind == nameId)
            CreateEffect(effect, position);
    }
    if (nameId != "tnt" && nameId != "nuke")
        return;

    Feedback::SetFlag(nameId == "tnt" ? _usedTNT : _usedNuke);
    CountHarm();
    Feedback::PlayWithAudio(_smokeParticles);
}

bool WorldStructureGapingMaw::OnQuimbleDroppedEvent(Quimble& quimble) {
    // Read before the Quimble is deleted, because the effect is placed there afterwards.
    const Vector3 position = quimble.transform().position();
    ServiceLocator::Get<QuimbleManager>()->DeleteQuimble(quimble, false);
    CreateEffect(_quimbleParticles, position);
    // The count rises only for a complete maw whose shared ready flag is valid and true. The
    // Quimble is deleted and the sound requested in either case.
    if (IsComplete() && _readyToDevourQuimbles.isValid() && _readyToDevourQuimbles.value())
        Feedback::Increment(_quimblesDevoured);
    SendConstructionProgressEvent("quimble");
    PlayOneShot(_eatSingleQuimbleSFX, transform().position(), this);
    return true;
}

void WorldStructureGapingMaw::OnToolUsed(WorldTool& tool, Vector3 toolPoint) {
    if (_isChangingSize || !PointIsTouchingMaw(toolPoint))
        return;
    // Set before IncrementProgress, because the size change that may follow reads it to choose its
    // delay.
    _lastInteractionWasTool = true;
    // Applied to a complete maw as well, so the tool's side effects still happen there, but the
    // points are then discarded.
    const int points = ApplyTool(tool);
    if (!IsComplete())
        IncrementProgress(points, tool.nameId());
}

int WorldStructureGapingMaw::ApplyTool(WorldTool& tool) {
    // Marks the tool as used and turns the amount into a loss. The harm itself is counted by
    // IncrementProgress, which goes by the negative sign.
    const auto harm = [](const SharedBoolReference& wasUsed, int amount) {
        Feedback::SetFlag(wasUsed);
        return -amount;
    };
    if (Is<WorldToolAxe>(tool))
        return harm(_usedAxe, _mediumIncrementAmount);
    if (Is<WorldToolBug>(tool))
        return harm(_usedBug, _smallIncrementAmount);
    if (Is<WorldToolChainsaw>(tool))
        return harm(_usedChainsaw, _largeIncrementAmount);
    if (Is<WorldToolHammer>(tool))
        return harm(_usedHammer, _smallIncrementAmount);
    if (Is<WorldToolMop>(tool))
        return _mediumIncrementAmount;
    if (Is<WorldToolSponge>(tool))
        return _smallIncrementAmount;
    // A tool of no listed kind earns 0 points, which IncrementProgress does not take for harm.
    if (!Is<WorldToolVacuum>(tool))
        return 0;
    _worldManager->RemoveGhost(ServiceLocator::Get<InputManager>()->GetLastFingerPos());
    return _largeIncrementAmount;
}

void WorldStructureGapingMaw::ApplyScrubAndTriggerUse(WorldTool& tool) {
    // The tests run from left to right, so a tick counts only while the maw is at rest and the
    // tool touches it. With _scrubTicksToClean at 3, two such calls merely count, and the third
    // earns the small amount and starts the count again.
    if (_isChangingSize || !PointIsTouchingMaw(tool.transform().position()) ||
        ++state().scrubTicks < _scrubTicksToClean)
        return;
    IncrementProgress(_smallIncrementAmount, tool.nameId());
    state().scrubTicks = 0;
}

void WorldStructureGapingMaw::StartRainingQuimbles(Object*, const GameEventArgs&) {
    // The handler returns at once; the waiting is left to the routine.
    StartRoutine(RainQuimbles());
}

Routine WorldStructureGapingMaw::RainQuimbles() {
    if (_rainingQuimblesParticles) {
        Feedback::PlayWithAudio(_rainingQuimblesParticles);
        // Holds back the blocked event until the particles have run their duration. Without
        // particles it fires straight away.
        co_yield Delay{_rainingQuimblesParticles->duration};
        if (auto* player = _rainingQuimblesParticles->GetComponent<Murmel::AudioPlayer>())
            player->Stop();
    }
    _blockedEvent.FireEvent();
}

void WorldStructureGapingMaw::ShowEyes() {
    Feedback::SetActive(_eyes, true);
    PlayOneShot(_showEyesSFX, transform().position());
}

void WorldStructureGapingMaw::HideEyes() {
    Feedback::SetActive(_eyes, false);
}

void WorldStructureGapingMaw::Update() {
    // The blink timers stand still meanwhile, so a blink is put off and not lost.
    if (isDragging() || isMoving() || isGhost() || _playingReactionAnim)
        return;
    // Each side has its own pair of timers, passed by reference so that Blink can advance and
    // reset them.
    Blink(_leftEyes, _elapsedTimeSinceLeftBlink, _leftEyeTimer);
    Blink(_rightEyes, _elapsedTimeSinceRightBlink, _rightEyeTimer);
}

void WorldStructureGapingMaw::Blink(const EyeSet& eyes, float& elapsed, float& timer) {
    if (elapsed < timer) {
        elapsed += Time::deltaTime();
        return;
    }
    // The eyes are captured by value because this runs after Blink has returned. A reaction may
    // have begun during the blink, and the idle animation must not cut it short.
    const Action<> open = Bind(this, [this, eyes] {
        if (!_playingReactionAnim)
            PlayEyeAnimation(eyes, _idleAnimName);
    });
    PlayEyeAnimation(eyes, _blinkAnimName, open);
    elapsed = 0;
    // A fresh random wait after each blink lets the two sides drift out of step.
    timer = Random::Range(_blinkTimerMin, _blinkTimerMax);
}

void WorldStructureGapingMaw::AnimateMawReaction(bool happy) {
    // With no progress there is nothing to cheer, so blinking goes on undisturbed. An unhappy
    // reaction is still played at 0.
    if (happy && CurrentValue() == 0)
        return;

    _playingReactionAnim = true;
    // The large sprite is left out because it shows only on completion, where the size is set
    // without a reaction.
    for (const Ref<SpriteRenderer>& look : {_smallSprite, _mediumSprite}) {
        if (auto* animator = look->GetComponent<Animator>())
            animator->SetTrigger(happy ? _happyTrigger : _unhappyTrigger);
    }
    if (happy)
        Feedback::PlayWithAudio(_happyParticles);
    else
        PlayOneShot(_negativeSFX, transform().position());

    for (const EyeSet& eyes : {_leftEyes, _rightEyes}) {
        // Both sides share one flag, so the first to finish lets blinking resume for both.
        const Action<> calmDown = Bind(this, [this, eyes] {
            PlayEyeAnimation(eyes, _idleAnimName);
            _playingReactionAnim = false;
        });
        PlayEyeAnimation(eyes, happy ? _happyAnimName : _unhappyAnimName, calmDown);
    }
}

void WorldStructureGapingMaw::PlayEyeAnimation(const EyeSet& eyes, const std::string& animation,
                                               const Action<>& onComplete) {
    // The callback is registered on each eye that is present, so it can run several times for one
    // call and must bear repetition.
    for (const Ref<SpriteAnimator>& eye : eyes) {
        if (!eye)
            continue;
        eye->Play(animation, 0);
        if (onComplete)
            eye->OnComplete(onComplete);
    }
}

} // namespace Tarn
