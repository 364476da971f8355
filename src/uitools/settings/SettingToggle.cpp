/*
 * Shows a bool setting on a toggle and stores each change that the toggle reports.
 */
#include "uitools/settings/SettingToggle.h"

#include "engine/ui/Toggle.h"

namespace BT::Packages::UITools {

DESCRIBE(SettingToggle) {
    type.Field("_setting", &SettingToggle::_setting).Field("_type", &SettingToggle::_type);
}

void SettingToggle::OnLoadSettings() {
    // Starts as false, so that there is a defined state to show when the read fails and is logged.
    bool on = false;
    if (!settings().TryGetBool(_type, _setting, on))
        LogReadError(debugHeader, _type, _setting);
    _toggle->setIsOn(on);
}

void SettingToggle::Set(bool on) {
    if (!settings().TrySetBool(_type, _setting, on))
        LogWriteError(debugHeader, _type, _setting);
}

void SettingToggle::Awake() {
    _toggle = GetComponent<Toggle>();
}

void SettingToggle::OnEnable() {
    // This already sets the toggle, which `Awake` must have found by then.
    SettingWidget::OnEnable();
    _toggle->onValueChanged.Add(this, &SettingToggle::Set);
}

void SettingToggle::OnDisable() {
    SettingWidget::OnDisable();
    if (_toggle)
        _toggle->onValueChanged.RemoveAll(this);
}

} // namespace BT::Packages::UITools
