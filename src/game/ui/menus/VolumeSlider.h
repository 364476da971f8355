#pragma once

#include "audio/mix/AudioVolume.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/Prelude.h"

namespace Engine {
class Slider;
}

namespace BrindleTools {
class IGameSettings;
}

namespace Murmel {
class AudioAsset;
}

namespace Tarn {

/// Sets the volume of one group of sounds, and keeps it in a user setting from 0 to 100.
class VolumeSlider final : public Component, public IPointerDownHandler, public IPointerUpHandler {
    REFLECTED(VolumeSlider, Component, IPointerDownHandler, IPointerUpHandler);

public:
    /// Content binds it to the slider's event. It does not save the settings.
    void OnSliderValueChanged();
    void OnPointerDown(const PointerEventData&) override { PlayClick(); }
    void OnPointerUp(const PointerEventData&) override { PlayClick(); }

private:
    void OnEnable();
    void OnDisable();
    void OnLoadSettings();
    void ApplyVolume() const;
    void PlayClick() const;

    std::string _settingName;
    /// From 0 to 1.
    Ref<Slider> _slider;
    Murmel::AudioSettingsGroupType groupType = Murmel::AudioSettingsGroupType::SFX;
    Ref<Murmel::AudioAsset> _sliderClickSFX;

    Ref<IGameSettings> _settings;
};

} // namespace Tarn
