#pragma once

#include "engine/core/Ref.h"
#include "framework/instancing/BWPref.h"

#include <string>
#include <vector>

namespace BrindleTools {

class LanguageSupportSettings;

/// The running project's preferences, and those of its developer. The paths and names need a `Game`.
class BrindleToolsPreferences {
public:
    static BWPref<bool>& deleteEmptyFolders();
    static BWPref<bool>& confirmAutoArrangeNodes();
    static BWPref<std::string>& localBrindletoolsRepoLocation();
    /// The keys of the developer's preferences that authoring tools store.
    static std::vector<std::string> GetAllPreferences() { return {std::string(_developerNameEditorPreference)}; }

    /// Only authoring tools keep these three.
    static std::string developerNameEditorPreference() { return {}; }
    static bool hasShownDeveloperNameWarning() { return false; }
    static bool drawColoredHierarchy() { return false; }
    static void setDrawColoredHierarchy(bool);

    static std::string brindleToolsScriptFolderPath();
    static std::string gameScriptFolderPath();
    static std::string gameSceneFullPath();
    static std::string gameSceneProjectPath();
    static std::string gameSceneFolderPath();
    static std::string gameNamespace();
    static std::string gameSceneName();
    static std::string gameSceneFolderName();

    static std::string packageRootPath() { return "Packages/BrindleTools"; }
    static std::string defaultPackageAssetsPath() { return packageRootPath() + "/DefaultAssets"; }
    static std::string defaultGameScenePath() { return defaultPackageAssetsPath() + "/Game.scene"; }

    /// These also answer when there are no project preferences.
    static Ref<LanguageSupportSettings> languageSupport();
    static void setLanguageSupport(Ref<LanguageSupportSettings> languageSupport);
    static bool isInitialized();

private:
    static constexpr std::string_view _developerNameEditorPreference = "BrindleWorksDeveloperName";
};

} // namespace BrindleTools
