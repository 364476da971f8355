/*
 * Drives three pieces of story interface through a loaded test scene: the error box, a photograph
 * that flickers past and the badge on a menu button. The tests spawn items, fire a game event or
 * unlock a video, let game time run, then read whether the panel shows and what it holds. The
 * panels come and go with time, so the waits between the checks are part of what is tested.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/scene/GameEventReference.h"
#include "game/ui/menus/SettingsMenuPanel.h"
#include "game/ui/story/SystemMessagePanels.h"
#include "game/ui/video/VideoLibraryPanel.h"
#include "game/world/core/WorldItemData.h"
#include "play/story/StoryPlayer.h"
#include "support/TestLog.h"

namespace Testing {
namespace {

using namespace Tarn;

// The child of Box called `line` must exist and carry a Text, as neither lookup is checked.
std::string LineOf(const FakeErrorPanel& box, std::string_view line) {
    return box.transform().Find(Format("Box/{0}", line))->GetComponent<Text>()->text();
}

class StoryPanels : public testing::Test, public Story::Player {
protected:
    StoryPanels() { BeginGameIn({"scenes/TestIsland.scene"}); }

    static FakeErrorPanel& box() { return *manager<UIManager>().fakeErrorPanel(); }

    // Aims 0.3 above the item's origin. The 2 seconds give the game time to answer, and are short
    // enough that an error box is still up when the test looks.
    static void TapItem(const WorldInteractable& item) {
        TapAt(OnScreen(item.transform().position() + Vector3(0, 0.3F, 0)));
        StepSeconds(2);
    }
};

// Halvedra licensed blasting to its mine sites: the plunger refuses where no mine stands, and says why.
TEST_F(StoryPanels, TNTGoesOffOnlyWhereAMineStandsAndTheErrorBoxSaysWhyNot) {
    // The Ref turns false once the object is destroyed, which is how the test tells an unexploded
    // charge from a spent one.
    const Ref<WorldInteractable> tnt = world().SpawnItem("tnt", {0.5F, 0, 0.5F});
    world().SpawnItem("rock", {1.5F, 0, 0.5F});
    StepSeconds(0.5);

    TapItem(*tnt);
    EXPECT_TRUE(tnt) << "It did not go off.";
    EXPECT_EQ(Count("rock"), 1);
    ASSERT_TRUE(box().IsVisible());
    EXPECT_EQ(LineOf(box(), "Error"), "ERR_NO_PERMIT: blasting is licensed to mine sites only");
    EXPECT_EQ(LineOf(box(), "Limit"), "No mine is registered on this island.");
    Photograph("error_blast");
    // The box was up 2 seconds after the tap and must be gone after 1.5 more.
    StepSeconds(1.5);
    EXPECT_FALSE(box().IsVisible()) << "It goes away by itself.";

    // An egg at its limit: the box speaks of the limit now, not of the blast.
    world().SpawnItem("egg", {-3.5F, 0, 3.5F});
    Step();
    auto& egg = *Assets::Load<BaseWorldItemData>("world/toolbar/egg");
    // The egg spawned above already fills the limit of 1, so placing another at the middle of the
    // screen is refused.
    EXPECT_FALSE(egg.OnExecuteAction(Vector2(Screen::size()) / 2));
    ExpectWarning(">= max: 1", 2);
    StepSeconds(2);
    ASSERT_TRUE(box().IsVisible());
    EXPECT_EQ(LineOf(box(), "Error"), "ERR_ITEM_LIMIT: no more of these can be placed");
    EXPECT_EQ(LineOf(box(), "Limit"), "Maximum allowed: 1");
    Photograph("error_limit");
    // Lets the limit's box go, so that a box seen after the next tap could only come from that
    // tap.
    StepSeconds(1.5);

    // The mine stands 4 units off on both axes, about 5.7 from the TNT, while the rock is 1 unit
    // away. One blast thus shows both the permit and the range.
    world().SpawnItem("mine", {-3.5F, 0, -3.5F});
    StepSeconds(0.5);
    TapItem(*tnt);
    EXPECT_FALSE(box().IsVisible());
    Await("the blast", [&] { return !tnt; }, 10);
    EXPECT_EQ(Count("rock"), 0) << "The rock beside it went with it.";
    EXPECT_EQ(Count("mine"), 1) << "The mine stood out of range.";
}

// The theatre's crate held a photograph of another keeper: the story asks for it, and it flickers for a moment.
TEST_F(StoryPanels, TheOldPhotographFlickersOverTheScreenWhenTheStoryAsksForIt) {
    auto& flicker = panel<FlickerPanel>();
    EXPECT_FALSE(flicker.IsVisible());
    GameEventReference("UI.photograph").FireEvent();
    StepSeconds(0.3);
    ASSERT_TRUE(flicker.IsVisible());
    const auto* picture = flicker.transform().Find("Picture")->GetComponent<UIImage>();
    ASSERT_TRUE(picture->sprite());
    EXPECT_EQ(picture->sprite(), Assets::Load<Sprite>("art/ui/backdrops.sheet#photograph"));
    Photograph("photograph");
    StepSeconds(1);
    EXPECT_FALSE(flicker.IsVisible());
}

// The library's button in the pause menu carries a star while a video is unlocked and not yet watched.
TEST_F(StoryPanels, ThePauseMenuBadgesTheLibraryWhileANewVideoWaits) {
    // A badge that is missing, inactive or has its image disabled counts as none. It is active
    // only with its page open, hence the tap on Extras before looking.
    const auto badged = [] {
        const SceneObject* badge = SceneObject::Find("PauseMenu(Clone)/Window/Pages/Extras/Videos/Badge");
        return badge && badge->activeInHierarchy() && badge->GetComponent<UIImage>()->enabled();
    };
    panel<SettingsMenuPanel>().SetVisible(true);
    StepSeconds(0.3);
    Tap("PauseMenu(Clone)/Window/Tabs/Extras");
    EXPECT_FALSE(badged()) << "Nothing is unlocked yet.";
    Tap("PauseMenu(Clone)/Window/Close");
    StepSeconds(0.5);

    controller().UnlockVideoInLibrary("chorus");
    Step();
    panel<SettingsMenuPanel>().SetVisible(true);
    StepSeconds(0.3);
    Tap("PauseMenu(Clone)/Window/Tabs/Extras");
    EXPECT_TRUE(badged());
    Photograph("pause_badged");

    Tap("PauseMenu(Clone)/Window/Pages/Extras/Videos");
    StepSeconds(0.5);
    ASSERT_TRUE(panel<VideoLibraryPanel>().IsVisible());
    Tap("Library(Clone)/Window/Entries/Chorus");
    StepSeconds(1);
    EXPECT_FALSE(badged()) << "Once it has been chosen.";
}

} // namespace
} // namespace Testing
