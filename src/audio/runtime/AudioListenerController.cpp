/*
 * Keeps the game to one listener, publishes where it is, and enables or disables static players by
 * distance. Initialize comes first: it claims the listener and, if asked, builds the culling
 * group; until then UpdateListener does nothing and registering a player has no effect. After that
 * the group's state changes drive the players, by an index shared between its spheres and
 * `_audioPlayers`, which have to stay in step.
 */
#include "audio/runtime/AudioListenerController.h"

#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioPlayer.h"
#include "engine/render/Camera.h"

namespace Murmel {
namespace {

// `bandLimits` holds one distance, so band 0 is what lies within it.
constexpr int kNearBand = 0;

Camera* ActiveCamera() {
    const AudioManager* manager = AudioManager::instance();
    return manager ? manager->activeCamera() : nullptr;
}

} // namespace

DESCRIBE(AudioListenerController) {}

void AudioListenerController::Initialize(bool followMainCamera, float cullingDistance, int cullingSize) {
    ClaimListener();
    _followMainCamera = followMainCamera;
    randomPointsCenter = transform();
    _cullingSize = cullingSize;
    if (cullingDistance > 0 && cullingSize > 0)
        StartCulling(cullingDistance);
    _initialized = true;
}

void AudioListenerController::UpdateListener() {
    if (!_initialized)
        return;
    if (const Camera* camera = _followMainCamera ? ActiveCamera() : nullptr)
        transform().SetPose(camera->transform().position(), camera->transform().rotation());

    const Vector3 position = transform().position();
    // Published before the events fire, because the manager's handler may run slow updates that
    // read this position. A step of exactly 5 doesn't count as a jump yet, one of 5.1 does.
    AudioManager::setListenerPosition(position);
    if (Vector3::Distance(_lastPosition, position) > kMovingTooFastThreshold) {
        onMovingTooFast1.Fire(position);
        onMovingTooFast2.Fire(position);
    }
    _lastPosition = position;
}

void AudioListenerController::RegisterStaticAudioPlayer(AudioPlayer& player) {
    if (!_cullingGroup)
        return;
    // A player not yet listed gets the end as its slot. With a culling size of 2 and both places
    // taken, a third gets slot 2 and is left out, while a listed one gets 0 or 1 and just has its
    // band checked again.
    const auto slot = static_cast<int>(std::ranges::find(_audioPlayers, Ref(player)) - _audioPlayers.begin());
    if (slot == _cullingSize)
        return;
    if (slot == _cullingGroup->count()) {
        _audioPlayers.emplace_back(player);
        _cullingGroup->Add({player.transform().position(), kBoundingSphereRadius});
    }
    if (_cullingGroup->BandOf(slot) != kNearBand)
        player.setPlayerEnabled(false);
}

void AudioListenerController::DeregisterStaticAudioPlayer(AudioPlayer& player) {
    const auto found = std::ranges::find(_audioPlayers, Ref(player));
    if (!_cullingGroup || found == _audioPlayers.end())
        return;
    // The last sphere fills the gap, and the list has to do the same: A, B, C without A becomes C,
    // B in both. Otherwise state changes would reach the wrong player.
    _cullingGroup->EraseSwapBack(static_cast<int>(found - _audioPlayers.begin()));
    *found = _audioPlayers.back();
    _audioPlayers.pop_back();
}

void AudioListenerController::ClaimListener() {
    _listener = GetComponent<AudioListener>();
    if (!_listener)
        _listener = sceneObject().AddComponent<AudioListener>();
    for (const Ref<AudioListener>& other : FindAllInScenes<AudioListener>()) {
        if (other == _listener)
            continue;
        Log::Info(Format("AudioListenerController.Initialize(): found existing audio listeners, destroying the "
                         "listener from {0}",
                         other->sceneObject()),
                  &other->sceneObject());
        Destroy(other);
    }
}

void AudioListenerController::StartCulling(float distance) {
    DestroyNow(_cullingGroup);
    _audioPlayers.clear();
    _cullingGroup = sceneObject().AddComponent<CullingGroup>();
    _cullingGroup->targetCamera = ActiveCamera();
    _cullingGroup->referencePoint = transform();
    _cullingGroup->bandLimits = {distance};
    _cullingGroup->onStateChanged.Add(this, &AudioListenerController::OnCullingStateChange);
    if (AudioManager* manager = AudioManager::instance()) {
        // Removed first, so that a repeated Initialize leaves one subscription.
        manager->onCameraChanged.Remove(this, &AudioListenerController::OnCameraChange);
        manager->onCameraChanged.Add(this, &AudioListenerController::OnCameraChange);
    }
}

void AudioListenerController::OnCullingStateChange(const CullingChange& change) {
    if (AudioPlayer* player = _audioPlayers[change.index].Get())
        player->setPlayerEnabled(change.currentBand == kNearBand);
}

void AudioListenerController::OnCameraChange(Camera* camera) {
    if (_cullingGroup)
        _cullingGroup->targetCamera = camera;
}

} // namespace Murmel
