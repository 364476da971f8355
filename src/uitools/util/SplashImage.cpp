#include "uitools/util/SplashImage.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/render/Camera.h"
#include "engine/scene/Timing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/video/VideoPlayer.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/core/Timer.h"
#include "framework/instancing/CameraService.h"
#include "uitools/util/ColorCard.h"

namespace BT::Packages::UITools::Util {

DESCRIBE(PostSplashImageYield) {}

DESCRIBE(SplashImage) {
    type.PublicField("fadeInDuration", &SplashImage::fadeInDuration)
        .PublicField("fadeOutDuration", &SplashImage::fadeOutDuration)
        .PublicField("postScreenDelay", &SplashImage::postScreenDelay)
        .PublicField("includePlatforms", &SplashImage::includePlatforms)
        .PublicField("excludePlatforms", &SplashImage::excludePlatforms)
        .PublicField("platforms", &SplashImage::platforms)
        .PublicField("parent", &SplashImage::parent)
        .PublicField("skippable", &SplashImage::skippable)
        .PublicField("postSplashCheck", &SplashImage::postSplashCheck);
}

Routine SplashImage::Prepare() {
    co_return;
}

bool SplashImage::PlaysOn(RuntimePlatform platform) const {
    return ListExtensions::Contains(platforms, platform) ? !excludePlatforms : !includePlatforms;
}

bool SplashImage::WasSkipped(const Ref<InputAction>& skipAction) const {
    if (!skippable)
        return false;
    const Touchscreen* touchscreen = Input::touchscreen();
    return (skipAction && skipAction->triggered()) || Input::mouse().button(MouseButton::Left).wasPressedThisFrame ||
           (touchscreen && touchscreen->press().wasReleasedThisFrame);
}

void SplashImage::SetParentActive(bool active) const {
    if (parent)
        parent->sceneObject().SetActive(active);
}

Routine SplashImage::IEWaitUnlessSkipped(float seconds, Ref<InputAction> skipAction) {
    for (float elapsed = 0; elapsed < seconds && !WasSkipped(skipAction);) {
        elapsed += Time::deltaTime();
        co_yield NextFrame{};
    }
}

DESCRIBE(SplashImageFade) {
    type.PublicField("group", &SplashImageFade::group).PublicField("duration", &SplashImageFade::duration);
}

Routine SplashImageFade::Play(Ref<InputAction> skipAction) {
    if (group)
        group->setEnabled(true);
    ColorCard::FadeToPicture(fadeInDuration);
    co_yield Delay{fadeInDuration};
    co_yield IEWaitUnlessSkipped(duration, skipAction);
    co_yield ColorCard::FadeToBlack(fadeOutDuration);
}

DESCRIBE_ENUM(SplashAnimType, State, Trigger, Boolean);

DESCRIBE(SplashImageAnimation) {
    type.PublicField("animator", &SplashImageAnimation::animator)
        .PublicField("animString", &SplashImageAnimation::animString)
        .PublicField("useDuration", &SplashImageAnimation::useDuration)
        .PublicField("duration", &SplashImageAnimation::duration)
        .PublicField("animType", &SplashImageAnimation::animType);
}

Routine SplashImageAnimation::Play(Ref<InputAction> skipAction) {
    if (!animator)
        co_return;
    ColorCard::FadeToPicture(fadeInDuration);
    co_yield Delay{fadeInDuration};
    StartAnimation();
    co_yield NextFrame{};

    if (animType == SplashAnimType::State && !useDuration) {
        while (animator->CurrentState().IsName(animString) && !WasSkipped(skipAction))
            co_yield NextFrame{};
    } else {
        co_yield IEWaitUnlessSkipped(duration, skipAction);
    }

    if (animType == SplashAnimType::Boolean)
        animator->SetBool(animString, false);
    co_yield ColorCard::FadeToBlack(fadeOutDuration);
}

void SplashImageAnimation::StartAnimation() {
    switch (animType) {
    case SplashAnimType::State: return animator->Play(animString);
    case SplashAnimType::Trigger: return animator->SetTrigger(animString);
    case SplashAnimType::Boolean: return animator->SetBool(animString, true);
    }
}

DESCRIBE(SplashImageMedia) {
    type.PublicField("startBuffer", &SplashImageMedia::startBuffer)
        .PublicField("endBuffer", &SplashImageMedia::endBuffer);
}

Routine SplashImageMedia::IEWaitForFadeOut(double length, Ref<InputAction> skipAction) {
    const double fadeOutTime = length + endBuffer - fadeOutDuration;
    double time = playHead().value_or(0);
    bool hasEnded = false;
    while (!HasReached(time, fadeOutTime) && !WasSkipped(skipAction)) {
        co_yield NextFrame{};
        // Media that holds its last moment or starts over has ended just the same.
        const std::optional<double> head = playHead();
        hasEnded = hasEnded || !head || *head < time || HasReached(*head, length);
        time = hasEnded ? time + Time::deltaTime() : *head;
    }
}

DESCRIBE(SplashImageTimeline) {
    type.PublicField("timeline", &SplashImageTimeline::timeline);
}

Routine SplashImageTimeline::Play(Ref<InputAction> skipAction) {
    if (!timeline)
        co_return;
    co_yield ColorCard::FadeToPicture(fadeInDuration);
    if (startBuffer > 0)
        co_yield Delay{startBuffer};
    timeline->Play();
    co_yield IEWaitForFadeOut(timeline->duration(), skipAction);
    co_yield ColorCard::FadeToBlack(fadeOutDuration);
    timeline->Stop();
}

std::optional<double> SplashImageTimeline::playHead() const {
    return timeline->isPlaying() ? std::optional(timeline->time()) : std::nullopt;
}

DESCRIBE(SplashImageVideo) {
    type.PublicField("videoPlayer", &SplashImageVideo::videoPlayer)
        .PublicField("videoClip", &SplashImageVideo::videoClip)
        .Field("_clip", &SplashImageVideo::_clip);
}

Routine SplashImageVideo::Prepare() {
    if (!videoPlayer)
        co_return;
    if (videoClip.isSet()) {
        const Shared<AssetLoad> load = videoClip.LoadAsync<VideoClip>();
        co_yield load;
        if (load->hasSucceeded())
            videoPlayer->setClip(load->asset<VideoClip>());
    }

    if (videoPlayer->renderMode == VideoRenderMode::RenderTexture)
        co_return;
    while (!ICameraService::FindMainCamera())
        co_yield NextFrame{};
    videoPlayer->targetCamera = ICameraService::FindMainCamera();
}

Routine SplashImageVideo::Play(Ref<InputAction> skipAction) {
    if (videoPlayer && _clip)
        videoPlayer->setClip(_clip);
    if (!videoPlayer || !videoPlayer->clip())
        co_return;

    ColorCard::FadeToPicture(fadeInDuration);
    if (startBuffer > 0)
        co_yield Delay{startBuffer};
    videoPlayer->Play();
    co_yield IEWaitForFadeOut(videoPlayer->length(), skipAction);
    ColorCard::FadeToBlack(fadeOutDuration);
    co_yield IEFadeOutSound();
    videoPlayer->Stop();
}

std::optional<double> SplashImageVideo::playHead() const {
    const bool isPlaying = videoPlayer->isPlaying() && videoPlayer->isActiveAndEnabled();
    return isPlaying ? std::optional(videoPlayer->time()) : std::nullopt;
}

Routine SplashImageVideo::IEFadeOutSound() {
    const float startVolume = videoPlayer->clip()->hasSound() ? videoPlayer->directVolume : 1;
    for (Timer timer(fadeOutDuration); !timer.IsComplete();) {
        timer.Tick();
        SetVolume(startVolume * (1 - timer.PercentComplete()));
        co_yield NextFrame{};
    }
}

void SplashImageVideo::SetVolume(float volume) {
    if (videoPlayer->audioOutput == VideoAudioOutput::Direct) {
        videoPlayer->directVolume = volume;
    } else if (videoPlayer->audioOutput == VideoAudioOutput::AudioSource) {
        const Ref<AudioSource> named = videoPlayer->audioSource;
        if (AudioSource* source = named ? named.Get() : videoPlayer->GetComponent<AudioSource>())
            source->setVolume(volume);
    }
}

} // namespace BT::Packages::UITools::Util
