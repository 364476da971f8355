#pragma once

#include "engine/animation/Timeline.h"
#include "game/world/utility/Dictionaries.h"

namespace Tarn {

/// Switches a render feature as it begins, and gives values to the feature's material. Nothing is put back afterwards.
class FullScreenEffectPlayableAsset final : public PlayableAsset {
    REFLECTED(FullScreenEffectPlayableAsset, PlayableAsset);

public:
    /// A part of the feature's name. Without one the clip does nothing.
    std::optional<std::string> renderFeatureName;
    bool isOn = false;
    StringFloatDictionary materialFloatParameters;
    StringColorDictionary materialColorParameters;

    Own<PlayableBehaviour> CreatePlayable(SceneObject& owner) override;
};

class FullScreenEffectPlayableBehaviour final : public PlayableBehaviour {
    REFLECTED(FullScreenEffectPlayableBehaviour, PlayableBehaviour);

public:
    Ref<FullScreenEffectPlayableAsset> settings;

private:
    void OnBehaviourPlay() override;
};

/// Writes the weighted sums of its clips' values into the materials of their features.
class FullScreenEffectMixerBehaviour final : public PlayableBehaviour {
    REFLECTED(FullScreenEffectMixerBehaviour, PlayableBehaviour);

    struct RenderFeatureSettings {
        OrderedMap<std::string, float> floatParameters;
        /// The sums start from opaque black.
        OrderedMap<std::string, Color> colorParameters;

        void Add(const FullScreenEffectPlayableAsset& clip, float weight);
        void WriteTo(std::string_view featureName) const;
    };

    void OnFrame() override;
};

class FullScreenEffectPlayableTrack final : public TimelineTrack {
    REFLECTED(FullScreenEffectPlayableTrack, TimelineTrack);

public:
    Own<PlayableBehaviour> CreateTrackMixer(SceneObject& owner, int inputCount) override;
};

/// A stretch of a timeline that does nothing by itself.
class GlitchPlayableAsset final : public PlayableAsset {
    REFLECTED(GlitchPlayableAsset, PlayableAsset);
};

} // namespace Tarn
