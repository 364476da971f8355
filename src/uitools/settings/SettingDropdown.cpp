/*
 * Ties the index selected in a dropdown to an int setting, while subclasses supply the option
 * names. Enabling fills the options, has the base class load and show the stored index, and only
 * then listens to the dropdown. A flag holds back writes during a load, which matters for a reload
 * that comes while the listener is attached. The language variant takes its index from the
 * localization service instead, and the quality variant fills itself again when the text language
 * changes.
 */
#include "uitools/settings/SettingDropdown.h"

#include "engine/render/Graphics.h"
#include "engine/ui/Dropdown.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/dialogue/LanguageSupport.h"
#include "framework/instancing/LocalizationService.h"
#include "framework/instancing/RunningGame.h"

namespace BT::Packages::UITools {

DESCRIBE(SettingDropdown) {
    type.Field("_settingType", &SettingDropdown::_settingType)
        .Field("_settingKey", &SettingDropdown::_settingKey)
        .Field("_disableIfOneOption", &SettingDropdown::_disableIfOneOption);
}

void SettingDropdown::PopulateCachedValues() {
    _dropdown->ClearOptions();
    _dropdown->AddOptions(GetValueNames());
}

void SettingDropdown::OnLoadSettings() {
    _settingSetupAfterLoad = false;
    currentValue = ReadInt(debugHeader(), _settingType, _settingKey).value_or(0);
    UpdateDropdownInitialState();
    _settingSetupAfterLoad = true;
}

void SettingDropdown::OnSelectionUpdate(int index) {
    currentValue = index;
    // A negative index is remembered in `currentValue` but never stored. The write comes last in
    // the condition, so the error is logged only for a write that was tried and failed.
    if (index >= 0 && _settingSetupAfterLoad && !settings().TrySetInt(_settingType, _settingKey, index))
        Log::Error(Format("Could not find setting of type {0} with key {1}", _settingType, _settingKey), this);
}

void SettingDropdown::Awake() {
    _dropdown = GetComponent<Dropdown>();
    // Counts the names directly, as the dropdown itself is not filled until `OnEnable`. An empty
    // list counts as nothing to choose from too.
    if (_disableIfOneOption && GetValueNames().size() < 2)
        sceneObject().SetActive(false);
}

void SettingDropdown::OnEnable() {
    // The options must exist before the base class runs, because its load selects one of them.
    PopulateCachedValues();
    SettingWidget::OnEnable();
    _dropdown->onValueChanged.Add(this, &SettingDropdown::OnSelectionUpdate);
}

void SettingDropdown::OnDisable() {
    SettingWidget::OnDisable();
    if (_dropdown)
        _dropdown->onValueChanged.RemoveAll(this);
}

void SettingDropdown::UpdateDropdownInitialState() {
    // A negative value leaves the dropdown's selection as it was, and only the shown text is
    // refreshed.
    if (currentValue >= 0)
        _dropdown->setValue(currentValue);
    _dropdown->RefreshShownValue();
}

DESCRIBE(DisplayDropdown) {}

DESCRIBE(LanguageDropdown) {}

std::vector<std::string> LanguageDropdown::GetValueNames() const {
    const Ref<ILocalizationService> localization = RunningGame::FindService<ILocalizationService>();
    if (!localization || !localization->settings())
        return {};
    std::vector<std::string> names;
    for (const Ref<LanguageSupportInfo>& language : localization->settings()->GetSupportedTextLanguages())
        names.push_back(language->displayName());
    return names;
}

void LanguageDropdown::UpdateDropdownInitialState() {
    const Ref<ILocalizationService> localization = RunningGame::FindService<ILocalizationService>();
    // Replaces the value that `OnLoadSettings` has just read, so the selection follows the
    // language really in use.
    currentValue = localization ? localization->GetCurrentTextLanguageIndex() : 0;
    SettingDropdown::UpdateDropdownInitialState();
}

DESCRIBE_VALUE(LocalizedQualitySetting) {
    type.PublicField("rawUnlocalizedString", &LocalizedQualitySetting::rawUnlocalizedString)
        .PublicField("localizedQualitySettingName", &LocalizedQualitySetting::localizedQualitySettingName);
}

DESCRIBE(QualityDropdown) {
    type.Field("_localizedQualitySettingNames", &QualityDropdown::_localizedQualitySettingNames);
}

std::vector<std::string> QualityDropdown::GetValueNames() const {
    const std::vector<std::string> levels = Graphics::qualityNames();
    std::vector<std::string> names;
    for (const auto& [level, name] : _localizedQualitySettingNames) {
        // Levels that the engine lacks are left out and the rest move up. With low, medium and
        // high configured and no medium in the engine, high is option 1.
        if (ListExtensions::Contains(levels, level))
            names.push_back(TextLocalizationReference::ProcessForDisplay(name.GetValue()));
    }
    return names;
}

void QualityDropdown::OnLanguageChanged(const std::string&) {
    // Filling clears the old options, so the stored index has to be loaded and selected again
    // afterwards.
    PopulateCachedValues();
    OnLoadSettings();
}

void QualityDropdown::Awake() {
    SettingDropdown::Awake();
    if (const Ref<ILocalizationService> localization = RunningGame::FindService<ILocalizationService>())
        localization->onTextLanguageChanged.Add(this, &QualityDropdown::OnLanguageChanged);
}

} // namespace BT::Packages::UITools
