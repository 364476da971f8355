#pragma once

#include "uitools/settings/SettingWidget.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace BT::Packages::UITools {

/// A slider for an int setting.
class SettingSlider : public SettingWidget {
    REFLECTED(SettingSlider, SettingWidget);

public:
    static constexpr std::string_view debugHeader = "[SettingSlider]:";

    void OnLoadSettings() override;
    /// Stores the whole part of the value.
    void Set(float value);

private:
    void Awake();
    void OnEnable() override;
    void OnDisable() override;
    void ShowValue(const std::string& value);

    std::string _setting;
    SettingType _type = SettingType::Global;
    Ref<Text> _valueText;
    std::string _valuePostfix;
    Ref<Slider> _slider;
};

} // namespace BT::Packages::UITools
