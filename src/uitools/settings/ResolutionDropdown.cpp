/*
 * Applies a stored width, height and refresh rate to the screen and lets the player pick another
 * of the display's modes. A load reads the three settings, sets the screen and then fills the
 * dropdown. The modes are cached in the order of the options, so the index that the dropdown
 * reports leads straight back to a mode. A choice is stored under the three keys and applied at
 * once.
 */
#include "uitools/settings/ResolutionDropdown.h"

#include "engine/ui/Dropdown.h"

namespace BT::Packages::UITools {
namespace {

bool HasRefreshRate(const Resolution& mode) {
    return mode.refreshRate >= 1;
}

// A mode of 1920 by 1080 at 60 reads "1920x1080 @60Hz", and with a rate of 0 just "1920x1080".
std::string LabelOf(const Resolution& mode) {
    return HasRefreshRate(mode) ? Format("{0}x{1} @{2}Hz", mode.width, mode.height, mode.refreshRate)
                                : Format("{0}x{1}", mode.width, mode.height);
}

// A mode without a rate matches on its size alone. For a wanted 1920x1080 at 60, the same size at
// 0 matches, but at 144 it does not.
bool Matches(const Resolution& mode, const Resolution& wanted) {
    return mode.width == wanted.width && mode.height == wanted.height &&
           (!HasRefreshRate(mode) || mode.refreshRate == wanted.refreshRate);
}

} // namespace

DESCRIBE(ResolutionDropdown) {
    type.Field("_settingType", &ResolutionDropdown::_settingType)
        .Field("_resolutionXKey", &ResolutionDropdown::_resolutionXKey)
        .Field("_resolutionYKey", &ResolutionDropdown::_resolutionYKey)
        .Field("_resolutionRefreshKey", &ResolutionDropdown::_resolutionRefreshKey);
}

void ResolutionDropdown::SetResolution(const Resolution& resolution) {
    Screen::SetResolution({resolution.width, resolution.height});
}

void ResolutionDropdown::OnLoadSettings() {
    const Resolution screen = Screen::currentResolution();
    // Each part falls back to the screen's own value by itself, so one missing setting does not
    // discard the other two.
    _currentResolution = {
        .width = ReadInt(debugHeader, _settingType, _resolutionXKey).value_or(screen.width),
        .height = ReadInt(debugHeader, _settingType, _resolutionYKey).value_or(screen.height),
        .refreshRate = ReadInt(debugHeader, _settingType, _resolutionRefreshKey).value_or(screen.refreshRate),
    };
    SetResolution(_currentResolution);
    PopulateResolutions();
}

void ResolutionDropdown::OnSelectionUpdate(int index) {
    // This also rejects the -1 that `PopulateResolutions` uses for no match, before it can index
    // the list or reach the settings.
    if (index < 0 || index >= std::ssize(_cachedResolutions))
        return;
    _currentResolution = _cachedResolutions[index];
    settings().TrySetInt(_settingType, _resolutionXKey, _currentResolution.width);
    settings().TrySetInt(_settingType, _resolutionYKey, _currentResolution.height);
    settings().TrySetInt(_settingType, _resolutionRefreshKey, _currentResolution.refreshRate);
    SetResolution(_currentResolution);
}

void ResolutionDropdown::PopulateResolutions() {
    _cachedResolutions = Screen::resolutions();
    _dropdown->ClearOptions();
    // Stays -1 when the current resolution is not among the modes. When several match, the last
    // one wins.
    int selected = -1;
    for (int i = 0; i < std::ssize(_cachedResolutions); ++i) {
        _dropdown->AddOption(LabelOf(_cachedResolutions[i]));
        if (Matches(_cachedResolutions[i], _currentResolution))
            selected = i;
    }
    _dropdown->setValue(selected);
    _dropdown->RefreshShownValue();
}

void ResolutionDropdown::Awake() {
    _dropdown = GetComponent<Dropdown>();
}

void ResolutionDropdown::OnEnable() {
    SettingWidget::OnEnable();
    _dropdown->onValueChanged.Add(this, &ResolutionDropdown::OnSelectionUpdate);
}

void ResolutionDropdown::OnDisable() {
    SettingWidget::OnDisable();
    if (_dropdown)
        _dropdown->onValueChanged.RemoveAll(this);
}

} // namespace BT::Packages::UITools
