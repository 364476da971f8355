#pragma once

#include "audio/content/AudioAsset.h"
#include "engine/core/OrderedMap.h"
#include "engine/physics/Physics.h"

namespace Murmel {

/// What a kind of surface does to sound.
struct AudioMaterial {
    REFLECTED(AudioMaterial);

    Ref<PhysicsMaterial> material;
    /// From 0, letting all through, to 1.
    float occlusionMultiplier = 0;
    /// From 0, reflecting all, to 1.
    float reverbAbsorption = 0;
};

/// The surfaces that occlusion and reverb know.
class AudioMaterialConfig final : public AudioAsset {
    REFLECTED(AudioMaterialConfig, AudioAsset);

public:
    std::vector<AudioMaterial> materials;
    /// These are made from the materials when it is enabled.
    OrderedMap<Ref<PhysicsMaterial>, float> occlusionLookup;
    OrderedMap<Ref<PhysicsMaterial>, float> reverbLookup;
    /// Those that neither block nor reflect.
    OrderedSet<Ref<PhysicsMaterial>> passThroughMaterials;

private:
    void OnEnable() override;
};

/// How the voices of a cue find out how much stands between them and the listener.
class AudioOcclusionConfig final : public AudioAsset {
    REFLECTED(AudioOcclusionConfig, AudioAsset);

public:
    /// One direct ray in place of an average of scattered ones.
    bool basicOcclusion = false;
    LayerMask layers;
    /// The radius around the voice from which the scattered rays start.
    float minDistance = 1;
    /// Further from the listener, the level stays as it is.
    float maxDistance = 50;
    /// How many samples the window has, and how many an update takes.
    int detectionSize = 50;
    int updateRate = 1;
    TriggerQuery queryTriggerInteraction = TriggerQuery::Ignore;
    Ref<AudioMaterialConfig> materialConfig;
    bool startOccluded = false;

    /// Muffles the voice, by `filterMinGain` decibels at full occlusion.
    bool useHighShelfFilter = false;
    float filterMinGain = -20;
    float filterQ = 0.6F;
    float filterFrequency = 250;
};

} // namespace Murmel
