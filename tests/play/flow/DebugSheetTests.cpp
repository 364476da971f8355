/*
 * Checks the debug overlay and the debug sheet by tapping through them as a user would. The
 * helpers find views and rows by the text they show, so the labels in the tests have to match the
 * screen. A tap is followed by a few engine steps before its result is read. The first test runs
 * in both kinds of build, while the other two need tools that exist in debug builds and skip
 * themselves elsewhere.
 */
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/debug/DebugMenuViews.h"
#include "framework/debug/DebugOverlay.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/ServiceLocator.h"
#include "game/debug/DebugSheetOpener.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/inventory/InventoryManager.h"
#include "support/TestDrawing.h"
#include "support/TestUI.h"
#include "support/game/TestTarn.h"
#include "uitools/debugsheet/DebugSheet.h"

namespace Testing {
namespace {

using namespace Tarn;
using namespace BrindleTools::Debugging::Menus;
using BT::Packages::UITools::Debugging::DebugSheet;

/// The view among `views` that shows the text, tapped as a finger would.
template <class T>
void TapViewNamed(const std::vector<Ref<T>>& views, std::string_view name) {
    for (const Ref<T>& view : views) {
        // The word template is needed because the type of view depends on T; without it the
        // compiler would read the < as a comparison.
        for (const Ref<Text>& text : view->sceneObject().template GetComponentsInChildren<Text>()) {
            if (text->text() == name) {
                TapOn(*view);
                TestEngine::Step(2);
                // Leaves at the first match, so a name shown twice is tapped once, and the failure
                // below is reached only if no view shows it.
                return;
            }
        }
    }
    FAIL() << "No view named " << name;
}

/// The sheet's row that shows the text.
SceneObject& Part(DebugSheet& sheet, std::string_view path) {
    // The path starts below the sheet's own transform, as in "Body/Panel/Header/Back", and has to
    // lead to an existing part.
    return sheet.transform().Find(path)->sceneObject();
}

SceneObject* RowNamed(DebugSheet& sheet, std::string_view name) {
    for (const Ref<Text>& text : sheet.sceneObject().GetComponentsInChildren<Text>()) {
        // Hidden texts are passed over, so a label on a page that is not showing does not count.
        // The result is the parent of the text's object, which is where the tests look for the
        // Button; a text without a parent gives null, as does a label that is not found.
        if (text->text() == name && text->sceneObject().activeInHierarchy())
            return text->transform().parent() ? &text->transform().parent()->sceneObject() : nullptr;
    }
    return nullptr;
}

// A release build makes neither the overlay nor the way to the sheet; a debug build opens the menu on its key.
TEST_F(TarnTest, TheDebugToolsExistInDebugBuildsOnly) {
    Boot();
    const bool debug = Platform::isDebugBuild();
    const Ref<BrindleTools::DebugService> service = controller().services()->GetService<BrindleTools::DebugService>();
    // Compares with the kind of build instead of expecting true, so the same line asks for the
    // overlay in a debug build and for its absence in a release build.
    EXPECT_EQ(static_cast<bool>(service->debugOverlay()), debug);
    EXPECT_EQ(Game::instance()->sceneObject().GetComponent<DebugSheetOpener>() != nullptr, debug);
    StrikeKey(KeyCode::Z);
    TestEngine::Step(2);
    if (debug) {
        EXPECT_TRUE(service->debugOverlay()->isMenuVisible());
        service->debugOverlay()->Toggle();
    }
}

TEST_F(TarnTest, TheOverlayOpensTheDebugSheetAtTheRootPageWhoseLinksLeadOn) {
    if (!Platform::isDebugBuild())
        GTEST_SKIP() << "The debug tools exist in debug builds only.";
    Boot();
    DebugOverlay& overlay = *controller().services()->GetService<BrindleTools::DebugService>()->debugOverlay();
    // Toggle switches back and forth, so calling it on a menu that is already open would close it.
    if (!overlay.isMenuVisible())
        overlay.Toggle();
    TestEngine::Step(2);
    TapViewNamed(overlay.menuUI()->subMenus(), "Debug Sheet");
    TapViewNamed(overlay.menuUI()->simpleButtons(), "Open");
    // Closes the overlay again; the sheet it opened has to stay, as the checks below show.
    overlay.Toggle();

    const Ref<DebugSheet> sheet = Game::instance()->sceneObject().GetComponent<DebugSheetOpener>()->sheet();
    ASSERT_TRUE(sheet);
    TestEngine::Step(2);
    ASSERT_TRUE(sheet->isShown());
    EXPECT_EQ(sheet->currentPage()->shownTitle(), "Debug");
    EXPECT_TRUE(Part(*sheet, "Body/Panel/Header/Close").activeInHierarchy());
    // The root page has nothing to go back to, so it offers Close alone. Back has to appear once a
    // link has led to a further page.
    EXPECT_FALSE(Part(*sheet, "Body/Panel/Header/Back").activeInHierarchy());
    Photograph("debug-sheet-root");

    SceneObject* global = RowNamed(*sheet, "Debug Global");
    ASSERT_NE(global, nullptr);
    TapOn(*global->GetComponent<Button>());
    TestEngine::Step(3);
    EXPECT_EQ(sheet->currentPage()->shownTitle(), "Debug Global");
    EXPECT_NE(RowNamed(*sheet, "Ignore Gem Costs"), nullptr);
    EXPECT_TRUE(Part(*sheet, "Body/Panel/Header/Back").activeInHierarchy());
    Photograph("debug-sheet-global");

    TapOn(*Part(*sheet, "Body/Panel/Header/Back").GetComponent<Button>());
    TestEngine::Step(2);
    // Going back has to remove the page that was left, not just hide it, so the count returns to
    // the root alone.
    EXPECT_EQ(sheet->pageCount(), 1);
    TapOn(*Part(*sheet, "Body/Panel/Header/Close").GetComponent<Button>());
    TestEngine::Step(2);
    EXPECT_FALSE(sheet->isShown());
    EXPECT_FALSE(Part(*sheet, "Body").activeInHierarchy());
}

// Opened in a running game, the game's page adds the gems of the button tapped in its row.
TEST_F(TarnTest, TheGamePageTakesTapsOnItsRowOfGemButtons) {
    if (!Platform::isDebugBuild())
        GTEST_SKIP() << "The debug tools exist in debug builds only.";
    BeginGame();
    CurrencyItem& gems = *manager<InventoryManager>().gems();
    // Brings the gems to exactly 250 whatever the game starts with: from 100 it adds 150, from 900
    // it takes away 650. The sums below rest on that.
    gems.AddDelta(250 - gems.value());
    // Opens the sheet directly, as the way through the overlay has its own test.
    Game::instance()->sceneObject().GetComponent<DebugSheetOpener>()->Open();
    const Ref<DebugSheet> sheet = Game::instance()->sceneObject().GetComponent<DebugSheetOpener>()->sheet();
    ASSERT_TRUE(sheet);
    TestEngine::Step(2);
    TapOn(*RowNamed(*sheet, "Debug Game Instance")->GetComponent<Button>());
    TestEngine::Step(3);
    ASSERT_EQ(sheet->currentPage()->shownTitle(), "Debug Game Instance");
    Photograph("debug-sheet-game");

    SceneObject* thousand = RowNamed(*sheet, "+1,000");
    ASSERT_NE(thousand, nullptr);
    SceneObject* million = RowNamed(*sheet, "-1,000,000");
    ASSERT_NE(million, nullptr);
    // Side by side, in one row.
    EXPECT_EQ(thousand->transform().parent(), million->transform().parent());
    // The label's parent carries the button, and 250 plus 1,000 gives the 1,250 expected below.
    TapOn(*thousand->GetComponent<Button>());
    TestEngine::Step();
    EXPECT_EQ(gems.value(), 1250);
    // Takes far more than the 1,250 there are, so the value has to stop at 0 and not turn
    // negative.
    TapOn(*million->GetComponent<Button>());
    TestEngine::Step();
    EXPECT_EQ(gems.value(), 0);
    sheet->Hide();
}

} // namespace
} // namespace Testing
