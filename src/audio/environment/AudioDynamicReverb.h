#pragma once

#include "audio/environment/AudioOcclusionConfig.h"
#include "audio/environment/ReverbZones.h"
#include "audio/util/FixedSizeFloatQueue.h"
#include "engine/math/Curve.h"
#include "engine/physics/RaycastBatch.h"

namespace Murmel {

/// Chooses the reverb driver, and sets up the dynamic one.
class DynamicReverbConfig final : public AudioAsset {
    REFLECTED(DynamicReverbConfig, AudioAsset);

public:
    Ref<AudioMixer> mixer;
    /// The basic driver needs nothing but the mixer.
    bool basic = false;
    LayerMask layers;
    /// How many rays a batch has, and how many of the latest count.
    int raysAmount = 128;
    int collideInfoSize = 512;
    /// The length of the rays, and the range of their elevation in degrees.
    float detectionRange = 80;
    float detectionAngleLow = -6;
    float detectionAngleHigh = 90;
    float initialDiffusion = 50;
    Ref<AudioMaterialConfig> materialConfig;
    /// From what is measured to what is used, both 0..100.
    Curve roomSizeCurve = Curve::Linear(0, 0, 100, 100);
    Curve outdoornessCurve = Curve::Linear(0, 0, 100, 100);
    bool enableEcho = false;
};

/// Sounds out the space around the listener with rays, and sets the mixer's reverb to match.
class AudioDynamicReverb final : public Component {
    REFLECTED(AudioDynamicReverb, Component);

public:
    bool bypass = false;
    /// What it makes of the space, each 0..100.
    float roomSize = 50;
    float outdoorness = 50;
    float reverbTime = 50;
    float diffusion = 50;
    EchoSettings echo = kNoEcho;

    void Initialize(const DynamicReverbConfig& config);
    bool initialized() const { return _config.IsSet(); }
    void UpdateReverb();

    void EnterReverbZone(ReverbZone& reverbZone);
    void ExitReverbZone(ReverbZone& reverbZone);

private:
    void Raycasts();
    void CalculateReverb();
    void Record(const RaycastHit& hit, const AudioMaterialConfig& materials);
    /// The mean over the zones that override the value, or else `measured`.
    float Overridden(int (ReverbZone::*value)() const, float measured) const;
    EchoSettings EchoOfZones() const;
    ReverbSettings ToReverbSettings() const;

    Ref<const DynamicReverbConfig> _config;
    RaycastBatch _rays;
    /// For each of the latest rays: 1 for a hit and -1 for a miss, how far it went, and how much came back.
    FixedSizeFloatQueue _collideHits{1};
    FixedSizeFloatQueue _collideLength{1};
    FixedSizeFloatQueue _collideReflection{1};
    OrderedSet<Ref<ReverbZone>> _reverbZones;
};

} // namespace Murmel
