/*
 * Jumps an animator to the end of a state, or plays a state and waits it out frame by frame.
 */
#include "game/world/utility/AnimatorUtility.h"

#include "engine/animation/Animator.h"

namespace Tarn::AnimatorUtility {

namespace {

// A share of the state's length: a state of two seconds counts as over after 1.98.
constexpr float kNearlyOver = 0.99F;

} // namespace

void SkipToEnd(const Ref<Animator>& animator, std::string_view stateName) {
    if (animator && !stateName.empty() && animator->HasState(0, stateName))
        animator->Play(stateName, 0, 1);
}

Routine IEPlayAnimation(Ref<Animator> animator, std::string stateName, Action<> onComplete) {
    if (!animator || stateName.empty()) {
        onComplete();
        co_return;
    }
    if (!animator->HasState(0, stateName)) {
        Log::Error(Format("{0} does not have state {1}", animator->name(), stateName), animator.Get());
        onComplete();
        co_return;
    }

    animator->Play(stateName);
    // The state may not be current straight after Play; without this wait the next loop could end
    // at once.
    while (animator && !animator->CurrentState().IsName(stateName))
        co_yield NextFrame{};
    while (animator && animator->CurrentState().IsName(stateName) &&
           animator->CurrentState().normalizedTime < kNearlyOver)
        co_yield NextFrame{};
    // Also reached when the animator is destroyed during either wait, so the caller is still told.
    onComplete();
}

} // namespace Tarn::AnimatorUtility
