/*
 * Ties an AudioEvent to a component's life: it plays on enable, stops on disable, and can be
 * switched a second time through setPlayerEnabled. Work that needs the audio manager goes through
 * WhenManagerExists, which runs it at once or queues it until the manager is initialized. The
 * event is made for the current asset and kept until the asset changes.
 */
#include "audio/runtime/AudioPlayer.h"

#include "audio/runtime/AudioListenerController.h"
#include "audio/runtime/AudioManager.h"
#include "engine/scene/Frame.h"

namespace Murmel {
namespace {

void WhenManagerExists(const Action<>& action) {
    if (AudioManager::instance()) {
        action();
        return;
    }
    // Removed before it is added, so that enabling the player several times before the manager
    // exists queues the action only once.
    AudioManager::onAudioManagerInitialized().Remove(action);
    AudioManager::onAudioManagerInitialized().Add(action);
}

} // namespace

DESCRIBE(AudioPlayer) {
    using P = AudioPlayer;
    type.PublicField("asset", &P::asset).PublicField("playOnEnable", &P::playOnEnable);
    type.PublicField("stopOnDisable", &P::stopOnDisable).PublicField("followTransform", &P::followTransform);
    type.PublicField("isStatic", &P::isStatic).Field("_playerEnabled", &P::_playerEnabled);
    type.Method("Play", &P::Play).Method("Stop", &P::Stop);
}

void AudioPlayer::setPlayerEnabled(bool enabled) {
    // The new value is stored before OnEnable runs, because OnEnable refuses to play while the
    // switch is off.
    if (std::exchange(_playerEnabled, enabled) == enabled)
        return;
    if (!enabled)
        OnDisable();
    else if (isActiveAndEnabled())
        OnEnable();
}

void AudioPlayer::Play() {
    if (!asset)
        return;
    PrepareEvent();
    if (followTransform)
        _audioEvent->Play(Vector3::zero, {.owner = this, .followTransform = transform()});
    else
        _audioEvent->Play(transform().position(), {.owner = this});
}

void AudioPlayer::Stop() {
    if (_audioEvent)
        _audioEvent->Stop();
}

void AudioPlayer::Awake() {
    if (asset)
        PrepareEvent();
    if (isStatic)
        WhenManagerExists({this, &AudioPlayer::RegisterForCulling});
}

void AudioPlayer::OnEnable() {
    if (!playOnEnable || !_playerEnabled)
        return;
    _awaitsManager = true;
    WhenManagerExists({this, &AudioPlayer::PlayIfWaiting});
}

void AudioPlayer::OnDisable() {
    if (!stopOnDisable)
        return;
    // Cancels a play that is still queued: PlayIfWaiting will run, find the flag cleared and do
    // nothing.
    _awaitsManager = false;
    Stop();
}

void AudioPlayer::OnDestroy() {
    // At shutdown the listener may have gone before its manager.
    if (isStatic && AudioManager::instance() && !Frame::isQuitting())
        AudioManager::instance()->listenerController().DeregisterStaticAudioPlayer(*this);
}

void AudioPlayer::PrepareEvent() {
    if (_audioEvent && _audioEvent->asset() == asset.Get())
        return;
    // Stops the old asset's event while it is still held, as Stop could not reach it after the
    // replacement.
    Stop();
    _audioEvent = MakeShared<AudioEvent>(asset.Get(), this);
}

void AudioPlayer::RegisterForCulling() {
    AudioManager::instance()->listenerController().RegisterStaticAudioPlayer(*this);
}

void AudioPlayer::PlayIfWaiting() {
    if (std::exchange(_awaitsManager, false))
        Play();
}

} // namespace Murmel
