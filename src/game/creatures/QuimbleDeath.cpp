// How a creature grows and dies, and what those nearby make of it.

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "framework/core/CollectionExtensions.h"
#include "game/creatures/CoreQuimbleStates.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleManagerConfig.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/flow/audio/OneShot.h"
#include "game/world/core/WorldManager.h"
#include "game/world/utility/GridTags.h"
#include "game/world/utility/PoolManager.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/ITelemetryApi.h"
#include "sdk/api/ProjectTarnEvents.h"

namespace Tarn {

using Cause = QuimbleCauseOfDeath;

namespace {

constexpr float kPanicChance = 0.6F;
constexpr float kFreezeSeconds = 5;

// These causes can make bystanders freeze or panic; for the others ReactToDeathOf goes straight to
// the configured reaction.
bool IsViolent(Cause cause) {
    return cause == Cause::Crushed || cause == Cause::Exploded || cause == Cause::Axed || cause == Cause::Chainsawed;
}

/// Whether the body lies at a bystander's feet, on the side of the camera.
bool IsRightInFront(Vector3 towardsBody) {
    // The body must be less than one unit away. The direction {-1, 0, -1} is not of unit length,
    // so the dot product can reach about 1.41 and 0.25 admits a wide angle. A body at {-0.5, 0, 0}
    // gives 1 and passes, while one at {0.5, 0, 0} gives -1 and does not.
    return towardsBody.sqrMagnitude() < 1 && Vector3::Dot(towardsBody.normalized(), {-1, 0, -1}) > 0.25F;
}

// Causes without a valid counter are passed over, and a full counter stays at its highest value.
void CountDeath(const QuimbleManagerConfig& config, Cause cause) {
    const SerializedIntReferenceWrapper* counter = config.quimbleCauseOfDeathVariables.TryGet(cause);
    if (counter && counter->sharedInt.isValid())
        counter->sharedInt.setValue(Math::SaturatingAdd(counter->sharedInt.value(), 1));
}

} // namespace

void Quimble::CheckGrowth() {
    // Any one complaint pauses growth, and the next check without complaints lets it run again. A
    // kind without this stat is left alone.
    if (const Ref<QuimbleStat> mitosis = _characteristics->mitosisPoints())
        mitosis->setTickEnabled(defaults().hasStats && !IsSick() && !IsBored() && !IsDirty() && !IsHungry());
}

void Quimble::CheckDeath() {
    // The cheat holds off both causes, not just hunger. A creature that is sick at this point is
    // counted under sickness.
    if (_life == Life::Living && IsDeadFromLackOfCare() && !TarnDebugCheats::NO_QUIMBLE_DEATH_BY_HUNGER)
        Die(IsSick() ? Cause::Sickness : Cause::Starvation);
}

// Runs once per creature. The life state changes before any other step, so a second call made
// during those steps stops at the guard.
void Quimble::Die(Cause causeOfDeath) {
    if (_life != Life::Living)
        return Log::Warning("Cannot kill quimbles that are already dead", this);
    _life = Life::Dying;

    SendQuimbleDiedEvent(causeOfDeath);
    // Has to be stored before AlarmBystanders, because ReactToDeathOf reads it from the dying
    // creature.
    _causeOfDeath = causeOfDeath;
    if (causeOfDeath == Cause::Fire)
        _worldManager->SpawnFire(transform().position());
    CountDeath(*_quimbleManager->config(), causeOfDeath);
    _characteristics->onFire.setValue(false);
    _characteristics->isDead.setValue(true);

    ReleaseInteraction();
    TryDropCarriedItem();
    AlarmBystanders();
    CloseDisplays();
    RequestState(STATE_DEATH);
}

void Quimble::SendQuimbleDiedEvent(Cause causeOfDeath) {
    // These two name no particular cause, so no event is sent, but the rest of the death goes on
    // as usual.
    if (causeOfDeath == Cause::Unknown || causeOfDeath == Cause::Any)
        return;
    Vantle::ProjectTarn::QuimbleDied event;
    event.causeOfDeath = Strings::ToLower(ToText(causeOfDeath));
    Vantle::VantleGamesSdk::instance()->telemetryApi().LogEvent(event);
}

void Quimble::AlarmBystanders() {
    // It is one of them itself.
    QuimbleManager::Quimbles bystanders;
    _quimbleManager->GetQuimblesInRange(transform().position(), defaults().deathEventBroadcastRange, bystanders, true);
    // Only a limited number may react, so the shuffle keeps it from being the same ones by list
    // order.
    ListExtensions::Shuffle(bystanders);

    int reactions = 0;
    for (const Ref<Quimble>& bystander : bystanders) {
        // A bystander that cannot break off is skipped and uses up none of the allowed reactions.
        if (!bystander->CanInterruptCurrentState() || !bystander->TryCancelCurrentInteraction())
            continue;
        if (bystander->ReactToDeathOf(*this))
            ++reactions;
        if (reactions >= defaults().deathEventMaxReactions)
            break;
    }
}

// Picks the first response that fits: freeze, panic, then the reaction set for the dying
// creature's kind, not the bystander's own. After a violent death out of close view, a draw of
// 0.45 means panic, while 0.75 falls through to that reaction. False means nothing was done, so
// the caller does not count it.
bool Quimble::ReactToDeathOf(const Quimble& dying) {
    const float chance = Random::Value();
    const Vector3 body = dying.transform().position();
    const Vector3 towardsBody = body - transform().position();
    const bool isViolent = IsViolent(dying._causeOfDeath);

    if (isViolent && IsRightInFront(towardsBody)) {
        FreezeAtDeath(towardsBody);
    } else if (isViolent && chance < kPanicChance) {
        SetPanicedOnDeath(body);
    } else if (const Ref<QuimbleBaseAction> reaction = dying.defaults().onDeathReaction) {
        _animationHelper->SetStaticDirection(-towardsBody);
        ChangeToState(*reaction);
    } else {
        return false;
    }
    return true;
}

void Quimble::FreezeAtDeath(Vector3 towardsBody) {
    RequestState(STATE_WAIT);
    // The request need not leave the creature in the wait state, so its settings are changed only
    // if that state is found.
    if (auto* wait = GetCurrentState<WaitQuimbleState>()) {
        wait->waitForTimer = kFreezeSeconds;
        wait->waitForever = false;
        wait->canInterrupt = false;
    }
    // Height is dropped to keep the gaze level.
    _animationHelper->SetLookInDirectionFromWorldVector({towardsBody.x, 0, towardsBody.z});
}

bool Quimble::ReadyForImpact() const {
    return Time::time() - _quimbleSpawnTime > CAN_IMPACT_DELAY;
}

// A panicking creature can be killed at once, even within the delay after spawning. Otherwise the
// delay must have passed and the current state must allow interruption.
bool Quimble::CanKillByImpact() const {
    return hasInit() && ((ReadyForImpact() && CanInterruptCurrentState()) || IsInState(STATE_PANIC));
}

// True means that the ground claims the creature, not that it is dead yet: death comes through the
// callback handed to SetDown.
bool Quimble::OnGroundCollisionEvent(int tag) {
    switch (tag) {
    case PathingUtility::TAG_VOID: FallIntoVoid(); return true;
    case PathingUtility::TAG_WATER: _animationHelper->SetDown({this, &Quimble::Drown}); return true;
    default: return false;
    }
}

// Leaving the bounds counts as stepping into the void, so it shares that path and answers true.
bool Quimble::OnBecomeOutsideBounds() {
    return OnGroundCollisionEvent(PathingUtility::TAG_VOID);
}

void Quimble::FallIntoVoid() {
    if (_voidImpactParticles)
        Instantiate(*_voidImpactParticles, transform().position(), _voidImpactParticles->transform().rotation());
    _animationHelper->SetDown(Bind(this, [this] { Die(Cause::Void); }));
}

void Quimble::Drown() {
    const Vector3 position = transform().position();
    if (_waterImpactParticles) {
        const Transform& splash = _waterImpactParticles->transform();
        // The template's local position serves as an offset: for a creature at {2, 0, 3} and an
        // offset of {0, 0.5, 0}, the splash appears at {2, 0.5, 3}.
        _poolManager->ClaimInstanceForOneShotParticle(_waterImpactParticles, position + splash.localPosition(),
                                                      splash.rotation());
    }
    PlayOneShot(_waterImpactAudio, position);
    Die(Cause::Drowning);
}

} // namespace Tarn
