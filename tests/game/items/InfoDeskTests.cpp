/*
 * Opens and closes the info desk's window and checks which hints it offers. The game's own desk
 * template is read from the source tree and its list of hints is swapped for three test entries,
 * so the rest of the desk stays as the game has it. The fixture loads that content, begins the
 * game and places the desk. The test then taps, pauses and chooses a hint, waiting a second after
 * each step before it looks at the canvas.
 */
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Transform.h"
#include "game/ui/readouts/InfoDeskCanvas.h"
#include "game/world/core/WorldManager.h"
#include "game/world/structures/InfoDeskStructure.h"
#include "support/TestFolder.h"
#include "support/game/TestTarn.h"

#include <fstream>
#include <sstream>

namespace Tarn {
namespace {

using namespace Testing;

/// The game's info desk, with two hints that its condition offers and one that it never does in place of its own.
std::string DeskWithHints() {
    std::ifstream file(std::string(TARN_SOURCE_DIR) + "/content/world/buildings/info_desk.template.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string desk = text.str();
    const std::string entries = R"("_entries": [)";
    const auto from = desk.find(entries);
    if (from == std::string::npos) {
        // A function that returns a value cannot use a fatal assertion, so the failure is recorded
        // and the desk is returned unchanged.
        ADD_FAILURE() << "The desk has no hints to replace.";
        return desk;
    }
    // The scan begins inside the list at depth 1 and ends when its own bracket closes. For "[ [a]
    // ]" the depth runs 1, 2, 1, 0, so inner lists do not stop it. The loop's last increment
    // leaves the position just past the closing bracket.
    auto to = from + entries.size();
    for (int depth = 1; depth > 0; ++to)
        depth += desk[to] == '[' ? 1 : desk[to] == ']' ? -1 : 0;
    // The replaced stretch includes the key and both brackets, so the new text has to bring all of
    // them along.
    desk.replace(from, to - from, R"("_entries": [
        { "condition": { "type": "TrueCondition" }, "data": "test/Feed" },
        { "data": "test/Never" },
        { "condition": { "type": "TrueCondition" }, "data": "test/Wash" } ])");
    return desk;
}

class InfoDeskTest : public TarnTest {
protected:
    void SetUp() override {
        // The content has to be in place before the game begins, and the changed desk goes in
        // under the path of the game's own.
        AddContent({{"world/buildings/info_desk.template", DeskWithHints()},
                    {"test/Feed", R"({ "type": "InfoDeskHintObject" })"},
                    {"test/Never", R"({ "type": "InfoDeskHintObject" })"},
                    {"test/Wash", R"({ "type": "InfoDeskHintObject" })"}});
        BeginGame();
        desk = manager<WorldManager>().SpawnItem("info_desk", {0, 0, 0}).As<InfoDeskStructure>();
        // A fatal failure here keeps the test body from running with an empty desk.
        ASSERT_TRUE(desk);
        Step(2);
    }

    static std::vector<bool> ButtonsShown() {
        std::vector<bool> shown;
        // The window's children are named from 1, so button 1 is the first flag in the result.
        for (int i = 1; i <= 4; ++i)
            shown.push_back(
                panel<InfoDeskCanvas>().transform().Find(Format("Window/{0}", i))->sceneObject().activeSelf());
        return shown;
    }

    Ref<InfoDeskStructure> desk;
};

TEST_F(InfoDeskTest, ATapOpensTheHintsThatItsConditionsOfferAndAgainClosesThem) {
    InfoDeskCanvas& canvas = panel<InfoDeskCanvas>();
    EXPECT_FALSE(canvas.IsVisible());

    desk->OnTap(RaycastHit{});
    StepSeconds(1);
    EXPECT_TRUE(canvas.IsVisible());
    EXPECT_TRUE(canvas.isActive());
    // The entry without a condition is left out and leaves no gap: the two offered hints take the
    // first two buttons, and the others stay hidden.
    EXPECT_EQ(ButtonsShown(), std::vector<bool>({true, true, false, false}));

    // A pause hides it, and the end of the pause brings it back.
    desk->SetPaused(true);
    StepSeconds(1);
    EXPECT_FALSE(canvas.isActive());
    desk->SetPaused(false);
    StepSeconds(1);
    EXPECT_TRUE(canvas.isActive());

    desk->OnTap(RaycastHit{});
    StepSeconds(1);
    EXPECT_FALSE(canvas.isActive());

    // Choosing a hint closes it too.
    desk->OnTap(RaycastHit{});
    StepSeconds(1);
    ASSERT_TRUE(canvas.isActive());
    // The second button holds the second hint on offer, which is the third entry of the list.
    canvas.transform().Find("Window/2")->GetComponent<InfoDeskButton>()->PressButton();
    StepSeconds(1);
    EXPECT_FALSE(canvas.isActive());
    EXPECT_FALSE(canvas.IsVisible());
}

} // namespace
} // namespace Tarn
