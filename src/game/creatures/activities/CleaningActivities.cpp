/*
 * Runs the two cleaning activities: being scrubbed, which lasts as long as strokes keep coming,
 * and the sponge bath, which lasts a fixed time. Both count down in OnLogic and finish through
 * ChangeToIdleState. The scrubbing tool drives the first from outside with
 * ApplyScrubAndCheckIfClean, and each stroke that leaves the creature dirty renews the timers.
 * Their effects are claimed from the pool; the scrub state keeps hold of its own to show and hide
 * the bubbles.
 */
#include "game/creatures/activities/CleaningActivities.h"

#include "engine/core/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/world/tools/SpongeAnim.h"
#include "game/world/utility/PoolManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

/// For how long the bubbles show before the first scrub.
constexpr float kFirstBubblesSeconds = 0.5F;

// Claims a pooled copy at the creature's position; an action without a template gets none, and the
// activity runs without the effect.
Ref<SceneObject> ClaimEffect(const Ref<SceneObject>& effect, const Quimble& quimble) {
    if (!effect)
        return {};
    return ServiceLocator::Get<PoolManager>()->ClaimInstance(effect, quimble.transform().position());
}

} // namespace

DESCRIBE(QuimbleScrubCleanAction) {
    type.PublicField("spongeAnim", &QuimbleScrubCleanAction::spongeAnim)
        .PublicField("duration", &QuimbleScrubCleanAction::duration)
        .PublicField("animDuration", &QuimbleScrubCleanAction::animDuration)
        .PublicField("scrubTicksToClean", &QuimbleScrubCleanAction::scrubTicksToClean)
        .PublicField("animationName", &QuimbleScrubCleanAction::animationName);
}

DESCRIBE(QuimbleScrubCleanActionState) {}

Own<BaseQuimbleState> QuimbleScrubCleanAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleScrubCleanActionState>(*this, quimble);
}

void QuimbleScrubCleanActionState::OnEnter() {
    // Everything is set afresh, so strokes from an earlier run do not count towards this one.
    _timer = config().duration;
    _scrubTicks = 0;
    _bubblesTimer = kFirstBubblesSeconds;
    if (const Ref<SceneObject> effect = ClaimEffect(config().spongeAnim, *_quimble))
        _anim = effect->GetComponent<SpongeAnim>();
    _quimble->animationHelper().SetBlinking();
}

void QuimbleScrubCleanActionState::OnLogic() {
    _timer -= Time::deltaTime();
    _bubblesTimer -= Time::deltaTime();
    // With the default times, the bubbles hide 0.5 seconds after a stroke and the state ends 0.25
    // seconds later.
    if (_bubblesTimer < 0)
        ShowBubbles(false);
    if (_timer <= 0)
        ChangeToIdleState();
}

void QuimbleScrubCleanActionState::OnExit() {
    // One with a kill time goes back by itself.
    const Ref<SpongeAnim> anim = std::exchange(_anim, nullptr);
    if (!anim || anim->timeToKill() > 0)
        return;
    if (const Ref<PoolManager> pools = ServiceLocator::Get<PoolManager>())
        pools->ReturnInstance(anim->sceneObject());
}

bool QuimbleScrubCleanActionState::ApplyScrubAndCheckIfClean(float amount) {
    ShowBubbles(true);
    _scrubTicks += amount;
    // Reaching the goal does not end the state or renew its timers; that is left to the caller.
    // With a goal of 10, strokes of 4 make 4, 8 and 12, so the third returns true.
    if (_scrubTicks >= config().scrubTicksToClean)
        return true;
    _timer = config().duration;
    _bubblesTimer = config().animDuration;
    return false;
}

void QuimbleScrubCleanActionState::ShowBubbles(bool show) {
    if (!_anim || !_anim->spriteAnimator())
        return;
    SpriteAnimator& animator = *_anim->spriteAnimator();
    // Strokes follow each other quickly, and restarting the animation at each would hold it at its
    // beginning.
    if (show)
        animator.PlayIfNotPlaying(config().animationName);
    else
        animator.Pause();
    if (SpriteRenderer* renderer = animator.spriteRenderer())
        renderer->setEnabled(show);
}

DESCRIBE(QuimbleSpongeAction) {
    type.PublicField("spongeAnim", &QuimbleSpongeAction::spongeAnim)
        .PublicField("duration", &QuimbleSpongeAction::duration);
}

DESCRIBE(QuimbleSpongeActionState) {}

Own<BaseQuimbleState> QuimbleSpongeAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleSpongeActionState>(*this, quimble);
}

void QuimbleSpongeActionState::OnEnter() {
    _timer = config().duration;
    TryModifyStatOnStart();
    // The changes on start can kill the creature or move it to another state, and the rest must
    // then not touch it.
    if (!isActive())
        return;
    // The instance is not kept, so its own kill time has to send it back.
    ClaimEffect(config().spongeAnim, *_quimble);
    _quimble->animationHelper().PlayAnimationByName("Happy");
    _quimble->CureSickness();
}

void QuimbleSpongeActionState::OnLogic() {
    _timer -= Time::deltaTime();
    if (_timer <= 0)
        ChangeToIdleState();
}

void QuimbleSpongeActionState::OnExit() {
    // OnEnter played the happy animation whatever the mood, so the real mood is handed back here.
    _quimble->animationHelper().isHappy = _quimble->IsHappy();
}

} // namespace Tarn
