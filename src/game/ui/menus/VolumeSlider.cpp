/*
 * Links a UI slider to a stored whole-number setting and to the volume of one audio group. Moving
 * the slider writes the setting and applies the volume; loading runs the other way, from the
 * setting to the slider and then to the audio. Enabling subscribes to later loads, and disabling
 * ends that.
 */
#include "game/ui/menus/VolumeSlider.h"

#include "audio/content/AudioAsset.h"
#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioPlayHelper.h"
#include "engine/core/Describe.h"
#include "engine/ui/Slider.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameSettings.h"

namespace Tarn {
namespace {

constexpr float kFullVolume = 100;

} // namespace

DESCRIBE(VolumeSlider) {
    type.Field("_settingName", &VolumeSlider::_settingName)
        .Field("_slider", &VolumeSlider::_slider)
        .Field("groupType", &VolumeSlider::groupType)
        .Field("_sliderClickSFX", &VolumeSlider::_sliderClickSFX);
    type.Method("OnSliderValueChanged", &VolumeSlider::OnSliderValueChanged);
}

void VolumeSlider::OnSliderValueChanged() {
    // Without settings the volume still changes, but nothing is stored. A slider at 0.256 is
    // stored as 26.
    if (_settings)
        _settings->TrySetInt(SettingType::User, _settingName, Math::RoundToInt(_slider->value() * kFullVolume));
    ApplyVolume();
}

void VolumeSlider::OnEnable() {
    _settings = Game::instance()->gameController()->settings();
    if (!_settings)
        return Log::Error("Error - can't load settings (null)");
    _settings->onLoadSettings.Add(this, &VolumeSlider::OnLoadSettings);
    // Pulls the stored value in now instead of waiting for the next load event.
    OnLoadSettings();
}

void VolumeSlider::OnDisable() {
    if (_settings)
        _settings->onLoadSettings.Remove(this, &VolumeSlider::OnLoadSettings);
}

void VolumeSlider::OnLoadSettings() {
    int volume = 0;
    _settings->TryGetInt(SettingType::User, _settingName, volume);
    // A stored 40 becomes 0.4, and 130 is held at 1.
    _slider->setValue(Math::Clamp01(static_cast<float>(volume) / kFullVolume));
    ApplyVolume();
}

void VolumeSlider::ApplyVolume() const {
    Murmel::AudioManager::ChangeAudioSettingsVolume(groupType, _slider->value());
}

void VolumeSlider::PlayClick() const {
    if (_sliderClickSFX)
        Murmel::AudioPlayHelper::Play(_sliderClickSFX.Get());
}

} // namespace Tarn
