/*
 * Drives the debug sheet as a hand would: it finds cells by their text, taps or edits them, then
 * checks the game state, cheat flags or cell models that should have changed. The fixture keeps
 * one sheet for its tests, so pages left open by one test are still there in the next, and a test
 * that needs a known start calls PopToRoot. The lookup helpers see only the page on top, so a page
 * has to be pushed before its cells are searched, and a pop brings the cells of the page beneath
 * back into reach. What a page holds can depend on the running game, so tests first choose between
 * Boot, ContinueGame, BeginGame and BeginGameIn.
 */
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "framework/instancing/CameraService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/runtime/BWBaseBehaviour.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/state/IVariableService.h"
#include "framework/state/RuntimeVariableBank.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleManagerConfig.h"
#include "game/debug/TarnDebugAiPerformancePage.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/debug/TarnDebugGameInstancePage.h"
#include "game/debug/TarnDebugGlobalPage.h"
#include "game/debug/TarnDebugNotificationsPage.h"
#include "game/debug/TarnDebugProgressPages.h"
#include "game/debug/TarnDebugRootPage.h"
#include "game/debug/TarnVariableBankDebugPage.h"
#include "game/flow/AutoSaveManager.h"
#include "game/flow/TarnConfiguration.h"
#include "game/flow/TarnGameController.h"
#include "game/flow/video/VideoData.h"
#include "game/story/choices/PersonalityQuality.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/core/WorldManager.h"
#include "game/world/core/WorldManagerConfig.h"
#include "game/world/input/InputManager.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/utility/GridVisualizer.h"
#include "support/TestLog.h"
#include "support/game/TestTarn.h"

namespace Testing {
namespace {

using namespace Tarn;
using namespace BT::Packages::UITools::Debugging;

// Holds the shared sheet and the helpers that turn a visible text into a cell id, a model or a
// tap. They are static because they need nothing from a single test's fixture object.
class DebugPagesTest : public TarnTest {
protected:
    /// A sheet that lasts across scenes, with the main page at its root.
    static DebugSheet& Sheet() {
        // The sheet is made on the first call rather than in a set-up step. The tests call this
        // only after Boot or BeginGame, so the engine is already up when the object is created.
        if (!_sheet) {
            SceneObject& object = SceneObject::Create("DebugSheet");
            // Without this, a scene loaded by a later test would take the sheet's object with it,
            // and the static reference would no longer lead to a usable sheet.
            BWBaseBehaviour::DontDestroyObjectOnLoad(object, false);
            _sheet = object.AddComponent<DebugSheet>();
            // The root page is pushed once and stays at the bottom of the stack, so a sheet at
            // rest has a page count of 1.
            _sheet->PushPage<TarnDebugRootPage>();
        }
        return *_sheet;
    }

    /// The id of the cell of the current page whose text that is.
    static int Cell(std::string_view text) {
        // The match is exact and the first one wins: "Title: " needs its trailing space, and a
        // second cell with the same text cannot be reached this way.
        for (const DebugPage::Item& item : Sheet().currentPage()->items()) {
            if (item.model->text == text)
                return item.id;
        }
        // The failure is recorded but the test runs on, and the 0 goes to the caller as if it were
        // an id. After a "no cell" message, later failures in the same test may only be its
        // consequences.
        ADD_FAILURE() << "no cell " << text;
        return 0;
    }
    template <class T>
    static T& Model(std::string_view text) {
        // The cast is unchecked, so T has to be the real model type of that cell. The path runs
        // from the text to the id and from the id to the model.
        return static_cast<T&>(*Sheet().currentPage()->GetItem(Cell(text)));
    }
    /// Taps the button with that text in a row of buttons of the current page.
    static void TapRowButton(std::string_view text) {
        for (const DebugPage::Item& item : Sheet().currentPage()->items()) {
            // Cells that are not button rows give null here, and the loop condition below then
            // skips them without a separate branch.
            const auto* row = dynamic_cast<const ButtonRowCellModel*>(item.model.Get());
            for (std::size_t i = 0; row && i < row->buttons.size(); ++i) {
                if (row->buttons[i]->text == text) {
                    // A row is one item with one id, so the button is told apart by its position:
                    // in the gem row, "+1,000" is index 1.
                    Sheet().Tap(item.id, static_cast<int>(i));
                    return;
                }
            }
        }
        ADD_FAILURE() << "no button " << text;
    }
    static std::vector<std::string> Texts() {
        // Copies the texts in the page's item order, so a test can check positions as well as
        // presence and keep the list while the page changes.
        std::vector<std::string> texts;
        for (const DebugPage::Item& item : Sheet().currentPage()->items())
            texts.push_back(item.model->text);
        return texts;
    }

    // GoogleTest makes a new fixture object for each test, so an ordinary member would be lost in
    // between. Being static is what lets the sheet carry on.
    static inline Ref<DebugSheet> _sheet;
};

// Checks three parts of the page in a running game: the gem buttons, the template pickers, and
// spawning followed by killing.
TEST_F(DebugPagesTest, TheGamePageAddsGemsAndSpawnsCreaturesNearTheCamera) {
    BeginGame();
    CurrencyItem& gems = *manager<InventoryManager>().gems();
    // Brings the balance to exactly 250 whatever the game began with; from 100, for example, the
    // delta would be 150. The sums below start from that figure.
    gems.AddDelta(250 - gems.value());
    TarnDebugGameInstancePage& page = Sheet().PushPage<TarnDebugGameInstancePage>();
    EXPECT_EQ(Sheet().currentPage()->shownTitle(), "Debug Game Instance");

    // One row of eight under "Modify Gems".
    const std::vector<std::string> texts = Texts();
    const auto gemsLabel = std::ranges::find(texts, "Modify Gems");
    // Stops here if the label is missing, because the row is found by its place just after the
    // label: a label at index 4 puts the row at index 5.
    ASSERT_NE(gemsLabel, texts.end());
    const auto* row = dynamic_cast<const ButtonRowCellModel*>(
        Sheet().currentPage()->items()[static_cast<std::size_t>(gemsLabel - texts.begin() + 1)].model.Get());
    // The cast gives null when the cell after the label is not a button row, and the loop below
    // would dereference it.
    ASSERT_NE(row, nullptr);
    std::vector<std::string> amounts;
    for (const Shared<ButtonCellModel>& button : row->buttons)
        amounts.push_back(button->text);
    EXPECT_EQ(amounts, (std::vector<std::string>{"+1", "+1,000", "+100,000", "+1,000,000", "-1", "-1,000", "-100,000",
                                                 "-1,000,000"}));
    // The balance goes from 250 to 1250, then to 1251. Taking a million away would leave -998,749,
    // but the expected result is 0, so a removal may not push the balance below zero.
    TapRowButton("+1,000");
    EXPECT_EQ(gems.value(), 1250);
    TapRowButton("+1");
    EXPECT_EQ(gems.value(), 1251);
    TapRowButton("-1,000,000");
    EXPECT_EQ(gems.value(), 0);

    // The picker was filled when the page was pushed.
    const auto& templates = manager<QuimbleManager>().config()->GetQuimbleTemplateOptions();
    // The first template is read below, so an empty list has to end the test here.
    ASSERT_FALSE(templates.empty());
    ASSERT_EQ(page.quimbleTemplatePicker()->options().size(), templates.size());
    EXPECT_EQ(page.quimbleTemplatePicker()->options()[0], templates[0]->GetComponent<Quimble>()->nameId());
    // The second template is used when there is one, so that the choice differs from the option
    // the picker starts on. One tap moves the picker from index 0 to 1; with a single template it
    // is left at 0.
    const std::size_t chosen = templates.size() > 1 ? 1 : 0;
    if (chosen == 1)
        Sheet().Tap(page.quimbleTemplatePickerId());
    EXPECT_EQ(page.quimbleTemplatePicker()->activeOptionIndex(), static_cast<int>(chosen));
    EXPECT_NE(page.itemTemplatePicker()->options(), std::vector<std::string>{"Empty"});

    // The count must be set before the button is tapped, since one tap spawns as many as the
    // slider says.
    Sheet().ChangeValue(Cell("Spawn Count"), 3);
    // Taken just before the tap, so creatures that the new game already has do not upset the
    // comparison.
    const int before = manager<QuimbleManager>().GetActiveCount();
    Sheet().Tap(Cell("Spawn Quimbles"));
    Step();
    ASSERT_EQ(manager<QuimbleManager>().GetActiveCount(), before + 3);
    const Vector3 ground = manager<InputManager>().CurrentCameraGroundPosition();
    // Uses the chosen index again, so this also shows that the spawn follows the picker and not
    // simply the first template.
    const std::string kind = templates[chosen]->GetComponent<Quimble>()->nameId();
    int spawned = 0;
    for (const Ref<Quimble>& quimble : manager<QuimbleManager>().GetAllActiveQuimbles().ToList()) {
        if (quimble->nameId() == kind && Vector3::Distance(quimble->transform().position(), ground) <= 6.5F)
            ++spawned;
    }
    // At least three, not exactly three: creatures of the same kind that were there before may
    // also stand within 6.5 units of the camera's ground point.
    EXPECT_GE(spawned, 3);

    Sheet().Tap(Cell("Kill ALL quimbles"));
    Step(3);
    EXPECT_EQ(manager<QuimbleManager>().GetActiveCount(), 0);
    // Nothing is left to kill at this point, so the tap covers the empty case: it only has to pass
    // without trouble.
    Sheet().Tap(Cell("Kill 1 Quimble"));
    Sheet().PopPage();
}

// Opened before a game plays, the page waits, and fills its pickers once it has made them.
TEST_F(DebugPagesTest, TheGamePageOpenedFromTheMenuFillsItselfOnceTheGamePlays) {
    // Boots without starting a game, which is the state the page has to wait in.
    Boot();
    TarnDebugGameInstancePage& page = Sheet().PushPage<TarnDebugGameInstancePage>();
    Step(3);
    // Even after three steps there are no cells, and the picker reference is still empty. It may
    // be used only once a game is playing.
    EXPECT_TRUE(Sheet().currentPage()->items().empty());
    EXPECT_FALSE(page.quimbleTemplatePicker());

    // The page is not pushed again; the one already open has to notice the game and build itself.
    ContinueGame();
    Step();
    // An assertion, because the picker is dereferenced in the lines that follow.
    ASSERT_TRUE(page.quimbleTemplatePicker());
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix and leaves the file name itself open.
    EXPECT_EQ(Texts().front().rfind("Save File Name: ", 0), 0U);
    EXPECT_NE(page.quimbleTemplatePicker()->options(), std::vector<std::string>{"Empty"});
    EXPECT_NE(page.itemTemplatePicker()->options(), std::vector<std::string>{"Empty"});
    EXPECT_EQ(page.quimbleTemplatePicker()->options().size(),
              manager<QuimbleManager>().config()->GetQuimbleTemplateOptions().size());
}

/// Opens every page from the main one, lets it build, and closes it again.
void OpenAndCloseEveryPage(DebugSheet& sheet) {
    // Earlier tests may have left pages open, and the counts below hold only when the walk starts
    // from the root alone.
    sheet.PopToRoot();
    // The argument is passed only for its type. The instance is dropped, and PushPage creates the
    // page that is shown, so each type given here must be default constructible.
    const auto visit = [&](auto page) {
        using Page = decltype(page);
        sheet.PushPage<Page>();
        TestEngine::Step(2);
        // Two means the root and the page just opened, and one after the pop means that the page
        // left nothing else on the stack.
        EXPECT_EQ(sheet.pageCount(), 2) << TypeOf<Page>().name();
        sheet.PopPage();
        TestEngine::Step();
        EXPECT_EQ(sheet.pageCount(), 1);
    };
    // Each link of the first page opens its page under that page's own title.
    for (const DebugPage::Item& item : std::vector(sheet.currentPage()->items())) {
        // The loop walks a copy of the root's items, so pushing and popping pages inside it cannot
        // disturb the range it runs over.
        sheet.Tap(item.id);
        TestEngine::Step(2);
        EXPECT_EQ(sheet.pageCount(), 2) << item.model->text;
        // The link "AI Performance" is the one exception, as its page is titled
        // "PerformanceStatsManager". For the others the link's text and the page's title have to
        // be equal.
        EXPECT_EQ(item.model->text == "AI Performance" ? "PerformanceStatsManager" : item.model->text,
                  sheet.currentPage()->shownTitle());
        sheet.PopPage();
        TestEngine::Step();
    }
    // These are pushed by type, so they are covered whether or not the root has a link to them. A
    // new page needs its own line here unless the root links to it.
    visit(TarnDebugGlobalPage());
    visit(TarnDebugGameInstancePage());
    visit(TarnUnlockDebugPage());
    visit(TarnVariableBankDebugPage());
    visit(TarnDebugAiPerformancePage());
    visit(TarnDebugNotificationsPage());
    visit(TarnNewDebugNotificationsPage());
    visit(TarnDebugAchievementsPage());
    visit(TarnDebugVideoLibraryPage());
    visit(TarnDebugCheckpointPage());
    visit(TarnDebugScenarioPage());
    visit(TarnDebugCaptchaPage());
    visit(TarnDebugResolutionPage());
    visit(TarnDebugForceCrashPage());
}

// Walks through the same pages in three states, one after another: booted without a game, playing,
// and paused. The order matters, since each state is reached from the one before.
TEST_F(DebugPagesTest, EveryPageOpensAndClosesWithoutAGameWhilePlayingAndWhilePaused) {
    Boot();
    OpenAndCloseEveryPage(Sheet());
    ContinueGame();
    OpenAndCloseEveryPage(Sheet());
    controller().gameSessionController()->PauseGameInstance("debug");
    // Gives the pause a step before the pages are opened on top of it.
    Step();
    OpenAndCloseEveryPage(Sheet());
}

// Follows values from the global page's cells into the cheat flags, the frame rate, the grid and
// the camera. The scores come first because their sliders have an extra condition.
TEST_F(DebugPagesTest, ThePersonalitySlidersWriteOnlyWhileOverwritingIsOn) {
    BeginGame();
    // Set before the page is pushed, so that building the page meets one score that already
    // exists.
    TarnDebugCheats::PERSONALITY_QUALITY_SCORES[PersonalityQuality::Caring] = 7;
    Sheet().PopToRoot();
    Sheet().PushPage<TarnDebugGlobalPage>();
    auto& scores = TarnDebugCheats::PERSONALITY_QUALITY_SCORES;
    // Only one score was set by this test, yet six must be there once the page is open, and
    // Volatile is expected to be 0.
    ASSERT_EQ(scores.size(), 6U);
    // An entry that was there keeps its value.
    EXPECT_EQ(scores[PersonalityQuality::Caring], 7);
    EXPECT_EQ(Model<SliderCellModel>("Overwrite Caring").value, 7);
    EXPECT_EQ(scores[PersonalityQuality::Volatile], 0);

    // The overwrite switch is still off, so moving the slider to 40 must leave the stored score at
    // 7.
    Sheet().ChangeValue(Cell("Overwrite Caring"), 40);
    EXPECT_EQ(scores[PersonalityQuality::Caring], 7);
    Sheet().Tap(Cell("Overwrite Personality Quality Scores"));
    EXPECT_TRUE(TarnDebugCheats::OVERWRITE_PERSONALITY_QUALITY_SCORES);
    // The slider holds fractions while the score is a whole number, so 40.4 is stored as 40.
    Sheet().ChangeValue(Cell("Overwrite Caring"), 40.4F);
    EXPECT_EQ(scores[PersonalityQuality::Caring], 40);

    // Both -1 and 0 have to arrive unchanged, which shows that the slider's low end is not clamped
    // to a positive rate.
    Sheet().ChangeValue(Cell("Target Frame Rate"), -1);
    EXPECT_EQ(Time::targetFrameRate(), -1);
    Sheet().ChangeValue(Cell("Target Frame Rate"), 0);
    EXPECT_EQ(Time::targetFrameRate(), 0);
    EXPECT_EQ(Model<LabelCellModel>("Current multithreading setting").subText.value_or(""),
              TarnDebugGlobalPage::currentAstarSetting());

    Sheet().Tap(Cell("Ignore Gem Costs"));
    EXPECT_TRUE(TarnDebugCheats::IGNORE_CURRENCY_COSTS);
    Sheet().Tap(Cell("Disable Cutscenes"));
    EXPECT_TRUE(TarnDebugCheats::DISABLE_CUTSCENES);
    // Turning cutscenes off also stops the scripts on the main channel. No request to pause the
    // simulation may be left behind, or the game would stay frozen.
    ExpectInfo("stopping all scripts on MAIN channel");
    EXPECT_EQ(game().pauseSimulationRequestCount(), 0);

    Sheet().Tap(Cell("Show grid lines"));
    EXPECT_TRUE(GridVisualizer::instance()->enabled());
    Sheet().ChangeValue(Cell("Overlay Opacity"), 0.25F);
    // The slider's value goes to the tile tags' alpha as it is, with no scaling between them.
    EXPECT_FLOAT_EQ(GridVisualizer::instance()->tileTagAlpha, 0.25F);
    Sheet().Tap(Cell("Set Main Camera Size to Zero"));
    // Zero is written straight to the camera, so the page does not hold the size to a minimum.
    EXPECT_EQ(Game::instance()->services()->GetService<ICameraService>()->mainCamera()->orthographicSize(), 0);
}

// Gives one unlock bank two bools and an int, and an unrelated bank one bool, so that both limits
// of the unlocking can be seen.
TEST_F(DebugPagesTest, UnlockAllSetsEveryBoolOfTheUnlockBanksAndNothingElse) {
    // The game has no bank of feature unlocks; the page knows one, beside its items.
    AddContent({{"FeatureUnlocks.variables", R"({ "variables": { "kite": false, "sled": false, "count": 2 } })"},
                {"Other.variables", R"({ "variables": { "lamp": false } })"}});
    BeginGame();
    const auto& global = *Game::instance()->services()->GetService<IVariableService>()->runtimeGlobalVariableBank();
    RuntimeVariableBank* unlocks = global.GetVariableBank("FeatureUnlocks");
    RuntimeVariableBank* other = global.GetVariableBank("Other");
    // Both banks are dereferenced below, and a missing one would mean that the added content did
    // not reach the global bank.
    ASSERT_TRUE(unlocks && other);
    // Called directly as a static function, so no sheet or page is needed for this test.
    TarnDebugGlobalPage::UnlockAllItems();
    EXPECT_TRUE(unlocks->GetSharedVariableByName<SharedBool>("kite")->value());
    EXPECT_TRUE(unlocks->GetSharedVariableByName<SharedBool>("sled")->value());
    // The int sits in an unlock bank but is not a bool, and lamp is a bool but sits in another
    // bank. Both have to keep their values.
    EXPECT_EQ(unlocks->GetSharedVariableByName<SharedInt>("count")->value(), 2);
    EXPECT_FALSE(other->GetSharedVariableByName<SharedBool>("lamp")->value());
}

// On the game's own content: a new game starts with its toolbar locked, and "Unlock All" opens every entry of it.
TEST_F(DebugPagesTest, UnlockAllOpensTheWholeToolbar) {
    BeginGame();
    std::vector<Ref<BaseWorldItemData>> entries;
    for (const DraggableUIItemGroup& group : manager<WorldManager>().itemGroups()) {
        for (const Ref<BaseWorldItemData>& entry : group.worldItems) {
            // A group may contain empty places, and those are left out because every collected
            // entry is dereferenced later.
            if (entry)
                entries.push_back(entry);
        }
    }
    ASSERT_FALSE(entries.empty());
    // At least one entry has to be locked beforehand, or the check after the tap would pass even
    // if the button did nothing.
    EXPECT_TRUE(std::ranges::any_of(entries, [](const auto& entry) { return !entry->IsUnlocked(); }));
    const auto& global = *Game::instance()->services()->GetService<IVariableService>()->runtimeGlobalVariableBank();
    const SharedBool& began = *global.GetVariableBank("FirstIsland")->GetSharedVariableByName<SharedBool>("began");
    ASSERT_TRUE(began.value());
    // Stands for the story's own state, which the button must not touch. Its value is remembered
    // rather than assumed, so the test holds whichever way the game starts it.
    const SharedBool& greeted = *global.GetVariableBank("FirstIsland")->GetSharedVariableByName<SharedBool>("greeted");
    const bool wasGreeted = greeted.value();

    Sheet().PopToRoot();
    Sheet().PushPage<TarnDebugGlobalPage>();
    Sheet().Tap(Cell("Unlock All"));
    for (const Ref<BaseWorldItemData>& entry : entries)
        EXPECT_TRUE(entry->IsUnlocked()) << entry->GetNameId();
    EXPECT_EQ(greeted.value(), wasGreeted);
    Sheet().PopPage();
}

// Covers the link between a bank's variables and their cells in both directions, how typed text is
// parsed, and the end of the link when the page closes.
TEST_F(DebugPagesTest, ABankPageIsBoundBothWaysUntilItIsClosed) {
    // One variable of each plain kind, two vectors, and "none", a compound bool that is the
    // opposite of lit. The content is added before the game begins so that the bank can be looked
    // up afterwards.
    AddContent({{"Bench.variables", R"({ "variables": { "lit": false, "count": 7, "share": 0.5, "word": "fern",
                                         "spot": [1, 2, 3], "far": [4, 5, 6], "none": { "not": "Bench.lit" } } })"}});
    BeginGame();
    RuntimeVariableBank* found =
        Game::instance()->services()->GetService<IVariableService>()->runtimeGlobalVariableBank()->GetVariableBank(
            "Bench");
    ASSERT_TRUE(found);
    RuntimeVariableBank& bank = *found;
    Sheet().PopToRoot();
    Sheet().PushPage<TarnUnlockDebugPage>();
    EXPECT_EQ(Sheet().currentPage()->shownTitle(), "Global Variable Edit");
    // Opens the bank's page on top of the list of banks, so from here on the helpers see Bench's
    // own cells.
    Sheet().Tap(Cell("Bench"));
    EXPECT_EQ(Sheet().currentPage()->shownTitle(), "Bench");
    // A compound bool comes with the bools, and only once for each vector kind a line.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"lit", "none", "count", "share", "word",
                                                 "BrindleTools.SharedVector3 not supported"}));
    // Its value is worked out from lit, so the switch may show it but not change it.
    EXPECT_FALSE(Model<SwitchCellModel>("none").interactable);
    EXPECT_EQ(Model<SwitchCellModel>("lit").subText, "Bench.lit");

    SharedBool& lit = *bank.GetSharedVariableByName<SharedBool>("lit");
    // First the variable changes and the cell follows, then the cell is tapped and the variable
    // follows: true, then back to false.
    lit.setValue(true);
    EXPECT_TRUE(Model<SwitchCellModel>("lit").value);
    Sheet().Tap(Cell("lit"));
    EXPECT_FALSE(lit.value());

    SharedInt& count = *bank.GetSharedVariableByName<SharedInt>("count");
    // Text that is no number is refused: the variable keeps 7 and the field goes back to showing
    // "7".
    Sheet().ChangeText(Cell("count"), "abc");
    EXPECT_EQ(count.value(), 7);
    EXPECT_EQ(Model<InputFieldCellModel>("count").value, "7");
    int fired = 0;
    // The listener is added only now, so it counts nothing from the refused text.
    count.onValueChanged.Add([&fired](const int&) { ++fired; });
    // "007" parses to 7, the value already held, so no change is reported. The field keeps the
    // text as typed and is not rewritten to "7".
    Sheet().ChangeText(Cell("count"), "007");
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(Model<InputFieldCellModel>("count").value, "007");
    Sheet().ChangeText(Cell("count"), "12");
    EXPECT_EQ(count.value(), 12);

    EXPECT_EQ(Model<InputFieldCellModel>("share").value, "0.5");
    Sheet().ChangeText(Cell("share"), "0.25");
    EXPECT_FLOAT_EQ(bank.GetSharedVariableByName<SharedFloat>("share")->value(), 0.25F);
    Sheet().ChangeText(Cell("word"), "moss");
    EXPECT_EQ(bank.GetSharedVariableByName<SharedString>("word")->value(), "moss");

    // Kept before the page closes, because afterwards the cell can no longer be found by its text.
    // The shared pointer keeps the model alive for the last check.
    const Shared<CellModel> cell = Sheet().currentPage()->GetItem(Cell("lit"));
    Sheet().PopPage();
    Step();
    // The earlier tap left lit at false, so if the closed page were still bound, the kept cell
    // would now turn true.
    lit.setValue(true);
    EXPECT_FALSE(static_cast<SwitchCellModel&>(*cell).value);
}

// Goes through the links of the global page, and checks one static switch and the data that the
// new notification's fields fill in.
TEST_F(DebugPagesTest, TheNotificationPagesOwnTheirSwitchesAndSendDebugCopies) {
    BeginGame();
    Sheet().PopToRoot();
    Sheet().PushPage<TarnDebugGlobalPage>();
    Sheet().Tap(Cell("Local Notifications"));
    EXPECT_EQ(Texts().front(), "Local Notifications");
    Sheet().Tap(Cell("Condense Notification Times"));
    EXPECT_TRUE(TarnDebugNotificationsPage::CONDENSE_NOTIF_TIMES);
    // Back to the global page, where the next link is; Cell searches only the page on top.
    Sheet().PopPage();

    Sheet().Tap(Cell("New Debug Notification"));
    // The cast relies on the tap just before having opened this page. The reference is good only
    // until the PopPage at the end.
    auto& page = static_cast<TarnNewDebugNotificationsPage&>(*Sheet().currentPage());
    Sheet().ChangeText(Cell("Title: "), "Hello");
    Sheet().ChangeText(Cell("Body: "), "Come back");
    Sheet().Tap(Cell("Show in foreground?"));
    EXPECT_EQ(page.notificationData().adhocTitleText, "Hello");
    EXPECT_EQ(page.notificationData().adhocBodyText, "Come back");
    EXPECT_TRUE(page.notificationData().showInForeground);
    Sheet().Tap(Cell("Trigger"));
    Sheet().PopPage();
}

// The page lists performance figures by field name and adds switches of its own, so both are
// checked, along with what a reopened page shows.
TEST_F(DebugPagesTest, TheAiPageReadsThePerformanceNumbersAndWritesItsCheats) {
    BeginGame();
    Sheet().PopToRoot();
    Sheet().PushPage<TarnDebugAiPerformancePage>();
    EXPECT_EQ(Sheet().currentPage()->shownTitle(), "PerformanceStatsManager");
    const std::vector<std::string> texts = Texts();
    // The running calculations must be listed exactly once, while the profile marker must not
    // appear as a line.
    EXPECT_EQ(std::ranges::count(texts, "numAiCalculationsRunning"), 1);
    EXPECT_EQ(std::ranges::count(texts, "updateProfileMarker"), 0);
    EXPECT_EQ(texts.back(), "Hide Astar Debugger");
    Sheet().Tap(Cell("Block quimble AI requests"));
    EXPECT_TRUE(TarnDebugCheats::BLOCK_NEW_AI_CALCULATIONS);
    Sheet().PopPage();
    // A newly built page has to take the switch's state from the static flag. If it began at off,
    // the display would contradict the cheat.
    Sheet().PushPage<TarnDebugAiPerformancePage>();
    EXPECT_TRUE(Model<SwitchCellModel>("Block quimble AI requests").value);
}

// A plain test without the fixture, since no game is needed. EXPECT_DEATH runs the call in a child
// process, so the crash does not end the test run itself.
TEST(DebugCrashTest, TheCrashPageEndsTheProcessInTheChosenWay) {
    EXPECT_DEATH(ForceCrash(ForcedCrashCategory::Abort), "");
    EXPECT_DEATH(ForceCrash(ForcedCrashCategory::AccessViolation), "");
}

// One long pass over the game page: saving, switches, spawning an item, and hiding the UI. The
// saves come before the switches because one of those turns auto saving off.
TEST_F(DebugPagesTest, TheGamePageSavesSetsItsSwitchesAndSpawnsOneItemWithinItsRadius) {
    // An island without a story, which would hide the HUD for its own reasons.
    BeginGameIn({"scenes/TestIsland.scene"});
    Sheet().PushPage<TarnDebugGameInstancePage>();
    Step();
    AutoSaveManager& saves = manager<AutoSaveManager>();
    // A game without creatures is not saved. The timer runs from ten seconds into the game, and each save sets it back.
    Sheet().Tap(Cell("Spawn Quimbles"));
    StepSeconds(AutoSaveManager::INITIAL_AUTO_SAVE_DELAY);
    for (const char* button : {"Save Now", "Synchronous Save Now"}) {
        // Two seconds take the time since the last save above 1, so a value below 1 after the tap
        // can only come from a new save.
        StepSeconds(2);
        ASSERT_GT(saves.GetTimeSinceLastSave(), 1) << button;
        Sheet().Tap(Cell(button));
        // Waits instead of checking at once, as a save need not be finished when the tap returns.
        Await("the save", [&] { return saves.GetTimeSinceLastSave() < 1; });
    }

    // Pairs each label with what must be true after one tap. Auto saving and the stat tick begin
    // switched on, so their checks are negated; the others begin switched off.
    const std::pair<const char*, std::function<bool()>> switches[] = {
        {"Auto Save", [&] { return !saves.enabled(); }},
        {"Quimble stat tick enabled", [] { return !manager<QuimbleManager>().doTickQuimbleStats(); }},
        {"No Death By Hunger", [] { return TarnDebugCheats::NO_QUIMBLE_DEATH_BY_HUNGER; }},
        {"Tap Buildings To Construct", [] { return TarnDebugCheats::TAP_TO_CONSTRUCT; }},
        {"Tap Quimble Counter To Spawn Quimble", [] { return TarnDebugCheats::TAP_TO_SPAWN_QUIMBLE; }},
        {"Show AI Debug On Quimble Status UI", [] { return TarnDebugCheats::SHOW_AI_DEBUG_UI; }},
        {"Show Is State Saveable Status", [] { return TarnDebugCheats::SHOW_CAN_AUTOSAVE_STATUS; }},
        {"Show Personality Stats", [] { return TarnDebugCheats::SHOW_PERSONALITY_STATS; }},
    };
    for (const auto& [label, isOn] : switches) {
        Sheet().Tap(Cell(label));
        EXPECT_TRUE(isOn()) << label;
    }

    // The picker's first kind, on the one node under the camera.
    WorldManager& world = manager<WorldManager>();
    const std::string kind = Model<PickerCellModel>("Item Prefab").activeOption();
    // Counted for this kind alone, so items of other kinds cannot blur the increase by exactly
    // one.
    const int before = world.GetWorldInteractableCount(kind);
    Sheet().Tap(Cell("Bulk Spawn Item"));
    EXPECT_EQ(world.GetWorldInteractableCount(kind), before + 1) << kind;
    Sheet().Tap(Cell("Spawn Pollution Now"));
    Step();
    EXPECT_EQ(world.GetWorldInteractableCount("pollution"), 0) << "no factory has work";

    const Ref<BaseUIPanel> currency = manager<UIManager>().GetBaseUIPanel(UIBasePanelType::CurrencyPanel);
    ASSERT_TRUE(currency);
    // The panel has to be showing first, or its absence after "Hide UI" would prove nothing.
    currency->SetVisible(true);
    Await("the gems to show", [&] { return currency->IsVisible(); });
    Sheet().Tap(Cell("Hide UI"));
    EXPECT_TRUE(TarnDebugCheats::HIDE_UI);
    Await("the gems to go", [&] { return !currency->IsVisible(); });
    // The same cell works both ways: the second tap must bring back the panel that the first one
    // hid.
    Sheet().Tap(Cell("Hide UI"));
    Await("the gems to come back", [&] { return currency->IsVisible(); });
}

TEST_F(DebugPagesTest, TheGlobalPageSetsItsCheatsAndActsOnTheRunningGame) {
    BeginGame();
    Sheet().PopToRoot();
    Sheet().PushPage<TarnDebugGlobalPage>();
    // Holds the addresses of the flags, not their values, so each is read after its own tap. A
    // flag must be off beforehand, because a tap toggles it.
    const std::pair<const char*, const bool*> switches[] = {
        {"Ignore Quimble Pop Cap", &TarnDebugCheats::DISABLE_QUIMBLE_MAX_POP},
        {"Ignore Item Limits", &TarnDebugCheats::DISABLE_ITEM_MAX},
        {"Disable Tutorials", &TarnDebugCheats::DISABLE_TUTORIALS},
        {"Force Save on Zone Change", &TarnDebugCheats::FORCE_SAVE_ON_ZONE_CHANGE},
        {"Show random data in Epilogue", &TarnDebugCheats::SHOW_RANDOM_EMAUGS_IN_EPILOGUE},
        {"Legacy Quimble Movement", &TarnDebugCheats::DISABLE_THROTTLE_QUIMBLE_MOVEMENT},
        {"Enable Epilogue Visual Debugger", &TarnDebugCheats::ENABLE_EPILOGUE_PARTICLE_DEBUGGER},
        {"Show safe area overlay", &TarnDebugCheats::SHOW_SAFE_AREA_OVERLAY},
    };
    for (const auto& [label, flag] : switches) {
        Sheet().Tap(Cell(label));
        EXPECT_TRUE(*flag) << label;
    }
    // The test asks only that the mode changes, not which mode comes next. The old one is put back
    // because the static value would outlive this test.
    const auto colourMode = TarnDebugCheats::COLOR_BLIND_MODE;
    Sheet().Tap(Cell("Color Blind Mode"));
    EXPECT_NE(TarnDebugCheats::COLOR_BLIND_MODE, colourMode);
    TarnDebugCheats::COLOR_BLIND_MODE = colourMode;

    // Six events, each with its line.
    Sheet().Tap(Cell("Test Telemetry Events"));
    EXPECT_EQ(TakeLogged(LogLevel::Log, "Telemetry/").size(), 6U);
    Sheet().Tap(Cell("Share runtime log"));
    ExpectInfo("file written to");

    // Set to true first, so that the reset has something to undo.
    controller().SetGameIntroComplete(true);
    Sheet().Tap(Cell("Reset game intro flag"));
    EXPECT_FALSE(controller().IsGameIntroComplete());
    Sheet().Tap(Cell("Skip Epilogue Sequence"));
    Sheet().Tap(Cell("Update local data from database"));

    // A reference, so the reads after the tap see the moved camera, while the height is copied
    // beforehand for comparison.
    const Transform& camera = Game::instance()->services()->GetService<ICameraService>()->mainCamera()->transform();
    const float height = camera.position().y;
    Sheet().Tap(Cell("Set Main Camera Position to Infinity"));
    // Infinity equals itself, so plain equality works here. Only x and z are sent away, in
    // opposite directions, and the height stays.
    EXPECT_EQ(camera.position().x, std::numeric_limits<float>::infinity());
    EXPECT_EQ(camera.position().y, height);
    EXPECT_EQ(camera.position().z, -std::numeric_limits<float>::infinity());
}

// Unlocking is checked through the user settings for videos and through the log for achievements.
TEST_F(DebugPagesTest, TheLibraryPageUnlocksAndLocksEveryVideoAndTheAchievementsPageReportsThem) {
    BeginGame();
    const auto& configuration = *controller().gameControllerConfiguration().As<TarnControllerConfiguration>();
    // With either list empty, the counts compared below would be zero on both sides and would
    // prove nothing.
    ASSERT_FALSE(configuration.videoData().empty() || configuration.achievementData().empty());
    const auto unlocked = [&] {
        int count = 0;
        for (const Ref<VideoData>& video : configuration.videoData()) {
            // Starts at false for each video, so a setting that has never been written counts as
            // locked.
            bool value = false;
            controller().settings()->TryGetBool(SettingType::User, video->settingUnlockedName, value);
            count += value ? 1 : 0;
        }
        return count;
    };
    Sheet().PopToRoot();
    Sheet().PushPage<TarnDebugVideoLibraryPage>();
    Step(2);
    Sheet().Tap(Cell("Unlock All Videos"));
    EXPECT_EQ(unlocked(), static_cast<int>(configuration.videoData().size()));
    Sheet().Tap(Cell("Lock All Videos"));
    EXPECT_EQ(unlocked(), 0);
    // With everything just locked, tapping one video's own cell must unlock that one alone, giving
    // a count of 1.
    Sheet().Tap(Cell(configuration.videoData().front()->videoId));
    EXPECT_EQ(unlocked(), 1);

    Sheet().PopPage();
    Sheet().PushPage<TarnDebugAchievementsPage>();
    Step(2);
    Sheet().Tap(Cell("Unlock All Achievements"));
    Step(3);
    // One success line is expected for each configured achievement, so a skipped or repeated
    // unlock shows up in the count.
    EXPECT_EQ(TakeLogged(LogLevel::Log, "Achievement Unlock Success: True").size(),
              configuration.achievementData().size());
}

} // namespace
} // namespace Testing
