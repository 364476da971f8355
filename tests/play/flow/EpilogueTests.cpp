/*
 * Plays the epilogue from a begun game to its end, and the same credits from the start screen's
 * settings. The fixture adds two deeds with their texts and points, so the tests know which
 * personality the ending must find and which counters it must raise. A test begins a game, does
 * the deeds and then loads the epilogue's checkpoint, in that order, because the ending reads the
 * flags as it starts. From there the tests follow the director's state, polling it while the game
 * is stepped, and check settings, log lines, shown objects and the shared picture.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Describe.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneObject.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameController.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/state/Checkpoint.h"
#include "game/services/AwsDataBridge.h"
#include "game/story/choices/LocalizedEmaugBoolConfig.h"
#include "game/story/console/ConsoleTextBox.h"
#include "game/ui/epilogue/EpilogueDirector.h"
#include "game/ui/epilogue/SharableUI.h"
#include "game/ui/epilogue/TarnCredits.h"
#include "support/TestDrawing.h"
#include "support/TestLog.h"
#include "support/TestUI.h"
#include "support/game/TestTarn.h"

#include <filesystem>
#include <set>

namespace Testing {
namespace {

using namespace Tarn;

// Pastes the name into the path, the shared variable and both text keys, so one word ties them
// together. `Flag("fed", "Caring", 40)` gives `test/fed.emaug`, set through `Deeds.fed`, earning
// 40 points of Caring, with the texts `TEST.DEEDS#fed_share` and `TEST.DEEDS#fed`. Nothing is
// escaped, so the name and the quality must be plain words that need no escaping in JSON.
ContentFile Flag(const std::string& name, const std::string& quality, int points) {
    return {"test/" + name + ".emaug", R"({ "_sharedBoolReference": "Deeds.)" + name + R"(", "pointsEarned": { ")" +
                                           quality + R"(": )" + std::to_string(points) +
                                           R"( }, "epilogueReflectionGroup": "Core",
        "_epilogueReflectionText": "TEST.DEEDS#)" +
                                           name + R"(_share", "_sharableDisplayText": "TEST.DEEDS#)" + name + "\" }"};
}

class EpilogueTest : public TarnTest {
protected:
    /// Two deeds of the story, which the card and the credits talk about once they are done.
    EpilogueTest() {
        // The variables start false, so a test that skips `DoTheDeeds` has neither deed done. A
        // new deed needs its variable, both of its texts, its flag and a place in the `_emaugs`
        // list, all under the same name.
        AddContent({{"test/Deeds.variables", R"({ "variables": { "fed": false, "sang": false } })"},
                    {"test/TEST.DEEDS.texts", R"({ "fed": "Fed every hungry Quimble", "sang": "Sang back to them",
                        "fed_share": "{PercentagePlayer}% of keepers fed every hungry Quimble.",
                        "sang_share": "{PercentagePlayer}% of keepers sang back to them." })"},
                    // Caring leads however each quality is weighed.
                    Flag("fed", "Caring", 40),
                    Flag("sang", "Creative", 4),
                    {"story/config/PlayerChoicesManagerConfig", R"({ "type": "PlayerChoicesManagerConfig",
                        "emaugGroups": [ { "_emaugs": ["test/fed.emaug", "test/sang.emaug"] } ],
                        "qualities": ["story/personality/Volatile", "story/personality/Efficient",
                            "story/personality/Caring", "story/personality/Inquiring",
                            "story/personality/Protective", "story/personality/Creative"],
                        "personalities": ["story/personality/CaringProfile"],
                        "defaultFallbackPersonality": "story/personality/BalancedProfile" })"}});
    }

    // Goes through the flags' own configs instead of writing the variables directly. It has to
    // come after the game has begun and before `GoToTheEnd`.
    static void DoTheDeeds() {
        for (const char* name : {"test/fed.emaug", "test/sang.emaug"})
            Assets::Load<LocalizedEmaugBoolConfig>(name)->SetSharedBoolReference(true);
    }

    /// From a game that has begun.
    static void GoToTheEnd() {
        controller().HandleGameTransition(Assets::Load<Checkpoint>("story/Epilogue.checkpoint"));
        // The director can be there before it has entered its first state, so the wait also asks
        // for a state that is not empty. Callers may then compare `State()` at once.
        Await("the epilogue", [] { return Director() != nullptr && !Director()->currentState().empty(); }, 60);
    }

    // Looks the director up again at each call instead of keeping a pointer, since the object
    // comes and goes with its scene. The result is null while there is no such object.
    static EpilogueDirector* Director() {
        const SceneObject* object = SceneObject::Find("Director");
        return object ? object->GetComponent<EpilogueDirector>() : nullptr;
    }

    // An empty string stands for no director, which lets a wait compare the state while scenes are
    // still changing.
    static std::string State() { return Director() ? Director()->currentState() : std::string(); }

    // A setting that was never stored and one stored as false both give false, so an
    // `EXPECT_FALSE` on it does not tell the two apart.
    static bool UserBool(std::string_view name) {
        bool value = false;
        return Game::instance()->gameController()->settings()->TryGetBool(SettingType::User, name, value) && value;
    }

    /// The PNGs in the data folder.
    static std::set<std::string> Pictures() {
        // Holds full paths from the top level of the folder, without its subfolders. The result is
        // a snapshot: comparing one taken before an action with one taken after shows which files
        // the action added.
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(Platform::dataFolder()))
            if (entry.path().extension() == ".png")
                found.insert(entry.path().string());
        return found;
    }

    /// Points the shared counters at a port where nothing answers.
    static void BreakTheCounters() {
        // Sets the bridge's fields by their reflected names, which must match the bridge's
        // declarations. Call it before the game begins, because the first zone's load already
        // reads the counters.
        DataBridge::AwsDataBridge& bridge = *DataBridge::AwsDataBridge::instance();
        const Type& type = TypeOf<DataBridge::AwsDataBridge>();
        const std::pair<const char*, std::string> fields[] = {
            {"_identityPoolId", "eu-west-1:pool"},
            {"_region", "eu-west-1"},
            {"_tableName", "counters"},
            {"_partitionKey", "name"},
            {"_attributeKey", "tally"},
            {"_identityEndpoint", "http://127.0.0.1:9"},
            {"_databaseEndpoint", "http://127.0.0.1:9"},
        };
        for (const auto& [name, value] : fields)
            type.FindField(name)->Set(bridge, Value(value));
        // Stands apart from the table because it takes a float, where the table holds strings. The
        // short timeout keeps the test from waiting long on each request.
        type.FindField("_requestTimeout")->Set(bridge, Value(1.0F));
        // Comes last, so that the database is set up with the values written above.
        bridge.InitializeDatabase(true);
    }

    /// Taps the console's farewell on, line by line, until the galaxy begins.
    static void ListenToTheConsole() {
        // The condition does the work as well: each time it is asked it taps if the box is
        // visible, steps the game 0.4 seconds and then looks at the state. A line that is still
        // hidden costs a step and no tap.
        Await(
            "the galaxy",
            [] {
                if (panel<ConsoleTextBox>().IsVisible()) {
                    KeepPicture("epilogue-console");
                    // The middle of a 1280 by 720 screen, the size the calling test draws at.
                    TapAt({640, 360});
                }
                StepSeconds(0.4);
                return State() == EpilogueDirector::STATE_QUIMBLE_GALAXY;
            },
            120);
    }

    /// Skips them once they have begun.
    static void PlayThroughTheCredits() {
        // Asked anew for each use, so that no pointer to the component is held across the steps in
        // between.
        const auto credits = [] {
            const SceneObject* object = SceneObject::Find("Credits Roll");
            return object ? object->GetComponent<TarnCredits>() : nullptr;
        };
        Await("the credits", [&] { return credits() != nullptr; });
        // Gives the roll a few steps of running before it is skipped, so that the skip meets
        // credits under way.
        Step(5);
        credits()->OnSkipButtonClicked();
        AwaitMenu();
    }
};

TEST_F(EpilogueTest, TheEndingRecordsItselfSharesACardAndReturnsToTheStartScreen) {
    StartDrawing({1280, 720});
    BeginGameIn({"scenes/TestIsland.scene"});
    DoTheDeeds();
    GoToTheEnd();
    EXPECT_EQ(State(), EpilogueDirector::STATE_BRINDLE_SCRIPT_CUTSCENE);
    EXPECT_TRUE(UserBool(EpilogueDirector::GAME_COMPLETE_USER_VARIABLE_KEY));
    // Caring earns 40 points against Creative's 4, so the caring profile must win. The balanced
    // one is the fallback, and finding it set would mean that no profile had been matched.
    EXPECT_TRUE(UserBool("personality_caring"));
    EXPECT_FALSE(UserBool("personality_balanced"));
    ExpectInfo("Increment fed in the database");
    ExpectInfo("Increment sang in the database");

    ListenToTheConsole();
    EXPECT_TRUE(IsShown("Epilogue/Galaxy"));
    StepSeconds(6);
    KeepPicture("epilogue-galaxy");
    Await("the readout", [] { return IsShown("Epilogue/Readout/Code"); }, 30);
    StepSeconds(1.5);
    KeepPicture("epilogue-code");
    Await("the update", [] { return IsShown("Epilogue/Readout/Loading Bar"); }, 30);
    StepSeconds(4);
    KeepPicture("epilogue-loading");
    Await("the card", [] { return State() == EpilogueDirector::STATE_SHARABLE; }, 60);
    EXPECT_FALSE(IsShown("Epilogue/Galaxy"));
    EXPECT_TRUE(Director()->sharablePanel()->IsVisible());
    StepSeconds(1);
    KeepPicture("epilogue-card");

    // Taken before the tap, or the new picture could already be among the old ones and the wait
    // below would not end.
    const std::set<std::string> before = Pictures();
    Tap("Card/Share");
    // Waits for the number of files to grow, as the picture may be written some steps after the
    // tap.
    Await("the shared picture", [&] { return Pictures().size() > before.size(); });
    std::string written;
    // Picks out the path that the earlier snapshot lacks. `written` stays empty if there is none.
    for (const std::string& path : Pictures())
        if (!before.contains(path))
            written = path;
    const std::optional<Image> picture = Image::DecodePng(Files::Read(written));
    ASSERT_TRUE(picture);
    std::set<std::uint32_t> colours;
    // Looks at every seventh pixel both ways, which is enough to tell a drawn card from a blank
    // one. A picture of 1280 by 720 would give 183 columns and 103 rows, 18,849 samples.
    for (int y = 0; y < picture->height(); y += 7)
        for (int x = 0; x < picture->width(); x += 7) {
            const Color32 pixel = picture->At(x, y);
            colours.insert(pixel.r << 24 | pixel.g << 16 | pixel.b << 8 | pixel.a);
        }
    // A card of one flat colour would leave a single entry in the set, so more than 20 needs real
    // drawing on it.
    EXPECT_GT(colours.size(), 20U) << "the card came out blank";

    Tap("Card/Continue");
    // Checked without a wait: the tap itself must have moved the director on. The credits' object
    // may take longer, hence the wait after it.
    EXPECT_EQ(State(), EpilogueDirector::STATE_CREDITS);
    Await("the credits", [] { return IsShown("Credits Roll"); });
    StepSeconds(9);
    KeepPicture("epilogue-credits");
    PlayThroughTheCredits();
}

TEST_F(EpilogueTest, ADeadCounterServerCostsOneErrorALineAndTheEndingGoesOn) {
    BreakTheCounters();
    BeginGameIn({"scenes/TestIsland.scene"});
    DoTheDeeds();
    GoToTheEnd();
    // Jumps over the console and the galaxy, which the first test plays in full; the counters are
    // what matters here.
    Director()->SkipToSharable();
    EXPECT_EQ(State(), EpilogueDirector::STATE_SHARABLE);
    EXPECT_TRUE(UserBool(EpilogueDirector::GAME_COMPLETE_USER_VARIABLE_KEY));
    Tap("Card/Continue");
    PlayThroughTheCredits();
    // One line for each counter the ending adds to: the players who finished, and each deed done.
    for (const char* counter : {"users_completed_game_count", "fed", "sang"})
        ExpectError(Format("Error incrementing {0}: The identity service did not answer", counter));
    // Each zone's load reads the counters once: the island's and the epilogue's.
    ExpectError("Error retrieving data: The identity service did not answer", 2);
}

TEST_F(EpilogueTest, TheStartScreensSettingsMenuPlaysTheCreditsToTheirEnd) {
    Boot();
    Tap("Start Screen/Menu/Settings");
    Tap("Start Screen/Settings/Window/Tabs/Extras");
    Tap("Start Screen/Settings/Window/Pages/Extras/Credits");
    Await("the credits", [] { return IsShown("Credits Roll"); });
    Step(5);
    EXPECT_FALSE(IsShown("Credits Roll/Statistics")) << "no statistics outside the epilogue";
    // Lets the roll run out by itself, where the epilogue's tests skip it, so the limit has to
    // cover its whole length.
    Await("their end", [] { return !IsShown("Credits Roll"); }, 80);
    EXPECT_TRUE(IsShown("Start Screen/Settings/Window")) << "the menu stays as it was";
}

} // namespace
} // namespace Testing
