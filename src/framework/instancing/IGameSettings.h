#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/Prelude.h"

#include <string>

namespace BrindleTools {

class GameSettingConfiguration;
class IGameSessionController;
class ISaveService;

/// The group that a setting belongs to.
enum class SettingType {
    /// One for the installation.
    Global,
    /// One for each user.
    User,
    /// One inside each saved game.
    Save,
};

/// A setting's value, in the field of its kind.
struct ApplySettingResult {
    SettingType settingType = SettingType::Global;
    std::string settingName;
    bool boolValue = false;
    int intValue = 0;
    std::string stringValue;
};

/// The game's options. Nothing is stored until somebody calls `SaveSettings`.
class IGameSettings {
public:
    virtual ~IGameSettings() = default;

    /// After a group has been loaded or replaced.
    Event<> onLoadSettings;
    /// For each setting of a group that has been loaded, and for one that is set, also to the value that it had.
    Event<const ApplySettingResult&> onApplySetting;

    virtual void Initialize(Ref<GameSettingConfiguration> settingConfiguration) = 0;
    virtual void SetSaveService(Ref<ISaveService> saveService) = 0;
    virtual void SetGameSessionController(IGameSessionController& gameSessionController) = 0;

    /// Always succeeds: what cannot be read gets its defaults.
    virtual void LoadSettings(Action<bool> completion = {}) = 0;
    /// The `Save` group goes into the game instance's tree, and is stored with that.
    virtual void SaveSettings(Action<bool> completion = {}) = 0;
    /// Drops the changes that have not been saved.
    virtual void RevertSettings(Action<bool> completion = {}) = 0;
    /// Also saves.
    virtual void RestoreDefaultSettings(Action<bool> completion = {}) = 0;

    /// False, with the value cleared, when the group is not loaded or has no such setting.
    virtual bool TryGetBool(SettingType type, std::string_view settingName, bool& value) const = 0;
    virtual bool TryGetInt(SettingType type, std::string_view settingName, int& value) const = 0;
    virtual bool TryGetString(SettingType type, std::string_view settingName, std::string& value) const = 0;
    /// False in the same cases.
    virtual bool TrySetBool(SettingType type, std::string_view settingName, bool value) = 0;
    virtual bool TrySetInt(SettingType type, std::string_view settingName, int value) = 0;
    virtual bool TrySetString(SettingType type, std::string_view settingName, std::string value) = 0;

    /// Whether anything differs from what is stored.
    virtual bool isDirty() const = 0;
    virtual bool isSaving() const = 0;
};

} // namespace BrindleTools
