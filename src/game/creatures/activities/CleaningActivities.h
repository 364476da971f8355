#pragma once

#include "game/creatures/activities/ActivityQuimbleState.h"

namespace Tarn {

class SpongeAnim;

/// Holds still under a cleaning tool, for as long as the scrubbing goes on.
class QuimbleScrubCleanAction final : public QuimbleBaseAction {
    REFLECTED(QuimbleScrubCleanAction, QuimbleBaseAction);

public:
    /// A template with a `SpongeAnim`.
    Ref<SceneObject> spongeAnim;
    /// Seconds after a stroke: until it walks off, and until the bubbles hide.
    float duration = 0.75F;
    float animDuration = 0.5F;
    float scrubTicksToClean = 10;
    std::string animationName = "Bubbles";

    std::string_view stateId() const override { return "scrubClean"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleScrubCleanActionState final : public ActivityQuimbleState<QuimbleScrubCleanAction> {
    REFLECTED(QuimbleScrubCleanActionState, ActivityQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

    /// One stroke of the tool. True when the creature is clean, which the tool then acts on.
    bool ApplyScrubAndCheckIfClean(float amount);

    void OnEnter() override;
    void OnLogic() override;
    void OnExit() override;
    void OnSendToPool() override { OnExit(); }

private:
    void ShowBubbles(bool show);

    Ref<SpongeAnim> _anim;
    /// Seconds until it gives up, and until the bubbles hide.
    float _timer = 0;
    float _bubblesTimer = 0;
    float _scrubTicks = 0;
};

/// Enjoys being clean, which also cures sickness.
class QuimbleSpongeAction final : public QuimbleBaseAction {
    REFLECTED(QuimbleSpongeAction, QuimbleBaseAction);

public:
    /// A template with a `SpongeAnim` that has a kill time.
    Ref<SceneObject> spongeAnim;
    float duration = 1.5F;

    std::string_view stateId() const override { return "spongeBath"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleSpongeActionState final : public ActivityQuimbleState<QuimbleSpongeAction> {
    REFLECTED(QuimbleSpongeActionState, ActivityQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

    void OnEnter() override;
    void OnLogic() override;
    void OnExit() override;

private:
    float _timer = 0;
};

} // namespace Tarn
