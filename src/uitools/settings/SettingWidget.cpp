/*
 * Subscribes a control to the settings' load event while it is enabled, and gives the subclasses a
 * shared way to read ints and log failures.
 */
#include "uitools/settings/SettingWidget.h"

#include "framework/instancing/Game.h"

namespace BT::Packages::UITools {

DESCRIBE(SettingWidget) {}

IGameSettings& SettingWidget::settings() {
    return *Game::instance()->gameController()->settings();
}

void SettingWidget::OnEnable() {
    // Remembered so that `OnDisable` unsubscribes from this same object without reaching through
    // the game instance again.
    _watchedSettings = settings();
    _watchedSettings->onLoadSettings.Add(this, &SettingWidget::OnLoadSettings);
    OnLoadSettings();
}

void SettingWidget::OnDisable() {
    if (_watchedSettings)
        _watchedSettings->onLoadSettings.RemoveAll(this);
}

std::optional<int> SettingWidget::ReadInt(std::string_view header, SettingType type, std::string_view key) {
    // An empty result keeps a missing setting apart from a stored 0, and leaves the fallback to
    // the caller.
    if (int value = 0; settings().TryGetInt(type, key, value))
        return value;
    LogReadError(header, type, key);
    return std::nullopt;
}

void SettingWidget::LogReadError(std::string_view header, SettingType type, std::string_view key) {
    Log::Error(Format("{0} Could not get setting of type {1} with name \"{2}\".", header, type, key));
}

void SettingWidget::LogWriteError(std::string_view header, SettingType type, std::string_view key) {
    Log::Error(Format("{0} Could not set setting of type {1} with name \"{2}\".", header, type, key));
}

} // namespace BT::Packages::UITools
