/*
 * Checks how panels open, close and animate, how they hold the simulation's pause, and how the hud
 * gives way to other requests. A diary panel notes the callbacks it receives, so a test can
 * compare their exact order as well as the final visibility. The fixture registers one animated
 * modal panel, which pauses the game and hides the hud, and one plain hud panel with the UI
 * manager. Tests then issue requests and let time pass, since closing and the hud's return take a
 * moment.
 */
#include "engine/core/Describe.h"
#include "engine/ui/Canvas.h"
#include "support/game/TestTarn.h"

namespace Testing {
namespace {

using namespace Tarn;
using testing::ElementsAre;

class DiaryPanel : public BaseUIPanel {
    REFLECTED(DiaryPanel, BaseUIPanel);

public:
    // Hands over the notes and leaves the list empty, so the next call returns only what happened
    // since this one.
    std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override {}
    void OnBecomeVisible() override { _calls.emplace_back("visible"); }
    void OnBecomeHidden() override { _calls.emplace_back("hidden"); }
    void OnOpenAnimationComplete() override { _calls.emplace_back("opened"); }
    void OnCloseAnimationStarted() override { _calls.emplace_back("closing"); }

    std::vector<std::string> _calls;
};

// Adds no behaviour of its own. It gives the hud panels a type apart from the modal one, while
// lookups by DiaryPanel still find it.
class DiaryHudPanel final : public DiaryPanel {
    REFLECTED(DiaryHudPanel, DiaryPanel);
};

DESCRIBE(DiaryPanel) {}
DESCRIBE(DiaryHudPanel) {}

class PanelTest : public TarnTest {
protected:
    PanelTest() {
        BeginGameIn({"scenes/TestIsland.scene"});
        modal = Add(R"({ "extends": "ui/menus/Modal.template", "components": [
            { "type": "DiaryPanel", "_panelType": "Modal", "_pauseSimulationWhileShown": true, "_hideHudOnShown": true,
              "_animator": ".", "_openAnimationStateName": "Open", "_closeAnimationStateName": "Close" } ] })");
        hud = Add(R"({ "canvas": {}, "components": [ { "type": "DiaryHudPanel" } ] })");
        // Both panels are registered by now, and this step lets them start before a test changes
        // their visibility.
        Step();
    }

    static Ref<DiaryPanel> Add(std::string_view json) {
        // The JSON must contain a DiaryPanel or a type derived from it, as the result of the
        // lookup is dereferenced at once.
        DiaryPanel& added = *Spawn(json).GetComponent<DiaryPanel>();
        manager<UIManager>().RegisterPanel(added);
        return added;
    }

    Ref<DiaryPanel> modal;
    Ref<DiaryPanel> hud;
};

TEST_F(PanelTest, AnInterruptedAnimationIsFinishedFirstAndThePauseStaysBalanced) {
    modal->SetVisible(true);
    // Repeating the current request does nothing: the calls hold one "visible" and one "closing".
    // Closing in the middle of the opening completes that first, so "opened" still comes before
    // "closing".
    modal->SetVisible(true);
    modal->SetVisible(false);
    modal->SetVisible(false);
    EXPECT_THAT(modal->TakeCalls(), ElementsAre("visible", "opened", "closing"));
    // Reopening during the close likewise finishes the close, which gives "hidden" before the new
    // "visible". The pause taken by the first opening is given back on the way, so the count is 1
    // and not 2.
    modal->SetVisible(true);
    StepSeconds(0.5);
    EXPECT_THAT(modal->TakeCalls(), ElementsAre("hidden", "visible", "opened"));
    EXPECT_EQ(game().pauseSimulationRequestCount(), 1);

    modal->SetVisible(false);
    StepSeconds(0.5);
    EXPECT_FALSE(modal->IsVisible());
    EXPECT_FALSE(game().isSimPaused());
}

TEST_F(PanelTest, APanelShownAtOnceWhileItClosesCanBeHiddenAgain) {
    modal->SetVisible(true);
    modal->SetVisible(false);
    // Showing the panel at once must also drop the close that was under way, or the next hide
    // would be taken for a repeat and ignored.
    modal->SetVisibleImmediate(true);
    modal->SetVisible(false);
    StepSeconds(0.5);
    EXPECT_FALSE(modal->IsVisible());
}

TEST_F(PanelTest, TheHudComesBackAMomentAfterTheLastRequestOrAZoneLoad) {
    UIManager& ui = manager<UIManager>();
    ui.RequestHideHud(nullptr);
    ui.RequestHideHud(nullptr);
    // Requests are counted: two hides and one show leave one hide standing, so the hud stays away
    // however long the wait.
    ui.RequestShowHud();
    StepSeconds(0.3);
    EXPECT_FALSE(hud->IsVisible());

    // This show releases the last hide, but the hud returns only after a delay, and the new hide
    // one step later comes in time to cancel it.
    ui.RequestShowHud();
    Step();
    ui.RequestHideHud(nullptr);
    StepSeconds(0.3);
    EXPECT_FALSE(hud->IsVisible());

    // One hide is still open here. Loading a zone clears it without a matching show.
    ui.OnZoneLoaded(nullptr);
    StepSeconds(0.3);
    EXPECT_TRUE(hud->IsVisible());
}

TEST_F(PanelTest, ATogglerHidesItsPanelsAndBringsBackOnlyThoseThatWereShown) {
    SceneObject& group =
        Spawn(R"({ "components": [ { "type": "BaseUIPanelToggler", "_uiPanels": ["./Shown", "./Hidden"] } ],
        "children": [ { "name": "Shown", "canvas": {}, "components": [ { "type": "DiaryHudPanel" } ] },
                      { "name": "Hidden", "canvas": {}, "components": [ { "type": "DiaryHudPanel" } ] } ] })");
    BaseUIPanel& shown = *group.transform().Find("Shown")->sceneObject().GetComponent<BaseUIPanel>();
    BaseUIPanel& hidden = *group.transform().Find("Hidden")->sceneObject().GetComponent<BaseUIPanel>();
    BaseUIPanelToggler& toggler = *group.GetComponent<BaseUIPanelToggler>();
    Step();
    shown.SetVisibleImmediate(true);
    hidden.SetVisibleImmediate(false);

    // The toggler has to remember which panels were up at this moment, as only Shown may come back
    // later.
    toggler.HidePanels();
    StepSeconds(1);
    EXPECT_FALSE(shown.IsVisible() || hidden.IsVisible());
    toggler.ResumePanels();
    StepSeconds(1);
    EXPECT_TRUE(shown.IsVisible());
    EXPECT_FALSE(hidden.IsVisible());

    // Hidden by hand after the resume, the panel shows whether the toggler has forgotten its list.
    // If it had kept it, the second resume would bring the panel back.
    shown.SetVisibleImmediate(false);
    toggler.ResumePanels();
    StepSeconds(1);
    EXPECT_FALSE(shown.IsVisible()) << "a second resume has nothing to give back";
}

} // namespace
} // namespace Testing
