/*
 * Plays the game's start and the ways into and out of a running game, looking at the screen, the
 * stored blobs and the log. Tests that need several starts give each its own process through
 * RunInProcess and hand over their results in storage alone; the others make one start on the
 * TarnTest fixture. The failure tests share a pattern: damage a blob, limit the disk or take away
 * the box's template, let the game run into it, answer the box if one comes, then check what is
 * stored and which errors were logged. The trouble has to be in place before the step that loads
 * or saves.
 */
#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioPool.h"
#include "audio/runtime/AudioSourceController.h"
#include "engine/core/Pending.h"
#include "engine/platform/Platform.h"
#include "engine/render/Volume.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/instancing/IGameSettings.h"
#include "game/flow/TarnGameIntro.h"
#include "game/ui/menus/GameOverPanels.h"
#include "game/ui/menus/SettingsMenuPanel.h"
#include "game/world/core/WorldManager.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/IBlobStoreApi.h"
#include "support/TestDisk.h"
#include "support/TestDrawing.h"
#include "support/TestLog.h"
#include "support/TestProcess.h"
#include "support/TestUI.h"
#include "support/game/TestTarn.h"
#include "uitools/util/ColorCard.h"

namespace Testing {
namespace {

using namespace Tarn;
using BT::Packages::UITools::Util::ColorCard;
using testing::HasSubstr;
using testing::StartsWith;

/// The cues of the sounds that play, oldest first.
std::string Sounding() {
    std::string names;
    // A voice without a cue adds nothing. Each name is followed by a space, so two voices give a
    // text like "tap back ", which the tests search for a part.
    for (const auto& voice : Murmel::AudioManager::instance()->audioPool().playingControllers())
        names += voice->currentCue() ? voice->currentCue()->name() + ' ' : "";
    return names;
}

// Expects the object to be there and to carry a Text, so the screen in question must already be
// up.
std::string TextAt(std::string_view path) {
    return SceneObject::Find(path)->GetComponent<Text>()->text();
}

/// With `TARN_TEST_PICTURES` set, keeps what the screen shows once it has settled.
void PhotographSettled(std::string_view name) {
    // The time passes whether or not a picture is kept, so a test takes the same steps either way.
    TestEngine::StepSeconds(0.3);
    Photograph(name);
}

int UserInt(std::string_view name) {
    // The tests expect 12 from this, so a value left at its start of 0 does not pass.
    int value = 0;
    TestTarn::controller().settings()->TryGetInt(SettingType::User, name, value);
    return value;
}

constexpr const char* kUserSettings = "settings_user_local-player-settings";

void Damage(const std::string& blobName) {
    // A bare word after the brace makes this invalid JSON. Tests that check for an untouched blob
    // repeat the text literally, so the two have to be changed together.
    const std::string_view junk = "{ not a save";
    TestTarn::sdk().blobStoreApi().WritePlayerBlob(blobName, {std::vector<std::uint8_t>(junk.begin(), junk.end()), {}});
}

void DamageTheSave() {
    Damage("save");
}

/// Empty when there is none.
std::string ReadBlob(const std::string& blobName) {
    const auto read = TestTarn::sdk().blobStoreApi().ReadPlayerBlob(blobName).Get();
    // Missing data, a missing container and missing bytes all come out as an empty string, so a
    // caller that compares two reads should first make sure that the blob is not empty.
    const std::optional<std::vector<std::uint8_t>> blob =
        read.data() && read.data()->blobContainer ? read.data()->blobContainer->blob : std::nullopt;
    return blob ? std::string(blob->begin(), blob->end()) : std::string();
}

// Names as the store knows them: "save" here is the file save.blob on disk. The listing has to
// succeed, because its data is used directly.
std::vector<std::string> SaveNames() {
    return *TestTarn::sdk().blobStoreApi().GetPlayerBlobs().Get().data();
}

// The first process plays through to a saved island. The second shares no memory with it, so going
// straight into the game shows that the save on disk is enough.
TEST(Start, TheFirstGoesThroughSplashAndIntroAndTheSecondStraightIntoTheSave) {
    RunInProcess([] {
        TestTarn tarn;
        tarn.Launch();
        tarn.Await("the splash", [&] { return tarn.IsShown("Splash/Publisher"); });
        PhotographSettled("splash");
        tarn.Await("the question", [&] { return tarn.IsShown("Intro/Prompt/Yes"); });
        PhotographSettled("prompt");
        tarn.Tap("Intro/Prompt/Yes");
        EXPECT_TRUE(TarnGameIntro::IsNotificationsPromptComplete());
        // With the 0.3 seconds inside PhotographSettled, the picture is taken 4.1 seconds after
        // the tap has returned.
        tarn.StepSeconds(3.8);
        PhotographSettled("boot");

        tarn.Await("the video", [&] { return tarn.IsShown("Intro/Video"); });
        tarn.StepSeconds(1);
        EXPECT_TRUE(FindInScenes<VideoPlayer>()->isPlaying());
        EXPECT_FALSE(tarn.IsShown("Intro/Skip"));
        // The skip button was hidden just before; this tap on the bare video is what brings it up
        // for the tap that follows.
        TapAt({100, 100});
        PhotographSettled("video");
        tarn.Tap("Intro/Skip");
        bool showedTheBareCamera = false;
        tarn.Await("the menu", [&] {
            // Looked at each time the wait asks, and |= keeps a single bad moment. It is bad when
            // neither the video nor the start screen is shown and the colour card is not fully
            // opaque.
            showedTheBareCamera |= !tarn.IsShown("Intro/Video") && !tarn.IsShown("Start Screen") &&
                                   ColorCard::instance()->currentColor().a < 1;
            return tarn.IsShown("Start Screen/Menu/New Game");
        });
        EXPECT_FALSE(showedTheBareCamera) << "Between the intro and the menu the screen is black";
        tarn.AwaitMenu();
        EXPECT_TRUE(tarn.controller().IsGameIntroComplete());
        EXPECT_EQ(TextAt("Start Screen/Menu/Status/Text"), "NO SAVE");
        PhotographSettled("title");

        tarn.Tap("Start Screen/Menu/New Game");
        tarn.AwaitGame();
        PhotographSettled("island");
        EXPECT_TRUE(tarn.SaveGame());
    });
    RunInProcess([] {
        TestTarn tarn;
        tarn.Launch();
        tarn.Await("the saved game", [&] {
            // Stands inside the awaited condition so that it is checked all along the way; a menu
            // that came up and went again would be missed by a check at the end.
            EXPECT_FALSE(tarn.IsShown("Start Screen") || tarn.IsShown("Intro/Prompt") || tarn.IsShown("Intro/Boot"));
            return static_cast<bool>(TarnGameInstance::current());
        });
        tarn.AwaitGame();
    });
}

TEST_F(TarnTest, AVideoThatCannotBeOpenedDoesNotHoldUpTheStart) {
    AddContent({{"scenes/Splash.scene", R"({ "objects": [] })"}});
    TarnGameIntro::SetNotificationsPromptComplete(1);
    Launch();
    Await("the intro", [] { return IsShown("Intro/Boot"); });
    // Takes the clip away after the intro has appeared and before the video's turn, so that
    // preparing it fails.
    FindInScenes<VideoPlayer>()->setClip(nullptr);
    AwaitMenu();
    ExpectError("The intro video could not be prepared.");
    TakeErrors("clip");
}

TEST(Start, ADamagedSaveIsDeletedOnlyWhenThePlayerSaysSo) {
    RunInProcess([] {
        TestTarn tarn;
        tarn.BeginGame();
        // The running game has its island in memory and carries on; the damage shows only when the
        // game instance ends and the save is loaded again.
        DamageTheSave();
        tarn.controller().EndGameInstance();

        tarn.Await("the dialog", [&] { return tarn.IsShown("UtilityScreen(Clone)"); });
        EXPECT_EQ(TextAt("UtilityScreen(Clone)/Window/Ribbon/Title"), "Your save is damaged");
        PhotographSettled("dialog");
        tarn.Tap("UtilityScreen(Clone)/Window/Buttons/First");
        // Gives the retry time to load, fail and ask again before the box is looked for.
        tarn.StepSeconds(1);
        EXPECT_TRUE(tarn.IsShown("UtilityScreen(Clone)")) << "A retry loads it again, and fails again.";
        EXPECT_FALSE(tarn.IsShown("Start Screen/Menu/New Game"));

        tarn.Tap("UtilityScreen(Clone)/Window/Buttons/Second");
        tarn.AwaitMenu();
        EXPECT_EQ(TextAt("Start Screen/Menu/Status/Text"), "NO SAVE");
        // One error from the first load and one from the retry.
        ExpectError("Load Error!", 2);
        TakeErrors();
        tarn.ContinueGame();
    });
}

TEST_F(TarnTest, ADamagedSaveThatCannotBeDeletedIsToldAndStaysASave) {
    BeginGame();
    DamageTheSave();
    controller().EndGameInstance();
    Await("the dialog", [] { return IsShown("UtilityScreen(Clone)"); });
    {
        // Deleting a file needs write permission on its folder, which 0555 takes away while
        // reading stays possible. The wait for the status is inside this block because the
        // deletion has to be tried before the permission returns.
        const LimitedAccess readOnly(Platform::dataFolder() + "/vantle/blobs", 0555);
        Tap("UtilityScreen(Clone)/Window/Buttons/Second");
        Await("the status", [] { return TextAt("Start Screen/Menu/Status/Text") == "Save: ???"; });
    }
    // The menu still reports a save, and the store must agree with it.
    EXPECT_THAT(SaveNames(), testing::Contains("save"));
    const std::vector<std::string> lines = TakeErrors("Delete Error!");
    // Ends the test here if the count is wrong, since the lines below use the first entry.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], HasSubstr(Platform::dataFolder() + "/vantle/blobs/save.blob"));
    EXPECT_THAT(lines[0], HasSubstr("Permission denied"));
    ExpectError("Load Error!");
    TakeErrors();
}

TEST_F(TarnTest, ADamagedSaveIsKeptWhenThePlayerCannotBeAskedAboutIt) {
    // Replaces the box's template with one whose component type does not exist, so no question can
    // be put to the player.
    AddContent({{"ui/menus/UtilityScreen.template", R"({ "components": [ { "type": "NoSuchScreen" } ] })"}});
    BeginGame();
    DamageTheSave();
    controller().EndGameInstance();
    // Nobody gives an answer, so reaching the menu at all shows that the game does not wait for
    // one.
    AwaitMenu();
    EXPECT_EQ(TextAt("Start Screen/Menu/Status/Text"), "Save: ???");
    EXPECT_THAT(SaveNames(), testing::Contains("save"));

    Tap("Start Screen/Menu/Continue");
    // The condition itself takes the error out of the log, so it is already dealt with when the
    // wait ends.
    Await("the load to fail", [] { return !TakeErrors("is kept as it is, and no game begins").empty(); });
    StepSeconds(1);
    EXPECT_THAT(SaveNames(), testing::Contains("save"));
    // Holds when there is no game instance, and also when there is one that is neither playing nor
    // paused.
    EXPECT_FALSE(TarnGameInstance::current() && TarnGameInstance::current()->isPlayingOrPaused());
    // Once for the load when the game ended and once for the Continue just tapped.
    ExpectError("Nobody can be asked about a save that could not be loaded", 2);
    TakeErrors();
}

/// What the game does with damaged settings that nobody can be asked about, before a save of the settings.
struct UnaskedSettingsCase {
    std::string_view name;
    // A plain function pointer, so a case can give only a lambda without captures; it reaches the
    // game through the static functions of TestTarn.
    void (*then)();
};

class DamagedSettingsThatNobodyCouldBeAskedAbout : public TarnTest,
                                                   public testing::WithParamInterface<UnaskedSettingsCase> {};

// Damages the user settings before the boot, so that they fail to load with no box to ask in. A
// save requested afterwards must report failure and leave the damaged bytes as they were, because
// writing would destroy what nobody agreed to give up.
TEST_P(DamagedSettingsThatNobodyCouldBeAskedAbout, AreNotWrittenOver) {
    AddContent({{"ui/menus/UtilityScreen.template", R"({ "components": [ { "type": "NoSuchScreen" } ] })"}});
    Damage(kUserSettings);
    Boot();
    EXPECT_TRUE(IsShown("Start Screen/Menu/New Game"));
    GetParam().then();
    const Pending<bool> saved;
    controller().settings()->SaveSettings(saved.Callback());
    Await("the save", [&] { return saved.isDone(); });
    EXPECT_FALSE(*saved);
    EXPECT_EQ(ReadBlob(kUserSettings), "{ not a save");
    // However often the settings are read again, the one damaged file is told of once.
    ExpectError("Load Error!");
    ExpectError("Nobody can be asked about settings that could not be loaded");
    EXPECT_FALSE(TakeErrors("The user settings are not saved, so that " + std::string(kUserSettings)).empty());
    TakeErrors();
}

// The second case starts another load with an empty callback and does not wait for it, so the save
// is requested right behind a load that has just begun.
INSTANTIATE_TEST_SUITE_P(
    AtStartAndWhileTheyAreReadAgain, DamagedSettingsThatNobodyCouldBeAskedAbout,
    testing::Values(UnaskedSettingsCase{"AtStart", [] {}},
                    UnaskedSettingsCase{"WhileTheyAreReadAgain",
                                        [] { TestTarn::controller().settings()->LoadSettings({}); }}),
    [](const testing::TestParamInfo<UnaskedSettingsCase>& info) { return std::string(info.param.name); });

// The same failure is reported once however often it recurs, while a different failure of the same
// file is reported again.
TEST_F(TarnTest, DamagedGlobalSettingsThatNobodyCanBeAskedAboutAreToldOfOnceAndToldAgainOnceTheyFailOtherwise) {
    AddContent({{"ui/menus/UtilityScreen.template", R"({ "components": [ { "type": "NoSuchScreen" } ] })"}});
    Damage("settings_global-settings");
    Boot();
    const Pending<bool> loaded;
    controller().settings()->LoadSettings(loaded.Callback());
    Await("the settings", [&] { return loaded.isDone(); });
    // The boot and the LoadSettings call both read the damaged file, yet a single error is
    // expected. The message fits the text, where a bare word follows the brace.
    ExpectError("Load Error! Error code: 0 Error message: settings_global-settings: expected a member name");
    ExpectError("Nobody can be asked about settings that could not be loaded");

    // An array that ends before its closing bracket. The reader fails for a reason other than the
    // missing member name, which makes this a new failure to tell of.
    const std::string_view other = "[1, 2";
    TestTarn::sdk().blobStoreApi().WritePlayerBlob("settings_global-settings",
                                                   {std::vector<std::uint8_t>(other.begin(), other.end()), {}});
    const Pending<bool> again;
    controller().settings()->LoadSettings(again.Callback());
    Await("the settings", [&] { return again.isDone(); });
    ExpectError("Load Error!");
    ExpectError("Nobody can be asked about settings that could not be loaded");
    // Neither of the failed loads may replace the file, so the second damaged text is still there
    // word for word.
    EXPECT_EQ(ReadBlob("settings_global-settings"), other);
    TakeErrors();
}

// Three processes in a row: the first leaves a saved island and damaged settings, the second
// answers the question with a reset, and the third shows that the reset lasted, since no box comes
// up any more.
TEST(Start, DamagedSettingsAreAskedAboutAsSettingsAndTheirResetLeavesTheIsland) {
    RunInProcess([] {
        TestTarn tarn;
        tarn.BeginGame();
        ASSERT_TRUE(tarn.SaveGame());
        Damage(kUserSettings);
    });
    RunInProcess([] {
        TestTarn tarn;
        // Read before Launch, so that it is the island exactly as the first process left it.
        const std::string island = ReadBlob("save");
        // Without this, a missing save would be empty both before and after, and the comparison
        // below would pass for nothing.
        ASSERT_FALSE(island.empty());
        AddContent({{"scenes/Splash.scene", R"({ "objects": [] })"}, {"scenes/Intro.scene", R"({ "objects": [] })"}});
        tarn.Launch();
        tarn.Await("the question", [&] { return tarn.IsShown("UtilityScreen(Clone)"); });
        EXPECT_EQ(TextAt("UtilityScreen(Clone)/Window/Ribbon/Title"), "Your settings are damaged");
        EXPECT_EQ(TextAt("UtilityScreen(Clone)/Window/Buttons/Second/Label"), "Reset settings");
        PhotographSettled("settings-question");
        tarn.Tap("UtilityScreen(Clone)/Window/Buttons/Second");
        tarn.AwaitGame();
        EXPECT_FALSE(tarn.IsShown("UtilityScreen(Clone)"));
        EXPECT_EQ(ReadBlob("save"), island);
        EXPECT_NE(ReadBlob(kUserSettings), "{ not a save");
        ExpectError("Load Error!");
        TakeErrors();
    });
    RunInProcess([] {
        TestTarn tarn;
        tarn.BeginGame();
        EXPECT_FALSE(tarn.IsShown("UtilityScreen(Clone)"));
    });
}

// Raises two questions back to back. The second may neither replace the box on the screen nor be
// answered by the tap meant for the first.
TEST_F(TarnTest, ADialogThatComesWhileAnotherIsOpenWaitsForItsTurn) {
    Boot();
    const Pending<bool> useRemote;
    const Pending<bool> retry;
    controller().HandleCloudConflictResolution(useRemote.Callback());
    controller().HandleSaveError(SaveOperationResult(SaveOperationResultType::InsufficientStorage), retry.Callback());

    Tap("UtilityScreen(Clone)/Window/Buttons/First");
    // The first button of the conflict takes the remote copy, which the caller receives as true.
    EXPECT_TRUE(*useRemote);
    EXPECT_FALSE(retry.isDone());
    EXPECT_EQ(TextAt("UtilityScreen(Clone)/Window/Ribbon/Title"), "Storage is full");
    // The box is used again for a question with one button, so the second button of the question
    // before must be hidden.
    EXPECT_FALSE(IsShown("UtilityScreen(Clone)/Window/Buttons/Second"));
    Tap("UtilityScreen(Clone)/Window/Buttons/First");
    // Full storage offers no retry, so its single button hands back false.
    EXPECT_FALSE(*retry);
    EXPECT_FALSE(IsShown("UtilityScreen(Clone)"));
}

/// A save that a full disk fails: how the game is brought up for it, what starts it, the blob that it writes, and
/// what the one who asked for it says of the failure, if anything.
struct FullDiskCase {
    std::string_view name;
    // Brings the game as far as the save needs: the island can be saved only from a game that has
    // begun, while for the settings a boot is enough.
    void (*start)();
    // Hands the callback on to the game's own save function. It is called twice in the test, once
    // on the full disk and once with room again.
    void (*save)(Action<bool> callback);
    std::string_view blob;
    std::string_view failure;
};

class AFullDiskWhile : public TarnTest, public testing::WithParamInterface<FullDiskCase> {};

TEST_P(AFullDiskWhile, IsToldAsFullStorageAndTheLogSaysWhereAndWhyOnce) {
    const FullDiskCase& saving = GetParam();
    saving.start();
    const Pending<bool> saved;
    {
        // Lasts only until the box is up. The answer and the second save then find a disk with
        // room, which is why the second save is expected to succeed.
        const FullDisk full;
        saving.save(saved.Callback());
        Await("the dialog", [] { return IsShown("UtilityScreen(Clone)"); });
    }
    EXPECT_EQ(TextAt("UtilityScreen(Clone)/Window/Ribbon/Title"), "Storage is full");
    Tap("UtilityScreen(Clone)/Window/Buttons/First");
    Await("the save", [&] { return saved.isDone(); });
    EXPECT_FALSE(*saved);

    const std::vector<std::string> lines = TakeErrors("Save Error!");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], StartsWith("Save Error! Error code: -1002 Error message: "));
    EXPECT_THAT(lines[0], HasSubstr(Platform::dataFolder() + "/vantle/blobs/" + std::string(saving.blob)));
    // The system's wording for EFBIG, a write beyond a size limit; a disk that is truly out of
    // room would say "No space left on device".
    EXPECT_THAT(lines[0], HasSubstr("File too large"));
    if (!saving.failure.empty())
        ExpectError(saving.failure);
    // Comes after the expected errors have been taken out, so whatever is still in the log here is
    // one report too many.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    const Pending<bool> savedAgain;
    // The same save must work again, which shows that the failure left nothing behind that blocks
    // later ones.
    saving.save(savedAgain.Callback());
    Await("the second save", [&] { return savedAgain.isDone(); });
    EXPECT_TRUE(*savedAgain);
}

INSTANTIATE_TEST_SUITE_P(TheIslandAndTheSettingsAreSaved, AFullDiskWhile,
                         testing::Values(FullDiskCase{"TheIslandIsSaved", &TestTarn::BeginGame,
                                                      [](Action<bool> callback) {
                                                          TestTarn::game().SaveGameCompletion(callback);
                                                      },
                                                      "save.blob", ""},
                                         FullDiskCase{"TheSettingsAreSaved", &TestTarn::Boot,
                                                      [](Action<bool> callback) {
                                                          TestTarn::controller().settings()->SaveSettings(callback);
                                                      },
                                                      "", "Could not apply the global settings."}),
                         [](const testing::TestParamInfo<FullDiskCase>& info) { return std::string(info.param.name); });

TEST_F(TarnTest, AChangeOfProfileIsAnnouncedWithOneButtonThatGoesOn) {
    Boot();
    const Pending<bool> answer;
    controller().HandleUserChange(answer.Callback());
    Await("the dialog", [] { return IsShown("UtilityScreen(Clone)"); });
    EXPECT_EQ(TextAt("UtilityScreen(Clone)/Window/Ribbon/Title"), "Profile changed");
    // There is nothing to choose between, so the only answer the caller can get is the true that
    // is checked below.
    EXPECT_FALSE(IsShown("UtilityScreen(Clone)/Window/Buttons/Second"));
    Tap("UtilityScreen(Clone)/Window/Buttons/First");
    EXPECT_TRUE(*answer);
}

TEST_F(TarnTest, TheDebugFailuresShowTheirDialogsAndARetryOfALoadAsksAgain) {
    Boot();
    // Checks the title before tapping, so the calls below also fix the order of the boxes. The
    // half second afterwards lets the old box go and a new one come; otherwise the next call might
    // find the box it has just answered.
    const auto answer = [](std::string_view title, const char* button) {
        Await("the dialog", [] { return IsShown("UtilityScreen(Clone)"); });
        EXPECT_EQ(TextAt("UtilityScreen(Clone)/Window/Ribbon/Title"), title);
        Tap(Format("UtilityScreen(Clone)/Window/Buttons/{0}", button));
        StepSeconds(0.5);
    };
    controller().TestLoadFail();
    // The first button retries and fails again, so the same question returns; the second button
    // then ends it.
    answer("Your save is damaged", "First");
    answer("Your save is damaged", "Second");
    EXPECT_FALSE(IsShown("UtilityScreen(Clone)")) << "only a retry asks again";

    controller().TestSaveFail();
    answer("Storage is full", "First");
    controller().TestDeleteFail();
    answer("Deleting failed", "First");
    controller().TestUserChange();
    answer("Profile changed", "First");
    EXPECT_FALSE(IsShown("UtilityScreen(Clone)"));
    controller().TestSaveConflict();
    Await("the dialog", [] { return IsShown("UtilityScreen(Clone)"); });
    Tap("UtilityScreen(Clone)/Window/Buttons/First");
    // This debug call has no callback to look at, so the answer is read from the log: the first
    // button means the remote copy.
    ExpectInfo("Used remote data? True");
}

TEST(Start, AStartFromOtherScenesAlsoAsksBeforeItDeletesADamagedSave) {
    RunInProcess([] {
        TestTarn tarn;
        tarn.Boot();
        DamageTheSave();
    });
    RunInProcess([] {
        TestTarn tarn;
        tarn.Launch();
        // Loads an island scene right after the launch, so the game begins without the main menu
        // and the damaged save is met on that way instead.
        Scenes::Load("scenes/TestIsland.scene");
        tarn.Await("the dialog", [&] { return tarn.IsShown("UtilityScreen(Clone)"); });
        EXPECT_EQ(TextAt("UtilityScreen(Clone)/Window/Ribbon/Title"), "Your save is damaged");
        // Checked while the question is still open: nothing may be deleted before the answer.
        EXPECT_THAT(SaveNames(), testing::Contains("save"));

        tarn.Tap("UtilityScreen(Clone)/Window/Buttons/Second");
        tarn.AwaitGame();
        // Read after the game has begun, so neither the question nor the start of play has put a
        // save back.
        EXPECT_THAT(SaveNames(), testing::Not(testing::Contains("save")));
        TakeErrors();
    });
}

TEST_F(TarnTest, WithoutItsTextsALoadErrorIsStillAskedAbout) {
    // Leaves out _systemText, so the box has to manage without its configured texts. It is added
    // before Boot because the controller takes its configuration at the start.
    const std::string configuration = R"({ "type": "TarnControllerConfiguration", "$without": ["_systemText"],
        "_persistentObjectsScene": "scenes/PersistentObjects.scene", "_splashScreensScene": "scenes/Splash.scene",
        "_gameIntroScene": "scenes/Intro.scene", "_mainMenuScene": "scenes/MainMenu.scene",
        "_bootstrapAssetProvider": "config/AssetProvider", "_utilityScreenPrefab": "ui/menus/UtilityScreen.template" })";
    AddContent({{"config/Controller", configuration}});
    Boot();
    const Pending<LoadErrorAnswer> answer;
    controller().HandleLoadError(LoadOperationResult(LoadOperationResultType::UnknownFailure), answer.Callback());
    // The box is up, but showing it must not count as an answer; only the tap below gives one.
    EXPECT_FALSE(answer.isDone());
    EXPECT_EQ(TextAt("UtilityScreen(Clone)/Window/Ribbon/Title"), "Loading failed");
    EXPECT_EQ(TextAt("UtilityScreen(Clone)/Window/Buttons/First/Label"), "Retry");
    EXPECT_EQ(TextAt("UtilityScreen(Clone)/Window/Buttons/Second/Label"), "Delete");
    Tap("UtilityScreen(Clone)/Window/Buttons/First");
    EXPECT_EQ(*answer, LoadErrorAnswer::Retry);
}

TEST_F(TarnTest, ThePauseMenuStopsTimeKeepsSettingsAndLeadsToTheMainMenu) {
    BeginGame();
    ASSERT_TRUE(SaveGame());
    SettingsMenuPanel& menu = panel<SettingsMenuPanel>();
    menu.SetVisible(true);
    PhotographSettled("pause");
    EXPECT_EQ(Time::timeScale(), 0);

    // 0.125 is 12.5 percent, and the setting holds the whole number 12, so the half is dropped.
    SceneObject::Find("PauseMenu(Clone)/Window/Pages/Sound/Music/Slider")->GetComponent<Slider>()->setValue(0.125F);
    EXPECT_EQ(UserInt("volume_music"), 12);
    Tap("PauseMenu(Clone)/Window/Tabs/Display");
    EXPECT_THAT(Sounding(), HasSubstr("tap")) << "A button clicks.";
    // Lets the first click fade out. Were it still sounding, the check after the next tap would
    // find the old click; the assertion below makes sure that it is gone.
    StepSeconds(1);
    ASSERT_THAT(Sounding(), testing::Not(HasSubstr("tap")));
    Tap("PauseMenu(Clone)/Window/Pages/Display/CRT");
    EXPECT_THAT(Sounding(), HasSubstr("tap")) << "So does a box.";
    EXPECT_TRUE(SceneObject::Find("CRT Override Volume")->GetComponent<Volume>()->enabled());
    PhotographSettled("display");
    Tap("PauseMenu(Clone)/Window/Close");
    EXPECT_THAT(Sounding(), HasSubstr("back"));
    StepSeconds(0.5);
    EXPECT_EQ(Time::timeScale(), 1);
    // Closing the menu has to save the changes, so nothing unsaved remains.
    EXPECT_FALSE(controller().settings()->isDirty());

    menu.SetVisible(true);
    StepSeconds(0.3);
    Tap("PauseMenu(Clone)/Window/Leave");
    AwaitMenu();
    EXPECT_THAT(TextAt("Start Screen/Menu/Status/Text"), StartsWith("Save: "));
    // Question marks stand in the status for a save that cannot be read, so their absence shows
    // that this one was.
    EXPECT_THAT(TextAt("Start Screen/Menu/Status/Text"), testing::Not(HasSubstr("???")));
    EXPECT_FALSE(IsShown("Start Screen/Episode")) << "No episode is linked, so no button offers one.";
    PhotographSettled("continue");

    Tap("Start Screen/Menu/Settings");
    StepSeconds(0.3);
    // The same button that led from the pause menu to the main menu opens a confirmation here, and
    // its yes deletes the save.
    Tap("Start Screen/Settings/Window/Leave");
    PhotographSettled("delete");
    Tap("Start Screen/Settings/Confirmation/Window/Buttons/Yes");
    Await("the save to go", [] { return IsShown("Start Screen/Menu/New Game"); });
    // Deleting the save also makes the intro count as unseen, while the settings, here the music
    // volume set earlier, stay.
    EXPECT_FALSE(controller().IsGameIntroComplete());
    EXPECT_EQ(UserInt("volume_music"), 12);
}

TEST_F(TarnTest, TheIntroVideoPlaysAgainOverThePausedGame) {
    TarnGameIntro::SetNotificationsPromptComplete(1);
    Launch();
    Await("the menu", [] { return IsShown("Start Screen"); }, 60);
    ContinueGame();
    // Opening the menu stops the game's time. The video must play to its end all the same, and
    // time must still be stopped when it is over.
    panel<SettingsMenuPanel>().SetVisible(true);
    panel<SettingsMenuPanel>().PlayIntroVideo();
    Await("the video", [] { return IsShown("Intro/Video"); });
    StepSeconds(1);
    EXPECT_TRUE(FindInScenes<VideoPlayer>()->isPlaying());
    Await("its end", [] { return !IsShown("Intro/Video"); });
    EXPECT_EQ(Time::timeScale(), 0);
}

// Loads two scenes directly after the launch, as when a start is made from neither the game nor
// the main menu, and expects play to begin in them without a stop at the menu.
TEST_F(TarnTest, AStartFromOtherScenesPlaysThemAtOnce) {
    Launch();
    Scenes::Load("scenes/TestIsland.scene");
    Scenes::Load("scenes/FirstIslandStory.scene");
    AwaitGame();
    EXPECT_FALSE(controller().startedFromGameOrMainMenuScene());
    EXPECT_TRUE(manager<WorldManager>().allWorldInteractablesLoaded());
}

TEST_F(TarnTest, TheRecapShowsTheScoresAndMakesWayForTheNextChapter) {
    BeginGameIn({"scenes/TestIsland.scene", "scenes/ChapterTransition.scene"});
    EXPECT_EQ(TextAt("Recap/Window/Scores/Caring/Score"), "0");
    PhotographSettled("recap");
    Tap("Recap/Window/Continue");
    // No waiting in between: the recap must be gone by the time the tap returns.
    EXPECT_FALSE(IsShown("Recap"));
}

TEST_F(TarnTest, TheFakeGameOverStaysForASecondAfterContinue) {
    BeginGame();
    const Ref<FakeGameOverPanel> scare = panel<FakeGameOverPanel>();
    scare->SetVisible(true);
    StepSeconds(0.5);
    PhotographSettled("scare");
    Tap("FakeGameOver(Clone)/Window/Continue");
    // Brackets the second from both sides: still visible after 0.8 seconds, gone after 0.8 + 0.4 =
    // 1.2.
    StepSeconds(0.8);
    EXPECT_TRUE(scare->IsVisible());
    StepSeconds(0.4);
    EXPECT_FALSE(scare->IsVisible());
}

// An unlock requested during the splash is held back and carried out by the time the intro is
// shown. Only the latest request is held, and a video that is already unlocked is not announced
// again.
TEST_F(TarnTest, AnEarlyVideoUnlockWaitsForTheSettingsAndHappensOnce) {
    const std::string configuration = R"({ "type": "TarnControllerConfiguration", "_videoData": ["Film"],
        "_persistentObjectsScene": "scenes/PersistentObjects.scene", "_splashScreensScene": "scenes/Splash.scene",
        "_gameIntroScene": "scenes/Intro.scene", "_mainMenuScene": "scenes/MainMenu.scene",
        "_bootstrapAssetProvider": "config/AssetProvider", "_systemText": "config/SystemText" })";
    AddContent({{"config/Controller", configuration},
                {"Film", R"({ "type": "VideoData", "videoId": "film", "settingUnlockedName": "game_complete" })"}});
    Launch();
    Await("the splash", [] { return IsShown("Splash"); });
    std::vector<std::string> unlocked;
    controller().OnVideoUnlockedInLibrary.Add([&](const std::string& id) { unlocked.push_back(id); });
    // Overwritten by the next call before it is ever looked up, so this unknown id leads to no
    // error.
    controller().UnlockVideoInLibrary("replaced by the next");
    // Differs from the configured "film" in its letters' case only and still matches; the listener
    // receives the id as it was asked for, not as it is configured.
    controller().UnlockVideoInLibrary("FILM");
    EXPECT_TRUE(unlocked.empty());

    Await("the intro", [] { return IsShown("Intro"); });
    // Asks for the video that is already unlocked, so the list must stay at its single entry.
    controller().UnlockVideoInLibrary("film");
    EXPECT_THAT(unlocked, testing::ElementsAre("FILM"));
    controller().UnlockVideoInLibrary("other");
    // With the settings there, an unknown id is looked up at once and reported, unlike the one
    // that was replaced during the splash.
    ExpectError("Could not find video data for video id other");
}

} // namespace
} // namespace Testing
