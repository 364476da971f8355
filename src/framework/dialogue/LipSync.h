#pragma once

#include "engine/assets/Asset.h"
#include "framework/dialogue/LipSyncData.h"
#include "framework/runtime/BWBehaviour.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class SkinnedMeshRenderer;
}

namespace BrindleTools {

class LoadedDialogueLine;
class Speaker;

/// A blend shape of the face, and its weight when the pose is fully on.
class BlendShapeWeight {
    REFLECTED(BlendShapeWeight);

public:
    BlendShapeWeight() = default;
    BlendShapeWeight(std::string blendShapeName, float weight)
        : _blendShapeName(std::move(blendShapeName)), _weight(weight) {}

    const std::string& blendShapeName() const { return _blendShapeName; }
    /// From 0 to 100.
    float weight() const { return _weight; }

private:
    std::string _blendShapeName;
    float _weight = 50;
};

class BlendShapeWeightCollection {
    REFLECTED(BlendShapeWeightCollection);

public:
    std::vector<BlendShapeWeight>& weights() { return _weights; }
    const std::vector<BlendShapeWeight>& weights() const { return _weights; }

private:
    std::vector<BlendShapeWeight> _weights;
};

class PhonemeBlendShapeWeight {
    REFLECTED(PhonemeBlendShapeWeight);

public:
    PhonemeBlendShapeWeight() = default;
    explicit PhonemeBlendShapeWeight(Phonemes phoneme) : _phoneme(phoneme) {}

    Phonemes phoneme() const { return _phoneme; }
    BlendShapeWeightCollection& phonemeBlendShapes() { return _phonemeBlendShapes; }
    const BlendShapeWeightCollection& phonemeBlendShapes() const { return _phonemeBlendShapes; }

private:
    Phonemes _phoneme = Phonemes::AA;
    BlendShapeWeightCollection _phonemeBlendShapes;
};

/// One entry for each sound, in their order, when new.
class PhonemeBlendShapeWeightCollection {
    REFLECTED(PhonemeBlendShapeWeightCollection);

public:
    PhonemeBlendShapeWeightCollection();

    std::vector<PhonemeBlendShapeWeight>& phonemeBlendShapeWeights() { return _phonemeBlendShapeWeights; }
    const std::vector<PhonemeBlendShapeWeight>& phonemeBlendShapeWeights() const { return _phonemeBlendShapeWeights; }

private:
    std::vector<PhonemeBlendShapeWeight> _phonemeBlendShapeWeights;
};

/// Which blend shapes of a face make the open mouth, the closed mouth and each sound.
class LipSyncConfiguration final : public Asset {
    REFLECTED(LipSyncConfiguration, Asset);

public:
    BlendShapeWeightCollection& mouthOpen() { return _mouthOpen; }
    BlendShapeWeightCollection& mouthClosed() { return _mouthClosed; }
    PhonemeBlendShapeWeightCollection& phonemes() { return _phonemes; }
    const BlendShapeWeightCollection& mouthOpen() const { return _mouthOpen; }
    const BlendShapeWeightCollection& mouthClosed() const { return _mouthClosed; }
    const PhonemeBlendShapeWeightCollection& phonemes() const { return _phonemes; }

private:
    BlendShapeWeightCollection _mouthOpen;
    BlendShapeWeightCollection _mouthClosed;
    PhonemeBlendShapeWeightCollection _phonemes;
};

/// Moves a character's mouth while its speaker talks. While it is silent the mouth rests, closed; a speech-driven
/// mouth is not analysed, so while it speaks nothing is written.
class LipSyncController : public BWBehaviour {
    REFLECTED(LipSyncController, BWBehaviour);

public:
    static constexpr std::string_view debugHeader = "[LipSyncController]:";

    Speaker* speaker() const { return _speaker.Get(); }
    SkinnedMeshRenderer* skinnedMeshRenderer() const { return _skinnedMeshRenderer.Get(); }

    /// Resolves the configuration's shapes on the mesh once; false, with the reasons logged, when something is missing.
    bool Initialize();
    bool InitializeForPreview() { return Initialize(); }

    /// Blends the sounds of `_currentPhonemes` in at no magnitude, as a preview does.
    void PreviewPhonemeBlendShapes(const LoadedDialogueLine* loadedDialogueLine, float percentComplete);
    /// How far the mouth opens: not analysed, so 0.
    float CalculateMagnitude(const LoadedDialogueLine* loadedDialogueLine, float percentComplete) const;
    /// Not analysed: fills nothing.
    void CalculateCurrentPhonemes(const LoadedDialogueLine* loadedDialogueLine, float percentComplete);

    /// For a preview or a subclass that samples a line.
    std::map<Phonemes, PhonemeSampleData>& currentPhonemes() { return _currentPhonemes; }
    void setCurrentMagnitude(float magnitude) { _currentMagnitude = magnitude; }
    /// Eases each sound's shapes toward its share.
    void SetPhonemeBlendShapes();

private:
    using Lookup = std::map<std::string, int>;
    using Weights = std::map<int, float>;

    void BWDelayedStart();
    void BWLateUpdate(float deltaTime);

    bool Resolve(const BlendShapeWeightCollection& collection, Lookup& names, Weights& written, Weights& full,
                 Weights* velocities);
    void Write(int index, float weight, Weights& written);

    Ref<LipSyncConfiguration> _lipSyncConfiguration;
    float _smoothingFactor = 20;
    float _floor = 0.1F;
    float _ceiling = 0.4F;
    bool _dynamicCeiling = true;
    float _dynamicAdjustmentFactor = 0.05F;
    float _deltaWeight = 1;
    bool _allowFaking = false;
    Ref<Speaker> _speaker;
    Ref<SkinnedMeshRenderer> _skinnedMeshRenderer;

    bool _isInitialized = false;
    Lookup _mouthOpenBlendShapeIndexLookup;
    Lookup _mouthClosedBlendShapeIndexLookup;
    std::map<Phonemes, Lookup> _phonemeBlendShapeIndexLookup;
    Weights _mouthOpenBlendShapeWeightLookup;
    Weights _mouthClosedBlendShapeWeightLookup;
    Weights _mouthOpenMaxBlendShapeWeightLookup;
    Weights _mouthClosedMaxBlendShapeWeightLookup;
    std::map<Phonemes, Weights> _phonemeBlendShapeWeightLookup;
    std::map<Phonemes, Weights> _phonemeMaxBlendShapeWeightLookup;
    std::map<Phonemes, Weights> _phonemeSmoothDampLookup;
    std::map<Phonemes, PhonemeSampleData> _currentPhonemes;
    float _currentMagnitude = 0;
    bool _hasSetBlendShapesToDefault = false;
};

} // namespace BrindleTools
