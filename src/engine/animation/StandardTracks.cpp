/*
 * Supplies the behaviours for animation, activation and volume tracks. The tracks create mixers
 * and their clips create inputs; the mixers do the work in `OnFrame`, from the weights and times
 * that the graph has set on their inputs. Animation is blended into a pose, through the target's
 * animator if that is active. Activation switches the bound object, and volume inputs are handed
 * their weights by their mixer.
 */
#include "engine/animation/StandardTracks.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/Pose.h"
#include "engine/render/Volume.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

// Overrides no hook: it carries the clip for the mixer to read.
class AnimationInput final : public PlayableBehaviour {
    REFLECTED(AnimationInput, PlayableBehaviour);

public:
    explicit AnimationInput(const AnimationClip& clip) : clip(clip) {}

    Ref<const AnimationClip> clip;
};

DESCRIBE(AnimationInput) {}

// Null also for the plain behaviour that stands in for a track clip without an animation, so
// callers can skip it.
const AnimationClip* ClipOf(const Own<PlayableBehaviour>& input) {
    const auto* animation = input.As<AnimationInput>();
    return animation ? animation->clip.Get() : nullptr;
}

class AnimationMixer final : public PlayableBehaviour, public IPoseSource {
    REFLECTED(AnimationMixer, PlayableBehaviour, IPoseSource);

public:
    void BlendInto(Pose& pose) override {
        // `Follow` does not take the mixer off an animator that it leaves, so a call for another
        // object's pose has to be ignored.
        if (pose.root() != _root)
            return;
        // Ended clips go below, so that the present ones are laid over what they left behind.
        HoldEndedClips(pose);
        BlendPresentClips(pose);
    }

private:
    void OnFrame() override {
        // A track whose object was destroyed must not turn to the director's.
        SceneObject* bound = binding<SceneObject>();
        _wasBound |= bound != nullptr;
        SceneObject* target = _wasBound ? bound : &director().sceneObject();
        // Also with a null target, which lets go of the old root and pose.
        Follow(target);
        if (!target)
            return;
        WritePose();
        // Comes after the pose is written, so that receivers find the object as this frame shows
        // it.
        SendEvents(*target);
    }

    void Follow(SceneObject* target) {
        Transform* root = target ? &target->transform() : nullptr;
        // The pose is kept for the same root, since it holds the resting values from before the
        // clips took over.
        if (_root == root)
            return;
        _root = root;
        _animator = target ? target->GetComponent<Animator>() : nullptr;
        _pose = root ? Make<Pose>(*root) : nullptr;
        if (_animator)
            _animator->AddOverlay(*this);
    }

    void WritePose() {
        // An active animator writes one pose for its own clips and its overlays, this mixer among
        // them. Writing a second pose here would compete with it.
        if (_animator && _animator->isActiveAndEnabled())
            return _animator->WritePose();
        Pose& pose = *_pose;
        pose.Begin();
        BlendInto(pose);
        pose.Write();
    }

    void HoldEndedClips(Pose& pose) const {
        for (const Own<PlayableBehaviour>& input : inputs()) {
            if (const AnimationClip* clip = input->hasEnded() ? ClipOf(input) : nullptr) {
                pose.BeginLayer();
                // Each clip gets a layer, so a later one covers an earlier one where they share
                // properties. One that fades out is blended with weight 0 and not skipped: its
                // properties then get the value from below, where skipping would leave them at
                // their last animated value.
                pose.Blend(*clip, input->time(), input->fadesOut() ? 0 : 1);
            }
        }
    }

    // Cross-fades the clips among themselves, and lays the result over the lower layers with their
    // total weight. Weights of 0.25 and 0.5 give shares of 1 and 0.5 / 0.75, so the mix is a third
    // of the first and two thirds of the second, laid at 0.75.
    void BlendPresentClips(Pose& pose) const {
        float total = 0;
        for (const Own<PlayableBehaviour>& input : inputs())
            total += input->weight();

        pose.BeginLayer();
        float blended = 0;
        for (const Own<PlayableBehaviour>& input : inputs()) {
            // A clip at weight 0 that is under way or at its last moment still takes part, so that
            // its properties return to the layers below.
            if (const AnimationClip* clip = input->weight() > 0 || HasFadedOut(*input) ? ClipOf(input) : nullptr) {
                blended += input->weight();
                // The test avoids 0 / 0 while no weight has been added up.
                pose.Blend(*clip, input->time(), total, blended > 0 ? input->weight() / blended : 1);
            }
        }
    }

    /// At the timeline's last moment, where it has no weight left and has not ended either.
    static bool HasFadedOut(const PlayableBehaviour& input) { return !input.hasEnded() && input.time() > 0; }

    // Collects first and sends afterwards. A receiver may stop the director and so end this mixer
    // and its inputs, which is why the sending loop uses nothing but locals.
    void SendEvents(SceneObject& receiver) const {
        std::vector<const AnimationEvent*> events;
        for (const Own<PlayableBehaviour>& input : inputs()) {
            if (const AnimationClip* clip = ClipOf(input))
                clip->CollectEvents(input->previousTime(), input->time(), events);
        }
        for (const AnimationEvent* event : events)
            event->Send(receiver);
    }

    Ref<Transform> _root;
    Ref<Animator> _animator;
    Own<Pose> _pose;
    bool _wasBound = false;
};

DESCRIBE(AnimationMixer) {}

class ActivationMixer final : public PlayableBehaviour {
    REFLECTED(ActivationMixer, PlayableBehaviour);

    void OnFrame() override {
        // The object is off in the gaps between clips as well as before and after them. With
        // nothing bound, nothing is switched.
        if (SceneObject* bound = binding<SceneObject>())
            bound->SetActive(std::ranges::any_of(inputs(), [](const auto& input) { return input->weight() > 0; }));
    }
};

DESCRIBE(ActivationMixer) {}

/// Has a volume of its own below the director, from its first frame until the graph ends.
class VolumeInput final : public PlayableBehaviour {
    REFLECTED(VolumeInput, PlayableBehaviour);

public:
    // Takes over the profile and priority as the behaviour is made; later changes to those fields
    // of the track clip do not reach it.
    explicit VolumeInput(const VolumeTrackClip& clip) : _profile(clip.profile), _priority(clip.priority) {}

    // Called by the mixer and not from this input's own `OnFrame`, which runs only inside the
    // clip. The mixer is present throughout, so the volume also gets its weight of 0 once the clip
    // is left.
    void ApplyWeight() {
        // A clip that is never reached creates no object.
        if (!_volume && weight() > 0) {
            _volume = SceneObject::Create("Timeline Volume", &director().transform()).AddComponent<Volume>();
            _volume->profile = _profile;
            _volume->priority = _priority;
        }
        if (_volume)
            _volume->weight = weight();
    }

private:
    void OnGraphDestroy() override {
        if (!_volume)
            return;
        // Ends the volume's effect even if its object outlasts this call.
        _volume->weight = 0;
        Destroy(_volume->sceneObject());
    }

    Ref<VolumeProfile> _profile;
    float _priority;
    Ref<Volume> _volume;
};

DESCRIBE(VolumeInput) {}

class VolumeMixer final : public PlayableBehaviour {
    REFLECTED(VolumeMixer, PlayableBehaviour);

    void OnFrame() override {
        for (const Own<PlayableBehaviour>& input : inputs()) {
            // Inputs of another kind, such as plain behaviours, have no volume to weigh.
            if (auto* volume = input.As<VolumeInput>())
                volume->ApplyWeight();
        }
    }
};

DESCRIBE(VolumeMixer) {}

} // namespace

DESCRIBE(AnimationTrack) {
    type.Attribute(TrackBinding{&TypeOf<SceneObject>()}).Attribute(TrackClips{&TypeOf<AnimationTrackClip>()});
}

Own<PlayableBehaviour> AnimationTrack::CreateTrackMixer(SceneObject&, int) {
    return Make<AnimationMixer>();
}

DESCRIBE(AnimationTrackClip) {
    type.PublicField("clip", &AnimationTrackClip::clip);
}

double AnimationTrackClip::duration() const {
    // Without an animation the track clip still needs a length on the timeline.
    return clip.Get() ? clip.Get()->length() : kDefaultDuration;
}

Own<PlayableBehaviour> AnimationTrackClip::CreatePlayable(SceneObject&) {
    // Null leaves a plain behaviour among the mixer's inputs, which `ClipOf` then passes over.
    return clip.Get() ? Make<AnimationInput>(*clip.Get()) : nullptr;
}

DESCRIBE(ActivationTrack) {
    type.Attribute(TrackBinding{&TypeOf<SceneObject>()});
}

Own<PlayableBehaviour> ActivationTrack::CreateTrackMixer(SceneObject&, int) {
    return Make<ActivationMixer>();
}

DESCRIBE(VolumeTrack) {
    type.Attribute(TrackClips{&TypeOf<VolumeTrackClip>()});
}

Own<PlayableBehaviour> VolumeTrack::CreateTrackMixer(SceneObject&, int) {
    return Make<VolumeMixer>();
}

DESCRIBE(VolumeTrackClip) {
    type.PublicField("profile", &VolumeTrackClip::profile).PublicField("priority", &VolumeTrackClip::priority);
}

Own<PlayableBehaviour> VolumeTrackClip::CreatePlayable(SceneObject&) {
    return Make<VolumeInput>(*this);
}

} // namespace Engine
