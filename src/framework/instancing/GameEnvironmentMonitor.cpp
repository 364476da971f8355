/*
 * Reads the user's language from the platform on each call, and initializes at once with success.
 */
#include "framework/instancing/GameEnvironmentMonitor.h"

#include "engine/core/Describe.h"
#include "engine/platform/Platform.h"
#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

DESCRIBE(GameEnvironmentMonitor) {}

std::string GameEnvironmentMonitor::GetUserLanguage() const {
    const std::string tag = Platform::systemLanguage();
    // Without a hyphen `find` returns npos and the whole tag stays: "pt-BR" gives "pt", and "pt"
    // stays "pt".
    return tag.substr(0, tag.find('-'));
}

std::string GameEnvironmentMonitor::GetUserLanguageCode() const {
    return Platform::systemLanguage();
}

void GameEnvironmentMonitor::InitializeInternal(Action<bool> completeCallback) {
    ActionHelper::FireAction(completeCallback, true);
}

} // namespace BrindleTools
