/*
 * Starts the game on storage that has been prepared to raise a question, answers the question box
 * as a player at a desktop window would, and checks what became of the stored files and of whoever
 * asked. The questions before the main menu are plain data: each says how to bring the box about,
 * its title, the button to press and what must hold afterwards, and one parameterised body runs it
 * for mouse, touch and keys. Storage has to be prepared before Launch, since the start is what
 * reads it. Further tests cover keys that must not answer, questions that queue up, the intro's
 * own prompt and the look of the chosen button.
 */
#include "engine/core/Pending.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Text.h"
#include "framework/instancing/IGameSettings.h"
#include "game/flow/TarnGameIntro.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/IBlobStoreApi.h"
#include "support/TestDesktop.h"
#include "support/TestDisk.h"
#include "support/TestUI.h"
#include "support/game/TestTarn.h"

#include <memory>

namespace Testing {
namespace {

using namespace Tarn;

// Root of the box's paths; the title and both buttons are reached by formatting it into a longer
// path.
constexpr std::string_view kBox = "UtilityScreen(Clone)";
constexpr const char* kGlobalSettings = "settings_global-settings";
constexpr const char* kUserSettings = "settings_user_local-player-settings";
// A brace followed by a bare word, which no JSON reader accepts. The tests also compare a blob
// with it to learn whether the game has written over the damaged file.
constexpr std::string_view kTorn = "{ torn";
constexpr const char* kEmptyScene = R"({ "objects": [] })";

/// How the player answers. A touch screen's fingers reach the input through the same post as the desktop's own do,
/// but the desktop's library makes no touch device without one.
enum class Answer { Mouse, Touch, Keys };

// The result ends up in a test's name, where googletest allows only letters, digits and
// underscores, and a suite's names must differ from one another.
std::string NameOf(Answer answer) {
    switch (answer) {
    case Answer::Mouse: return "Mouse";
    case Answer::Touch: return "Touch";
    case Answer::Keys: return "Keys";
    }
    return {};
}

// Writes through the same store interface that ReadBlob uses, so the name is a blob's name and not
// a path on disk.
void WriteBlob(const std::string& name, std::string_view bytes) {
    TestTarn::sdk().blobStoreApi().WritePlayerBlob(name, {std::vector<std::uint8_t>(bytes.begin(), bytes.end()), {}});
}

/// Empty when there is none.
std::string ReadBlob(const std::string& name) {
    const auto read = TestTarn::sdk().blobStoreApi().ReadPlayerBlob(name).Get();
    // The result's data, its container and the bytes inside can each be absent, and each absence
    // ends in an empty string. A blob of zero bytes therefore reads the same as no blob.
    const std::optional<std::vector<std::uint8_t>> blob =
        read.data() && read.data()->blobContainer ? read.data()->blobContainer->blob : std::nullopt;
    return blob ? std::string(blob->begin(), blob->end()) : std::string();
}

// The object has to exist and carry a Text, so wait for the screen to be shown before asking.
std::string TextAt(std::string_view path) {
    return SceneObject::Find(path)->GetComponent<Text>()->text();
}

/// Global settings as the game stores them, with one value of their own.
std::string GlobalSettingsWithQuality(int level) {
    // Level 2 puts "_settingName":"quality_level","_settingData":2 into the innermost entry. Two
    // results differ only in that number, which lets GlobalInt tell afterwards which copy the game
    // kept.
    return R"({"sdata":{"data":{"global-settings":{"t":"BrindleTools.RuntimeGameSettingCollection","v":{)"
           R"("_intSettings":{"_settings":[{"_settingName":"quality_level","_settingData":)" +
           std::to_string(level) + R"(}]}}}},"children":{}}})";
}

int GlobalInt(std::string_view name) {
    // Neither side of the cloud conflict stores -1, so a value that was never filled in cannot
    // pass for a kept copy.
    int value = -1;
    TestTarn::controller().settings()->TryGetInt(SettingType::Global, name, value);
    return value;
}

/// Presses one of a row of buttons as a player does: a click or a touch on it, or the arrow keys from the first one and
/// then the return key.
void Press(const std::vector<std::string>& row, int index, Answer answer) {
    // An index outside the row throws here instead of pressing something else.
    const std::string& path = row.at(index);
    TestTarn::Await(path, [&] { return TestTarn::IsShown(path); });
    TestEngine::Step();
    const Component& button = SceneObject::Find(path)->transform();
    switch (answer) {
    case Answer::Mouse: return ClickOn(button);
    case Answer::Touch: return TapOn(button);
    case Answer::Keys:
        // Counts from the first button, so the choice must still be there when Press is called:
        // index 0 needs only the return key, index 1 one right arrow and then the return key.
        for (int i = 0; i < index; ++i)
            PressKey(KeyCode::RightArrow);
        return PressKey(KeyCode::Enter);
    }
}

// The order is that of the arrow keys, because Press turns an index into that number of steps to
// the right.
std::vector<std::string> BoxButtons() {
    return {Format("{0}/Window/Buttons/First", kBox), Format("{0}/Window/Buttons/Second", kBox)};
}

/// A question that can come before the main menu.
struct Question {
    // Forms the first half of the test's name, so it has to be unique and free of spaces.
    std::string name;
    /// Before the game starts. What it answers lives until the question is answered and the main menu is up.
    std::function<std::shared_ptr<void>()> bringAbout;
    // Compared as a whole with the text on the box's ribbon.
    std::string title;
    /// The button that answers it.
    int button = 0;
    /// Once the main menu is up.
    std::function<void()> expectAnswered;
};

// googletest finds this through argument-dependent lookup when it prints a parameter, so it must
// stay in the namespace of Question. Without it a failure would show the struct's raw bytes.
void PrintTo(const Question& question, std::ostream* out) {
    *out << question.name;
}

using QuestionAndAnswer = std::tuple<Question, Answer>;

/// The game in a window of the desktop.
class DesktopTarnTest : public TarnTest {
protected:
    // Runs after TarnTest has been constructed and before any test body, so the window is open by
    // the time a test calls Launch.
    DesktopTarnTest() { OpenDesktopWindow(); }
};

class StartQuestion : public DesktopTarnTest, public testing::WithParamInterface<QuestionAndAnswer> {};

// The order of the steps matters. The prompt is marked as done and both scenes are emptied, so
// that the box is the one thing that asks; then the trouble is brought about, and only then does
// the game start and run into it.
TEST_P(StartQuestion, IsAnsweredInTheWindow) {
    const auto& [question, answer] = GetParam();
    TarnGameIntro::SetNotificationsPromptComplete(1);
    AddContent({{"scenes/Splash.scene", kEmptyScene}, {"scenes/Intro.scene", kEmptyScene}});
    // Holds the FullDisk of the storage question until the body ends. For the other questions it
    // is null, as their trouble already lies in the blob store.
    const std::shared_ptr<void> cause = question.bringAbout();
    Launch();
    Await("the question", [] { return IsShown(kBox); });
    EXPECT_EQ(TextAt(Format("{0}/Window/Ribbon/Title", kBox)), question.title);

    Press(BoxButtons(), question.button, answer);
    Await("the question to go", [] { return !IsShown(kBox); }, 5);
    AwaitMenu();
    // Whatever the answer set going is done, and asks nothing more.
    Await("the settings to be saved", [] { return !controller().settings()->isSaving() || IsShown(kBox); });
    // The wait above ends either when saving is over or when another box comes up, and this tells
    // the two apart. The title is read only if the check fails, which is when there is a box to
    // read it from.
    EXPECT_FALSE(IsShown(kBox)) << TextAt(Format("{0}/Window/Ribbon/Title", kBox));
    question.expectAnswered();
}

/// Damages a file before the start; its question is answered with the second button.
Question AboutDamaged(std::string name, std::string blob, std::string title, std::function<void()> expectAnswered) {
    // The lambdas hold their own copies of the blob's name and of the extra check, because they
    // run long after this function has returned.
    return {std::move(name),
            [blob] {
                WriteBlob(blob, kTorn);
                return std::shared_ptr<void>();
            },
            std::move(title), 1,
            [blob, expectAnswered] {
                // Holds for a file that was written anew as well as for a deleted one, which reads
                // as empty.
                EXPECT_NE(ReadBlob(blob), kTorn);
                ExpectError("Load Error!");
                expectAnswered();
            }};
}

// googletest calls this while it registers the tests, before any fixture exists. It may therefore
// only build questions; whatever touches the blob store belongs inside their lambdas.
std::vector<Question> QuestionsBeforeTheMenu() {
    // The global settings are read before the scene with the game's event system is loaded.
    Question damagedGlobals =
        AboutDamaged("DamagedGlobalSettings", kGlobalSettings, "Your settings are damaged", [] {});
    Question damagedUsers = AboutDamaged("DamagedUserSettings", kUserSettings, "Your settings are damaged", [] {});
    // For a save the second button deletes, so the blob must be gone altogether, while for damaged
    // settings it is enough that the torn text is no longer there.
    Question damagedSave = AboutDamaged("DamagedSave", "save", "Your save is damaged", [] {
        EXPECT_EQ(ReadBlob("save"), "");
        EXPECT_EQ(TextAt("Start Screen/Menu/Status/Text"), "NO SAVE");
    });

    // The second button keeps the copy on this device.
    const auto conflict = [] {
        // This device gets level 1 and the other side level 2, so reading 1 after the answer
        // proves which copy won.
        WriteBlob(kGlobalSettings, GlobalSettingsWithQuality(1));
        Vantle::LocalLibrary::MakeConflict(kGlobalSettings, GlobalSettingsWithQuality(2));
        return std::shared_ptr<void>();
    };
    Question cloudConflict{"CloudConflict", conflict, "Two islands", 1, [] {
                               EXPECT_EQ(GlobalInt("quality_level"), 1);
                               // The other side's copy lies next to the blob under the same name
                               // with .remote added, and must not outlive the answer.
                               const std::string stem = Platform::dataFolder() + "/vantle/blobs/" + kGlobalSettings;
                               EXPECT_FALSE(Files::Exists(stem + ".remote"));
                           }};

    // The first start saves the settings once the intro has been seen: the one answer is for both of their files.
    Question fullStorage{"FullStorage", [] { return std::make_shared<FullDisk>(); }, "Storage is full", 0,
                         [] {
                             // One save error for each of the two settings files, although the
                             // player was asked only once.
                             ExpectError("Save Error!", 2);
                             TakeErrors("error code = -1002");
                             ExpectError("Could not apply the global settings.");
                             ExpectError("Could not apply the user settings.");
                             ExpectError("Error saving user settings");
                         }};
    return {damagedGlobals, damagedUsers, damagedSave, cloudConflict, fullStorage};
}

// Five questions times three ways to answer make fifteen tests, with names such as
// CloudConflictByTouch.
INSTANTIATE_TEST_SUITE_P(BeforeTheMenu, StartQuestion,
                         testing::Combine(testing::ValuesIn(QuestionsBeforeTheMenu()),
                                          testing::Values(Answer::Mouse, Answer::Touch, Answer::Keys)),
                         [](const testing::TestParamInfo<QuestionAndAnswer>& info) {
                             return std::get<0>(info.param).name + "By" + NameOf(std::get<1>(info.param));
                         });

TEST_F(DesktopTarnTest, DamagedSettingsAreTriedAgainWithSpaceAndNotAnsweredWithEscape) {
    TarnGameIntro::SetNotificationsPromptComplete(1);
    AddContent({{"scenes/Splash.scene", kEmptyScene}, {"scenes/Intro.scene", kEmptyScene}});
    WriteBlob(kGlobalSettings, kTorn);
    Launch();
    Await("the question", [] { return IsShown(kBox); });
    PressKey(KeyCode::Escape);
    // That a key does nothing can only be seen by giving it time to do something.
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown(kBox)) << "It has no button for the back key.";

    PressKey(KeyCode::Space);
    // Lets the retry take the first box away. Without this pause the wait below could be satisfied
    // by the box that was there before the key was pressed.
    StepSeconds(0.5);
    Await("the question again", [] { return IsShown(kBox); });
    // One error from the start and one from the retry.
    ExpectError("Load Error!", 2);
    EXPECT_EQ(ReadBlob(kGlobalSettings), kTorn) << "It is read again, and is still damaged.";

    // Needs the returned box to start on its first button again, since the keys count from there.
    Press(BoxButtons(), 1, Answer::Keys);
    AwaitMenu();
    EXPECT_NE(ReadBlob(kGlobalSettings), kTorn);

    const Pending<LoadErrorAnswer> answer;
    controller().HandleLoadError(LoadOperationResult(LoadOperationResultType::CorruptedData), answer.Callback());
    Await("the next question", [] { return IsShown(kBox); });
    PressKey(KeyCode::Enter);
    // The last box was left on its second button, so a remembered choice would give another answer
    // here.
    EXPECT_EQ(*answer, LoadErrorAnswer::Retry) << "A later question starts on its first button.";
}

// Asked in the order conflict, full, full, other, full, the boxes come as conflict, full, other:
// the second box settles all three storage questions. One more storage question, asked after that
// answer, gets a box of its own at the end.
TEST_F(DesktopTarnTest, TheSameQuestionAskedWhileItIsOpenIsAnsweredWithItAndAnotherWaitsItsTurn) {
    TarnGameIntro::SetNotificationsPromptComplete(1);
    AddContent({{"scenes/Splash.scene", kEmptyScene}, {"scenes/Intro.scene", kEmptyScene}});
    Launch();
    AwaitMenu();
    const auto failedSave = [](SaveOperationResultType type) {
        const Pending<bool> retry;
        controller().HandleSaveError(SaveOperationResult(type), retry.Callback());
        return retry;
    };
    const std::string title = Format("{0}/Window/Ribbon/Title", kBox);
    const Pending<bool> conflict;
    controller().HandleCloudConflictResolution(conflict.Callback());
    // The vector holds copies of Pending objects whose callbacks have already been handed out, so
    // this relies on copies sharing one answer.
    std::vector<Pending<bool>> full = {failedSave(SaveOperationResultType::InsufficientStorage),
                                       failedSave(SaveOperationResultType::InsufficientStorage)};
    const Pending<bool> other = failedSave(SaveOperationResultType::UnknownFailure);
    // Asked after a different failure and still answered with the first two, so equal questions
    // are joined even when another stands between them.
    full.push_back(failedSave(SaveOperationResultType::InsufficientStorage));
    Await("the first question", [] { return IsShown(kBox); });
    EXPECT_EQ(TextAt(title), "Two islands");

    Press(BoxButtons(), 1, Answer::Mouse);
    // Waits for the title and not for the box, because a box being shown does not say which
    // question it holds.
    Await("the storage to be told of", [&] { return TextAt(title) == "Storage is full"; });
    Press(BoxButtons(), 0, Answer::Keys);
    Await("the other failure to be told of", [&] { return TextAt(title) == "Saving failed"; });
    for (const Pending<bool>& retry : full)
        EXPECT_FALSE(*retry) << "One answer is for all three.";
    EXPECT_FALSE(other.isDone());

    // Asked once the player has answered, the same question is asked anew.
    const Pending<bool> later = failedSave(SaveOperationResultType::InsufficientStorage);
    Press(BoxButtons(), 0, Answer::Touch);
    // The box is checked first, so that the title is not looked up while no box is there.
    Await("the storage to be told of again", [&] { return IsShown(kBox) && TextAt(title) == "Storage is full"; });
    EXPECT_FALSE(*other);
    EXPECT_FALSE(later.isDone());
    Press(BoxButtons(), 0, Answer::Mouse);
    Await("the last question to go", [] { return !IsShown(kBox); }, 5);
    EXPECT_FALSE(*later);
    // The second button on the conflict meant keeping the local copy, which the caller receives as
    // false.
    EXPECT_FALSE(*conflict);
}

class NotificationsPrompt : public DesktopTarnTest, public testing::WithParamInterface<Answer> {};

// Only the splash is emptied, because the prompt belongs to the real intro scene. The prompt is
// not marked as done beforehand, or it would have nothing to ask.
TEST_P(NotificationsPrompt, IsAnsweredInTheWindow) {
    AddContent({{"scenes/Splash.scene", kEmptyScene}});
    Launch();
    Press({"Intro/Prompt/Yes", "Intro/Prompt/No"}, 1, GetParam());
    Await("the intro to go on", [] { return IsShown("Intro/Boot"); }, 5);
    EXPECT_FALSE(IsShown("Intro/Prompt"));
    EXPECT_FALSE(TarnGameIntro::IsNotificationsPromptComplete()) << "Only a yes is kept.";
}

INSTANTIATE_TEST_SUITE_P(ByEach, NotificationsPrompt, testing::Values(Answer::Mouse, Answer::Touch, Answer::Keys),
                         [](const testing::TestParamInfo<Answer>& info) { return NameOf(info.param); });

/// A row of answers that the keys go through.
enum class Row { DamagedSettings, DamagedSave, NotificationsPrompt };

std::string NameOf(Row row) {
    switch (row) {
    case Row::DamagedSettings: return "DamagedSettings";
    case Row::DamagedSave: return "DamagedSave";
    case Row::NotificationsPrompt: return "NotificationsPrompt";
    }
    return {};
}

/// What a button shows on screen that differs between two pictures by more than a glance would miss, as a share of
/// its pixels.
double ChangedShareOf(std::string_view path, const Image& before, const Image& after) {
    const Component& button = SceneObject::Find(path)->transform();
    // The button's own corners, {0, 0} and {1, 1}, turned into points on the screen.
    const Vector2 low = ScreenPointOf(button, {0, 0});
    const Vector2 high = ScreenPointOf(button, {1, 1});
    int changed = 0;
    int all = 0;
    // Rounds inwards, so that pixels which the button covers only in part do not count. From 10.2
    // to 14.7 the loop visits 11, 12 and 13.
    for (int y = Math::CeilToInt(low.y); y < Math::FloorToInt(high.y); ++y) {
        for (int x = Math::CeilToInt(low.x); x < Math::FloorToInt(high.x); ++x) {
            const Color32 a = before.At(x, y);
            const Color32 b = after.At(x, y);
            // Goes by the channel that differs most: a change of 49 in green alone counts, while
            // 48 in all three does not.
            changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 48;
            ++all;
        }
    }
    // A button without a whole pixel on the screen counts as unchanged, which also avoids dividing
    // by zero.
    return all > 0 ? static_cast<double>(changed) / all : 0;
}

class ChosenAnswer : public DesktopTarnTest, public testing::WithParamInterface<Row> {
protected:
    /// Once the buttons have faded to their state and stay in it.
    Image Picture() const {
        StepSeconds(0.3);
        Image last = Graphics::ReadScreen();
        // Compares each picture with the one before it, 0.1 seconds apart, and gives up after 20
        // tries, 2.3 seconds in all with the first pause.
        for (int tries = 0; tries < 20; ++tries) {
            StepSeconds(0.1);
            Image now = Graphics::ReadScreen();
            // Looks at the buttons alone, so movement elsewhere on the screen does not keep it
            // waiting.
            if (std::ranges::all_of(_row,
                                    [&](const std::string& button) { return ChangedShareOf(button, last, now) == 0; }))
                return now;
            last = std::move(now);
        }
        // Marks the test as failed without ending it, so a picture still has to be returned.
        ADD_FAILURE() << "The buttons never stop changing.";
        return last;
    }

    // Must be filled before Picture is called: with an empty row the comparison holds at once and
    // nothing is waited for.
    std::vector<std::string> _row;
};

TEST_P(ChosenAnswer, StandsOutAndFollowsTheKeys) {
    const bool isPrompt = GetParam() == Row::NotificationsPrompt;
    AddContent({{"scenes/Splash.scene", kEmptyScene}});
    // The prompt needs the real intro scene and an unanswered flag, so both are left alone in that
    // case.
    if (!isPrompt) {
        TarnGameIntro::SetNotificationsPromptComplete(1);
        AddContent({{"scenes/Intro.scene", kEmptyScene}});
        WriteBlob(GetParam() == Row::DamagedSave ? "save" : kGlobalSettings, kTorn);
    }
    _row = isPrompt ? std::vector<std::string>{"Intro/Prompt/Yes", "Intro/Prompt/No"} : BoxButtons();
    Launch();
    Await("the answers", [this] { return IsShown(_row[1]); });

    const Image onFirst = Picture();
    PressKey(KeyCode::RightArrow);
    const Image onSecond = Picture();
    // Each button has to change, since one gains the look of the chosen answer and the other loses
    // it.
    for (const std::string& button : _row)
        EXPECT_GT(ChangedShareOf(button, onFirst, onSecond), 0.1) << button << " looks almost the same chosen or not.";

    // The tab key goes round the row.
    const std::tuple<std::string_view, KeyCode, const Image*> moves[] = {{"Left", KeyCode::LeftArrow, &onFirst},
                                                                         {"Tab", KeyCode::Tab, &onSecond},
                                                                         {"Tab again", KeyCode::Tab, &onFirst}};
    // The choice stands on the second button here. Left returns to the first, Tab goes to the
    // second, and Tab again passes the end and comes back to the first; each stop must match the
    // picture taken there earlier.
    for (const auto& [name, key, looks] : moves) {
        PressKey(key);
        const Image now = Picture();
        // Less than 1 percent may differ here, against more than 10 percent between chosen and not
        // chosen, so one look cannot be taken for the other.
        for (const std::string& button : _row)
            EXPECT_LT(ChangedShareOf(button, *looks, now), 0.01) << button << " after " << name;
    }
    // The prompt comes up without any damaged file, so no load error is logged for it.
    if (!isPrompt)
        ExpectError("Load Error!");
}

INSTANTIATE_TEST_SUITE_P(InEachRow, ChosenAnswer,
                         testing::Values(Row::DamagedSettings, Row::DamagedSave, Row::NotificationsPrompt),
                         [](const testing::TestParamInfo<Row>& info) { return NameOf(info.param); });

} // namespace
} // namespace Testing
