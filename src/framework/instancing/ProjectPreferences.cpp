/*
 * Describes the fields of the preferences to the reflection system and works out the values that
 * are not simply stored. The two names fall back on a constant when they are empty. The paths are
 * put together on each call, from the folder that the asset was mounted from or from the fixed
 * root "Assets", so they follow a change of the fields at once.
 */
#include "framework/instancing/ProjectPreferences.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Describe.h"
#include "framework/core/BuildScheme.h"
#include "framework/core/EditorData.h"
#include "framework/core/IntegrationConfiguration.h"
#include "framework/core/ScenarioDropdownFilter.h"
#include "framework/dialogue/LanguageSupport.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/GameControllerConfiguration.h"
#include "framework/instancing/GameSettingCollection.h"
#include "framework/runtime/BWBehaviourRegistryConfiguration.h"

namespace BrindleTools {
namespace {

constexpr std::string_view kProductName = "Tarn";

} // namespace

// The strings are not tied to the members by the compiler: renaming a member leaves its described
// name as it was. `With(Needed{})` follows the field that it qualifies, so keep the two together
// when the list is reordered.
DESCRIBE(ProjectPreferences) {
    type.Field("_gameNamespace", &ProjectPreferences::_gameNamespace)
        .Field("_codeName", &ProjectPreferences::_codeName)
        .Field("_shortName", &ProjectPreferences::_shortName)
        .Field("_languageSupport", &ProjectPreferences::_languageSupport)
        .Field("_brindleToolsScriptFolderPath", &ProjectPreferences::_brindleToolsScriptFolderPath)
        .Field("_gameScriptFolderName", &ProjectPreferences::_gameScriptFolderName)
        .Field("_gameSceneFolderName", &ProjectPreferences::_gameSceneFolderName)
        .Field("_gameSceneName", &ProjectPreferences::_gameSceneName)
        .Field("_isInitialized", &ProjectPreferences::_isInitialized)
        .Field("_sceneCodeRegex", &ProjectPreferences::_sceneCodeRegex)
        .Field("_dialoguePackageRegex", &ProjectPreferences::_dialoguePackageRegex)
        .Field("_dialoguePackageHumanReadableExampleCode",
               &ProjectPreferences::_dialoguePackageHumanReadableExampleCode)
        .Field("_localizationPackageRegex", &ProjectPreferences::_localizationPackageRegex)
        .Field("_bwBehaviourRegistryConfiguration", &ProjectPreferences::_bwBehaviourRegistryConfiguration)
        .With(Needed{})
        .Field("_gameControllerConfiguration", &ProjectPreferences::_gameControllerConfiguration)
        .With(Needed{})
        .Field("_gameInstanceConfiguration", &ProjectPreferences::_gameInstanceConfiguration)
        .With(Needed{})
        .Field("_gameSettingConfiguration", &ProjectPreferences::_gameSettingConfiguration)
        .With(Needed{})
        .Field("_platformConfiguration", &ProjectPreferences::_platformConfiguration)
        .Field("_sidebarConfig", &ProjectPreferences::_sidebarConfig)
        .Field("_scenarioDropdownFilter", &ProjectPreferences::_scenarioDropdownFilter)
        .Field("_integrationConfigurations", &ProjectPreferences::_integrationConfigurations)
        .Field("_gameScene", &ProjectPreferences::_gameScene);
}

Ref<ProjectPreferences> ProjectPreferences::instance() {
    const Ref<Game> game = Game::instance();
    // Null when there is no `Game`, so callers have to check.
    return game ? game->projectPreferences() : nullptr;
}

// Returns by value because the fallback is a string made here; a reference to it would dangle.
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

// Starts at the mounted folder, while `gameSceneProjectPath` starts at "Assets". With the
// namespace "Demo" and the default names, the latter gives "Assets/Demo/Scenes/Game.scene".
std::string ProjectPreferences::gameSceneFullPath() const {
    return Format("{0}/{1}/{2}/{3}.scene", ContentFolder(), _gameNamespace, _gameSceneFolderName, _gameSceneName);
}

std::string ProjectPreferences::gameSceneProjectPath() const {
    return Format("{0}{1}.scene", gameSceneFolderPath(), _gameSceneName);
}

// Ends in a slash, which `gameSceneProjectPath` relies on when it appends the scene's name.
std::string ProjectPreferences::gameSceneFolderPath() const {
    return Format("Assets/{0}/{1}/", _gameNamespace, _gameSceneFolderName);
}

std::string ProjectPreferences::ContentFolder() const {
    const std::string path = Assets::PathOf(key());
    // Cuts the path at the last "/" that is followed by the key. With the key
    // "ProjectPreferences", "Root/ProjectPreferences.asset" gives "Root". When the key does not
    // occur like this, `rfind` gives `npos` and the whole path is returned.
    return path.substr(0, path.rfind("/" + key()));
}

} // namespace BrindleTools
