#pragma once

#include "engine/scene/Component.h"
#include "uitools/Prelude.h"

namespace Engine {
class Animator;
class Button;
class InputAction;
class PlayableDirector;
} // namespace Engine

namespace BT::Packages::UITools::Credits {

/// Of the prompt for skipping. Its animation sets `Visible`.
enum class CreditsVisibilityState { Invisible, Visible, Transitioning };

/// Plays a timeline of credits. One press of the skip action brings up a prompt, and a second one ends them.
class Credits final : public Component {
    REFLECTED(Credits, Component);

public:
    CreditsVisibilityState visibilityState() const { return _visibilityState; }

    /// The callback comes once, at their end or when they have been skipped.
    void RollCredits(Action<> onComplete);

private:
    void Awake();
    void OnDirectorStopped(PlayableDirector& /*director*/) { _stopped = true; }
    Routine IERoll();
    void OnSkipPressed();
    Routine IESkip();
    void Complete();

    Ref<PlayableDirector> _creditsDirector;
    Ref<Animator> _skipAnimator;
    Ref<Button> _skipButton;
    Ref<InputAction> _skipAction;
    CreditsVisibilityState _visibilityState = CreditsVisibilityState::Invisible;

    Action<> _onComplete;
    bool _stopped = false;
};

} // namespace BT::Packages::UITools::Credits
