/*
 * Plays an audio asset from a timeline clip: the playable asset creates a behaviour and hands it
 * the sound, and the behaviour drives an event frame by frame.
 */
#include "game/flow/audio/AudioAssetTrack.h"

#include "audio/content/AudioAsset.h"
#include "engine/scene/Transform.h"

namespace Tarn {

DESCRIBE(Timeline_AudioAssetBehaviour) {}

void Timeline_AudioAssetBehaviour::OnFrame() {
    if (!audioEvent) {
        // The first frame only creates the event; playing begins with the next one.
        audioEvent = MakeShared<Murmel::AudioEvent>(audioAsset.Get());
        return;
    }
    const Transform* source = binding<Transform>();
    audioEvent->Play(source && !audioEvent->isPlaying() ? source->position() : Vector3::zero);
}

void Timeline_AudioAssetBehaviour::OnBehaviourPause() {
    if (audioEvent && audioEvent->isPlaying())
        audioEvent->Stop();
}

DESCRIBE(Timeline_AudioAssetPlayable) {
    type.PublicField("audioAsset", &Timeline_AudioAssetPlayable::audioAsset);
}

// Each call makes a new behaviour, so clips do not share an event.
Own<PlayableBehaviour> Timeline_AudioAssetPlayable::CreatePlayable(SceneObject& /*owner*/) {
    Own<Timeline_AudioAssetBehaviour> behaviour = Make<Timeline_AudioAssetBehaviour>();
    behaviour->audioAsset = audioAsset;
    return behaviour;
}

DESCRIBE(Timeline_AudioAssetPlayableTrack) {
    // The bound type must match the `binding<Transform>()` that the behaviour asks for.
    type.Attribute(TrackBinding{&TypeOf<Transform>()}).Attribute(TrackClips{&TypeOf<Timeline_AudioAssetPlayable>()});
}

} // namespace Tarn
