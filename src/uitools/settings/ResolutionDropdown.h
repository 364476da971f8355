#pragma once

#include "engine/platform/Screen.h"
#include "uitools/settings/SettingWidget.h"

namespace Engine {
class Dropdown;
}

namespace BT::Packages::UITools {

/// A dropdown of the display's modes. It keeps the choice in three int settings, and applies it itself.
class ResolutionDropdown final : public SettingWidget {
    REFLECTED(ResolutionDropdown, SettingWidget);

public:
    static constexpr std::string_view debugHeader = "[ResolutionDropdown]";

    /// The refresh rate stays the display's.
    static void SetResolution(const Resolution& resolution);

    void OnLoadSettings() override;
    void OnSelectionUpdate(int index);
    /// Offers the display's modes, with the current one selected.
    void PopulateResolutions();

private:
    void Awake();
    void OnEnable() override;
    void OnDisable() override;

    SettingType _settingType = SettingType::Global;
    std::string _resolutionXKey = "resolution_x";
    std::string _resolutionYKey = "resolution_y";
    std::string _resolutionRefreshKey = "resolution_refresh";

    Ref<Dropdown> _dropdown;
    std::vector<Resolution> _cachedResolutions;
    Resolution _currentResolution;
};

} // namespace BT::Packages::UITools
