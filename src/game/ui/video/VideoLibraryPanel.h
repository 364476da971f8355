#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Engine {
class Button;
class CanvasGroup;
class PlayableDirector;
class Timeline;
class UIImage;
class VideoPlayer;
} // namespace Engine

namespace BrindleTools {
class BWCoroutine;
}

namespace Tarn {

class TarnGameController;
class VideoData;

/// One entry of the video library.
struct VideoTemplateConfig {
    REFLECTED(VideoTemplateConfig);

    Ref<VideoData> videoData;
    Ref<Button> button;
    Ref<UIImage> image;
    /// Marks a video that is unlocked and not yet watched.
    Ref<UIImage> badge;
};

/// The videos the player has unlocked, each of which plays full screen. The game is paused while it is shown, and all
/// of its sound is muted while a video plays.
class VideoLibraryPanel final : public BaseUIPanel {
    REFLECTED(VideoLibraryPanel, BaseUIPanel);

public:
    static constexpr std::string_view kPauseTag = "VIDEO_UI";

    void OnCloseButton();
    /// Ends a playback at once; safe to call when none runs.
    void StopVideo();
    void BadgeLibraryButtonIfNeeded();

    bool isPlayingVideo() const;
    const std::string& currentVideoId() const { return _currentVideoId; }

private:
    void Setup() override;
    void TearDownPanel() override;
    void OnStart() override;
    void OnBecomeVisible() override;
    void OnBecomeHidden() override;

    void TearDownLibrary();
    void SetupVideoButton(const VideoTemplateConfig& entry);
    void OnVideoButton(const VideoTemplateConfig& entry);
    void HandleVideoUnlockedEvent(const std::string& videoId);
    Routine PlayVideo(Ref<Timeline> timeline, bool firstWatch, std::string videoId);
    void SetMuted(bool isMuted);
    void OnDestroy();

    std::vector<VideoTemplateConfig> _videoConfigs;
    Ref<UIImage> _videoPlayerScreenContainer;
    Ref<VideoPlayer> _videoPlayer;
    Ref<PlayableDirector> _timelineDirector;
    Ref<Button> _closeButton;
    Ref<Button> _bgCloseButton;
    Ref<UIImage> _videoPanelButtonBadge;
    bool _showPanelOnUnlock = false;
    Shared<BWCoroutine> _playVideoCoroutine;
    Ref<CanvasGroup> _canvasGroup;
    std::string _currentVideoId;
    bool _currentVideoFirstWatch = false;
    /// The controller whose unlocks it follows.
    Ref<TarnGameController> _subscribedController;
};

/// Tells of a newly unlocked video for a few seconds; a tap on it opens the library.
class VideoLibraryUnlockToast final : public BaseUIPanel {
    REFLECTED(VideoLibraryUnlockToast, BaseUIPanel);

public:
    static constexpr int HIDE_DELAY = 8;

    void OnToastButtonClicked();

private:
    void Setup() override;
    void TearDownPanel() override;
    void OnStart() override {}

    void HandleVideoUnlockedEvent(const std::string& videoId);
    Routine ShowWhenSeenAndHideAfterDelay();

    bool _isWaitingToShow = false;
};

} // namespace Tarn
