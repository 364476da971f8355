/*
 * Checks how settings move between the configured defaults, the values in memory and the files of
 * the global, user and save groups. Most tests boot with kDefaults, change or damage a file in the
 * saves folder, run a load, save, revert or restore, and then read the values back. These
 * operations finish later through a callback, so Run or a Pending waits for them. Where a file
 * can't be read or written, the game asks a question, and the test must answer it before the
 * operation can finish.
 */
#include "engine/core/Pending.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "framework/instancing/BrindleToolsResources.h"
#include "framework/instancing/ISaveService.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/social/StandaloneSocialPlatform.h"
#include "support/TestDisk.h"
#include "support/TestFolder.h"
#include "support/TestLog.h"
#include "support/framework/TestGame.h"

namespace BrindleTools::SettingsTests {

using namespace Testing;
using enum SettingType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Two entries differ from what the game reports: language_text reads as -1 after booting, not 4,
// and show_subtitles, which has no data here, is applied as True.
constexpr const char* kDefaults = R"({
    "_globalSettings": { "_intSettings": { "_settings": [ { "_settingName": "volume", "_settingData": 7 },
                                                          { "_settingName": "bass", "_settingData": 2 } ] } },
    "_userSettings": { "_intSettings": { "_settings": [ { "_settingName": "language_text", "_settingData": 4 } ] },
                       "_boolSettings": { "_settings": [ { "_settingName": "show_subtitles" } ] },
                       "_stringSettings": { "_settings": [ { "_settingName": "motto", "_settingData": "Hi" } ] } },
    "_saveSettings": { "_intSettings": { "_settings": [ { "_settingName": "pace", "_settingData": 1 } ] } } })";

class Settings : public GameTest {
protected:
    // The stem of the file name is also the name under which the save service loads this group.
    static std::string GlobalPath() { return Platform::dataFolder() + "/saves/settings_global-settings.bts"; }

    // Gives nullopt for a setting that isn't there, which keeps it apart from one whose value is
    // 0.
    static std::optional<int> Int(SettingType type, std::string_view name) {
        int value = 0;
        return settings().TryGetInt(type, name, value) ? std::optional(value) : std::nullopt;
    }

    // Turns an operation that ends in a callback into a call that waits, and returns the success
    // it reported.
    static bool Run(void (IGameSettings::*operation)(Action<bool>)) {
        const Pending<bool> done;
        (settings().*operation)(done.Callback());
        Await("the settings", [&] { return done.isDone(); });
        return *done;
    }
};

TEST_F(Settings, StartFromDefaultsAndAreSavedRevertedAndRestored) {
    Boot({.settings = kDefaults});
    EXPECT_EQ(Int(User, "language_text"), -1);
    EXPECT_TRUE(settings().isDirty());
    settings().TrySetInt(Global, "volume", 3);
    settings().TrySetString(User, "motto", "Yo");
    EXPECT_TRUE(Run(&IGameSettings::SaveSettings));

    // Setting the value that was just saved succeeds and leaves the settings clean. Below, motto
    // is refused because it is neither a global setting nor an int.
    EXPECT_TRUE(settings().TrySetInt(Global, "volume", 3));
    EXPECT_FALSE(settings().TrySetInt(Global, "motto", 3));
    EXPECT_FALSE(settings().isDirty());
    settings().TrySetInt(Global, "volume", 9);
    EXPECT_TRUE(settings().isDirty());

    std::vector<std::string> applied;
    // Named because Remove is given the same Action that was added. It writes to a local list, so
    // it has to be removed before the test ends.
    const Action<const ApplySettingResult&> note = [&](const ApplySettingResult& result) {
        applied.push_back(
            Format("{} {} {} {}", result.settingName, result.boolValue, result.intValue, result.stringValue));
    };
    settings().onApplySetting.Add(note);
    EXPECT_TRUE(Run(&IGameSettings::RevertSettings));
    settings().onApplySetting.Remove(note);
    // Reverting applies each setting again, the global group before the user's, and in the user's
    // the bool before the int before the string. Volume is back at the saved 3, not the unsaved 9.
    // The entries for numbers end in a space because their string is empty.
    EXPECT_THAT(applied, ElementsAre("volume False 3 ", "bass False 2 ", "show_subtitles True 0 ",
                                     "language_text False -1 ", "motto False 0 Yo"));

    EXPECT_TRUE(Run(&IGameSettings::RestoreDefaultSettings));
    // Loading after the restore shows that the defaults reached the file too: had it kept the
    // saved 3, volume would be 3 again.
    EXPECT_TRUE(Run(&IGameSettings::LoadSettings));
    EXPECT_EQ(Int(Global, "volume"), 7);
}

// Reads and writes go to the first "a", and reverting applies that name once. The second stays in
// the data with its 2, and saving must write it out again.
TEST_F(Settings, OfTwoWithOneNameTheFirstCountsAndBothAreKept) {
    Boot({.settings = R"({ "_globalSettings": { "_intSettings": { "_settings": [
        { "_settingName": "a", "_settingData": 1 }, { "_settingName": "a", "_settingData": 2 },
        { "_settingName": "b", "_settingData": 3 } ] } } })"});
    EXPECT_EQ(Int(Global, "a"), 1);
    EXPECT_TRUE(settings().TrySetInt(Global, "a", 5));
    EXPECT_EQ(Int(Global, "a"), 5);

    std::vector<std::string> applied;
    const Action<const ApplySettingResult&> note = [&](const ApplySettingResult& result) {
        // Leaves out what other groups apply, so the list depends on the configuration above
        // alone.
        if (result.settingType == Global)
            applied.push_back(result.settingName);
    };
    settings().onApplySetting.Add(note);
    EXPECT_TRUE(Run(&IGameSettings::RevertSettings));
    settings().onApplySetting.Remove(note);
    EXPECT_THAT(applied, ElementsAre("a", "b"));
    EXPECT_EQ(Int(Global, "a"), 1);
    EXPECT_FALSE(TakeErrors("Found multiple settings with name a.").empty());

    EXPECT_TRUE(Run(&IGameSettings::SaveSettings));
    const std::string stored = Files::Read(GlobalPath());
    EXPECT_NE(stored.find(R"("_settingData":2)"), std::string::npos) << stored;
    TakeErrors("Found multiple settings with name a.");
}

TEST_F(Settings, AStoredGroupIsReconciledWithTheConfiguration) {
    // Must be written before Boot, which loads the groups. It holds a setting the configuration
    // lacks and has no bass.
    WriteFile(GlobalPath(), R"({"sdata":{"data":{"global-settings":{"t":"BrindleTools.RuntimeGameSettingCollection","v":
        {"_intSettings":{"_settings":[{"_settingName":"gone","_settingData":1},
                                      {"_settingName":"volume","_settingData":5}]}}}},"children":{}}})");
    Boot({.settings = kDefaults});
    // The stored 5 wins over the default 7, bass comes from the configuration, and "gone" is
    // dropped because the configuration doesn't know it.
    EXPECT_EQ(Int(Global, "volume"), 5);
    EXPECT_EQ(Int(Global, "bass"), 2);
    EXPECT_EQ(Int(Global, "gone"), std::nullopt);
}

TEST_F(Settings, ALoadThatALaterOneTookThePlaceOfReadsTheFileAllTheSame) {
    Boot({.settings = kDefaults});
    settings().TrySetInt(Global, "volume", 5);
    EXPECT_TRUE(Run(&IGameSettings::SaveSettings));
    // Left unsaved, so that 5 at the end can only have come from the file.
    settings().TrySetInt(Global, "volume", 1);

    // Holding the resource keeps the settings load waiting. Another load of the same file can then
    // be requested before the first gets its turn, and the first must still read the file and
    // report back.
    ASSERT_TRUE(BrindleToolsResources::ClaimSavingAndLoadingResource());
    const Pending<bool> loaded;
    settings().LoadSettings(loaded.Callback());
    Step(5);
    services().GetSaveService()->Load(nullptr, "settings_global-settings", {});
    BrindleToolsResources::ReleaseSavingAndLoadingResource();
    Await("the settings", [&] { return loaded.isDone(); });
    EXPECT_EQ(Int(Global, "volume"), 5);
}

TEST_F(Settings, WhatCannotBeReadGivesTheDefaults) {
    // The file itself can be parsed here, and only the group inside it is unreadable. The "{ torn"
    // further down isn't even valid JSON, and that case asks the player.
    WriteFile(GlobalPath(), R"({"sdata":{"data":{"global-settings":"{ not a group"},"children":{}}})");
    Boot({.settings = kDefaults});
    ExpectError("Found global settings file at settings_global-settings");
    EXPECT_EQ(Int(Global, "volume"), 7);

    settings().TrySetInt(Global, "volume", 1);
    WriteFile(GlobalPath(), "{ torn");
    settings().LoadSettings();
    // True tries again. The file is still torn, so the question returns, and the attempt must not
    // have touched the file.
    Answer(TestController::Question::SettingsLoadError, true);
    EXPECT_EQ(Files::Read(GlobalPath()), "{ torn");
    Answer(TestController::Question::SettingsLoadError, false);
    Step(2);
    EXPECT_EQ(Int(Global, "volume"), 7);
    EXPECT_FALSE(Files::Exists(GlobalPath())) << "Giving them up deletes them.";
    // One error for the first attempt and one for the retry.
    ExpectError("Load Error!", 2);
    TakeErrors();
}

// The log must hold exactly one error, on one line, that names the file and gives the place where
// parsing failed.
TEST_F(Settings, AFileThatCannotBeReadIsOneLineWithItsNameAndWhy) {
    Boot({.settings = kDefaults});
    WriteFile(GlobalPath(), "{ torn");
    const Pending<bool> loaded;
    settings().LoadSettings(loaded.Callback());
    Answer(TestController::Question::SettingsLoadError, false);
    Await("the settings", [&] { return loaded.isDone(); });
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("settings_global-settings"), HasSubstr("line 1"), Not(HasSubstr("\n")))));
}

TEST_F(Settings, TwoLoadsOfAFileThatCannotBeReadAskOnceAndSaySo) {
    Boot({.settings = kDefaults});
    // The user's id is part of the file name, so this file is read only once Fern is the local
    // user.
    const std::string path = Platform::dataFolder() + "/saves/settings_user_fern-settings.bts";
    WriteFile(path, "{ torn");
    // Both loads tell when they are done: the new user's, and the one of every group.
    int loads = 0;
    const Action<> count = [&] { ++loads; };
    settings().onLoadSettings.Add(count);
    session().socialPlatformController()->socialPlatform()->SetLocalUser(
        MakeShared<SocialPlatforms::Standalone::StandaloneUser>("Fern", "fern"));
    // Requested in the same frame as the change of user, whose own load is under way. One answer
    // must serve both, and neither may report success.
    settings().LoadSettings();
    Answer(TestController::Question::SettingsLoadError, false);
    Await("both loads", [&] { return loads >= 2; });
    settings().onLoadSettings.Remove(count);
    EXPECT_TRUE(controller().questions.empty());
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Int(User, "language_text"), -1);
    ExpectInfo("Success: True", 0);
    ExpectInfo("Success: False");
    ExpectError("Load Error!");
    TakeErrors();
}

TEST_F(Settings, AFailedSaveIsReported) {
    Boot({.settings = kDefaults});
    const Pending<bool> saved;
    {
        // Writing fails only inside this block. The question has to be answered here, while the
        // disk still counts as full.
        const FullDisk full;
        settings().SaveSettings(saved.Callback());
        Answer(TestController::Question::SaveError, false);
    }
    Await("the save", [] { return !Game::hasUnfinishedSaves(); });
    EXPECT_FALSE(*saved);
    ExpectError("Could not apply the global settings.");
    ExpectError("Save Error! Error code: 27 Error message: Could not write " + GlobalPath() + ": File too large");
}

TEST_F(Settings, AFullDiskThatFailsBothFilesIsAskedAboutOnceASave) {
    Boot({.settings = kDefaults});
    const FullDisk full;
    // Answers true to retry the global file, then false to give up. The user's file then fails
    // without a question of its own, yet the save as a whole must still report failure.
    const auto save = [] {
        const Pending<bool> saved;
        settings().SaveSettings(saved.Callback());
        Answer(TestController::Question::SaveError, true);
        Answer(TestController::Question::SaveError, false);
        Await("the save", [&] { return saved.isDone(); });
        EXPECT_FALSE(*saved);
        EXPECT_TRUE(controller().questions.empty()) << "The user's file failed as the global one did.";
    };
    save();
    // Two come from the global file, the first try and the retry, and one from the user's file.
    ExpectError("Save Error!", 3);
    ExpectError("Could not apply the global settings.");
    ExpectError("Could not apply the user settings.");

    // The player may have made room since.
    save();
    TakeErrors();
}

// In this debug mode the groups aren't loaded at boot. Writing them would replace the player's
// file with values that never came from it, so saving skips them and still reports success.
TEST_F(Settings, GroupsThatWereNeverLoadedAreNotWritten) {
    WriteFile(GlobalPath(), "mine");
    Boot({.settings = kDefaults, .game = R"({ "_runtimeMode": "Debug" })"});
    EXPECT_TRUE(Run(&IGameSettings::SaveSettings));
    EXPECT_EQ(Files::Read(GlobalPath()), "mine");
}

TEST_F(Settings, TheSaveGroupFollowsItsGameWhoseEndStopsNoSave) {
    Boot({.settings = kDefaults});
    // Without a game there is no save group, so even a configured setting is refused.
    EXPECT_FALSE(settings().TrySetInt(Save, "pace", 5));
    BeginGame();
    EXPECT_TRUE(settings().TrySetInt(Save, "pace", 5));
    ASSERT_TRUE(SaveGame());

    const Pending<bool> saved;
    // Still unfinished when the game ends. Ending takes the group away, but the save must complete
    // and report success by the time the game has been loaded again.
    settings().SaveSettings(saved.Callback());
    EndGame();
    EXPECT_EQ(Int(Save, "pace"), std::nullopt);
    LoadGame();
    EXPECT_EQ(Int(Save, "pace"), 5);
    EXPECT_TRUE(*saved);
}

TEST_F(Settings, EachUserHasTheirOwn) {
    Boot({.settings = kDefaults});
    GameSocialPlatform& platform = *session().socialPlatformController()->socialPlatform();
    // Differs from the -1 that a new user starts with, so the two users' values can't be mistaken
    // for each other.
    settings().TrySetInt(User, "language_text", 0);
    EXPECT_TRUE(Run(&IGameSettings::SaveSettings));
    EXPECT_TRUE(Files::Exists(Platform::dataFolder() + "/saves/settings_user___adhoc_user-settings.bts"));

    platform.SetLocalUser(MakeShared<SocialPlatforms::Standalone::StandaloneUser>("Fern", "fern"));
    Step(10);
    EXPECT_EQ(Int(User, "language_text"), -1);
    // With no user the settings go back to the ad hoc user's file, and the 0 stored there must
    // return.
    platform.SetLocalUser(nullptr);
    Step(10);
    EXPECT_EQ(Int(User, "language_text"), 0);
}

} // namespace BrindleTools::SettingsTests
