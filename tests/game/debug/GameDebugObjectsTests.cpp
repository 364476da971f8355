/*
 * Checks three ways of showing debug data: a page that turns fetched counts into shares, a widget
 * whose lines are found by reflection, and text drawn over the game. The first two are compared as
 * text, while the last is judged by counting pixels on the drawn screen.
 */
#include "engine/render/Graphics.h"
#include "engine/scene/ComponentQueries.h"
#include "framework/debug/DebugMenu.h"
#include "framework/debug/DebugMenuReflectionLookup.h"
#include "game/debug/DebugEmaugHelper.h"
#include "game/debug/ScreenInfoDebug.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/debug/TarnDebugDataPage.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "support/TestDrawing.h"
#include "support/TestLog.h"
#include "support/game/TestStage.h"
#include "support/game/TestTarn.h"
#include "uitools/debugsheet/DebugSheet.h"

namespace Tarn {
namespace {

using namespace Testing;
using namespace BT::Packages::UITools::Debugging;
using testing::ElementsAre;

// Flag("fed") gives the file "test/fed.emaug", which points at the variable "Deeds.fed". The name
// therefore has to match one in the Deeds bank.
ContentFile Flag(const std::string& name) {
    return {"test/" + name + ".emaug", R"({ "_sharedBoolReference": "Deeds.)" + name + R"(" })"};
}

class DataPageTest : public StageTest {
protected:
    void SetUp() override {
        // The order of the flags in the choices is the order in which the page is expected to list
        // them.
        BeginStage({{"test/Deeds.variables", R"({ "variables": { "fed": false, "built": false, "Zapped": false } })"},
                    Flag("fed"),
                    Flag("built"),
                    Flag("Zapped"),
                    {"test/Choices", R"({ "type": "PlayerChoicesManagerConfig",
                "emaugGroups": [ { "_emaugs": ["test/fed.emaug", "test/built.emaug", "test/Zapped.emaug"] } ] })"}},
                   "test/Choices");
    }
};

TEST_F(DataPageTest, EachFlagShowsItsShareOfTheFinishedGamesInItsColour) {
    Step(10);
    // The count of finished games, 12, is the divisor. "built" is left out on purpose and has to
    // be shown as 0.
    manager<PlayerChoiceManager>().OnRemoteDataFetched(
        {{"users_completed_game_count", 12}, {"fed", 3}, {"Zapped", 20}});
    DebugSheet& sheet = SpawnComponent<DebugSheet>();
    DebugPage& page = sheet.PushPage<TarnDebugDataPage>();
    EXPECT_EQ(page.shownTitle(), "Debug Game Data");
    // The page may need some steps to build, and its items are indexed below, so the test waits
    // for all three.
    ASSERT_TRUE(StepUntil([&] { return page.items().size() == 3; }));

    std::vector<std::string> lines;
    for (const DebugPage::Item& item : page.items())
        lines.push_back(item.model->text + " | " + item.model->subText.value_or(""));
    EXPECT_THAT(lines, ElementsAre("fed: 25.0% | 3 / 12 = 0.25", "built: 0.0% | 0 / 12 = 0",
                                   "Zapped: 166.7% | 20 / 12 = 1.6666666"));
    // A share of 0.25 keeps the default colour, a share of zero turns yellow, and 20 out of 12,
    // which is more than the whole, turns red.
    EXPECT_EQ(page.items()[0].model->textColor, std::nullopt);
    EXPECT_EQ(page.items()[1].model->textColor, Color(1, 0.8F, 0, 1));
    EXPECT_EQ(page.items()[2].model->textColor, Color(1, 0, 0, 1));
}

TEST(ScreenInfoDebug, TheWidgetListsItsLinesInNameOrder) {
    const Own<ScreenInfoDebug> screen = Make<ScreenInfoDebug>();
    const BrindleTools::DebugWidgetData& widget = BrindleTools::DebugMenuReflectionLookup::GetDebugWidgetData(*screen);
    ASSERT_NE(widget.widgetAttribute, nullptr);
    EXPECT_EQ(widget.widgetAttribute->menuItemName(), "Screen Info");
    BrindleTools::Debugging::Menus::Widget& lines = BrindleTools::Debugging::Menus::Widget::Claim();
    for (const BrindleTools::DebugWidgetLabelData& data : widget.widgetLabelData) {
        auto& label = BrindleTools::Debugging::Menus::WidgetLabel::Claim();
        // Ties each label to the object and to one of its members, from which it takes its name.
        label.Initialize(screen, *data.memberInfo);
        lines.AddWidgetLabel(label);
    }
    std::vector<std::string> names;
    for (const auto& label : lines.labels)
        names.push_back(label->name);
    EXPECT_THAT(names, ElementsAre("Brightness:", "DPI", "Fullscreen:", "Resolution", "Safe Area:", "Sleep Timeout:"));
    // The widget was claimed, so it is handed back, but only after the names have been copied out
    // of its labels.
    BrindleTools::Debugging::Menus::Widget::Return(lines);
    EXPECT_THAT(screen->resolution(), testing::MatchesRegex("W:[0-9]+ H:[0-9]+"));
}

// The island carries the helper, which draws the choices over the game only while the cheat is on.
TEST_F(TarnTest, ThePersonalityStatsShowOnTheIslandWhileTheirCheatIsOn) {
    BeginGame();
    ASSERT_NE(FindInScenes<DebugEmaugHelper>(), nullptr);
    StartDrawing({1280, 720});
    // The statistics are white, from 1000 pixels in and 20 down.
    const auto whitePixels = [] {
        // Two steps let a change of the cheat reach the drawn picture before it is read.
        Step(2);
        const Image screen = Graphics::ReadScreen();
        int count = 0;
        for (int x = 1000; x < 1280; ++x) {
            // Rows count upwards from the bottom: 20 down from the top of a 720-pixel screen is
            // row 700, where this stops.
            for (int y = 420; y < 700; ++y)
                count += screen.At(x, y) == Color32(255, 255, 255, 255) ? 1 : 0;
        }
        return count;
    };
    const int off = whitePixels();
    TarnDebugCheats::SHOW_PERSONALITY_STATS = true;
    const int on = whitePixels();
    TarnDebugCheats::SHOW_PERSONALITY_STATS = false;
    // The island may have white pixels of its own, so the counts are compared with margins: over
    // 50 more with the cheat on, and at most 10 more once it is off again.
    EXPECT_GT(on, off + 50);
    EXPECT_LE(whitePixels(), off + 10);
}

} // namespace
} // namespace Tarn
