/*
 * Chooses and weighs the layers of a play by an intensity. The raw intensity becomes a fraction of
 * the container's range, and that fraction decides whether a layer is in range and, through its
 * curve, how loud it is. Enabling the asset clamps each layer's range and clears assets that do
 * not suit their group.
 */
#include "audio/content/AudioLayerContainer.h"

#include "audio/content/SoundCue.h"

namespace Murmel {
namespace {

// The cast comes first because TryGetCue() logs a warning for an asset that is no provider. A
// provider with no cue at the moment passes, as there is nothing yet to tell its looping by.
bool Suits(AudioAsset& asset, LayerType type) {
    if (!dynamic_cast<ISoundCueProvider*>(&asset))
        return false;
    const SoundCue* cue = asset.TryGetCue();
    return !cue || cue->loop() == (type == LayerType::Loop);
}

} // namespace

DESCRIBE_ENUM(LayerType, Head, Loop, Tail);

DESCRIBE(AudioLayer) {
    using L = AudioLayer;
    type.PublicField("asset", &L::asset).PublicField("delay", &L::delay);
    type.PublicField("minIntensity", &L::minIntensity).PublicField("maxIntensity", &L::maxIntensity);
    type.PublicField("intensityVolume", &L::intensityVolume);
    type.PublicField("intensityVolumeCurve", &L::intensityVolumeCurve).PublicField("volume", &L::volume);
}

DESCRIBE(AudioLayerContainer) {
    using C = AudioLayerContainer;
    type.Field("_intensityDriven", &C::_intensityDriven).Field("_minIntensity", &C::_minIntensity);
    type.Field("_maxIntensity", &C::_maxIntensity).Field("_loopDelay", &C::_loopDelay);
    type.PublicField("heads", &C::heads).PublicField("loops", &C::loops).PublicField("tails", &C::tails);
    type.PublicField("volume", &C::volume);
}

bool AudioLayer::InIntensityRange(float normalizedIntensity) const {
    const float n = normalizedIntensity;
    // Leaving out the maximum keeps neighbours from both matching: of 0 to 0.5 and 0.5 to 1, only
    // the second takes 0.5. The first two tests let in 1 at the very top, and 0 for a layer from 0
    // to 0.
    return (n == 1 && maxIntensity == 1) || (n == 0 && minIntensity == 0) || (minIntensity <= n && n < maxIntensity);
}

float AudioLayer::GetIntensityVolume(float normalizedIntensity) const {
    return intensityVolume ? Math::Clamp01(intensityVolumeCurve.Evaluate(normalizedIntensity)) : 1;
}

const std::vector<AudioLayer>& AudioLayerContainer::layers(LayerType type) const {
    return type == LayerType::Head ? heads : type == LayerType::Loop ? loops : tails;
}

float AudioLayerContainer::GetNormalizedIntensity(float rawIntensity) const {
    // With a range of 20 to 120, a raw intensity of 70 gives 0.5.
    return Math::InverseLerp(_minIntensity, _maxIntensity, rawIntensity);
}

bool AudioLayerContainer::InRange(LayerType type, int index, float rawIntensity) const {
    // Equal ends leave no range to take a fraction of. The index is not looked at in this case.
    if (!_intensityDriven || _minIntensity == _maxIntensity)
        return true;
    if (index >= 0 && index < std::ssize(layers(type)))
        return InRange(layers(type)[index], rawIntensity);
    Log::Warning(Format("index {0} is out of bounds for AudioLayer {1}!", index, name()), this);
    return false;
}

bool AudioLayerContainer::InRange(const AudioLayer& layer, float rawIntensity) const {
    return layer.InIntensityRange(GetNormalizedIntensity(rawIntensity));
}

Shared<IAudioVolume> AudioLayerContainer::GetVolume(const AudioLayer& layer, float rawIntensity,
                                                    const Shared<AudioVolume>& volume) const {
    // This is the layer's own object and no copy, so later changes to it reach whoever holds the
    // result. The volume passed in stays untouched.
    if (!_intensityDriven)
        return layer.volume;
    const float level = layer.GetIntensityVolume(GetNormalizedIntensity(rawIntensity));
    // With a volume passed in, that same object is updated and returned, so a caller can keep one
    // object while the intensity changes.
    if (!volume)
        return MakeShared<AudioVolumeStruct>(level);
    volume->setValue(level);
    return volume;
}

void AudioLayerContainer::CheckValidity(std::vector<AudioLayer>& layers, LayerType type) const {
    for (AudioLayer& layer : layers) {
        // The maximum is settled first because it bounds the minimum. A layer from 0.8 to 0.5
        // becomes 0.5 to 0.5, which no intensity matches.
        layer.maxIntensity = Math::Clamp01(layer.maxIntensity);
        layer.minIntensity = Math::Clamp(layer.minIntensity, 0, layer.maxIntensity);
        if (layer.asset && !Suits(*layer.asset, type)) {
            Log::Error(Format("AudioLayerContainer {0} cannot play {1} as a {2} layer.", name(), layer.asset, type),
                       this);
            // Only the asset goes. The layer keeps its place, so the indexes of the others still
            // hold, and parts() then returns a null entry that TryGetAllCues() skips.
            layer.asset = nullptr;
        }
    }
}

void AudioLayerContainer::OnEnable() {
    CheckValidity(heads, LayerType::Head);
    CheckValidity(loops, LayerType::Loop);
    CheckValidity(tails, LayerType::Tail);
}

std::vector<Ref<AudioAsset>> AudioLayerContainer::parts() const {
    std::vector<Ref<AudioAsset>> assets;
    for (const auto* group : {&heads, &loops, &tails})
        std::ranges::transform(*group, std::back_inserter(assets), &AudioLayer::asset);
    return assets;
}

} // namespace Murmel
