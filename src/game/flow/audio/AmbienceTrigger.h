#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "framework/state/SharedVariableReference.h"
#include "game/Prelude.h"

namespace Murmel {
class AudioAsset;
} // namespace Murmel

namespace Tarn {

/// Starts an ambience as a chapter begins.
class AmbienceTrigger final : public BWBehaviour {
    REFLECTED(AmbienceTrigger, BWBehaviour);

public:
    void PlayAmbience(bool val);
    /// The intensity's variable, from 0..10 to 0..1.
    float LayerContainerFunction() const;

private:
    void BWDelayedStart();
    void BWOnDestroy();

    Ref<Murmel::AudioAsset> _ambience;
    SharedIntReference _ambienceIntensity;
    SharedBoolReference _chapterTransition;
};

/// Sets the ambience's intensity, for designers' events.
class AmbienceIntensityUpdate final : public Component {
    REFLECTED(AmbienceIntensityUpdate, Component);

public:
    void UpdateAmbienceIntensity() { _ambienceIntensity.setValue(_newIntensityValue); }

private:
    int _newIntensityValue = 0;
    SharedIntReference _ambienceIntensity;
};

} // namespace Tarn
