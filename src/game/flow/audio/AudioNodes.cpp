// The script nodes that play the story's sounds and bend the music.

#include "audio/content/AudioAsset.h"
#include "audio/runtime/AudioPlayHelper.h"
#include "framework/script/families/ExecutionAction.h"
#include "game/flow/audio/TarnAudioManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn::Dialogue {

// Script nodes that play a sound, play one at a place, or change the music's pitch. Each names its
// inputs in its constructor and receives their values in `Execute`. The sound nodes do nothing if
// an input is null, and go straight to the audio package; the pitch node goes through the game's
// audio manager instead.
class PlaySoundEffectNode final : public ExecutionAction<Ref<Murmel::AudioAsset>> {
    REFLECTED(PlaySoundEffectNode, ExecutionAction);

public:
    PlaySoundEffectNode() : ExecutionAction("audioAsset") {}

    void Execute(Execution*, Ref<Murmel::AudioAsset> audioAsset) override {
        if (!CheckInputForNull(audioAsset))
            Murmel::AudioPlayHelper::Play(audioAsset.Get());
    }
};

DESCRIBE(PlaySoundEffectNode) {
    type.Attribute(NodeNameAttribute{"Play AudioSource"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Audio/Play AudioSource"});
}

class SetMusicPitch final : public ExecutionAction<float, float> {
    REFLECTED(SetMusicPitch, ExecutionAction);

public:
    // The names follow the order of the template's types and of the arguments of `Execute`;
    // swapping them would swap pitch and duration, as both are floats.
    SetMusicPitch() : ExecutionAction("newPitch", "duration") {}

    void Execute(Execution*, float newPitch, float duration) override {
        // The manager sets the pitch at once and does not read the duration.
        ServiceLocator::Get<TarnAudioManager>()->SetMusicPitch(newPitch, duration);
    }
};

DESCRIBE(SetMusicPitch) {
    type.Attribute(NodeNameAttribute{"Set Music Pitch"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Audio/SetMusicPitch"});
}

class PlayAudioAtTransformNode final : public ExecutionAction<Ref<Murmel::AudioAsset>, Ref<Transform>> {
    REFLECTED(PlayAudioAtTransformNode, ExecutionAction);

public:
    PlayAudioAtTransformNode() : ExecutionAction("audioAsset", "location") {}

    void Execute(Execution*, Ref<Murmel::AudioAsset> audioAsset, Ref<Transform> location) override {
        // The asset is checked first, and a null one ends the test before the location is looked
        // at.
        if (CheckInputForNull(audioAsset) || CheckInputForNull(location))
            return;
        // Passes the position of this moment, not the transform, so the sound does not follow an
        // object that moves on.
        Murmel::AudioPlayHelper::Play(audioAsset.Get(), location->position());
    }
};

DESCRIBE(PlayAudioAtTransformNode) {
    type.Attribute(NodeNameAttribute{"Play AudioSource at Transform"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Audio/Play AudioSource at Transform"});
}

} // namespace Tarn::Dialogue
