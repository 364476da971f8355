#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "framework/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace BrindleTools {

/// One named value.
template <class T>
class GameSetting {
    REFLECTED_TEMPLATE(GameSetting) {
        type.Field("_settingName", &GameSetting::_settingName).Field("_settingData", &GameSetting::_settingData);
    }

public:
    GameSetting() = default;
    GameSetting(std::string settingName, T settingData)
        : _settingName(std::move(settingName)), _settingData(std::move(settingData)) {}

    const std::string& settingName() const { return _settingName; }
    const T& settingData() const { return _settingData; }
    void setSettingData(T settingData) { _settingData = std::move(settingData); }

private:
    std::string _settingName = "CHANGE ME";
    T _settingData{};
};

using BoolSetting = GameSetting<bool>;
using IntSetting = GameSetting<int>;
using StringSetting = GameSetting<std::string>;

/// The settings of one kind. Of two with one name only the first counts, and the first look-up logs an error.
template <class T>
class SettingCollection {
    REFLECTED_TEMPLATE(SettingCollection) { type.Field("_settings", &SettingCollection::_settings); }

public:
    /// Gives `target` exactly the names of `source`: it keeps its own values and order, and gains the missing settings
    /// at its end. Answers whether that changed it.
    static bool ReconcileGameSettingCollection(SettingCollection& target, const SettingCollection& source) {
        const std::size_t removed = std::erase_if(target._settings, [&](const GameSetting<T>& setting) {
            return !source.ContainsSetting(setting.settingName());
        });
        if (removed > 0)
            target.ResetCache();

        const std::size_t kept = target._settings.size();
        for (const GameSetting<T>& setting : source._settings) {
            if (!target.ContainsSetting(setting.settingName())) {
                (*target._settingLookup)[setting.settingName()] = target._settings.size();
                target._settings.push_back(setting);
            }
        }
        return removed > 0 || target._settings.size() > kept;
    }

    /// False, with `data` cleared, when there is no such setting.
    bool TryGetSetting(std::string_view settingName, T& data) const {
        const std::size_t* index = settingLookup().TryGet(settingName);
        data = index ? _settings[*index].settingData() : T{};
        return index != nullptr;
    }

    bool TrySetSetting(std::string_view settingName, T data) {
        const std::size_t* index = settingLookup().TryGet(settingName);
        if (index)
            _settings[*index].setSettingData(std::move(data));
        return index != nullptr;
    }

    bool ContainsSetting(std::string_view settingName) const { return settingLookup().contains(settingName); }
    /// The names, each once.
    std::vector<std::string> GetAllSettings() const { return settingLookup().Keys(); }
    void ResetCache() { _settingLookup.reset(); }

private:
    /// From a name to its place in `_settings`.
    using Lookup = OrderedMap<std::string, std::size_t>;

    const Lookup& settingLookup() const {
        if (_settingLookup)
            return *_settingLookup;
        Lookup& lookup = _settingLookup.emplace();
        for (std::size_t i = 0; i < _settings.size(); ++i) {
            const std::string& name = _settings[i].settingName();
            if (lookup.contains(name))
                Log::Error("Found multiple settings with name " + name + ".");
            else
                lookup[name] = i;
        }
        return lookup;
    }

    std::vector<GameSetting<T>> _settings;
    mutable std::optional<Lookup> _settingLookup;
};

using BoolSettingCollection = SettingCollection<bool>;
using IntSettingCollection = SettingCollection<int>;
using StringSettingCollection = SettingCollection<std::string>;

/// One group's settings of all three kinds.
class GameSettingCollection {
    REFLECTED(GameSettingCollection);

public:
    BoolSettingCollection& boolSettings() { return _boolSettings; }
    IntSettingCollection& intSettings() { return _intSettings; }
    StringSettingCollection& stringSettings() { return _stringSettings; }

    /// Reconciles each kind with that of `defaults`, and answers whether any changed.
    bool Reconcile(const GameSettingCollection& defaults);

protected:
    BoolSettingCollection _boolSettings;
    IntSettingCollection _intSettings;
    StringSettingCollection _stringSettings;
};

/// A group as it is changed and stored. Stored files name this class.
class RuntimeGameSettingCollection final : public Object, public GameSettingCollection {
    REFLECTED(RuntimeGameSettingCollection, Object);

public:
    RuntimeGameSettingCollection() = default;
    explicit RuntimeGameSettingCollection(const GameSettingCollection& source) : GameSettingCollection(source) {}
};

/// Declares every setting, with its default.
class GameSettingConfiguration : public Asset {
    REFLECTED(GameSettingConfiguration, Asset);

public:
    const GameSettingCollection& globalSettings() const { return _globalSettings; }
    const GameSettingCollection& userSettings() const { return _userSettings; }
    const GameSettingCollection& saveSettings() const { return _saveSettings; }

private:
    GameSettingCollection _globalSettings;
    GameSettingCollection _userSettings;
    GameSettingCollection _saveSettings;
};

} // namespace BrindleTools
