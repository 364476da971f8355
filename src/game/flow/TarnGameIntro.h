#pragma once

#include "framework/dialogue/LocalizationReference.h"
#include "framework/runtime/BWBehaviour.h"
#include "game/ui/TarnTextAnimator.h"

namespace Engine {
class Button;
class Canvas;
class PlayableDirector;
class RawImage;
class RectTransform;
class VideoPlayer;
} // namespace Engine

namespace Tarn {

/// The intro scene: it asks about notifications, types a technical text and plays the video.
class TarnGameIntro final : public BWBehaviour {
    REFLECTED(TarnGameIntro, BWBehaviour);

public:
    /// A preference of the device, which only a yes writes.
    static constexpr std::string_view PLAYERPREFS_NOTIFICATIONS_PROMPT_COMPLETE = "notifications_prompt_complete";

    static bool IsNotificationsPromptComplete();
    static void SetNotificationsPromptComplete(int value);

    /// Leaves out what has been completed before.
    Routine IEPlayIntro(bool isGameIntroComplete);
    /// A touch brings up the button that skips it.
    Routine IEPlayVideo();
    void OnSkipButtonPressed() { _skip = true; }

    bool requiresGameInstance() const override { return false; }

private:
    void BWStart() { ClearPrompt(); }
    void BWOnDestroy();

    Routine IEPlayNotificationPrompt();
    Routine IEPlayTechText();
    void ClearPrompt();
    void OnNotificationPromptTextComplete();
    void HandleYesButtonClick();
    void OnNoButtonClicked() { DisableAnswers(); }
    void DisableAnswers();
    void ReleaseVideoTexture();

    Ref<Canvas> _introCanvas;
    Ref<RectTransform> _notificationPrompt;
    Ref<Text> _notificationPromptText;
    TextLocalizationReference _notificationPromptTextRef;
    Ref<Button> _yesButton;
    Ref<Button> _noButton;
    Ref<RectTransform> _techTextPanel;
    Ref<Text> _techText;
    TextLocalizationReference _techTextRef;
    Ref<VideoPlayer> _videoPlayer;
    Ref<PlayableDirector> _videoTimeline;
    Ref<RawImage> _videoImage;
    Ref<Button> _skipButton;

    bool _skip = false;
    Own<TarnTextAnimator> _textAnimator = Make<TarnTextAnimator>();
};

} // namespace Tarn
