/*
 * Makes the occlusion settings and the material table known to reflection, and turns the table's
 * list of materials into lookups. Once the table is enabled, a physics material leads straight to
 * its two numbers, without a search through the list.
 */
#include "audio/environment/AudioOcclusionConfig.h"

namespace Murmel {

DESCRIBE(AudioMaterial) {
    type.PublicField("material", &AudioMaterial::material);
    type.PublicField("occlusionMultiplier", &AudioMaterial::occlusionMultiplier);
    type.PublicField("reverbAbsorption", &AudioMaterial::reverbAbsorption);
}

DESCRIBE(AudioMaterialConfig) {
    type.PublicField("materials", &AudioMaterialConfig::materials);
}

DESCRIBE(AudioOcclusionConfig) {
    using C = AudioOcclusionConfig;
    type.PublicField("basicOcclusion", &C::basicOcclusion).PublicField("layers", &C::layers);
    type.PublicField("minDistance", &C::minDistance).PublicField("maxDistance", &C::maxDistance);
    type.PublicField("detectionSize", &C::detectionSize).PublicField("updateRate", &C::updateRate);
    type.PublicField("queryTriggerInteraction", &C::queryTriggerInteraction);
    type.PublicField("materialConfig", &C::materialConfig).PublicField("startOccluded", &C::startOccluded);
    type.PublicField("useHighShelfFilter", &C::useHighShelfFilter).PublicField("filterMinGain", &C::filterMinGain);
    type.PublicField("filterQ", &C::filterQ).PublicField("filterFrequency", &C::filterFrequency);
}

void AudioMaterialConfig::OnEnable() {
    for (const AudioMaterial& entry : materials) {
        if (!entry.material)
            continue;
        // When two entries name the same material, the later one's numbers stay.
        occlusionLookup[entry.material] = entry.occlusionMultiplier;
        reverbLookup[entry.material] = entry.reverbAbsorption;
        // Both comparisons are exact: an entry with 0 and 1 gets in, one with 0.01 and 1 does not.
        if (entry.occlusionMultiplier == 0 && entry.reverbAbsorption == 1)
            passThroughMaterials.insert(entry.material);
    }
}

} // namespace Murmel
