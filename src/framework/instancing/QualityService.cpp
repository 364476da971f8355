/*
 * Sets the engine's quality level, remembers what the engine made of it and tells listeners.
 */
#include "framework/instancing/QualityService.h"

#include "engine/render/Graphics.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {
namespace {

// Needs a running `Game` whose controller already has its settings; nothing here checks for null.
IGameSettings& Settings() {
    return *Game::instance()->gameController()->settings();
}

} // namespace

DESCRIBE(QualityService) {}

void QualityService::UpdateQualityTo(int level) {
    Graphics::setQualityLevel(level);
    // Read back, not copied from `level`, since the engine may have clamped it: asked for 9 with
    // levels 0 to 5, this holds 5. Both fields are set before the hook and the event, so listeners
    // read the new values.
    _currentQuality = Graphics::qualityLevel();
    _currentQualityName = Graphics::qualityNames().at(static_cast<std::size_t>(_currentQuality));
    OnQualityLevelChangedInternal();
    ActionHelper::FireAction(onQualityLevelChanged, _currentQuality);
    _log->LogFormat(LogLevel::Log, "Quality changed to '{0} - {1}'", _currentQuality, _currentQualityName);
}

void QualityService::InitializeInternal(Action<bool> onComplete) {
    Settings().onLoadSettings.Add(this, &QualityService::OnLoadSettings);
    // Also called directly, for settings that were loaded before the subscription.
    OnLoadSettings();
    ActionHelper::FireAction(onComplete, true);
}

void QualityService::OnLoadSettings() {
    // A game that has this setting applies it itself.
    if (int stored = 0; !Settings().TryGetInt(SettingType::Global, _kQualitySettingName, stored))
        UpdateQualityTo(Graphics::qualityLevel());
}

} // namespace BrindleTools
