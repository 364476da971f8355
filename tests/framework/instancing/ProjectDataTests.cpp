/*
 * Tests the project's data assets and the preferences built on them: version numbers, derived
 * paths, path filters, preference keys and conditional objects. Most tests add JSON content first
 * and then boot a game whose preferences refer to it, since the static facade reads the project's
 * settings from there. Expected paths are derived from the namespace Isle.
 */
#include "framework/core/BuildManager.h"
#include "framework/core/ScenarioDropdownFilter.h"
#include "framework/core/VersionInformation.h"
#include "framework/dialogue/LanguageSupport.h"
#include "framework/instancing/BWPref.h"
#include "framework/instancing/BrindleToolsPreferences.h"
#include "framework/instancing/ProjectPreferences.h"
#include "support/TestLog.h"
#include "support/framework/TestGame.h"

namespace BrindleTools::ProjectDataTests {

using namespace Testing;
using ProjectData = GameTest;

TEST_F(ProjectData, VersionsAreWrittenAndCountedUp) {
    AddContent({{"SingletonAssets/BuildManager", R"({ "type": "BuildManager",
                     "_buildData": { "_major": 1, "_minor": 4, "_build": 2, "_buildNumber": "77" } })"},
                {"History", R"({ "type": "VersionInformation", "_versionData": [
                     { "_majorVersionNumber": 2, "_minorVersionNumber": 3, "_patchNumber": 5, "_buildNumber": 7 } ] })"}});
    EXPECT_EQ(BuildManager::instance()->fullVersionName(), "1.4.2_77");
    // With no scheme chosen, the name is a placeholder text and not an empty string.
    EXPECT_EQ(BuildManager::instance()->schemeName(), "[no current]");

    VersionInformation& history = *Assets::Load<VersionInformation>("History");
    history.IncrementMajorVersion("");
    history.IncrementMinorVersion("Boats");
    EXPECT_EQ(history.currentVersionData()->versionNumber(), "2.4.0.1");
    EXPECT_EQ(history.versionHistory().size(), 2U);
}

TEST_F(ProjectData, PathsAreDerivedAndFiltered) {
    AddContent({{"Filter", R"({ "type": "ScenarioDropdownFilter", "_excludedPaths": [
                     { "_path": "Assets/Test", "_filterSubfolders": true }, { "_path": "Assets/One" } ] })"}});
    Boot({.preferences = R"({ "_gameNamespace": "Isle", "_scenarioDropdownFilter": "Filter" })"});
    EXPECT_EQ(BrindleToolsPreferences::gameSceneProjectPath(), "Assets/Isle/Scenes/Game.scene");

    const ScenarioDropdownFilter& filter = *ProjectPreferences::instance()->scenarioDropdownFilter();
    // The first two are ruled out although the filter does not list them. Assets/Test/A falls to
    // the entry that covers subfolders, and Assets/One to the one that names it.
    for (const char* path : {"Packages/A", "Assets/Plugins/A", "Assets/Test/A", "Assets/One"})
        EXPECT_FALSE(filter.IsValidPath(path)) << path;
    // This entry does not ask for subfolders, so it blocks the folder itself and lets what is
    // inside it through.
    EXPECT_TRUE(filter.IsValidPath("Assets/One/A"));
}

TEST_F(ProjectData, TheFacadeForwardsTheProjectsNamesAndPathsAndKeepsItsOwnPreferencesInMemory) {
    AddContent({{"Languages", R"({ "type": "LanguageSupportSettings" })"}});
    Boot({.preferences = R"({ "_gameNamespace": "Isle", "_shortName": "isle", "_isInitialized": true })"});
    EXPECT_TRUE(BrindleToolsPreferences::isInitialized());
    EXPECT_EQ(BrindleToolsPreferences::gameNamespace(), "Isle");
    EXPECT_EQ(BrindleToolsPreferences::gameSceneName(), "Game") << "the scene loader looks for its scene by it";
    EXPECT_EQ(BrindleToolsPreferences::gameSceneFolderName(), "Scenes");
    EXPECT_EQ(BrindleToolsPreferences::gameSceneFolderPath(), "Assets/Isle/Scenes/");
    const std::string scripts = BrindleToolsPreferences::gameScriptFolderPath();
    EXPECT_TRUE(scripts.ends_with("/Isle/Scripts/")) << scripts;
    // The start of the full path depends on the machine, so it is taken from the script path by
    // cutting off Isle/Scripts/. The slash before it stays, and the other full paths must share
    // the same start.
    const std::string folder = scripts.substr(0, scripts.size() - std::string("Isle/Scripts/").size());
    EXPECT_EQ(BrindleToolsPreferences::brindleToolsScriptFolderPath(), folder + "BrindleTools/Scripts/");
    EXPECT_EQ(BrindleToolsPreferences::gameSceneFullPath(), folder + "Isle/Scenes/Game.scene");
    EXPECT_EQ(ProjectPreferences::instance()->shortName(), "isle");
    EXPECT_EQ(ProjectPreferences::instance()->codeName(), "Tarn") << "the product's name stands in for an empty one";

    const Ref<LanguageSupportSettings> languages = Assets::Load<LanguageSupportSettings>("Languages");
    BrindleToolsPreferences::setLanguageSupport(languages);
    EXPECT_EQ(BrindleToolsPreferences::languageSupport(), languages);

    EXPECT_TRUE(BrindleToolsPreferences::deleteEmptyFolders().value());
    EXPECT_TRUE(BrindleToolsPreferences::confirmAutoArrangeNodes().value());
    EXPECT_EQ(BrindleToolsPreferences::localBrindletoolsRepoLocation().value(), "../BrindleTools");
    BrindleToolsPreferences::setDrawColoredHierarchy(true);
    // The setter is refused in a build: the value stays false and a message is logged.
    EXPECT_FALSE(BrindleToolsPreferences::drawColoredHierarchy());
    ExpectInfo("Cannot set draw colored hierarchy in build!");
}

TEST_F(ProjectData, APreferenceKeyIsTakenOncePerTypeAndOnlyChangesAreReported) {
    BWPref<bool> first("BT_Test", false);
    // A key may be used once for each type. The second bool under BT_Test logs an error but still
    // works and keeps its own default of true, while the int under the same key is accepted.
    const BWPref<bool> second("BT_Test", true);
    ExpectError("Duplicate Preference Key BT_Test");
    const BWPref<int> ofAnotherType("BT_Test", 3);
    EXPECT_EQ(second.value(), true);

    std::vector<bool> changes;
    first.onChanged = [&](const bool& value) { changes.push_back(value); };
    // Setting false again changes nothing and is not reported. Set with true as its second
    // argument reports even an unchanged value, which gives the first entry; the change to true
    // gives the second, and repeating it adds none.
    first.setValue(false);
    first.Set(false, true);
    first.setValue(true);
    first.setValue(true);
    EXPECT_EQ(changes, (std::vector{false, true}));
    // The conversion to bool still gives false after setValue(true), the same as the default given
    // to the constructor.
    EXPECT_FALSE(static_cast<bool>(first));
}

TEST_F(ProjectData, AConditionalObjectHidesItselfWhenItsConditionIsFalse) {
    Boot();
    // Spawns an object with the named condition and reads its state at once, without stepping a
    // frame, so the condition must be applied during the spawn.
    const auto isShown = [](std::string_view condition) {
        return Spawn(
                   Format(
                       R"({{ "components": [ {{ "type": "ConditionalObject", "_condition": {{ "type": "{}" }} }} ] }})",
                       condition))
            .activeSelf();
    };
    EXPECT_TRUE(isShown("TrueCondition"));
    EXPECT_FALSE(isShown("FalseCondition"));
}

} // namespace BrindleTools::ProjectDataTests
