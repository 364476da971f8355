/*
 * Gives static access to two sets of preferences. The developer's own are BWPref objects shared by
 * all callers, so a value set by one is seen by the next, but lasts only for the run. The
 * project's are read from ProjectPreferences on each call and not cached here. The paths and names
 * need its instance to exist, while the language support functions and isInitialized test for it.
 */
#include "framework/instancing/BrindleToolsPreferences.h"

#include "framework/instancing/ProjectPreferences.h"

namespace BrindleTools {

BWPref<bool>& BrindleToolsPreferences::deleteEmptyFolders() {
    // Built once, on the first call; a second object with this key would log a duplicate error.
    // Its value() starts as true, yet the preference itself, used as a condition, gives false.
    static BWPref<bool> preference("BT_DeleteEmptyFolders", true);
    return preference;
}

BWPref<bool>& BrindleToolsPreferences::confirmAutoArrangeNodes() {
    static BWPref<bool> preference("BT_ConfirmAutoArrangeNodes", true);
    return preference;
}

BWPref<std::string>& BrindleToolsPreferences::localBrindletoolsRepoLocation() {
    static BWPref<std::string> preference("bt_brindletoolLocalGitLocation", "../BrindleTools");
    return preference;
}

// The argument is dropped, and drawColoredHierarchy() goes on answering false.
void BrindleToolsPreferences::setDrawColoredHierarchy(bool) {
    Log::Info("Cannot set draw colored hierarchy in build!");
}

std::string BrindleToolsPreferences::brindleToolsScriptFolderPath() {
    return ProjectPreferences::instance()->brindleToolsScriptFolderPath();
}

std::string BrindleToolsPreferences::gameScriptFolderPath() {
    return ProjectPreferences::instance()->gameScriptFolderPath();
}

std::string BrindleToolsPreferences::gameSceneFullPath() {
    return ProjectPreferences::instance()->gameSceneFullPath();
}

std::string BrindleToolsPreferences::gameSceneProjectPath() {
    return ProjectPreferences::instance()->gameSceneProjectPath();
}

std::string BrindleToolsPreferences::gameSceneFolderPath() {
    return ProjectPreferences::instance()->gameSceneFolderPath();
}

std::string BrindleToolsPreferences::gameNamespace() {
    return ProjectPreferences::instance()->gameNamespace();
}

std::string BrindleToolsPreferences::gameSceneName() {
    return ProjectPreferences::instance()->gameSceneName();
}

std::string BrindleToolsPreferences::gameSceneFolderName() {
    return ProjectPreferences::instance()->gameSceneFolderName();
}

Ref<LanguageSupportSettings> BrindleToolsPreferences::languageSupport() {
    const Ref<ProjectPreferences> project = ProjectPreferences::instance();
    return project ? project->languageSupport() : nullptr;
}

void BrindleToolsPreferences::setLanguageSupport(Ref<LanguageSupportSettings> languageSupport) {
    // Without project preferences the new settings are dropped silently.
    if (const Ref<ProjectPreferences> project = ProjectPreferences::instance())
        project->setLanguageSupport(languageSupport);
}

bool BrindleToolsPreferences::isInitialized() {
    const Ref<ProjectPreferences> project = ProjectPreferences::instance();
    // False both when there is no instance and when there is one that is not initialized.
    return project && project->isInitialized();
}

} // namespace BrindleTools
