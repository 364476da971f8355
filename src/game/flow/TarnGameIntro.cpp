/*
 * Takes the player through a question about notifications, a typed text and a video, each a
 * routine that must end before the next begins. Two separate records decide what is played: a
 * preference on the device for the question, and the caller's flag for the text and the video. The
 * question and the text wait for callbacks from the buttons and the text animator, while the video
 * is watched frame by frame. The colour card uncovers the scene at the start and hides it again at
 * the end.
 */
#include "game/flow/TarnGameIntro.h"

#include "engine/animation/PlayableDirector.h"
#include "engine/core/Describe.h"
#include "engine/core/Pending.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/video/VideoPlayer.h"
#include "framework/instancing/InputService.h"
#include "framework/instancing/RunningGame.h"
#include "game/services/NotificationsManager.h"
#include "uitools/screens/Selection.h"
#include "uitools/util/ColorCard.h"

namespace Tarn {
namespace {

constexpr float kFadeInTime = 0.2F;
/// In characters a second.
constexpr float kPromptSpeed = 50;
// A text of 200 characters takes 2 seconds, against 4 at the prompt's speed.
constexpr float kTechTextSpeed = 100;
constexpr Delay kPauseBeforeVideo{1};

} // namespace

DESCRIBE(TarnGameIntro) {
    using Self = TarnGameIntro;
    type.Field("_introCanvas", &Self::_introCanvas)
        .Field("_notificationPrompt", &Self::_notificationPrompt)
        .Field("_notificationPromptText", &Self::_notificationPromptText)
        .Field("_notificationPromptTextRef", &Self::_notificationPromptTextRef)
        .Field("_yesButton", &Self::_yesButton)
        .Field("_noButton", &Self::_noButton)
        .Field("_techTextPanel", &Self::_techTextPanel)
        .Field("_techText", &Self::_techText)
        .Field("_techTextRef", &Self::_techTextRef)
        .Field("_videoPlayer", &Self::_videoPlayer)
        .Field("_videoTimeline", &Self::_videoTimeline)
        .Field("_videoImage", &Self::_videoImage)
        .Field("_skipButton", &Self::_skipButton);
    type.Method("OnSkipButtonPressed", &Self::OnSkipButtonPressed);
}

bool TarnGameIntro::IsNotificationsPromptComplete() {
    return Preferences::GetInt(PLAYERPREFS_NOTIFICATIONS_PROMPT_COMPLETE) != 0;
}

void TarnGameIntro::SetNotificationsPromptComplete(int value) {
    Preferences::SetInt(PLAYERPREFS_NOTIFICATIONS_PROMPT_COMPLETE, value);
}

Routine TarnGameIntro::IEPlayIntro(bool isGameIntroComplete) {
    // With only the question open, just the prompt is played; with only the intro open, just the
    // text and the video. With both done the routine returns before it touches the canvas or the
    // colour card.
    const bool isPromptComplete = IsNotificationsPromptComplete();
    if (isGameIntroComplete && isPromptComplete)
        co_return;

    _introCanvas->setEnabled(true);
    // Not waited for: the first step already starts under the fade.
    BT::Packages::UITools::Util::ColorCard::FadeToPicture(kFadeInTime);
    if (!isPromptComplete)
        co_yield IEPlayNotificationPrompt();
    if (!isGameIntroComplete) {
        co_yield IEPlayTechText();
        co_yield IEPlayVideo();
    }
    // Black until the next screen has loaded and fades in, rather than the bare camera.
    BT::Packages::UITools::Util::ColorCard::FadeToBlack(0);
    _introCanvas->setEnabled(false);
}

Routine TarnGameIntro::IEPlayVideo() {
    ReleaseVideoTexture();
    _videoPlayer->Prepare();
    // Failure ends the wait too; otherwise a video that cannot be prepared would hold up the intro
    // for good. `IEPlayIntro` then carries on to its closing black.
    co_yield Until([player = _videoPlayer] { return !player || player->isPrepared() || player->hasFailed(); });
    if (_videoPlayer->hasFailed()) {
        Log::Error("The intro video could not be prepared.");
        co_return;
    }

    _videoImage->sceneObject().SetActive(true);
    _videoTimeline->Play();
    // A skip is noticed on the next frame. The button appears with the first pointer and is not
    // hidden again by this loop.
    while (_videoTimeline->isPlaying() && !_skip) {
        if (!Input::pointers().empty())
            _skipButton->sceneObject().SetActive(true);
        co_yield NextFrame{};
    }
    ReleaseVideoTexture();
}

Routine TarnGameIntro::IEPlayNotificationPrompt() {
    const Ref<NotificationsManager> notifications = NotificationsManager::instance();
    // Asks only while the permission is still undecided. Leaving here writes no preference, so the
    // status is looked at again next time.
    if (!notifications || notifications->permissionStatus() != NotificationsPermission::Type::HaveNotAsked)
        co_return;
    ClearPrompt();
    _notificationPrompt->sceneObject().SetActive(true);
    _textAnimator->Animate(_notificationPromptText, _notificationPromptTextRef,
                           {this, &TarnGameIntro::OnNotificationPromptTextComplete}, kPromptSpeed, false);

    // Each button gets two listeners: one acts on the answer, the other completes `answered`, so
    // either button ends the wait.
    const Pending<> answered;
    _yesButton->onClick.Add(this, &TarnGameIntro::HandleYesButtonClick);
    _noButton->onClick.Add(this, &TarnGameIntro::OnNoButtonClicked);
    _yesButton->onClick.Add(answered.Callback());
    _noButton->onClick.Add(answered.Callback());
    co_yield answered;
    _notificationPrompt->sceneObject().SetActive(false);
}

Routine TarnGameIntro::IEPlayTechText() {
    _techTextPanel->sceneObject().SetActive(true);
    const Pending<> typed;
    _textAnimator->Animate(_techText, _techTextRef, typed.Callback(), kTechTextSpeed, false);
    // The panel stays up until the last character is typed; the pause that follows runs with the
    // panel already hidden.
    co_yield typed;
    _techTextPanel->sceneObject().SetActive(false);
    co_yield kPauseBeforeVideo;
}

// The listeners added by the prompt point to this object, so they must not outlive it. A button
// may be missing by now, hence the test.
void TarnGameIntro::BWOnDestroy() {
    for (const Ref<Button>& button : {_yesButton, _noButton}) {
        if (button)
            button->onClick.Clear();
    }
}

// Hides the buttons until the question is fully typed, so it cannot be answered early.
// `OnNotificationPromptTextComplete` brings them back.
void TarnGameIntro::ClearPrompt() {
    _notificationPromptText->setText("");
    _yesButton->sceneObject().SetActive(false);
    _noButton->sceneObject().SetActive(false);
}

void TarnGameIntro::OnNotificationPromptTextComplete() {
    _yesButton->sceneObject().SetActive(true);
    _noButton->sceneObject().SetActive(true);
    // The keys and a controller answer with the selected button, as in the system's questions; a pointer needs none.
    const Ref<IInputService> input = RunningGame::FindService<IInputService>();
    // Without an input service the button is selected too, as for keys or a controller.
    if (!input || !BT::Packages::UITools::Selection::IsPointerStyle(input->inputStyle()))
        _yesButton->Select();
}

// The buttons are disabled first, so that one answer is taken. The preference is written before
// the system is asked, so it records the yes here and not the system's decision. The request runs
// on the notifications manager, and the intro does not wait for it.
void TarnGameIntro::HandleYesButtonClick() {
    DisableAnswers();
    SetNotificationsPromptComplete(1);
    if (const Ref<NotificationsManager> notifications = NotificationsManager::instance())
        notifications->StartRoutine(notifications->RequestNotificationsPermissions());
}

void TarnGameIntro::DisableAnswers() {
    _yesButton->setEnabled(false);
    _noButton->setEnabled(false);
}

// Called before the video is prepared and after it has played; a player without a target texture
// is left alone.
void TarnGameIntro::ReleaseVideoTexture() {
    if (_videoPlayer->targetTexture)
        _videoPlayer->targetTexture->Release();
}

} // namespace Tarn
