#pragma once

#include "engine/ui/PointerEvents.h"
#include "framework/runtime/BWBehaviour.h"
#include "framework/scene/GameEventReference.h"
#include "game/flow/audio/OneShot.h"

namespace Engine {
class VideoPlayer;
} // namespace Engine

namespace Murmel {
class AudioPlayer;
} // namespace Murmel

namespace Tarn {

class MusicTrigger;
class SpriteAnimator;

/// Plays a sound at each enable.
class AudioSourceAutoPlay final : public Component {
    REFLECTED(AudioSourceAutoPlay, Component);

    void OnEnable() { PlayOneShot(_audioAsset); }

    Ref<Murmel::AudioAsset> _audioAsset;
};

/// Plays a sound at each press on its UI element.
class AudioClickableCanvasElement final : public Component, public IPointerDownHandler {
    REFLECTED(AudioClickableCanvasElement, Component, IPointerDownHandler);

public:
    /// A press before the audio has started, as on a question at the start, makes no sound.
    void PlaySound();

private:
    void OnPointerDown(const PointerEventData& /*event*/) override { PlaySound(); }

    Ref<Murmel::AudioAsset> _clickSFX;
};

/// Answers a game event with a song, a sound, the end of the ambience, or several of those.
class AudioGameEventListener final : public BWBehaviour {
    REFLECTED(AudioGameEventListener, BWBehaviour);

public:
    GameEventReference gameEvent;
    Ref<MusicTrigger> musicTrigger;
    Ref<Murmel::AudioPlayer> audioPlayer;
    bool stopAmbience = false;

private:
    void BWDelayedStart();
    void BWOnDestroy();

    void OnGameEvent(Object* sender, const GameEventArgs& args);
};

/// Stops the music and starts a video's own sounds when the player of its object is prepared.
class SoundToVideoSyncPlayer final : public Component {
    REFLECTED(SoundToVideoSyncPlayer, Component);

public:
    void PlaySFX(VideoPlayer& source);

private:
    void Awake();
    void Start();

    Ref<Murmel::AudioAsset> _headSFX;
    bool _stopAmbience = false;
};

/// Plays sounds as the sprite animator of its object starts and loops animations.
class SpriteAnimationAudio final : public Component {
    REFLECTED(SpriteAnimationAudio, Component);

public:
    struct AnimationSound {
        REFLECTED(AnimationSound);

        /// In any case of letters.
        std::string animationName;
        Ref<Murmel::AudioAsset> sound;
        bool playOnStart = false;
        bool playOnLoop = false;
    };

private:
    void OnEnable();
    void OnDisable();

    void OnPlayed(const std::string& animationName) { PlaySounds(animationName, &AnimationSound::playOnStart); }
    void OnLooped(const std::string& animationName) { PlaySounds(animationName, &AnimationSound::playOnLoop); }
    void PlaySounds(std::string_view animationName, bool AnimationSound::* isDue);

    std::vector<AnimationSound> _animationSounds;
    Ref<SpriteAnimator> _spriteAnimator;
};

} // namespace Tarn
