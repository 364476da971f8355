/*
 * Gives an event its behaviour over time: timed shots around a moving centre, some of which then
 * fly towards a target, or heads, loops and tails that answer to an intensity. `For` picks the
 * class by the asset's type. GeneratorRuntimeInfo holds the clock and the hibernation, and leaves
 * it to its subclasses where a shot goes and what moves between shots. Voices are started and
 * ended through the event, and their callbacks keep the maps of flights and loops up to date. Play
 * has to come before the updates, which rely on the state it sets.
 */
#include "audio/runtime/AudioEventRuntime.h"

#include "audio/content/AudioLayerContainer.h"
#include "audio/content/GeneratorContainers.h"
#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioSourceController.h"
#include "audio/util/AudioUtil.h"
#include "engine/render/Camera.h"

namespace Murmel {
namespace {

/// Fires shots at intervals while the listener is near its centre.
class GeneratorRuntimeInfo : public AudioEventRuntime {
    REFLECTED(GeneratorRuntimeInfo, AudioEventRuntime);

public:
    bool isPlaying() const final { return _isPlaying; }
    bool hibernating() const final { return _hibernating; }

    // Draws an interval first, so the first shot comes later from LateUpdate and not from here.
    // The centre has to be set before DecideHibernation and the scatter's Begin, which read it.
    void Play(Vector3 /*worldPosition*/, const EventPlayRequest& request) final {
        if (!request.followTransform) {
            Log::Error(Format("{0} {1} won't be played because no center transform is defined.",
                              _container->runtimeType().name(), _container->name()),
                       request.owner.Get());
            return;
        }
        _centerTransform = request.followTransform;
        _owner = request.owner;
        _nextInterval = _container->GetNextInterval();
        Begin();
        _hibernating = DecideHibernation();
        // Cleared so that Resume doesn't return early when the generator is already playing; it
        // has to register the passes that suit the new `_hibernating`.
        _isPlaying = false;
        Resume();
    }

    // Leaves the passes registered: with `_isPlaying` false LateUpdate shoots no more, but it
    // still calls Move for voices in flight.
    void Stop(const StopOptions& options) final {
        if (options.stopCurrent)
            EndVoices(event().playingControllers(), options);
        _isPlaying = false;
        _hibernating &= !options.stopUpdating;
    }

    void Pause() final {
        if (!std::exchange(_isPlaying, false))
            return;
        SetUpdated(AudioUpdateType::LateUpdate, false);
        SetUpdated(AudioUpdateType::SlowUpdate, false);
    }

    void Resume() final {
        if (std::exchange(_isPlaying, true))
            return;
        // Without a hibernation distance there is nothing to decide. With one, a hibernating
        // generator needs the slow pass to wake up, as its LateUpdate is off.
        SetUpdated(AudioUpdateType::SlowUpdate, _container->hibernationDistance() > 0);
        SetUpdated(AudioUpdateType::LateUpdate, !_hibernating);
    }

    void LateUpdate(float deltaTime) final {
        if (!_centerTransform) {
            event().Stop();
            return;
        }
        _currentTime += _isPlaying ? deltaTime : 0;
        // Time past the interval is dropped: with an interval of 0.5 and frames of 0.2 seconds,
        // the shot falls at 0.6 and the count restarts at 0. A refused shot keeps its interval, so
        // the next try comes after the same wait.
        if (_isPlaying && _nextInterval < _currentTime) {
            _currentTime = 0;
            if (Shoot())
                _nextInterval = _container->GetNextInterval();
        }
        Move();
    }

    void SlowUpdate() final {
        const bool hibernates = DecideHibernation();
        if (std::exchange(_hibernating, hibernates) != hibernates)
            SetUpdated(AudioUpdateType::LateUpdate, !hibernates);
    }

protected:
    GeneratorRuntimeInfo(AudioEvent& event, AudioGeneratorContainer& container)
        : AudioEventRuntime(event), _container(container) {}

    Transform& center() const { return *_centerTransform; }
    void RestartInterval() { _currentTime = 0; }

    AudioSourceController* StartShot(Vector3 position, Transform* followTransform) const {
        return StartVoice(*_container, position, {.owner = _owner, .followTransform = followTransform});
    }

private:
    virtual void Begin() = 0;
    /// False when the voice is refused.
    virtual bool Shoot() = 0;
    virtual void Move() {}

    // A lost centre counts as awake. If it vanishes during hibernation, the next slow pass turns
    // LateUpdate back on, and that stops the event.
    bool DecideHibernation() const {
        const float distance = _container->hibernationDistance();
        return _centerTransform && distance > 0 &&
               Vector3::Distance(_centerTransform->position(), AudioManager::listenerPosition()) > distance;
    }

    Ref<AudioGeneratorContainer> _container;
    Ref<Transform> _centerTransform;
    Ref<const Object> _owner;
    /// The seconds from the last shot to the next, and how many of them have passed.
    float _nextInterval = 0;
    float _currentTime = 0;
    bool _isPlaying = false;
    bool _hibernating = false;
};

// Chooses the next place as soon as a shot has started, from the centre as it stood then. The
// first shot sounds at the centre itself, and a refused one keeps its place for the next try.
class ScatterRuntimeInfo final : public GeneratorRuntimeInfo {
    REFLECTED(ScatterRuntimeInfo, GeneratorRuntimeInfo);

public:
    ScatterRuntimeInfo(AudioEvent& event, AudioScatterContainer& container)
        : GeneratorRuntimeInfo(event, container), _scatter(container) {}

private:
    void Begin() override { _nextPos = center().position(); }

    bool Shoot() override {
        const bool alwaysCenter = _scatter->minDistance() == 0 && _scatter->maxDistance() == 0;
        if (!StartShot(_nextPos, alwaysCenter ? &center() : nullptr))
            return false;
        _nextPos = _scatter->GetNextPosition(center());
        return true;
    }

    Ref<AudioScatterContainer> _scatter;
    Vector3 _nextPos;
};

class MinigunRuntimeInfo final : public GeneratorRuntimeInfo {
    REFLECTED(MinigunRuntimeInfo, GeneratorRuntimeInfo);

public:
    MinigunRuntimeInfo(AudioEvent& event, AudioMinigunContainer& container)
        : GeneratorRuntimeInfo(event, container), _minigun(container) {}

private:
    // An earlier play may have left part of an interval behind, which would bring the first shot
    // too early.
    void Begin() override { RestartInterval(); }

    bool Shoot() override {
        const AudioMinigunContainer::Flight flight = _minigun->GetNextSourcePosition(center());
        AudioSourceController* voice = StartShot(flight.position, nullptr);
        if (!voice)
            return false;
        _flights[voice] = flight;
        voice->onStop.Add(this, &MinigunRuntimeInfo::Land);
        return true;
    }

    void Move() override {
        if (const Camera* camera = _minigun->lookAtCamera() ? AudioManager::instance()->activeCamera() : nullptr)
            center().LookAt(camera->transform().position());
        // Fly can fade a voice out, which may lead to Land erasing its entry, so each flight is
        // looked up again and skipped if it has gone.
        for (const Ref<AudioSourceController>& voice : _flights.Keys()) {
            if (AudioMinigunContainer::Flight* flight = _flights.TryGet(voice))
                Fly(*voice, *flight);
        }
    }

    // The flight runs straight at a constant speed, and the voice trails it by closing part of the
    // gap. With speed 10, lerpSpeed 5 and a frame of 0.02 seconds, the flight moves at most 0.2
    // and the voice covers 5 * 0.02 = 0.1 of what separates it from the flight.
    void Fly(AudioSourceController& voice, AudioMinigunContainer::Flight& flight) const {
        const float deltaTime = Time::deltaTime();
        flight.position = Vector3::MoveTowards(flight.position, flight.targetPosition, _minigun->speed() * deltaTime);
        const Vector3 position =
            Vector3::Lerp(voice.transform().position(), flight.position, _minigun->lerpSpeed() * deltaTime);
        voice.transform().setPosition(position);
        // Tested on the trailing voice and not on `flight.position`, so the fade waits until the
        // sound itself has got there.
        if (_minigun->stopOnHit() && AudioMinigunContainer::Approximately(position, flight.targetPosition, 1))
            voice.FadeOut();
    }

    void Land(AudioSourceController& voice) { _flights.erase(voice); }

    Ref<AudioMinigunContainer> _minigun;
    OrderedMap<Ref<AudioSourceController>, AudioMinigunContainer::Flight> _flights;
};

/// Plays heads, loops and tails, and keeps the loops in step with the intensity.
class LayerRuntimeInfo final : public AudioEventRuntime {
    REFLECTED(LayerRuntimeInfo, AudioEventRuntime);

public:
    LayerRuntimeInfo(AudioEvent& event, AudioLayerContainer& container)
        : AudioEventRuntime(event), _container(container) {}

    bool isPlaying() const override { return (!hasLoops() || _lastPlayedTime >= 0) && event().firstVoice(); }

    void Play(Vector3 worldPosition, const EventPlayRequest& request) override {
        if (_container->intensityDriven() && !request.intensityFunc) {
            const std::string owner = request.owner ? AudioUtil::NameOf(request.owner.Get()) + " " : "";
            Log::Error(Format("can't play AudioLayerContainer {0}because no intensityFunc is defined!", owner),
                       request.owner.Get());
            return;
        }
        _worldPos = worldPosition;
        _request = request;
        // Set before the layers start, as DelayOf measures a loop's delay from it. Without loops
        // it stays at -1, and then Stop plays no tails.
        if (hasLoops())
            _lastPlayedTime = AudioClock::dspTime();
        Resume();
        const float intensity = _container->intensityDriven() ? request.intensityFunc() : 0;
        PlayLayers(LayerType::Head, intensity);
        PlayLayers(LayerType::Loop, intensity);
    }

    void Stop(const StopOptions& options) override {
        // Taken back first, so that LateUpdate starts no loop after the stop and a second Stop
        // plays no second tail.
        const bool wasPlayed = std::exchange(_lastPlayedTime, -1) > 0;
        // Copied because a voice that ends or fades out calls ForgetLoop, which may erase from
        // `_loops` while EndVoices is still at work.
        std::vector<Ref<AudioSourceController>> loopVoices;
        for (const auto& [index, loop] : _loops)
            loopVoices.push_back(loop.voice);
        EndVoices(options.stopHead ? event().playingControllers() : loopVoices, options);
        if (wasPlayed && !options.cancelTail)
            PlayLayers(LayerType::Tail, _request.intensityFunc ? _request.intensityFunc() : 0);
    }

    void Pause() override { SetUpdated(AudioUpdateType::LateUpdate, false); }
    void Resume() override { SetUpdated(AudioUpdateType::LateUpdate, hasLoops()); }

    void LateUpdate(float /*deltaTime*/) override {
        if (!_container->intensityDriven() || !_request.intensityFunc)
            return;
        const float intensity = _request.intensityFunc();
        for (int index = 0; index < std::ssize(_container->loops); ++index) {
            const AudioLayer& layer = _container->loops[index];
            const SoundingLoop* loop = _loops.TryGet(index);
            if (!_container->InRange(layer, intensity)) {
                // The fade makes ForgetLoop drop the entry, so `loop` must not be used after it. A
                // return into range then starts a new voice, even while the old one is still
                // fading.
                if (loop && (!loop->voice->isFadingOut() || loop->voice->isScheduledToPlay()))
                    loop->voice->FadeOut();
            } else if (loop) {
                _container->GetVolume(layer, intensity, loop->intensityVolume);
            } else if (_lastPlayedTime > 0) {
                PlayLayer(LayerType::Loop, index, intensity);
            }
        }
    }

private:
    struct SoundingLoop {
        Ref<AudioSourceController> voice;
        Shared<AudioVolume> intensityVolume;
    };

    bool hasLoops() const { return !_container->loops.empty(); }

    void PlayLayers(LayerType type, float intensity) {
        for (int index = 0; index < std::ssize(_container->layers(type)); ++index) {
            if (_container->InRange(type, index, intensity))
                PlayLayer(type, index, intensity);
        }
    }

    void PlayLayer(LayerType type, int index, float intensity) {
        const AudioLayer& layer = _container->layers(type)[index];
        if (!IsPlayable(layer))
            return;
        const double delay = DelayOf(layer, type);
        const Shared<AudioVolume> intensityVolume = type == LayerType::Loop ? MakeShared<AudioVolume>() : nullptr;
        AudioSourceController* voice =
            StartVoice(*layer.asset, _worldPos,
                       {.owner = _request.owner,
                        .followTransform = _request.followTransform,
                        .delayOverride = delay,
                        .volumes = {_container->GetVolume(layer, intensity, intensityVolume), _container->volume}});
        if (!voice)
            return;

        if (type == LayerType::Loop) {
            _loops[index] = {voice, intensityVolume};
            // Either event frees the layer's slot: a fade does so early, so that a successor can
            // start meanwhile, and a stop does so for a loop that ends without fading.
            voice->onStop.Add(this, &LayerRuntimeInfo::ForgetLoop);
            voice->onFadeOut.Add(this, &LayerRuntimeInfo::ForgetLoop);
        }
        // A voice is registered from when it sounds. A delayed one waits for `onPlay`; an
        // undelayed one has been started by now, so it registers directly.
        if (delay > 0)
            voice->onPlay.Add(this, &LayerRuntimeInfo::Register);
        else
            Register(*voice);
        voice->AddOriginAsset(*_container);
        if (hasLoops())
            event().onLayerPlayed.Fire(*voice);
    }

    // DelayOf and PlayLayer use the asset and its cue unchecked, so this has to pass first. An
    // empty layer is skipped silently, while an asset of the wrong kind is reported.
    bool IsPlayable(const AudioLayer& layer) const {
        if (layer.asset.As<ISoundCueProvider>())
            return layer.asset->TryGetCue();
        if (layer.asset) {
            Log::Error(Format("AudioLayerContainer {0}'s {1} won't be played because it's not an ISoundCueProvider",
                              _container->name(), layer.asset->name()),
                       _container.Get());
        }
        return false;
    }

    /// With that of the layer's asset, which it replaces.
    double DelayOf(const AudioLayer& layer, LayerType type) const {
        const auto* random = layer.asset.As<AudioRandomContainer>();
        const float ownDelay = random ? random->delay() : layer.asset->TryGetCue()->delay();
        if (type != LayerType::Loop)
            return layer.delay + ownDelay;
        // A loop that joins late has waited part of its delay already. With a loopDelay of 2, a
        // layer delay of 0.5 and an own delay of 0.1, a loop starting 1 second into the play waits
        // 1.5 + 0.1 = 1.6 seconds; after 10 seconds just the 0.1 remains.
        const double elapsed = AudioClock::dspTime() - _lastPlayedTime;
        return Math::Max(_container->loopDelay() + layer.delay - elapsed, 0) + ownDelay;
    }

    void Register(AudioSourceController& voice) {
        AudioManager::instance()->audioReferenceManager().RegisterVoice(*_container, voice);
    }

    // Searches by voice and not by layer: when an old voice stops after its fade, a new one may
    // hold the same slot, and that has to stay. Finding nothing is normal then.
    void ForgetLoop(AudioSourceController& voice) {
        const auto found = std::ranges::find_if(_loops, [&](const auto& loop) { return loop.second.voice == &voice; });
        if (found != _loops.end())
            _loops.erase(int{found->first});
    }

    Ref<AudioLayerContainer> _container;
    Vector3 _worldPos;
    EventPlayRequest _request;
    /// By their layers. A loop that is fading out is no longer here.
    OrderedMap<int, SoundingLoop> _loops;
    /// On the DSP clock; negative after a stop, and for a container without loops.
    double _lastPlayedTime = -1;
};

DESCRIBE(GeneratorRuntimeInfo) {}
DESCRIBE(ScatterRuntimeInfo) {}
DESCRIBE(MinigunRuntimeInfo) {}
DESCRIBE(LayerRuntimeInfo) {}

} // namespace

DESCRIBE(AudioEventRuntime) {}

Own<AudioEventRuntime> AudioEventRuntime::For(AudioEvent& event, AudioAsset& asset) {
    if (auto* scatter = dynamic_cast<AudioScatterContainer*>(&asset))
        return Make<ScatterRuntimeInfo>(event, *scatter);
    if (auto* minigun = dynamic_cast<AudioMinigunContainer*>(&asset))
        return Make<MinigunRuntimeInfo>(event, *minigun);
    if (auto* layers = dynamic_cast<AudioLayerContainer*>(&asset))
        return Make<LayerRuntimeInfo>(event, *layers);
    return nullptr;
}

AudioSourceController* AudioEventRuntime::StartVoice(AudioAsset& source, Vector3 position, PlayRequest request) const {
    return _event->StartVoice(source, position, std::move(request));
}

void AudioEventRuntime::EndVoices(const std::vector<Ref<AudioSourceController>>& voices,
                                  const StopOptions& options) const {
    _event->EndVoices(voices, options);
}

// It is the event that gets registered, not the runtime, so switching a pass off here switches it
// off for the event as a whole.
void AudioEventRuntime::SetUpdated(AudioUpdateType type, bool isUpdated) const {
    if (isUpdated)
        AudioManager::RegisterBehaviour(type, *_event);
    else
        AudioManager::DeregisterBehaviour(type, *_event);
}

} // namespace Murmel
