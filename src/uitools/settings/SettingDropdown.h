#pragma once

#include "framework/dialogue/LocalizationReference.h"
#include "uitools/settings/SettingWidget.h"

namespace Engine {
class Dropdown;
}

namespace BT::Packages::UITools {

/// A dropdown for an int setting, which holds the position of the chosen option.
class SettingDropdown : public SettingWidget {
    REFLECTED(SettingDropdown, SettingWidget);

public:
    int currentValue = 0;

    virtual std::string_view debugHeader() const { return "[SettingDropdown]:"; }
    virtual std::vector<std::string> GetValueNames() const = 0;

    /// Gives the dropdown its options afresh.
    void PopulateCachedValues();
    void OnLoadSettings() override;
    void OnSelectionUpdate(int index);

protected:
    virtual void Awake();
    void OnEnable() override;
    void OnDisable() override;
    /// Selects `currentValue`. Nothing is written meanwhile.
    virtual void UpdateDropdownInitialState();

    Ref<Dropdown> _dropdown;

private:
    SettingType _settingType = SettingType::Global;
    std::string _settingKey;
    /// Whether it deactivates its object when there is nothing to choose from.
    bool _disableIfOneOption = true;
    bool _settingSetupAfterLoad = false;
};

/// Offers nothing, as the game runs on one display.
class DisplayDropdown final : public SettingDropdown {
    REFLECTED(DisplayDropdown, SettingDropdown);

public:
    std::vector<std::string> GetValueNames() const override { return {}; }
};

/// Offers the languages that have texts. Bound to the user's "language_text", it switches the text language.
class LanguageDropdown final : public SettingDropdown {
    REFLECTED(LanguageDropdown, SettingDropdown);

public:
    std::vector<std::string> GetValueNames() const override;

private:
    void UpdateDropdownInitialState() override;
};

/// One of the engine's quality levels, and what the player reads for it.
struct LocalizedQualitySetting {
    std::string rawUnlocalizedString;
    TextLocalizationReference localizedQualitySettingName;
};

/// Offers those of its quality levels that the engine has, in the text language.
class QualityDropdown final : public SettingDropdown {
    REFLECTED(QualityDropdown, SettingDropdown);

public:
    std::vector<std::string> GetValueNames() const override;
    void OnLanguageChanged(const std::string& language);

private:
    void Awake() override;

    std::vector<LocalizedQualitySetting> _localizedQualitySettingNames;
};

} // namespace BT::Packages::UITools
