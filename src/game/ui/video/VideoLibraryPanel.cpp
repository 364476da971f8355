/*
 * Shows a library of videos whose unlocked and watched states live in user settings, and plays a
 * chosen one through a timeline director and a video player. Becoming visible pauses the game and
 * rebuilds the buttons from the settings; a tap marks the video watched and starts `PlayVideo` as
 * a coroutine, and hiding stops that coroutine and resumes the game. `_currentVideoId` and
 * `_currentVideoFirstWatch` carry the playback's identity from `PlayVideo` to `StopVideo` for
 * telemetry. The panel and a separate toast both listen to the controller's
 * `OnVideoUnlockedInLibrary`, and the toast can open the panel.
 */
#include "game/ui/video/VideoLibraryPanel.h"

#include "audio/mix/AudioVolume.h"
#include "audio/runtime/AudioManager.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Describe.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentQueries.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/video/VideoPlayer.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameSessionController.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/BWCoroutine.h"
#include "game/flow/TarnGameController.h"
#include "game/flow/video/VideoData.h"
#include "game/ui/UIManager.h"
#include "game/ui/menus/ChapterPanels.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/ITelemetryApi.h"
#include "sdk/api/ProjectTarnEvents.h"
#include "uitools/util/ColorCard.h"

namespace Tarn {
namespace {

using BT::Packages::UITools::Util::ColorCard;

/// In seconds: how long a toast that had to wait lets the screen be clear first.
constexpr float kClearBeforeToast = 0.5F;

// False also stands for "cannot tell": without settings, with an empty name or when the lookup
// fails. Such a video therefore counts as locked, or as not yet watched.
bool ReadUserBool(const std::string& settingName) {
    const Ref<IGameSettings> settings = Game::instance()->gameController()->settings();
    bool value = false;
    return settings && !settingName.empty() && settings->TryGetBool(SettingType::User, settingName, value) && value;
}

// Serves the started, closed and finished events alike. `Event` has to be constructible from the
// first-watch flag and have a `videoId` member.
template <class Event>
void SendViewingEvent(const std::string& videoId, bool firstWatch) {
    Event event(firstWatch);
    event.videoId = videoId;
    Vantle::VantleGamesSdk::instance()->telemetryApi().LogEvent(event);
}

// Pause and resume pass the same tag, which ties the two calls together. Without a game session
// there is nothing to pause, and both do nothing.
void SetPaused(bool isPaused) {
    const Ref<IGameSessionController> session = Game::instance()->gameSessionController();
    if (!session)
        return;
    if (isPaused)
        session->PauseGameInstance(VideoLibraryPanel::kPauseTag);
    else
        session->ResumeGameInstance(VideoLibraryPanel::kPauseTag);
}

} // namespace

DESCRIBE(VideoTemplateConfig) {
    type.PublicField("videoData", &VideoTemplateConfig::videoData)
        .PublicField("button", &VideoTemplateConfig::button)
        .PublicField("image", &VideoTemplateConfig::image)
        .PublicField("badge", &VideoTemplateConfig::badge);
}

DESCRIBE(VideoLibraryPanel) {
    using Self = VideoLibraryPanel;
    type.Field("_videoConfigs", &Self::_videoConfigs)
        .Field("_videoPlayerScreenContainer", &Self::_videoPlayerScreenContainer)
        .Field("_videoPlayer", &Self::_videoPlayer)
        .Field("_timelineDirector", &Self::_timelineDirector)
        .Field("_closeButton", &Self::_closeButton)
        .Field("_bgCloseButton", &Self::_bgCloseButton)
        .Field("_videoPanelButtonBadge", &Self::_videoPanelButtonBadge)
        .Field("_showPanelOnUnlock", &Self::_showPanelOnUnlock);
    type.Method("OnCloseButton", &Self::OnCloseButton).Method("StopVideo", &Self::StopVideo);
}

// The handle is null before the first playback and is kept after one has ended, so its state has
// to be asked as well.
bool VideoLibraryPanel::isPlayingVideo() const {
    return _playVideoCoroutine && _playVideoCoroutine->isRunning() && !_playVideoCoroutine->isStopped();
}

void VideoLibraryPanel::OnStart() {
    _canvasGroup = GetComponent<CanvasGroup>();
    // The controller is remembered so that `OnDestroy` unsubscribes from the very one used here,
    // even if `current()` has changed by then.
    if ((_subscribedController = TarnGameController::current()))
        _subscribedController->OnVideoUnlockedInLibrary.Add(this, &VideoLibraryPanel::HandleVideoUnlockedEvent);
    // The badge has to be right before the library is first opened, so it is worked out from the
    // stored settings now.
    BadgeLibraryButtonIfNeeded();
}

void VideoLibraryPanel::OnDestroy() {
    if (_subscribedController)
        _subscribedController->OnVideoUnlockedInLibrary.Remove(this, &VideoLibraryPanel::HandleVideoUnlockedEvent);
}

// Runs `Setup` at each showing, so thumbnails and badges follow settings that changed while the
// panel was hidden.
void VideoLibraryPanel::OnBecomeVisible() {
    if (_canvasGroup)
        _canvasGroup->setInteractable(true);
    SetPaused(true);
    Setup();
}

void VideoLibraryPanel::OnBecomeHidden() {
    SetPaused(false);
    TearDownLibrary();
}

void VideoLibraryPanel::Setup() {
    for (const VideoTemplateConfig& entry : _videoConfigs)
        SetupVideoButton(entry);
    for (const Ref<Button>& button : {_closeButton, _bgCloseButton}) {
        if (!button)
            continue;
        // `Setup` can run many times over. Removing this panel's handler first keeps one tap from
        // closing the panel twice.
        button->onClick.RemoveAll(this);
        button->onClick.Add(this, &VideoLibraryPanel::OnCloseButton);
    }
}

void VideoLibraryPanel::TearDownPanel() {
    TearDownLibrary();
}

void VideoLibraryPanel::TearDownLibrary() {
    // A playback outlives neither the panel nor its director, and must not leave the game muted.
    if (isPlayingVideo())
        StopVideo();
    for (const VideoTemplateConfig& entry : _videoConfigs) {
        if (entry.button)
            entry.button->onClick.RemoveAll(this);
    }
    for (const Ref<Button>& button : {_closeButton, _bgCloseButton}) {
        if (button)
            button->onClick.RemoveAll(this);
    }
}

// Can be repeated at any time, since it replaces the old click handler. Image, badge and button
// are each optional, but an entry without video data is skipped whole, which is why
// `OnVideoButton` may dereference the data unchecked.
void VideoLibraryPanel::SetupVideoButton(const VideoTemplateConfig& entry) {
    if (!entry.videoData)
        return;
    const VideoData& video = *entry.videoData;
    const bool isUnlocked = ReadUserBool(video.settingUnlockedName);
    const bool isWatched = ReadUserBool(video.settingWatchedName);
    if (entry.image)
        entry.image->setSprite((isUnlocked ? video.unlockedThumbnail : video.lockedThumbnail).Get());
    if (entry.badge)
        entry.badge->setEnabled(isUnlocked && !isWatched);
    if (!entry.button)
        return;
    entry.button->setInteractable(isUnlocked);
    entry.button->onClick.RemoveAll(this);
    // The handler keeps a reference to the element inside `_videoConfigs`, so that vector must not
    // grow, shrink or be reassigned while buttons are subscribed.
    entry.button->onClick.Add(Bind(this, [this, &entry] { OnVideoButton(entry); }));
}

void VideoLibraryPanel::OnVideoButton(const VideoTemplateConfig& entry) {
    const VideoData& video = *entry.videoData;
    // Read before the setting is written below, or no viewing would ever count as the first. On
    // the first tap this is false and `PlayVideo` gets `firstWatch` true; on the second it is true
    // and `firstWatch` is false.
    const bool wasWatched = ReadUserBool(video.settingWatchedName);
    if (const Ref<IGameSettings> settings = Game::instance()->gameController()->settings()) {
        // Watched means started: closing the video early does not bring its badge back.
        settings->TrySetBool(SettingType::User, video.settingWatchedName, true);
        settings->SaveSettings();
    }
    // Comes after the write because it reads the watched settings again.
    BadgeLibraryButtonIfNeeded();
    if (entry.badge)
        entry.badge->setEnabled(false);
    _playVideoCoroutine =
        AsyncHelper::StartBWCoroutine(PlayVideo(video.timelineAsset, !wasWatched, video.videoId), CoroutineType::Core);
}

// Takes its arguments by value because the routine lives on across frames, after the caller's
// locals are gone. `StopVideo` can end it at any yield, so whatever is switched on here before the
// first yield has to be undone there too.
Routine VideoLibraryPanel::PlayVideo(Ref<Timeline> timeline, bool firstWatch, std::string videoId) {
    // Kept in members, since `StopVideo` needs both for its closing event and cannot reach the
    // routine's parameters.
    _currentVideoId = std::move(videoId);
    _currentVideoFirstWatch = firstWatch;
    SendViewingEvent<Vantle::ProjectTarn::VideoWatched>(_currentVideoId, _currentVideoFirstWatch);
    SetMuted(true);
    // Drops what the texture held, so that the last frame of an earlier video does not show while
    // this one prepares.
    if (_videoPlayer->targetTexture)
        _videoPlayer->targetTexture->Release();
    _videoPlayerScreenContainer->sceneObject().SetActive(true);
    // The director is stopped, given its new timeline, rebuilt and rewound before it plays, so a
    // second viewing starts from 0 and not from where the last one ended.
    _timelineDirector->Stop();
    _timelineDirector->setTimeline(timeline.Get());
    _timelineDirector->RebuildGraph();
    _timelineDirector->setTime(0);
    _videoPlayer->Prepare();

    // The timeline starts only once the player is ready; otherwise its clock would run ahead of
    // the picture.
    while (!_videoPlayer->isPrepared())
        co_yield NextFrame{};
    _timelineDirector->Play();
    while (_timelineDirector->isPlaying())
        co_yield NextFrame{};

    _timelineDirector->Stop();
    _videoPlayerScreenContainer->sceneObject().SetActive(false);
    SetMuted(false);
    // Reached only when the timeline ends by itself. A playback that is cut short reports
    // `VideoClosed` from `StopVideo` instead.
    SendViewingEvent<Vantle::ProjectTarn::VideoFinished>(_currentVideoId, _currentVideoFirstWatch);
}

// Repeats the cleanup at the end of `PlayVideo`, because a stopped routine never gets there. The
// event goes out first, while the id is still set, and only if something was playing; the rest
// runs in either case.
void VideoLibraryPanel::StopVideo() {
    if (isPlayingVideo()) {
        SendViewingEvent<Vantle::ProjectTarn::VideoClosed>(_currentVideoId, _currentVideoFirstWatch);
        AsyncHelper::StopBWCoroutine(_playVideoCoroutine, false);
    }
    if (_timelineDirector)
        _timelineDirector->Stop();
    if (_videoPlayerScreenContainer)
        _videoPlayerScreenContainer->sceneObject().SetActive(false);
    SetMuted(false);
    _currentVideoId.clear();
    _currentVideoFirstWatch = false;
}

void VideoLibraryPanel::SetMuted(bool isMuted) {
    if (Murmel::AudioManager* audio = Murmel::AudioManager::instance())
        audio->globalMuteVolume()->setValue(isMuted ? 0 : 1);
}

void VideoLibraryPanel::OnCloseButton() {
    StopVideo();
    SetVisible(false);
}

// The buttons are refreshed even if the panel stays hidden or was open already, so a video
// unlocked while the library is on screen can be tapped straight away.
void VideoLibraryPanel::HandleVideoUnlockedEvent([[maybe_unused]] const std::string& videoId) {
    if (_showPanelOnUnlock && !IsVisible())
        SetVisible(true);
    for (const VideoTemplateConfig& entry : _videoConfigs)
        SetupVideoButton(entry);
    BadgeLibraryButtonIfNeeded();
}

void VideoLibraryPanel::BadgeLibraryButtonIfNeeded() {
    if (!_videoPanelButtonBadge)
        return;
    // One unlocked and unwatched video is enough. With one video watched and another new, the
    // badge is on; tapping the new one turns it off.
    const bool anyNew = std::ranges::any_of(_videoConfigs, [](const VideoTemplateConfig& entry) {
        return entry.videoData && ReadUserBool(entry.videoData->settingUnlockedName) &&
               !ReadUserBool(entry.videoData->settingWatchedName);
    });
    _videoPanelButtonBadge->setEnabled(anyNew);
}

DESCRIBE(VideoLibraryUnlockToast) {
    type.Method("OnToastButtonClicked", &VideoLibraryUnlockToast::OnToastButtonClicked);
}

void VideoLibraryUnlockToast::Setup() {
    if (const Ref<TarnGameController> controller = TarnGameController::current())
        controller->OnVideoUnlockedInLibrary.Add(this, &VideoLibraryUnlockToast::HandleVideoUnlockedEvent);
}

void VideoLibraryUnlockToast::TearDownPanel() {
    if (const Ref<TarnGameController> controller = TarnGameController::current())
        controller->OnVideoUnlockedInLibrary.Remove(this, &VideoLibraryUnlockToast::HandleVideoUnlockedEvent);
}

// Unlocks that arrive while a toast waits or shows are covered by that toast, so two in quick
// succession do not start two routines.
void VideoLibraryUnlockToast::HandleVideoUnlockedEvent([[maybe_unused]] const std::string& videoId) {
    if (IsVisible() || _isWaitingToShow)
        return;
    _isWaitingToShow = true;
    StartRoutine(ShowWhenSeenAndHideAfterDelay());
}

Routine VideoLibraryUnlockToast::ShowWhenSeenAndHideAfterDelay() {
    // A recap unlocks its video as it closes, just before the move to the next island fades out: then the toast waits
    // until that island has been on the screen for a moment, rather than spending its time under the black.
    const auto isClear = [] {
        // Looked up afresh at each call, since the controller, the recap and the color card can
        // come and go during the wait. One that does not exist does not block the toast.
        const Ref<TarnGameController> controller = TarnGameController::current();
        const ChapterRecapScreen* recap = FindInScenes<ChapterRecapScreen>();
        return (!controller || !controller->isHandlingGameTransition()) && (!recap || !recap->IsVisible()) &&
               (!ColorCard::doesInstanceExist() || ColorCard::instance()->currentColor().a == 0);
    };
    // The unlock can come just before the transition begins, so a check in the same frame could
    // still find the screen clear.
    co_yield NextFrame{};
    if (!isClear()) {
        // The clear time has to be unbroken. With frames of 0.25 s, two clear ones in a row give
        // 0.25 and then 0.5, which ends the loop; a covered frame after the first sets the count
        // back to 0.
        for (float clearFor = 0; clearFor < kClearBeforeToast; clearFor = isClear() ? clearFor + Time::deltaTime() : 0)
            co_yield NextFrame{};
    }
    // From here on `IsVisible` takes over from the flag in turning away further unlocks.
    _isWaitingToShow = false;
    SetVisible(true);
    co_yield Delay{static_cast<float>(HIDE_DELAY)};
    SetVisible(false);
}

void VideoLibraryUnlockToast::OnToastButtonClicked() {
    // The toast goes away even if the library cannot be found.
    SetVisible(false);
    if (const Ref<UIManager> ui = RunningGame::FindManager<UIManager>())
        if (const Ref<VideoLibraryPanel> library = ui->GetPanel<VideoLibraryPanel>())
            library->SetVisible(true);
}

} // namespace Tarn
