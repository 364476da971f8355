#include "framework/instancing/ProjectPreferences.h"

#include "engine/core/Describe.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/BWBehaviourRegistryConfiguration.h"

namespace BrindleTools {
namespace {

constexpr std::string_view kProductName = "Tarn";

} // namespace

DESCRIBE(ProjectPreferences) {
    // TODO(#11): the other preferences.
    type.Field("_bwBehaviourRegistryConfiguration", &ProjectPreferences::_bwBehaviourRegistryConfiguration);
}

Ref<ProjectPreferences> ProjectPreferences::instance() {
    const Ref<Game> game = Game::instance();
    return game ? game->projectPreferences() : nullptr;
}

std::string ProjectPreferences::codeName() const {
    return _codeName.empty() ? std::string(kProductName) : _codeName;
}

std::string ProjectPreferences::shortName() const {
    return _shortName.empty() ? std::string(kProductName) : _shortName;
}

std::string ProjectPreferences::brindleToolsScriptFolderPath() const {
    return Format("{0}/{1}/", ContentFolder(), _brindleToolsScriptFolderPath);
}

std::string ProjectPreferences::gameScriptFolderPath() const {
    return Format("{0}/{1}/{2}/", ContentFolder(), _gameNamespace, _gameScriptFolderName);
}

std::string ProjectPreferences::gameSceneFullPath() const {
    return Format("{0}/{1}/{2}/{3}.scene", ContentFolder(), _gameNamespace, _gameSceneFolderName, _gameSceneName);
}

std::string ProjectPreferences::gameSceneProjectPath() const {
    return Format("{0}{1}.scene", gameSceneFolderPath(), _gameSceneName);
}

std::string ProjectPreferences::gameSceneFolderPath() const {
    return Format("Assets/{0}/{1}/", _gameNamespace, _gameSceneFolderName);
}

std::string ProjectPreferences::ContentFolder() const {
    const std::string path = Assets::PathOf(key());
    return path.substr(0, path.rfind("/" + key()));
}

} // namespace BrindleTools
