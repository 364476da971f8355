/*
 * Each clip on the track gets a behaviour that, when played, creates a scene object with an
 * `AudioSource` under the bound source, or under the director if there is none. Every frame it
 * copies the bound source's settings and checks whether the timeline has jumped. Pausing or
 * destroying the graph stops the sound and destroys the object.
 */
#include "engine/audio/AudioTrack.h"

#include "engine/animation/PlayableDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Each has a source of its own while it plays, so that clips can overlap.
class SoundBehaviour final : public PlayableBehaviour {
    REFLECTED(SoundBehaviour, PlayableBehaviour);

public:
    explicit SoundBehaviour(const AudioPlayableAsset& asset)
        : _clip(asset.clip), _volume(asset.volume), _loops(asset.loops) {}

private:
    void OnBehaviourPlay() override {
        // A second play without a pause between would otherwise leave the earlier object behind.
        Silence();
        // This also keeps `clipTime` from dividing by a length of zero.
        if (!_clip || _clip->length() <= 0)
            return;
        const AudioSource* model = binding<AudioSource>();
        Transform& place = model ? model->transform() : director().transform();
        _source = SceneObject::Create(_clip->name(), &place).AddComponent<AudioSource>();
        _source->setClip(_clip.Get());
        _source->setLoops(_loops);
        // This has to come before `Play`, as a sound keeps the value it was started with.
        _source->setIgnoresListenerPause(director().usesUnscaledTime());
        _source->setTime(clipTime());
        _lastTime = time();
        Imitate();
        _source->Play();
    }

    void OnFrame() override {
        // No frame is this long, so the director was sent elsewhere.
        constexpr double kShortestJump = 0.5;
        if (!_source)
            return;
        Imitate();
        // Going from 2.0 to 2.016 plays on; from 2.0 to 5.0, or back to 1.9, starts the sound anew
        // at that time.
        const double moved = time() - std::exchange(_lastTime, time());
        if (moved < 0 || moved > kShortestJump) {
            // Stopped first, so that `setTime` sets where the next play begins.
            _source->Stop();
            _source->setTime(clipTime());
            _source->Play();
        }
    }

    void OnBehaviourPause() override { Silence(); }
    void OnGraphDestroy() override { Silence(); }

    // A loop of 2 s at time 5.5 begins at 1.5.
    float clipTime() const { return static_cast<float>(_loops ? std::fmod(time(), _clip->length()) : time()); }

    void Imitate() {
        const AudioSource* model = binding<AudioSource>();
        // The factors multiply: a clip at 0.8, half faded in, on a source at 0.5 gives 0.2.
        _source->setVolume(_volume * weight() * (model ? model->volume() : 1));
        if (!model)
            return;
        _source->setOutputGroup(model->outputGroup());
        _source->setIsMuted(model->isMuted());
        _source->setPan(model->pan());
        _source->setSpatialBlend(model->spatialBlend());
        _source->setSpread(model->spread());
    }

    // The reference is emptied before the object is destroyed, so calling this again does nothing.
    void Silence() {
        if (AudioSource* source = std::exchange(_source, nullptr).Get()) {
            source->Stop();
            Destroy(source->sceneObject());
        }
    }

    Ref<AudioClip> _clip;
    // Copied from the asset, so later changes to it do not reach a behaviour that exists.
    float _volume;
    bool _loops;
    Ref<AudioSource> _source;
    double _lastTime = 0;
};

DESCRIBE(SoundBehaviour) {}

} // namespace

DESCRIBE(AudioPlayableAsset) {
    type.Field("clip", &AudioPlayableAsset::clip).Field("volume", &AudioPlayableAsset::volume);
    type.Field("loops", &AudioPlayableAsset::loops);
}

DESCRIBE(AudioTrack) {
    type.Attribute(TrackBinding{&TypeOf<AudioSource>()}).Attribute(TrackClips{&TypeOf<AudioPlayableAsset>()});
}

double AudioPlayableAsset::duration() const {
    return clip ? clip->length() : kDefaultDuration;
}

Own<PlayableBehaviour> AudioPlayableAsset::CreatePlayable(SceneObject& /*owner*/) {
    return Make<SoundBehaviour>(*this);
}

} // namespace Engine
