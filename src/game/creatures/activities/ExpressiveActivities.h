/*
 * Declares the expressive activities as pairs: an action that holds the settings and creates the
 * state, and a state that carries it out for one creature. Awe builds on the interaction states,
 * which call its hooks, while emotes and speech build on the plain activity states. Passive
 * dialogue reuses the speech state and differs only in finding its own line on entry.
 */
#pragma once

#include "framework/dialogue/LocalizationReference.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/activities/InteractionQuimbleState.h"

#include <array>

namespace Tarn {

/// Stands and marvels at something.
class QuimbleAweInterAction final : public QuimbleBaseAction {
    REFLECTED(QuimbleAweInterAction, QuimbleBaseAction);

public:
    // Seconds, both for the stay and for the line that is spoken.
    float duration = 0;
    /// How many steps away they may stand.
    int tileRadius = 0;
    std::string animationName;
    /// It says one of these.
    std::vector<TextLocalizationReference> passiveDialog;

    std::string_view stateId() const override { return "awe"; }
    std::vector<Vector3> GeneratePositionsForActivity(IWorldInteractable& source, const Bounds& bounds,
                                                      int positionCount) override;
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleAweInterActionState final : public InteractionQuimbleState<QuimbleAweInterAction> {
    REFLECTED(QuimbleAweInterActionState, InteractionQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

    bool CanInterrupt() const override { return true; }

private:
    void OnBeginInteraction() override;
    void OnUpdateInteraction() override;
    // A duration of 0 is complete at the first check.
    bool IsInteractionComplete() const override { return _timer <= 0; }
    void OnComplete(EndReason) override;

    float _timer = 0;
};

/// Shows a feeling, on the spot.
class QuimbleEmoteAction final : public QuimbleBaseAction {
    REFLECTED(QuimbleEmoteAction, QuimbleBaseAction);

public:
    // Selects the branch that OnEnter takes; `Clean` and `Jump` have their own, and the others go
    // by the animation for the emote.
    QuimbleEmote emote = QuimbleEmote::Jump;
    // Also decides whether the creature's characteristics go on ticking during the emote, so an
    // emote that cannot be interrupted holds them still.
    bool canInterrupt = true;
    /// For `Clean`: a template with a `TimedEffect`, whose end is the emote's.
    Ref<SceneObject> sparkleCleanFxPrefab;

    std::string_view stateId() const override { return "emote"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleEmoteState final : public ActivityQuimbleState<QuimbleEmoteAction> {
    REFLECTED(QuimbleEmoteState, ActivityQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

    void OnEnter() override;
    void OnExit() override;
    bool CanInterrupt() const override { return config().canInterrupt; }
    bool DoTickCharacteristics() const override { return config().canInterrupt; }

private:
    void Sparkle();
    void OnEmoteComplete();
};

/// Stands still while it says a line, which whoever starts it supplies.
class QuimbleSpeakAction : public QuimbleBaseAction {
    REFLECTED(QuimbleSpeakAction, QuimbleBaseAction);

public:
    std::string_view stateId() const override { return "speak"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

// Entering it says nothing by itself: until SetDialogLine is called, OnLogic has nothing to wait
// for and does not end the state.
class QuimbleSpeakActionState : public ActivityQuimbleState<QuimbleSpeakAction> {
    REFLECTED(QuimbleSpeakActionState, ActivityQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

    // One is drawn at random for each line. The names must be those of animations that the
    // animation helper can play.
    static constexpr std::array<std::string_view, 5> speakAnims{"Sing A", "Sing B", "Sing C", "Sing D", "Sing E"};

    /// The state ends when the line's bubble has closed.
    void SetDialogLine(const TextLocalizationReference& line);

    // Final, like OnExit, so that derived states can choose when to speak but not change how the
    // end of the speech is found.
    void OnLogic() final;
    // Cleared on every way out, or the next run would take the silence before its line for the end
    // of it.
    void OnExit() final { _waitingForSpeechBubble = false; }

private:
    bool _waitingForSpeechBubble = false;
};

/// Says one of the scene's lines that fit the creature.
class QuimblePassiveDialogAction final : public QuimbleSpeakAction {
    REFLECTED(QuimblePassiveDialogAction, QuimbleSpeakAction);

public:
    std::string_view stateId() const override { return "passiveDialog"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimblePassiveDialogActionState final : public QuimbleSpeakActionState {
    REFLECTED(QuimblePassiveDialogActionState, QuimbleSpeakActionState);

public:
    using QuimbleSpeakActionState::QuimbleSpeakActionState;

    // Ends the state at once when no line fits the creature.
    void OnEnter() override;
};

} // namespace Tarn
