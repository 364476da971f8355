/*
 * Links a toggle control to one bool among the game's settings: the base class calls
 * `OnLoadSettings` to show the stored value, and the toggle's change event calls `Set` to store a
 * new one.
 */
#pragma once

#include "uitools/settings/SettingWidget.h"

namespace Engine {
class Toggle;
}

namespace BT::Packages::UITools {

/// A toggle for a bool setting.
class SettingToggle : public SettingWidget {
    REFLECTED(SettingToggle, SettingWidget);

public:
    static constexpr std::string_view debugHeader = "[SettingToggle]";

    void OnLoadSettings() override;
    void Set(bool on);

private:
    void Awake();
    void OnEnable() override;
    void OnDisable() override;

    std::string _setting;
    SettingType _type = SettingType::Global;
    Ref<Toggle> _toggle;
};

} // namespace BT::Packages::UITools
