/*
 * Puts game data into save slots and checks what the slots show and whether they can be pressed. A
 * slot scene is built with one metadata display, a value is stored under the key that display
 * reads, and the text is read back some frames later. The text starts as "Old", which makes a
 * display that leaves it alone visible. Two cases work with whole slots instead, one through a
 * screen and one through a real save on disk.
 */
#include "UIToolsTest.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/instancing/CheckpointService.h"
#include "framework/state/GameData.h"
#include "uitools/saves/SaveProfileButton.h"
#include "uitools/saves/SaveProfileUIScreen.h"

namespace BT::Packages::UITools {
namespace {

using namespace Testing;

class SaveSlotTest : public UIToolsTest {
protected:
    using CheckpointData = CheckpointService::CheckpointData;

    SaveSlotTest() {
        AddContent({
            {"test/Bay.zone", R"({ "_localizedName": "TEST.UI#low" })"},
            {"test/Bay.checkpoint",
             R"({ "$labels": ["bt_core"], "_zone": "test/Bay.zone", "_saveIcon": "art/ui/icons.sheet#gem" })"},
            {"test/Slot.template", R"({ "children": [ { "name": "Empty" }, { "name": "Full" } ], "components": [
                { "type": "SaveProfileButton", "_noDataRoot": "./Empty", "_dataRoot": "./Full" } ] })"},
        });
        Play();
    }

    /// A slot with one display, of the value "meta.value".
    void ShowSlot(const std::string& display) {
        // The display sits on the slot itself, which is why the list of displays holds ".". The
        // argument is a piece of JSON with the type and fields of that component. It is pasted in
        // after a comma and before the closing brace, so it must neither begin nor end with a
        // comma.
        ShowUI(
            R"([ { "name": "Text", "text": "Old" }, { "name": "Large", "image": {} }, { "name": "Small", "image": {} },
            { "name": "Slot", "extends": "test/Slot.template", "components": [
                { "type": "SaveProfileButton", "_metadataDisplays": ["."] },
                { "_saveKey": "meta.value", )" +
            display + "} ] } ]");
    }

    /// Fills the slot from a save that has been through its text, and answers what it shows.
    std::string Show(auto value) {
        // The type of the value matters, since a display reads only the types it knows. Three
        // frames pass before the text is read, so a display may finish its work after PrepFull has
        // returned.
        const Shared<GameData> data = GameData::Claim();
        data->AddData(std::move(value), "meta.value");
        Get<SaveProfileButton>("Slot").PrepFull(*GameData::Claim(*data));
        Step(3);
        return TextAt("Text");
    }

    static std::vector<Shared<CheckpointData>> PathTo(std::string id) {
        // The path always has two points, with the given one last, because the last is the one a
        // display should show.
        return {MakeShared<CheckpointData>("test/Start.checkpoint", nullptr, nullptr),
                MakeShared<CheckpointData>(std::move(id), nullptr, nullptr)};
    }
};

TEST_F(SaveSlotTest, SlotsCanBePressedForWhatTheyAreFor) {
    ShowUI(R"([ { "name": "New", "extends": "test/Slot.template" },
        { "name": "Any", "extends": "test/Slot.template", "components": [
            { "type": "SaveProfileButton", "_saveEntryType": "NewOrLoad" } ] },
        { "name": "Delete", "extends": "test/Slot.template", "components": [
            { "type": "SaveProfileButton", "_saveEntryType": "Delete" } ] },
        { "name": "Screen", "components": [
            { "type": "SaveProfileUIScreen", "_entries": ["../New", "../Any", "../Delete"] } ] } ])");
    SaveProfileUIScreen& screen = Get<SaveProfileUIScreen>("Screen");
    // Infos go to the entries in order: "one" with data to New, "two" without data to Any, and
    // none to Delete. New refuses a slot that is taken, NewOrLoad accepts an empty one, and Delete
    // has nothing to delete.
    screen.SetupSlots(std::vector<SaveDataUIInfo>{{"one", GameData::Claim()}, {"two", nullptr}});

    EXPECT_TRUE(screen.SaveProfileHasData("one"));
    EXPECT_FALSE(screen.SaveProfileHasData("two"));
    EXPECT_FALSE(Get<Button>("New").interactable());
    EXPECT_TRUE(Get<Button>("Any").interactable());
    EXPECT_FALSE(Get<Button>("Delete").interactable());
    EXPECT_TRUE(At("New/Full").activeSelf() && !At("New/Empty").activeSelf());
}

TEST_F(SaveSlotTest, ARefreshLoadsTheSaveAndAnswersEvenWithoutItsSlot) {
    // A save has to exist first, as the refresh below loads it by the name "save".
    ASSERT_TRUE(SaveGame());
    ShowUI(
        R"([ { "name": "Slot", "extends": "test/Slot.template", "components": [
            { "type": "SaveProfileButton", "_saveFileName": "save" } ] } ])");
    int answers = 0;
    const LoadCallback count = [&](const LoadOperationResult&) { ++answers; };
    Get<SaveProfileButton>("Slot").Refresh(count);
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    EXPECT_TRUE(Get<SaveProfileButton>("Slot").SaveProfileHasData());

    Get<SaveProfileButton>("Slot").Refresh(count);
    // The slot is destroyed while its load is still under way. The callback must come all the
    // same, or a caller waiting for it would never go on.
    DestroyNow(At("Slot"));
    EXPECT_TRUE(StepUntil([&] { return answers == 2; }));
}

TEST_F(SaveSlotTest, ShowsTheLastCheckpoint) {
    ShowSlot(R"("type": "CheckpointSaveMetadataDisplay", "_text": "../Text", "_image": "../Large")");
    // An empty path logs a warning and leaves the text as it was.
    EXPECT_EQ(Show(std::vector<Shared<CheckpointData>>{}), "Old");
    ExpectWarning("No checkpoint data found in save file with key meta.value.");
    EXPECT_EQ(Show(PathTo("test/Start.checkpoint")), "Old");

    EXPECT_EQ(Show(PathTo("test/Bay.checkpoint")), "Low");
    EXPECT_EQ(Get<UIImage>("Large").sprite()->name(), "gem");
    // No new value is given here: the text stays linked to its localized name and follows the
    // language by itself.
    SwitchToFrench();
    EXPECT_EQ(TextAt("Text"), "Bas");

    EXPECT_EQ(Show(PathTo("lost")), "???");
    TakeErrors("lost");
}

TEST_F(SaveSlotTest, ShowsADateAsThePlayerWritesIt) {
    ShowSlot(R"("type": "DateSaveMetadataDisplay", "_text": "../Text")");
    // The first day of 1970 counts as no date, and so does text that cannot be read as one. Both
    // show the same dashes.
    EXPECT_EQ(Show(std::string("1970-01-01")), "--- -- ----  --:--");
    EXPECT_EQ(Show(std::string("soon")), "--- -- ----  --:--");
    for (const auto& [language, text] :
         {std::pair{"en_US", "5/17/2024 2:05 PM"}, {"de_DE", "17.5.2024 14:05"}, {"zz", "05/17/2024 14:05"}}) {
        // LC_ALL overrides the other locale variables, and the last argument lets each round
        // replace the one before. The unknown "zz" falls back to padded numbers and a 24 hour
        // clock. Seconds are dropped in all three.
        setenv("LC_ALL", language, 1);
        EXPECT_EQ(Show(std::string("2024-05-17T14:05:09")), text);
    }
}

TEST_F(SaveSlotTest, APlainStringEndsTheLinkToALocalizedOne) {
    ShowSlot(R"("type": "StringSaveMetadataDisplay", "_text": "../Text")");
    EXPECT_EQ(Show(TextLocalizationReference()), "???");
    EXPECT_EQ(Show(TextLocalizationReference("TEST.UI", "high")), "High");
    EXPECT_EQ(Show(std::string("Mine")), "Mine");
    // Had the link to "High" survived the plain string, the change of language would write over
    // "Mine". The number 7 is neither a string nor a reference, so it only causes a warning and
    // the text stays.
    SwitchToFrench();
    EXPECT_EQ(Show(7), "Mine");
    ExpectWarning("No metadata value found for key 'meta.value'.");
}

TEST_F(SaveSlotTest, CountsPlaythroughsWithIconsWhileThereAreEnough) {
    ShowSlot(
        R"("type": "PlaythroughsSaveMetadataDisplay", "_countText": "../Text", "_largeIcon": "../Large",
            "_sprites": ["../Small"])");
    // There is a single small icon. A count of 1 fits it, so the large icon and the number are
    // off; a count of 7 does not, so the large icon appears with the number beside it.
    Show(1);
    EXPECT_TRUE(Get<UIImage>("Small").enabled());
    EXPECT_FALSE(Get<UIImage>("Large").enabled() || Get<Text>("Text").enabled());
    EXPECT_EQ(Show(7), "7");
    EXPECT_FALSE(Get<UIImage>("Small").enabled());
    EXPECT_TRUE(Get<UIImage>("Large").enabled() && Get<Text>("Text").enabled());
}

} // namespace
} // namespace BT::Packages::UITools
