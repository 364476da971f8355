/*
 * Gathers in one asset the settings that the rest of the framework reads: references to further
 * configurations, names of folders and scenes, and patterns for codes. Most getters hand out a
 * stored field as it is; the names with a fallback and the paths are computed on each call.
 * `setLanguageSupport` is the one public setter, and the other fields keep the defaults below
 * unless the described data replaces them.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReference.h"
#include "framework/scene/SceneReference.h"

#include <string>
#include <vector>

namespace BT::CreateSidebar {
class CreateSidebarConfig;
}

namespace BrindleTools {

// Only named here, because the header holds or passes them through `Ref` or a pointer. Code that
// uses their members has to include their own headers.
class BWBehaviourRegistryConfiguration;
class DialoguePackage;
class GameControllerConfiguration;
class GameSettingConfiguration;
class IntegrationConfiguration;
class LanguageSupportSettings;
class PlatformConfiguration;
class ScenarioDropdownFilter;

/// The root of the game's configuration, at the address "ProjectPreferences".
class ProjectPreferences : public Asset {
    REFLECTED(ProjectPreferences, Asset);

public:
    /// Those of the running `Game`.
    static Ref<ProjectPreferences> instance();

    Ref<BWBehaviourRegistryConfiguration> bwBehaviourRegistryConfiguration() const {
        return _bwBehaviourRegistryConfiguration;
    }
    Ref<GameControllerConfiguration> gameControllerConfiguration() const { return _gameControllerConfiguration; }
    /// Names a `GameInstanceConfiguration`, which is loaded when a game begins.
    const AssetReference& gameInstanceConfiguration() const { return _gameInstanceConfiguration; }
    Ref<GameSettingConfiguration> gameSettingConfiguration() const { return _gameSettingConfiguration; }
    // A reference into this asset, so it must not outlive the asset. The entries are not checked
    // for null here.
    const std::vector<Ref<IntegrationConfiguration>>& integrationConfigurations() const {
        return _integrationConfigurations;
    }
    Ref<LanguageSupportSettings> languageSupport() const { return _languageSupport; }
    void setLanguageSupport(Ref<LanguageSupportSettings> languageSupport) { _languageSupport = languageSupport; }

    const std::string& gameNamespace() const { return _gameNamespace; }
    /// Both are the product's name unless they are given.
    std::string codeName() const;
    std::string shortName() const;
    /// Of the scene that holds the `Game`.
    const std::string& gameSceneName() const { return _gameSceneName; }
    const std::string& gameSceneFolderName() const { return _gameSceneFolderName; }
    bool isInitialized() const { return _isInitialized; }

    const std::string& sceneCodeRegex() const { return _sceneCodeRegex; }
    const std::string& dialoguePackageRegex() const { return _dialoguePackageRegex; }
    const std::string& dialoguePackageHumanReadableExampleCode() const {
        return _dialoguePackageHumanReadableExampleCode;
    }
    const std::string& localizationPackageRegex() const { return _localizationPackageRegex; }

    /// The rest is for authoring tools.
    Ref<PlatformConfiguration> platformConfiguration() const { return _platformConfiguration; }
    Ref<BT::CreateSidebar::CreateSidebarConfig> sidebarConfig() const { return _sidebarConfig; }
    Ref<ScenarioDropdownFilter> scenarioDropdownFilter() const { return _scenarioDropdownFilter; }
    const SceneReference& gameScene() const { return _gameScene; }
    std::string brindleToolsScriptFolderPath() const;
    std::string gameScriptFolderPath() const;
    std::string gameSceneFullPath() const;
    std::string gameSceneProjectPath() const;
    std::string gameSceneFolderPath() const;
    // This version ignores the package, so every package gets the same group; an override can tell
    // them apart.
    virtual std::string GetAddressableGroupForDialoguePackage(const DialoguePackage*) const {
        return "dialogue_packages";
    }

private:
    /// The folder that this asset was mounted from.
    std::string ContentFolder() const;

    std::string _gameNamespace;
    std::string _codeName;
    std::string _shortName;
    Ref<LanguageSupportSettings> _languageSupport;
    // Lies below the content folder and has no slash at either end, since
    // `brindleToolsScriptFolderPath` adds both.
    std::string _brindleToolsScriptFolderPath = "BrindleTools/Scripts";
    // A folder inside that of the namespace, like `_gameSceneFolderName`.
    std::string _gameScriptFolderName = "Scripts";
    std::string _gameSceneFolderName = "Scenes";
    // Without the extension: the path methods add ".scene", and `SceneLoadingService` looks the
    // scene up by this bare name.
    std::string _gameSceneName = "Game";
    bool _isInitialized = false;
    // Four letters or digits at the very start, followed by "_" or "." which is not part of the
    // match. "AB12_Intro" gives "AB12"; "ABCDE_Intro" gives nothing, as its fifth character is no
    // separator.
    std::string _sceneCodeRegex = "(^[0-9a-zA-Z]{4})(?=[_.])";
    // Four letters or digits, one separator and six more, as in "ab12-cd34ef". It has no anchors,
    // so a search also finds it inside a longer text.
    std::string _dialoguePackageRegex = "[0-9a-zA-Z]{4}[-._][0-9a-zA-Z]{6}";
    std::string _dialoguePackageHumanReadableExampleCode;
    // The same shape with 1 to 99 characters on either side, so "en.ui" fits and "en." does not.
    std::string _localizationPackageRegex = "[0-9a-zA-Z]{1,99}[-._][0-9a-zA-Z]{1,99}";
    Ref<BWBehaviourRegistryConfiguration> _bwBehaviourRegistryConfiguration;
    Ref<GameControllerConfiguration> _gameControllerConfiguration;
    AssetReference _gameInstanceConfiguration;
    Ref<GameSettingConfiguration> _gameSettingConfiguration;
    Ref<PlatformConfiguration> _platformConfiguration;
    Ref<BT::CreateSidebar::CreateSidebarConfig> _sidebarConfig;
    Ref<ScenarioDropdownFilter> _scenarioDropdownFilter;
    std::vector<Ref<IntegrationConfiguration>> _integrationConfigurations;
    SceneReference _gameScene;
};

} // namespace BrindleTools
