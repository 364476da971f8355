/*
 * Checks the HUD against the state of the real game: the gem counter, the creature dial, the
 * pollution warning and a factory's readouts, and then whether the whole fits several screen
 * sizes. The tests begin the game with a set number of gems, change a manager or variable
 * directly, step time so that the panels can follow, and read texts, fills and active flags by
 * path. Two of them also keep a picture of the result.
 */
#include "HudTest.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Serialization.h"
#include "engine/platform/Screen.h"
#include "framework/scene/Zone.h"
#include "game/creatures/QuimbleManager.h"
#include "game/ui/hud/CurrencyHudPanel.h"
#include "game/ui/hud/PollutionWarningPanel.h"
#include "game/world/structures/PollutionManager.h"
#include "game/world/structures/WorldStructureFactory.h"
#include "game/world/utility/DooberManager.h"

namespace Tarn {
namespace {

using namespace Testing;

constexpr std::string_view kAmount = "Currencies/Counters/Gems/Amount";

TEST_F(HudTest, ARewardCountsWhenItsIconArrives) {
    BeginWithGems(0);
    for (const char* total : {"1,500", "3,000"}) {
        // Remembered anew in each round, since the second starts from the 1,500 of the first.
        const std::int64_t before = gems().value();
        manager<DooberManager>().SpawnDoober(kMeadow, gems().config, 1500);
        // The icon is still on its way after 0.3 s, so the amount itself, not just its text, has
        // to be unchanged.
        StepSeconds(0.3);
        EXPECT_EQ(gems().value(), before);
        StepSeconds(1);
        EXPECT_EQ(TextOf(kAmount), total);
    }
    EXPECT_EQ(Part("Rewards").childCount(), 2) << "the template and one icon, which is reused";
}

TEST_F(HudTest, AHiddenCounterComesBackWithThePresentAmount) {
    BeginWithGems(3);
    const Ref<Zone> zone = Assets::Load<Zone>("story/FirstIsland.zone");
    SceneObject& counter = Part("Currencies/Counters/Gems").sceneObject();
    // Writes the field through serialization into each component of the counter, which saves the
    // test from naming the type that has it.
    const auto setShownAtZero = [&](bool isShown) {
        for (const Ref<Component>& component : counter.components())
            Serialization::FromJson(Json::Object({{"_shouldShowIfNoAmount", isShown}}), Instance::Of(*component));
    };
    setShownAtZero(false);
    // With 0 gems and the option off, loading the zone hides the counter. The 9 gems that follow
    // do not bring it back by themselves; the next zone load does, and the text must then show 9
    // and not an older amount.
    gems().AddDelta(-3);
    panel<CurrencyHudPanel>().OnZoneLoaded(zone);
    gems().AddDelta(9);
    EXPECT_FALSE(counter.activeSelf());

    panel<CurrencyHudPanel>().OnZoneLoaded(zone);
    EXPECT_TRUE(counter.activeSelf());
    EXPECT_EQ(TextOf(kAmount), "9");
}

TEST_F(HudTest, CountsCreaturesAndPollutedBuildings) {
    BeginWithGems(0);
    // One creature out of a target of 4 fills a quarter of the ring, hence 0.25 below.
    SharedIntReference("Hud.counter_target").setValue(4);
    manager<QuimbleManager>().SpawnNew(kMeadow);
    manager<PollutionManager>().numBuildingsPolluted.setValue(3);
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("Colony/Dial/Count"), "1");
    EXPECT_FLOAT_EQ(Part("Colony/Dial/Ring").GetComponent<UIImage>()->fillAmount(), 0.25F);
    EXPECT_TRUE(panel<PollutionWarningPanel>().IsVisible());
    EXPECT_EQ(TextOf("Pollution/Badge/Count"), "3");

    manager<PollutionManager>().numBuildingsPolluted.setValue(0);
    StepSeconds(0.5);
    EXPECT_FALSE(panel<PollutionWarningPanel>().IsVisible());
}

TEST_F(HudTest, ThePollutionAlertBlinksRaisesItsFlagAndBlinksAgain) {
    BeginWithGems(0);
    manager<PollutionManager>().numBuildingsPolluted.setValue(1);
    StepSeconds(0.5);
    PollutionWarningPanel& warning = panel<PollutionWarningPanel>();
    const UIImage& flag = *Part("Pollution/Badge/Flag").GetComponent<UIImage>();
    // Takes times since the call in rising order and steps only the difference: marks 0.07 and
    // 0.22 step 0.07 s and then 0.15 s.
    const auto shownAt = [&](std::vector<double> marks) {
        std::vector<bool> shown;
        double now = 0;
        for (const double mark : marks) {
            StepSeconds(mark - now);
            now = mark;
            shown.push_back(flag.enabled());
        }
        return shown;
    };
    EXPECT_FALSE(flag.enabled());

    // The middle of each 0.15 s: two blinks, the flag for six seconds, five more blinks, and then nothing.
    warning.ShowAlert();
    // The first blinks last 4 x 0.15 = 0.6 s, the flag stays until 6.6 s, and the last ten parts
    // end at 8.1 s. So 6.55 is still the steady flag, 6.67 the first of the later blinks, and 8.5
    // is past the end.
    EXPECT_EQ(shownAt({0.07, 0.22, 0.37, 0.52, 3.6, 6.55, 6.67, 6.82, 6.97, 7.12, 7.27, 7.42, 7.57, 7.72, 7.87, 8.5}),
              std::vector<bool>({true, false, true, false, true, true, true, false, true, false, true, false, true,
                                 false, true, false}));

    // Hidden in the midst of one, it can be raised again at once.
    warning.ShowAlert();
    // This falls within the six seconds of the steady flag. Hiding must switch it off with no step
    // in between, and the new alert must start from its first blink.
    StepSeconds(3);
    warning.HideAlert();
    EXPECT_FALSE(flag.enabled());
    warning.ShowAlert();
    EXPECT_EQ(shownAt({0.07, 0.22}), std::vector<bool>({true, false}));
}

TEST_F(HudTest, AFactoryShowsItsQueueItsTimerAndWhatItMakes) {
    BeginWithGems(0);
    const Ref<WorldInteractable> item =
        world().SpawnItem(*Assets::Load<SceneObject>("world/buildings/factory.template"), kMeadow);
    // Paths start at the building, not at the HUD, and have to exist, since the result of Find is
    // used unchecked.
    const auto part = [&](std::string_view path) -> SceneObject& {
        return item->transform().Find(path)->sceneObject();
    };
    EXPECT_FALSE(part("OreCapacity").activeSelf());

    // Gives ore until the factory refuses it, which is how the test gets it full without knowing
    // its capacity.
    while (item.As<WorldStructureFactory>()->TryGiveItem("ore_copper"))
        Step(5);
    EXPECT_TRUE(part("OreCapacity/Body/Full").activeInHierarchy());
    EXPECT_FLOAT_EQ(part("Timer/Body/Fill").GetComponent<UIImage>()->fillAmount(), 0.125F);

    ASSERT_TRUE(StepUntil([&] { return part("GemOutput").activeSelf(); }));
    EXPECT_EQ(part("GemOutput/Body/Amount").GetComponent<Text>()->text(), "+5");
    EXPECT_FALSE(part("OreCapacity/Body/Full").activeSelf());
    StepSeconds(0.3);
    // Drawing starts only now, so the steps before it are not drawn.
    StartDrawing(Screen::size());
    Step();
    KeepPicture("readouts");
}

// Runs the same layout test once for each screen size in the list at the end.
class HudLayoutTest : public HudTest, public testing::WithParamInterface<Vector2Int> {};

TEST_P(HudLayoutTest, FitsTheScreen) {
    const Vector2Int size = GetParam();
    // Set before the game begins, so the HUD is built for this size from the start.
    Screen::setDisplay({.windowSize = size});
    BeginWithGems(1234);
    manager<PollutionManager>().numBuildingsPolluted.setValue(2);
    manager<QuimbleManager>().SpawnNew(kMeadow);
    Part("Currencies/Goal").GetComponent<Text>()->setText("Grow the colony to ten Quimbles");
    ToggleToolbar();
    // Leaves the finger down, so the picture shows an item in the middle of a drag with the
    // toolbar open.
    PullOut(1, OnScreen(Vector3::zero));

    for (const char* path :
         {"Colony/Dial", "Pollution/Badge", "Pause/Button", "Toolbar/Bar", "Toolbar Button/Button"}) {
        // Two opposite corners are enough: if both are on the screen, the upright rectangle
        // between them is too.
        for (const Vector2 corner : {Vector2::zero, Vector2::one})
            EXPECT_TRUE(Rect(Vector2::zero, Vector2(size)).Contains(ScreenPointOf(Part(path), corner))) << path;
    }
    StartDrawing(size);
    Step(2);
    KeepPicture(Format("hud-{0}x{1}", size.x, size.y));
}

// Three shapes of screen: 16:9, 20:9 and 4:3.
INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         testing::Values(Vector2Int(1280, 720), Vector2Int(2400, 1080), Vector2Int(1024, 768)));

} // namespace

} // namespace Tarn
