/*
 * Shows an int setting on a slider, with an optional text beside it, and stores the slider's value
 * whenever it changes. The base class triggers the load on enable, before `Set` is attached to the
 * slider.
 */
#include "uitools/settings/SettingSlider.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace BT::Packages::UITools {

DESCRIBE(SettingSlider) {
    type.Field("_setting", &SettingSlider::_setting)
        .Field("_type", &SettingSlider::_type)
        .Field("_valueText", &SettingSlider::_valueText)
        .Field("_valuePostfix", &SettingSlider::_valuePostfix);
}

void SettingSlider::OnLoadSettings() {
    const int value = ReadInt(debugHeader, _type, _setting).value_or(0);
    // On enable nothing listens to the slider yet, so moving it would not update the text.
    ShowValue(ToText(value));
    _slider->setValue(static_cast<float>(value));
}

void SettingSlider::Set(float value) {
    if (!settings().TrySetInt(_type, _setting, Math::TruncateToInt(value)))
        LogWriteError(debugHeader, _type, _setting);
    ShowValue(ToText(value));
}

void SettingSlider::Awake() {
    _slider = GetComponent<Slider>();
}

void SettingSlider::OnEnable() {
    SettingWidget::OnEnable();
    _slider->onValueChanged.Add(this, &SettingSlider::Set);
}

void SettingSlider::OnDisable() {
    SettingWidget::OnDisable();
    if (_slider)
        _slider->onValueChanged.RemoveAll(this);
}

void SettingSlider::ShowValue(const std::string& value) {
    // The postfix follows directly: "70" with a postfix of "%" reads "70%".
    if (_valueText)
        _valueText->setText(value + _valuePostfix);
}

} // namespace BT::Packages::UITools
