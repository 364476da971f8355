/*
 * Starts an ambience once the chapter transition variable is true, or on its change if it is still
 * false at the delayed start. For a layered ambience it also passes a function through which the
 * audio package reads the intensity variable.
 */
#include "game/flow/audio/AmbienceTrigger.h"

#include "audio/content/AudioLayerContainer.h"
#include "audio/mix/AmbienceManager.h"

namespace Tarn {

using Murmel::AmbienceManager;

DESCRIBE(AmbienceTrigger) {
    using C = AmbienceTrigger;
    type.Field("_ambience", &C::_ambience).Field("_ambienceIntensity", &C::_ambienceIntensity);
    type.Field("_chapterTransition", &C::_chapterTransition);
    type.Method("PlayAmbience", &C::PlayAmbience, "val");
}

void AmbienceTrigger::PlayAmbience(bool /*val*/) {
    AmbienceManager* manager = AmbienceManager::instance();
    if (!manager)
        return;
    // Stays empty for an asset without layers or an unset variable, and is passed on in either
    // case.
    Murmel::IntensityFunction intensity;
    if (dynamic_cast<Murmel::AudioLayerContainer*>(_ambience.Get()) && _ambienceIntensity.isValid()) {
        // The ambience outlives this scene, and then keeps its last intensity.
        intensity = [self = Ref<AmbienceTrigger>(this), last = 0.0F]() mutable {
            if (self)
                last = self->LayerContainerFunction();
            return last;
        };
    }
    manager->PlayAmbience(_ambience.Get(), intensity);
}

// Clamped at both ends: 7 gives 0.7, 14 gives 1 and -3 gives 0.
float AmbienceTrigger::LayerContainerFunction() const {
    constexpr float kFullIntensity = 10;
    return Math::Clamp01(static_cast<float>(_ambienceIntensity.value()) / kFullIntensity);
}

void AmbienceTrigger::BWDelayedStart() {
    if (!_ambience || !AmbienceManager::instance() || !_chapterTransition.isValid())
        return;
    if (_chapterTransition.value())
        PlayAmbience(true);
    else
        _chapterTransition.onValueChanged().Add(this, &AmbienceTrigger::PlayAmbience);
}

// Also runs when the ambience started at once and no handler was added.
void AmbienceTrigger::BWOnDestroy() {
    _chapterTransition.onValueChanged().Remove(this, &AmbienceTrigger::PlayAmbience);
}

DESCRIBE(AmbienceIntensityUpdate) {
    using C = AmbienceIntensityUpdate;
    type.Field("_newIntensityValue", &C::_newIntensityValue).Field("_ambienceIntensity", &C::_ambienceIntensity);
    type.Method("UpdateAmbienceIntensity", &C::UpdateAmbienceIntensity);
}

} // namespace Tarn
