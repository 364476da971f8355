#pragma once

#include "audio/content/AudioAsset.h"
#include "audio/mix/AudioVolume.h"
#include "engine/math/Curve.h"

namespace Murmel {

enum class LayerType { Head, Loop, Tail };

/// One sound of a layer container. Its intensities are fractions of the container's range.
struct AudioLayer {
    REFLECTED(AudioLayer);

    Ref<AudioAsset> asset;
    /// In seconds.
    float delay = 0;
    float minIntensity = 0;
    float maxIntensity = 1;
    /// Whether the curve scales it.
    bool intensityVolume = false;
    Curve intensityVolumeCurve = Curve::Linear(0, 1, 1, 1);
    /// Only where intensity plays no part.
    Shared<AudioVolume> volume = MakeShared<AudioVolume>();

    /// From its minimum up to but without its maximum, unless that is 1.
    bool InIntensityRange(float normalizedIntensity) const;
    float GetIntensityVolume(float normalizedIntensity) const;
};

/// Sounds for the start of a play, for as long as it lasts, and for its end. An intensity may choose and weigh them.
class AudioLayerContainer final : public AudioAsset, public ISoundBankable {
    REFLECTED(AudioLayerContainer, AudioAsset, ISoundBankable);

public:
    std::vector<AudioLayer> heads;
    std::vector<AudioLayer> loops;
    std::vector<AudioLayer> tails;
    Shared<AudioVolume> volume = MakeShared<AudioVolume>();

    bool intensityDriven() const { return _intensityDriven; }
    /// The seconds from a play until its loops begin.
    float loopDelay() const { return _loopDelay; }
    const std::vector<AudioLayer>& layers(LayerType type) const;

    float GetNormalizedIntensity(float rawIntensity) const;
    /// Always true unless an intensity with a range drives it.
    bool InRange(LayerType type, int index, float rawIntensity) const;
    bool InRange(const AudioLayer& layer, float rawIntensity) const;
    /// The layer's own volume or, under an intensity, that of its curve: written to `volume`, or else fixed.
    Shared<IAudioVolume> GetVolume(const AudioLayer& layer, float rawIntensity,
                                   const Shared<AudioVolume>& volume = {}) const;

    /// Tidies the ranges. With an error, it empties the layers that are no cues, and those that loop unless they are
    /// loop layers or the other way round.
    void CheckValidity(std::vector<AudioLayer>& layers, LayerType type) const;

private:
    void OnEnable() override;
    std::vector<Ref<AudioAsset>> parts() const override;

    bool _intensityDriven = false;
    float _minIntensity = 0;
    float _maxIntensity = 1;
    float _loopDelay = 0;
};

} // namespace Murmel
