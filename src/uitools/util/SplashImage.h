#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Routine.h"
#include "engine/platform/Platform.h"
#include "uitools/Prelude.h"

#include <optional>

namespace Engine {
class Animator;
class CanvasGroup;
class InputAction;
class PlayableDirector;
class Transform;
class VideoClip;
class VideoPlayer;
} // namespace Engine

namespace BT::Packages::UITools::Util {

/// Something that a game waits for after one entry of the splash screen.
class PostSplashImageYield : public Asset {
    REFLECTED(PostSplashImageYield, Asset);

public:
    virtual Routine PostSplashYield() = 0;
};

/// One entry of the splash screen. Its fades are in real time, and all its other waits in scaled time.
class SplashImage : public Object {
    REFLECTED(SplashImage, Object);

public:
    float fadeInDuration = 0.5F;
    float fadeOutDuration = 0.5F;
    float postScreenDelay = 0.5F;
    /// Whether it plays only, or never, on `platforms`.
    bool includePlatforms = false;
    bool excludePlatforms = false;
    std::vector<RuntimePlatform> platforms;
    /// Active while the entry plays.
    Ref<Transform> parent;
    bool skippable = true;
    Ref<PostSplashImageYield> postSplashCheck;

    /// From black to black. An entry that has nothing to show ends at once.
    virtual Routine Play(Ref<InputAction> skipAction) = 0;
    /// Before any entry plays.
    virtual Routine Prepare();

    bool PlaysOn(RuntimePlatform platform) const;
    /// Whether the player has cut it short in this frame: with the action, by clicking, or by lifting a finger.
    bool WasSkipped(const Ref<InputAction>& skipAction) const;
    void SetParentActive(bool active) const;

protected:
    Routine IEWaitUnlessSkipped(float seconds, Ref<InputAction> skipAction);
};

/// A still picture.
class SplashImageFade final : public SplashImage {
    REFLECTED(SplashImageFade, SplashImage);

public:
    Ref<CanvasGroup> group;
    float duration = 2;

    Routine Play(Ref<InputAction> skipAction) override;
};

/// What `SplashImageAnimation::animString` names.
enum class SplashAnimType { State, Trigger, Boolean };

/// An animation, shown for `duration` or, if it is a state, until the animator leaves that.
class SplashImageAnimation final : public SplashImage {
    REFLECTED(SplashImageAnimation, SplashImage);

public:
    Ref<Animator> animator;
    std::string animString;
    bool useDuration = false;
    float duration = 2;
    SplashAnimType animType = SplashAnimType::State;

    Routine Play(Ref<InputAction> skipAction) override;

private:
    void StartAnimation();
};

/// An entry with a length of its own, with whose end the fade to black ends.
class SplashImageMedia : public SplashImage {
    REFLECTED(SplashImageMedia, SplashImage);

public:
    /// Seconds before it starts to play, and by which the fade to black comes later.
    float startBuffer = 0;
    float endBuffer = 0;

protected:
    /// Until the fade to black is due, or the entry is skipped. What is left after the media has ended or failed is
    /// counted in scaled time.
    Routine IEWaitForFadeOut(double length, Ref<InputAction> skipAction);
    /// In seconds; none unless it is playing.
    virtual std::optional<double> playHead() const = 0;
};

class SplashImageTimeline final : public SplashImageMedia {
    REFLECTED(SplashImageTimeline, SplashImageMedia);

public:
    Ref<PlayableDirector> timeline;

    Routine Play(Ref<InputAction> skipAction) override;

private:
    std::optional<double> playHead() const override;
};

/// A video, whose sound fades out with its picture.
class SplashImageVideo final : public SplashImageMedia {
    REFLECTED(SplashImageVideo, SplashImageMedia);

public:
    Ref<VideoPlayer> videoPlayer;
    AssetReference videoClip;

    /// Loads the clip, and waits for the game's camera if the player draws into one.
    Routine Prepare() override;
    Routine Play(Ref<InputAction> skipAction) override;

private:
    std::optional<double> playHead() const override;
    Routine IEFadeOutSound();
    void SetVolume(float volume);

    /// Takes the place of `videoClip`.
    Ref<VideoClip> _clip;
};

} // namespace BT::Packages::UITools::Util
