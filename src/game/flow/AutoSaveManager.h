#pragma once

#include "engine/assets/Asset.h"
#include "framework/script/BrindleScriptChannels.h"
#include "game/world/utility/ComponentSingleton.h"
#include "game/world/utility/TarnManager.h"

namespace BrindleTools {
class BWCoroutine;
class ConditionAsset;
class BrindleScriptExecutionInfo;
} // namespace BrindleTools

namespace Tarn {

class AutoSaveManagerConfig final : public Asset {
    REFLECTED(AutoSaveManagerConfig, Asset);

public:
    /// In seconds of scaled time.
    float autoSaveInterval = 60;
    /// Both must hold for any auto-save. One that is left out does.
    Ref<ConditionAsset> autoSaveCondition;
    Ref<ConditionAsset> autoSaveZonesCondition;
    bool logSuccessfulSaves = false;
};

/// Saves on a timer, when a script begins on the main channel, and when it is asked to; but only a game that is in a
/// state to be resumed from.
class AutoSaveManager final : public TarnManager {
    REFLECTED(AutoSaveManager, TarnManager);

public:
    /// What it takes from the game instance's configuration, which cannot do without it.
    using Configuration = AutoSaveManagerConfig;

    static constexpr std::string_view MAIN_CHANNEL = "MAIN";
    /// The scaled seconds before the timer starts.
    static constexpr float INITIAL_AUTO_SAVE_DELAY = 10;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    /// A refusal is only logged.
    void TrySaveNow(bool asyncSave);
    bool IsSaveAllowed() const;
    static bool IsGameStateSavable();
    bool ConditionsMet() const;
    float GetTimeSinceLastSave() const { return _autoSaveTimer; }

private:
    void SetupInternal() override;
    void TeardownInternal() override;
    Routine IEAutoSave();
    void OnSaveComplete(bool success);
    void OnBrindleScriptBegin(BrindleScriptExecutionInfo& info);

    Ref<AutoSaveManagerConfig> _config;
    Ref<BWCoroutine> _autoSaveCoroutine;
    BrindleScriptChannelReference _mainChannelReference;
    float _autoSaveTimer = 0;
    bool _enabled = true;
    /// From `TrySaveNow` to its end; the timer's saves do not count.
    bool _isSaving = false;
};

/// Saves when the program is paused, which on the desktop is just before it exits.
class AutoSaveMonitor final : public ComponentSingleton<AutoSaveMonitor> {
    REFLECTED(AutoSaveMonitor, ComponentSingleton<AutoSaveMonitor>);

private:
    void OnApplicationPause(bool paused);
};

} // namespace Tarn
