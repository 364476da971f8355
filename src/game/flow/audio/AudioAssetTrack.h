#pragma once

#include "audio/runtime/AudioEvent.h"
#include "engine/animation/Timeline.h"
#include "game/Prelude.h"

namespace Tarn {

/// Asks for its sound in every frame but its first; the sound's kind and voice limit decide what comes of that.
class Timeline_AudioAssetBehaviour final : public PlayableBehaviour {
    REFLECTED(Timeline_AudioAssetBehaviour, PlayableBehaviour);

public:
    Ref<Murmel::AudioAsset> audioAsset;
    Shared<Murmel::AudioEvent> audioEvent;

private:
    void OnFrame() override;
    void OnBehaviourPause() override;
};

class Timeline_AudioAssetPlayable final : public PlayableAsset {
    REFLECTED(Timeline_AudioAssetPlayable, PlayableAsset);

public:
    Ref<Murmel::AudioAsset> audioAsset;

    Own<PlayableBehaviour> CreatePlayable(SceneObject& owner) override;
};

/// Sounds on a timeline. They start where its bound object is.
class Timeline_AudioAssetPlayableTrack final : public TimelineTrack {
    REFLECTED(Timeline_AudioAssetPlayableTrack, TimelineTrack);
};

} // namespace Tarn
