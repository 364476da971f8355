/*
 * Connects sounds to things that happen elsewhere: presses, game events, a prepared video, and
 * sprite animations that start or loop. The components subscribe when they start or are enabled,
 * and those for game events and sprite animations unsubscribe again when destroyed or disabled.
 * Unset sounds and absent managers are passed over quietly.
 */
#include "game/flow/audio/AudioHooks.h"

#include "audio/mix/AmbienceManager.h"
#include "audio/mix/MusicManager.h"
#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioPlayer.h"
#include "engine/core/Strings.h"
#include "engine/scene/Transform.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/audio/MusicTrigger.h"
#include "game/flow/sprites/SpriteAnimator.h"

namespace Tarn {
namespace {

// Without an ambience manager there is nothing to stop, and the call does nothing.
void StopAmbience() {
    if (Murmel::AmbienceManager* ambience = Murmel::AmbienceManager::instance())
        ambience->Stop();
}

} // namespace

DESCRIBE(AudioSourceAutoPlay) {
    type.Field("_audioAsset", &AudioSourceAutoPlay::_audioAsset);
}

DESCRIBE(AudioClickableCanvasElement) {
    using C = AudioClickableCanvasElement;
    type.Field("_clickSFX", &C::_clickSFX).Method("PlaySound", &C::PlaySound);
}

void AudioClickableCanvasElement::PlaySound() {
    if (Murmel::AudioManager::instance())
        PlayOneShot(_clickSFX);
}

DESCRIBE(AudioGameEventListener) {
    using C = AudioGameEventListener;
    type.PublicField("gameEvent", &C::gameEvent).PublicField("musicTrigger", &C::musicTrigger);
    type.PublicField("audioPlayer", &C::audioPlayer).PublicField("stopAmbience", &C::stopAmbience);
}

void AudioGameEventListener::BWDelayedStart() {
    gameEvent.StartListening({this, &AudioGameEventListener::OnGameEvent});
}

void AudioGameEventListener::BWOnDestroy() {
    // Names the same object and method as the start of listening, since that pair identifies the
    // listener.
    gameEvent.StopListening({this, &AudioGameEventListener::OnGameEvent});
}

// The three answers are independent, so an unset one does not hold back the others.
void AudioGameEventListener::OnGameEvent(Object* /*sender*/, const GameEventArgs& /*args*/) {
    if (musicTrigger)
        musicTrigger->PlaySong();
    if (audioPlayer)
        audioPlayer->Play();
    if (stopAmbience)
        StopAmbience();
}

DESCRIBE(SoundToVideoSyncPlayer) {
    using C = SoundToVideoSyncPlayer;
    type.Field("_headSFX", &C::_headSFX).Field("_stopAmbience", &C::_stopAmbience);
}

void SoundToVideoSyncPlayer::Awake() {
    // Without a video player on the same object nothing is subscribed, and only the ambience stop
    // in `Start` is left.
    if (VideoPlayer* video = GetComponent<VideoPlayer>())
        video->onPrepared.Add(this, &SoundToVideoSyncPlayer::PlaySFX);
}

void SoundToVideoSyncPlayer::Start() {
    if (_stopAmbience)
        StopAmbience();
}

void SoundToVideoSyncPlayer::PlaySFX(VideoPlayer& /*source*/) {
    // The music is stopped before the video's own sounds start, and only if some is playing.
    if (Murmel::MusicManager* music = Murmel::MusicManager::instance(); music && music->musicIsPlaying())
        music->Stop(-1);
    PlayOneShot(_headSFX);
    // The player on the object is optional and adds to the head sound; it does not replace it.
    if (auto* emitter = GetComponent<Murmel::AudioPlayer>())
        emitter->Play();
}

DESCRIBE(SpriteAnimationAudio::AnimationSound) {
    using C = AnimationSound;
    type.PublicField("animationName", &C::animationName).PublicField("sound", &C::sound);
    type.PublicField("playOnStart", &C::playOnStart).PublicField("playOnLoop", &C::playOnLoop);
}

DESCRIBE(SpriteAnimationAudio) {
    type.Field("_animationSounds", &SpriteAnimationAudio::_animationSounds);
}

void SpriteAnimationAudio::OnEnable() {
    // Kept in a field so that `OnDisable` removes the handlers from the very animator that
    // received them.
    _spriteAnimator = GetComponent<SpriteAnimator>();
    if (!_spriteAnimator)
        return;
    _spriteAnimator->OnAnimationPlayed.Add(this, &SpriteAnimationAudio::OnPlayed);
    _spriteAnimator->OnAnimationLooped.Add(this, &SpriteAnimationAudio::OnLooped);
}

void SpriteAnimationAudio::OnDisable() {
    if (!_spriteAnimator)
        return;
    _spriteAnimator->OnAnimationPlayed.Remove(this, &SpriteAnimationAudio::OnPlayed);
    _spriteAnimator->OnAnimationLooped.Remove(this, &SpriteAnimationAudio::OnLooped);
}

// The member pointer picks the flag to test, so starts and loops share this search. An entry
// "Walk" with only `playOnLoop` set sounds when "walk" loops, but not when it starts.
void SpriteAnimationAudio::PlaySounds(std::string_view animationName, bool AnimationSound::* isDue) {
    // There is no early exit: several entries for one animation all play, which allows layered
    // sounds.
    for (const AnimationSound& entry : _animationSounds) {
        if (entry.*isDue && Strings::EqualsIgnoreCase(entry.animationName, animationName))
            PlayOneShot(entry.sound, transform().position());
    }
}

} // namespace Tarn
