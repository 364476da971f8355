#pragma once

#include "engine/scene/Component.h"
#include "framework/instancing/IGameSettings.h"
#include "uitools/Prelude.h"

namespace BT::Packages::UITools {

/// Binds the control on its object to the game's settings while it is enabled. It writes them, but never saves them.
class SettingWidget : public Component {
    REFLECTED(SettingWidget, Component);

public:
    /// Shows what is stored: on every enable, and after every load.
    virtual void OnLoadSettings() = 0;

protected:
    static IGameSettings& settings();

    /// A subclass listens to its control after this, so that showing the stored value writes nothing.
    virtual void OnEnable();
    virtual void OnDisable();

    /// Each logs an error, under `header`, for a setting that does not exist.
    static std::optional<int> ReadInt(std::string_view header, SettingType type, std::string_view key);
    static void LogReadError(std::string_view header, SettingType type, std::string_view key);
    static void LogWriteError(std::string_view header, SettingType type, std::string_view key);

private:
    Ref<IGameSettings> _watchedSettings;
};

} // namespace BT::Packages::UITools
