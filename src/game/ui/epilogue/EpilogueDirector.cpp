/*
 * Plays the end of the game as a chain of states: cutscene script, galaxy with its readout,
 * sharable card, credits, and the return to the main menu. EpilogueDirector holds the scene's
 * objects, and the states reach them through it and ask it for the next state when a script,
 * timeline, button or scene reports back. BWStart hides the HUD and reports the finished game
 * before the first state begins. The readout and the review box each type their text with a
 * TarnTextAnimator of their own.
 */
#include "game/ui/epilogue/EpilogueDirector.h"

#include "audio/content/AudioAsset.h"
#include "audio/mix/MusicManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/assets/Asset.h"
#include "engine/core/Describe.h"
#include "engine/render/Volume.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameController.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "framework/social/Achievement.h"
#include "game/flow/TarnGameController.h"
#include "game/flow/audio/MusicTrigger.h"
#include "game/services/AwsDataBridge.h"
#include "game/story/choices/PersonalityData.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "game/ui/TarnTextAnimator.h"
#include "game/ui/UIManager.h"
#include "game/ui/epilogue/SharableUI.h"
#include "game/ui/epilogue/TarnCredits.h"
#include "game/ui/hud/PauseButtonOverlay.h"
#include "game/world/utility/TextUtility.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/ITelemetryApi.h"
#include "sdk/api/InGameEvent.h"
#include "sdk/api/ProjectTarnEvents.h"
#include "uitools/credits/CreditsController.h"

#include <cctype>

namespace Tarn {
namespace {

void SetObjectActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

/// And saves the settings.
void SetUserBool(std::string_view settingName) {
    if (const Ref<TarnGameController> controller = TarnGameController::current())
        controller->SaveUserBool(settingName, true);
    else
        Log::Error(Format("no game controller to set {0}", settingName));
}

// Having no choice manager or no profile is passed over quietly, but a profile without an
// achievement is logged as an error. The profile is calculated afresh here, apart from the one
// that the analytics use.
void ReportAnyVantleAchievements() {
    const Ref<PlayerChoiceManager> choices = RunningGame::FindManager<PlayerChoiceManager>();
    const Ref<PersonalityProfileData> profile = choices ? choices->CalculatePersonalityProfile() : nullptr;
    if (!profile)
        return;
    if (!profile->achievement)
        return Log::Error("no achievement defined for " + profile->name());
    if (const Ref<ISocialPlatformController> social = Game::instance()->socialPlatformController())
        ReportUnlock(*social, *profile->achievement);
}

} // namespace

// The steps.

class EpilogueStateBrindleScriptCutscene final : public EpilogueState {
    REFLECTED(EpilogueStateBrindleScriptCutscene, EpilogueState);

public:
    using EpilogueState::EpilogueState;

    void OnEnter() override {
        if (const Ref<BrindleScriptPlayer> script = _epilogueDirector->epilogueBrindleScript()) {
            script->Begin();
            script->onComplete.Add(this, &EpilogueStateBrindleScriptCutscene::OnScriptComplete);
        } else {
            Log::Error("the epilogue has no cutscene script", _epilogueDirector.Get());
        }
        // The music does not depend on the script: it starts even when the cutscene is missing.
        if (const Ref<MusicTrigger> music = _epilogueDirector->quimbryIsFullOfLove())
            music->PlaySong();
    }

private:
    void OnScriptComplete(BTID /*executionId*/) {
        _epilogueDirector->ChangeState(EpilogueDirector::STATE_QUIMBLE_GALAXY);
    }
};

// Runs in two parts, first the timeline inside the galaxy group and then the text readout on the
// canvas. Without a timeline the readout starts at once, and without a canvas the card follows
// directly, so a missing piece shortens the step but does not hold it up.
class EpilogueStateQuimbleGalaxy final : public EpilogueState {
    REFLECTED(EpilogueStateQuimbleGalaxy, EpilogueState);

public:
    using EpilogueState::EpilogueState;

    void OnEnter() override {
        const Ref<SceneObject> group = _epilogueDirector->quimbleGalaxyGroup();
        SetObjectActive(group, true);
        // The search includes inactive objects, so a timeline that is itself switched off inside
        // the group is found too.
        _timeline = group ? group->GetComponentInChildren<PlayableDirector>(Inactive::Include) : nullptr;
        if (!_timeline) {
            Log::Error("the galaxy has no timeline", _epilogueDirector.Get());
            return PlayTextSequence();
        }
        _timeline->stopped.Add(this, &EpilogueStateQuimbleGalaxy::OnTimelineStopped);
        _timeline->Play();
    }

    void OnExit() override {
        // A skip leaves the timeline behind: its stop must not start the readout any more.
        if (_timeline)
            _timeline->stopped.Remove(this, &EpilogueStateQuimbleGalaxy::OnTimelineStopped);
        SetObjectActive(_epilogueDirector->quimbleGalaxyGroup(), false);
    }

private:
    void OnTimelineStopped(PlayableDirector& /*director*/) {
        // Unhooked on the first stop, so that a later stop of the same timeline cannot start the
        // readout again.
        _timeline->stopped.Remove(this, &EpilogueStateQuimbleGalaxy::OnTimelineStopped);
        PlayTextSequence();
    }

    void PlayTextSequence() {
        const Ref<EpilogueDirector> director = _epilogueDirector;
        // Holds the director and not the state, because the canvas calls it seconds later. The
        // test covers a director that is gone by then.
        const auto next = [director] {
            if (director)
                director->ChangeState(EpilogueDirector::STATE_SHARABLE);
        };
        if (const Ref<EpilogueQRCanvas> canvas = director->qrCanvas())
            canvas->StartSequence(next);
        else
            next();
    }

    Ref<PlayableDirector> _timeline;
};

class EpilogueStateSharable final : public EpilogueState {
    REFLECTED(EpilogueStateSharable, EpilogueState);

public:
    // In seconds, counted from the moment the card is shown.
    static constexpr float ACHIEVEMENT_DISPLAY_DELAY = 4;

    using EpilogueState::EpilogueState;

    void OnEnter() override {
        if (const Ref<Murmel::AudioAsset> theme = _epilogueDirector->mainTheme())
            if (Murmel::MusicManager* music = Murmel::MusicManager::instance())
                music->PlaySong(theme.Get());
        const Ref<SharableUIPanel> panel = _epilogueDirector->sharablePanel();
        if (panel)
            panel->SetVisible(true);
        // The routine is static and uses nothing of this state, and OnExit does not stop it, so a
        // player who continues within the four seconds does not lose the achievement.
        AsyncHelper::StartBWCoroutine(HandleVantleAchievements(), CoroutineType::Gameplay);
        if (panel)
            panel->onContinue.Add(this, &EpilogueStateSharable::OnContinue);
    }

    void OnExit() override {
        if (const Ref<SharableUIPanel> panel = _epilogueDirector->sharablePanel()) {
            // Balances the Add in OnEnter. Otherwise a second visit, which SkipToSharable makes
            // possible, would leave the handler registered twice.
            panel->onContinue.Remove(this, &EpilogueStateSharable::OnContinue);
            panel->SetVisibleImmediate(false);
        }
    }

private:
    static Routine HandleVantleAchievements() {
        co_yield Delay{ACHIEVEMENT_DISPLAY_DELAY};
        ReportAnyVantleAchievements();
    }

    void OnContinue() { _epilogueDirector->ChangeState(EpilogueDirector::STATE_CREDITS); }
};

// Loads the credits as an additional scene and waits for its TarnCredits to announce itself
// through a static event, since there is no object to hold on to before the load. Each failure on
// the way to that object leads to the main menu, so the epilogue does not get stuck on a scene
// that cannot come.
class EpilogueStateCredits final : public EpilogueState {
    REFLECTED(EpilogueStateCredits, EpilogueState);

public:
    EpilogueStateCredits(EpilogueDirector& director, SceneReference creditsScene)
        : EpilogueState(director), _creditsScene(std::move(creditsScene)) {}

    void OnEnter() override {
        if (!_creditsScene.isValid()) {
            Log::Error("Credits scene reference is invalid. Cannot load Credits scene.");
            return ToMainMenu();
        }
        const Ref<ISceneLoadingService> loading = ISceneLoadingService::current();
        if (!loading) {
            Log::Error("Failed to get reference to SceneLoadingService. Cannot load Credits scene.");
            return ToMainMenu();
        }
        // Subscribed before the load is requested, so that an object that wakes during the load is
        // not missed.
        TarnCredits::OnTarnCreditsAwake.Add(this, &EpilogueStateCredits::SetupCredits);
        loading->LoadScene(_creditsScene.scenePath(), LoadSceneMode::Additive, false);
    }

private:
    void ToMainMenu() { _epilogueDirector->ChangeState(EpilogueDirector::STATE_TRANSITION_TO_MAIN_MENU); }

    void SetupCredits(Ref<TarnCredits> credits) {
        // The event is static and outlives this state, so the handler takes itself off at the
        // first announcement and does not react to credits opened elsewhere later.
        TarnCredits::OnTarnCreditsAwake.Remove(this, &EpilogueStateCredits::SetupCredits);
        if (!credits) {
            Log::Error("Failed to get TarnCredits");
            return ToMainMenu();
        }
        _credits = credits;
        // The context and the completion handler are in place before Play, so the credits know
        // where they run and an early end is still heard.
        credits->setContext(CreditsContext::Epilogue);
        credits->OnCreditsComplete.Add(this, &EpilogueStateCredits::OnCreditsComplete);
        if (const Ref<BwsCredits::Runtime::CreditsController> controller = credits->creditsController())
            controller->Play(true);
        else
            Log::Error("the credits have no controller", credits.Get());
    }

    void OnCreditsComplete() {
        if (!_credits)
            return;
        // Taken off first, so that a repeated completion cannot close the credits twice. The main
        // menu is requested from the closing callback and not here, which lets the closing
        // sequence run to its end before the game instance is ended.
        _credits->OnCreditsComplete.Remove(this, &EpilogueStateCredits::OnCreditsComplete);
        const Ref<EpilogueDirector> director = _epilogueDirector;
        _credits->CloseCreditsSequence([director] {
            if (director)
                director->ChangeState(EpilogueDirector::STATE_TRANSITION_TO_MAIN_MENU);
        });
    }

    SceneReference _creditsScene;
    Ref<TarnCredits> _credits;
};

// The last step. It ends the game instance and requests no further state.
class EpilogueStateTransitionToMainMenu final : public EpilogueState {
    REFLECTED(EpilogueStateTransitionToMainMenu, EpilogueState);

public:
    using EpilogueState::EpilogueState;

    void OnEnter() override { Game::instance()->gameController()->EndGameInstance(); }
};

DESCRIBE(EpilogueState) {}
DESCRIBE(EpilogueStateBrindleScriptCutscene) {}
DESCRIBE(EpilogueStateQuimbleGalaxy) {}
DESCRIBE(EpilogueStateSharable) {}
DESCRIBE(EpilogueStateCredits) {}
DESCRIBE(EpilogueStateTransitionToMainMenu) {}

// The director.

DESCRIBE(EpilogueDirector) {
    using Self = EpilogueDirector;
    // These names are not simply the members' names: most drop the leading underscore, but
    // "_creditsScene" keeps it.
    type.Field("epilogueLoadingPanel", &Self::_epilogueLoadingPanel)
        .Field("sharablePanel", &Self::_sharablePanel)
        .Field("quimbleGalaxyGroup", &Self::_quimbleGalaxyGroup)
        .Field("epilogueBrindleScript", &Self::_epilogueBrindleScript)
        .Field("_creditsScene", &Self::_creditsScene)
        .Field("qrCanvas", &Self::_qrCanvas)
        .Field("mainTheme", &Self::_mainTheme)
        .Field("quimbryIsFullOfLove", &Self::_quimbryIsFullOfLove);
    type.Method("SkipToSharable", &Self::SkipToSharable).With(MenuButton("Story/Epilogue", "Skip to the card"));
}

EpilogueDirector::EpilogueDirector() = default;
EpilogueDirector::~EpilogueDirector() = default;

// The states are registered before the start state is named and the machine is initialised.
// SetupScene comes before that too, so the cutscene begins with the panels, the galaxy and the HUD
// out of sight. The game counts as complete from here on, even if the player leaves during the
// epilogue.
void EpilogueDirector::BWStart() {
    _stateMachine = Make<KeyedStateMachine>();
    _stateMachine->AddState(std::string(STATE_BRINDLE_SCRIPT_CUTSCENE),
                            Make<EpilogueStateBrindleScriptCutscene>(*this));
    _stateMachine->AddState(std::string(STATE_QUIMBLE_GALAXY), Make<EpilogueStateQuimbleGalaxy>(*this));
    _stateMachine->AddState(std::string(STATE_SHARABLE), Make<EpilogueStateSharable>(*this));
    _stateMachine->AddState(std::string(STATE_CREDITS), Make<EpilogueStateCredits>(*this, _creditsScene));
    _stateMachine->AddState(std::string(STATE_TRANSITION_TO_MAIN_MENU), Make<EpilogueStateTransitionToMainMenu>(*this));
    SetupScene();
    TriggerEndOfGameAnalytics();
    _stateMachine->SetStartState(std::string(STATE_BRINDLE_SCRIPT_CUTSCENE));
    _stateMachine->Init();
}

void EpilogueDirector::BWUpdate(float /*deltaTime*/) {
    if (_stateMachine)
        _stateMachine->OnLogic();
}

// A request made before BWStart has built the machine is dropped.
void EpilogueDirector::ChangeState(std::string_view state) {
    if (_stateMachine)
        _stateMachine->RequestStateChange(std::string(state));
}

std::string EpilogueDirector::currentState() const {
    return _stateMachine ? _stateMachine->activeStateId() : std::string();
}

void EpilogueDirector::SkipToSharable() {
    // A running script is stopped first, so that it does not play on behind the card. From a later
    // state there is nothing to stop and just the change is requested.
    if (_epilogueBrindleScript && _epilogueBrindleScript->isRunning())
        _epilogueBrindleScript->StopAll(true);
    ChangeState(STATE_SHARABLE);
}

void EpilogueDirector::SetupScene() {
    if (const Ref<UIManager> ui = RunningGame::FindManager<UIManager>()) {
        HideHud(*ui);
        // The epilogue starts as its zone loads, and the end of that load brings the HUD back.
        ui->onZoneLoaded.Add(this, &EpilogueDirector::OnZoneLoaded);
    }
    if (_epilogueLoadingPanel)
        _epilogueLoadingPanel->SetVisibleImmediate(false);
    if (_sharablePanel)
        _sharablePanel->SetVisibleImmediate(false);
    SetObjectActive(_quimbleGalaxyGroup, false);
}

void EpilogueDirector::HideHud(UIManager& ui) {
    // With no requester, no visible HUD panel is spared. A request covers panels of the HUD type
    // alone, so the pause button is switched off by itself as well, whatever its type.
    ui.RequestHideHud(nullptr);
    if (const Ref<PauseButtonOverlay> pause = ui.GetPanel<PauseButtonOverlay>())
        pause->SetVisible(false);
}

// Serves a single load. UIManager fires this event before it resets its request count, so a
// request made right here would be wiped out; the routine puts it off by a frame.
void EpilogueDirector::OnZoneLoaded(Ref<Zone> /*zone*/) {
    if (const Ref<UIManager> ui = RunningGame::FindManager<UIManager>())
        ui->onZoneLoaded.Remove(this, &EpilogueDirector::OnZoneLoaded);
    StartRoutine(IEHideHudAfterZoneLoad());
}

// SetupScene has brought the count to 1, and the end of the load sets it to 0 and starts the
// manager's short wait. The request made here a frame later raises it to 1 again, so when that
// wait is over the manager sees an open request and leaves the HUD hidden. A longer delay here
// could let the HUD flash up.
Routine EpilogueDirector::IEHideHudAfterZoneLoad() {
    // After the manager has cleared the requests of the old zone, and before it shows the HUD again.
    co_yield NextFrame{};
    if (const Ref<UIManager> ui = RunningGame::FindManager<UIManager>())
        HideHud(*ui);
}

// What needs no player choices goes first: the completion event, the user's setting and the shared
// counter are handled even when the choice manager is missing. The choice counts follow, and they
// are raised even when no profile comes out.
void EpilogueDirector::TriggerEndOfGameAnalytics() {
    Vantle::VantleGamesSdk::instance()->telemetryApi().LogEvent(Vantle::GameComplete());
    SetGameCompleteUserVariable();
    if (const Ref<DataBridge::AwsDataBridge> bridge = DataBridge::AwsDataBridge::instance())
        bridge->IncrementValue(std::string(USERS_COMPLETED_GAME_COUNT), 1);
    const Ref<PlayerChoiceManager> choices = RunningGame::FindManager<PlayerChoiceManager>();
    if (!choices)
        return Log::Error("the epilogue found no player choices", this);
    choices->IncrementTrueEmaugCountsInDatabase();
    const Ref<PersonalityProfileData> profile = choices->CalculatePersonalityProfile();
    if (!profile)
        return;
    const QualityScores scores = choices->GatherPersonalityQualityScores();
    // The scores are passed by position and have the same type, so the compiler would not notice
    // two of them swapped. The order has to match the event's constructor. GetOr supplies a
    // default for a quality without a score.
    Vantle::ProjectTarn::PersonalityProfileResult event(
        scores.GetOr(PersonalityQuality::Volatile), scores.GetOr(PersonalityQuality::Efficient),
        scores.GetOr(PersonalityQuality::Caring), scores.GetOr(PersonalityQuality::Inquiring),
        scores.GetOr(PersonalityQuality::Protective), scores.GetOr(PersonalityQuality::Creative));
    event.personalityName = profile->analyticsEventParamName;
    Vantle::VantleGamesSdk::instance()->telemetryApi().LogEvent(event);
    SavePersonalityProfile(profile->analyticsEventParamName);
}

void EpilogueDirector::SetGameCompleteUserVariable() {
    SetUserBool(GAME_COMPLETE_USER_VARIABLE_KEY);
}

// The whole key is put in lower case, prefix included, while the analytics event keeps the name as
// written. Code that looks the setting up has to use the lower-case form. The cast to unsigned
// char is needed because std::tolower is undefined for negative values, which a plain char can
// have.
void EpilogueDirector::SavePersonalityProfile(const std::string& analyticsName) {
    std::string name = std::string(PersonalityProfileData::PERSONALITY_SETTINGS_PREFIX) + analyticsName;
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SetUserBool(name);
}

// The readout.

DESCRIBE(EpilogueQRCanvas) {
    using Self = EpilogueQRCanvas;
    type.Field("_preUpdateCodeText", &Self::_preUpdateCodeText)
        .Field("_youWillBeUpdatedText", &Self::_youWillBeUpdatedText)
        .Field("_locTextPreUpdateText", &Self::_locTextPreUpdateText)
        .Field("_locTextUpdate", &Self::_locTextUpdate)
        .Field("_textSpeed", &Self::_textSpeed)
        .Field("_loadingBarAnimator", &Self::_loadingBarAnimator)
        .Field("_loadingBarAnimationDuration", &Self::_loadingBarAnimationDuration)
        .Field("_readoutVolume", &Self::_readoutVolume);
}

EpilogueQRCanvas::EpilogueQRCanvas() : _textAnimator(Make<TarnTextAnimator>()) {}
EpilogueQRCanvas::~EpilogueQRCanvas() = default;

// Clears what the scene was saved with, so that neither sample text nor the loading bar shows
// before StartSequence.
void EpilogueQRCanvas::Awake() {
    if (_loadingBarAnimator)
        _loadingBarAnimator->sceneObject().SetActive(false);
    if (_preUpdateCodeText)
        _preUpdateCodeText->setText("");
    if (_youWillBeUpdatedText)
        _youWillBeUpdatedText->setText("");
}

void EpilogueQRCanvas::StartSequence(Action<> callback) {
    StartRoutine(IERunSequence(std::move(callback)));
}

// Types two texts one after the other, hides both, shows the loading bar and then calls back.
// Missing objects are skipped, but the pauses remain: with a bar duration of 3, the callback comes
// about 5 seconds after the texts are hidden.
Routine EpilogueQRCanvas::IERunSequence(Action<> callback) {
    if (_readoutVolume)
        _readoutVolume->setEnabled(true);
    // The texts grow as they are typed, with no invisible remainder laid out ahead of the last
    // character.
    _textAnimator->setMaintainTextObjectSize(false);
    if (_preUpdateCodeText)
        _preUpdateCodeText->sceneObject().SetActive(true);
    if (_youWillBeUpdatedText)
        _youWillBeUpdatedText->sceneObject().SetActive(true);
    if (_preUpdateCodeText && _locTextPreUpdateText) {
        _textAnimator->Animate(_preUpdateCodeText, _locTextPreUpdateText->text(), [] {}, _textSpeed, false);
        // Animate resets the progress at once, so this does not see the end of an earlier text. It
        // turns true in the frame that shows the last character, which may be before the animator
        // fires its callback. The next Animate would drop that callback, so the sequence polls and
        // leaves nothing to it.
        while (!_textAnimator->isComplete())
            co_yield NextFrame{};
    }
    if (_youWillBeUpdatedText) {
        _textAnimator->Animate(_youWillBeUpdatedText, _locTextUpdate, {}, _textSpeed, false);
        while (!_textAnimator->isComplete())
            co_yield NextFrame{};
    }
    if (_preUpdateCodeText)
        _preUpdateCodeText->sceneObject().SetActive(false);
    if (_youWillBeUpdatedText)
        _youWillBeUpdatedText->sceneObject().SetActive(false);
    co_yield Delay{1};
    if (_loadingBarAnimator)
        _loadingBarAnimator->sceneObject().SetActive(true);
    // A fixed wait: the animator is not asked whether it has finished, so the duration has to
    // match the length of its animation.
    co_yield Delay{_loadingBarAnimationDuration};
    if (_loadingBarAnimator)
        _loadingBarAnimator->sceneObject().SetActive(false);
    co_yield Delay{1};
    ActionHelper::FireAction(callback);
}

// The review box.

DESCRIBE(EpilogueLoadingPanel) {
    type.Field("_loadingSpinner", &EpilogueLoadingPanel::_loadingSpinner);
}

DESCRIBE(EmaugReviewTextBox) {
    using Self = EmaugReviewTextBox;
    type.Field("_text", &Self::_text)
        .Field("_skipIndicator", &Self::_skipIndicator)
        .Field("_textAnimSpeed", &Self::_textAnimSpeed)
        .Field("_pieChart", &Self::_pieChart)
        .Field("_pieChartText", &Self::_pieChartText)
        .Field("_locText", &Self::_locText);
    type.Method("SkipAnimation", &Self::SkipAnimation);
}

EmaugReviewTextBox::EmaugReviewTextBox() : _textAnimator(Make<TarnTextAnimator>()) {}
EmaugReviewTextBox::~EmaugReviewTextBox() = default;

void EmaugReviewTextBox::ShowEmaug(const std::string& text, float percentage) {
    // Variables are filled in before the typing, because the animator works on its own copy of the
    // text from then on.
    const std::string evaluated = TextUtility::EvaluateVariables(text);
    UpdatePieChart(percentage);
    SetObjectActive(_skipIndicator, false);
    // Emptied here because the animator leaves the object alone during its start delay, and the
    // previous review would stay visible until then.
    if (_text)
        _text->setText("");
    // Set before Animate, whose callback clears it again. If a new review comes while one is being
    // typed, the old callback is abandoned and cannot switch the indicator on too early.
    _animating = true;
    _textAnimator->Animate(_text, evaluated,
                           Bind(this,
                                [this] {
                                    _animating = false;
                                    SetObjectActive(_skipIndicator, true);
                                }),
                           _textAnimSpeed, false);
}

// Takes a fraction and not a number out of 100: 0.256 fills about a quarter of the chart and is
// written as 25, since the cast cuts off the decimals. Zero or less hides both chart and label,
// and leaves their former fill and text in place unseen.
void EmaugReviewTextBox::UpdatePieChart(float percentage) {
    const bool shown = percentage > 0;
    if (_pieChart)
        _pieChart->setEnabled(shown);
    if (_pieChartText)
        _pieChartText->setEnabled(shown);
    if (!shown)
        return;
    if (_pieChart)
        _pieChart->setFillAmount(percentage);
    if (_pieChartText)
        _pieChartText->setText(Format(_locText.GetValue(), static_cast<int>(percentage * 100)));
}

void EmaugReviewTextBox::SkipAnimation() {
    // The skip ends in the same callback as natural typing, so the indicator appears either way.
    // While the text is locked nothing happens, and once it is finished the callback has been used
    // up and does not run again.
    _textAnimator->CompleteText();
}

} // namespace Tarn
