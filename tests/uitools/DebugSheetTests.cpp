/*
 * Exercises a debug sheet by calling its own input methods instead of touching a screen. The pages
 * defined here record what reaches them: one keeps the values its cells report, one builds itself
 * over two frames and counts its cleanups, and one lists the properties of a small reflected
 * object. Tests push a page, act on the ids it stored while initializing, and compare the models
 * of its items. The picker's index rules are checked on a bare model, with no sheet.
 */
#include "engine/core/Describe.h"
#include "support/TestEngine.h"
#include "uitools/debugsheet/DebugSheet.h"

#include <gmock/gmock.h>

namespace BT::Packages::UITools::Debugging {
namespace {

using namespace Testing;

// Each property serves one case: `count` changes while shown, `mood` stays the same, and `hidden`
// is to be left out of the list.
struct Readout : Object {
    REFLECTED(Readout, Object);
    int count() const { return _count; }
    std::string mood() const { return "calm"; }
    int hidden() const { return 0; }
    int _count = 1;
};

// The page below matches properties by these strings, and its rows follow this order, so renaming
// or reordering them changes what the property list test sees.
DESCRIBE(Readout) {
    type.Property("count", &Readout::count).Property("mood", &Readout::mood).Property("hidden", &Readout::hidden);
}

class SecondPage : public DebugPage {
    REFLECTED(SecondPage, DebugPage);

public:
    std::string Title() const override { return "Second"; }
    // The yield splits the build, so "Done" is missing until the routine is resumed in a later
    // frame.
    Routine Initialize() override {
        AddLabel("Waiting");
        co_yield NextFrame{};
        AddLabel("Done");
    }
    Routine Cleanup() override {
        ++cleanups;
        co_return;
    }
    // Static, so the count can be read without touching a page that has been popped. It outlives a
    // test too, and has to be set to zero before it is used.
    static inline int cleanups = 0;
    std::string loadedWith;
};

class FirstPage : public DebugPage {
    REFLECTED(FirstPage, DebugPage);

public:
    // There is no yield here, so the whole page is built by the time `PushPage` returns. "First"
    // is added last, with 5 as its final argument, and still has to come out on top; the other
    // cells keep the order they were added in.
    Routine Initialize() override {
        switchId = AddSwitch(false, "Flag", {}, [this](bool on) { flags.push_back(on); });
        sliderId = AddSlider(2, 0, 10, "Amount", {}, [this](float value) { amounts.push_back(value); }, true);
        picker = MakeShared<PickerCellModel>();
        picker->text = "Pick";
        picker->SetOptions({"a", "b"});
        picker->onConfirmed.Add([this](int index) { confirmed.push_back(index); });
        pickerId = AddPicker(picker);
        fieldId = AddInputField("", "Name", {}, [this](const std::string& text) { texts.push_back(text); });
        linkId = AddPageLink<SecondPage>("Next", [](SecondPage& page) { page.loadedWith = "link"; });
        AddLabel("First", {}, {}, {}, 5);
        co_return;
    }
    void DidPushEnter() override { ++pushes; }

    int switchId = 0, sliderId = 0, pickerId = 0, fieldId = 0, linkId = 0, pushes = 0;
    Shared<PickerCellModel> picker;
    std::vector<bool> flags;
    std::vector<float> amounts;
    std::vector<int> confirmed;
    std::vector<std::string> texts;
};

// Supplies the base page with a type, an object and two lists of names. The page owns its
// `readout`, so the target lasts as long as the rows that read it.
class ReadoutPage : public PropertyListDebugPage {
    REFLECTED(ReadoutPage, PropertyListDebugPage);

public:
    Own<Readout> readout = Make<Readout>();

protected:
    const Type& targetType() const override { return TypeOf<Readout>(); }
    Ref<Object> targetObject() override { return readout; }
    std::vector<std::string> ignoredPropertyNames() const override { return {"hidden"}; }
    std::vector<std::string> updatedPropertyNames() const override { return {"count"}; }
};

DESCRIBE(SecondPage) {}
DESCRIBE(FirstPage) {}
DESCRIBE(ReadoutPage) {}

// Keeps the order of the items, so one comparison checks both which cells exist and where they
// stand.
std::vector<std::string> Texts(const DebugPage& page) {
    std::vector<std::string> texts;
    for (const DebugPage::Item& item : page.items())
        texts.push_back(item.model->text);
    return texts;
}

class DebugSheetTest : public EngineTest {
protected:
    DebugSheet& sheet = SpawnComponent<DebugSheet>();
};

TEST_F(DebugSheetTest, CellsActOnTapsAndKeepTheirPriorityOrder) {
    FirstPage& page = sheet.PushPage<FirstPage>();
    EXPECT_EQ(page.pushes, 1);
    EXPECT_THAT(Texts(page), testing::ElementsAre("First", "Flag", "Amount", "Pick", "Name", "Next"));

    sheet.Tap(page.switchId);
    sheet.Tap(page.switchId);
    EXPECT_THAT(page.flags, testing::ElementsAre(true, false));
    // The slider runs from 0 to 10 in whole numbers: 12.6 is held to 10 and 3.4 becomes 3.
    sheet.ChangeValue(page.sliderId, 12.6F);
    sheet.ChangeValue(page.sliderId, 3.4F);
    EXPECT_THAT(page.amounts, testing::ElementsAre(10.0F, 3.0F));
    // A tap moves to the next option and confirms it. With two options the index goes from 0 to 1,
    // then wraps to 0.
    sheet.Tap(page.pickerId);
    sheet.Tap(page.pickerId);
    EXPECT_THAT(page.confirmed, testing::ElementsAre(1, 0));
    sheet.ChangeText(page.fieldId, "Tilly");
    EXPECT_THAT(page.texts, testing::ElementsAre("Tilly"));

    // The count stays at 2 because a cell that is not interactable ignores the tap.
    page.GetItem(page.switchId)->interactable = false;
    sheet.Tap(page.switchId);
    EXPECT_EQ(page.flags.size(), 2U);
}

TEST_F(DebugSheetTest, ALinkOpensItsPageWhichBuildsOverFramesAndCleansUpWhenPopped) {
    FirstPage& first = sheet.PushPage<FirstPage>();
    // The tap pushes the page at once, before a frame has passed, and the link's callback has
    // already filled `loadedWith`.
    sheet.Tap(first.linkId);
    ASSERT_EQ(sheet.pageCount(), 2);
    auto& second = static_cast<SecondPage&>(*sheet.currentPage());
    EXPECT_EQ(second.loadedWith, "link");
    EXPECT_EQ(second.shownTitle(), "Second");
    Step(3);
    EXPECT_THAT(Texts(second), testing::ElementsAre("Waiting", "Done"));

    SecondPage::cleanups = 0;
    // Two pops in one frame remove one page. The first page stays, and the cleanup runs once.
    sheet.PopPage();
    sheet.PopPage();
    Step();
    EXPECT_EQ(SecondPage::cleanups, 1);
    EXPECT_EQ(sheet.pageCount(), 1);
    EXPECT_EQ(sheet.currentPage().Get(), &first);
}

TEST_F(DebugSheetTest, AHiddenSheetGoesOnBuildingItsPage) {
    sheet.Show();
    auto& page = sheet.PushPage<SecondPage>();
    // Hiding comes before the first step, while the page still waits at its yield, so "Done" can
    // only be added with the sheet hidden.
    sheet.Hide();
    Step(3);
    EXPECT_FALSE(sheet.isShown());
    EXPECT_THAT(Texts(page), testing::ElementsAre("Waiting", "Done"));
}

TEST_F(DebugSheetTest, APropertyListReadsItsTargetAndRefreshesTheUpdatedRows) {
    ReadoutPage& page = sheet.PushPage<ReadoutPage>();
    EXPECT_EQ(page.shownTitle(), "Readout");
    ASSERT_THAT(Texts(page), testing::ElementsAre("count", "mood"));
    EXPECT_EQ(page.items()[0].model->subText, "1");
    EXPECT_EQ(page.items()[1].model->subText, "calm");
    // Nothing tells the page about this write. `count` is among the updated names, so the next
    // frame reads it again.
    page.readout->_count = 7;
    Step();
    EXPECT_EQ(page.items()[0].model->subText, "7");
}

TEST(DebugSheetPicker, OptionsKeepTheActiveIndexWhileItFits) {
    const Own<PickerCellModel> picker = Make<PickerCellModel>();
    EXPECT_EQ(picker->activeOption(), "");
    picker->SetOptions({"a", "b", "c"});
    picker->setActiveOptionIndex(2);
    // Index 2 still fits four options, so the choice moves from "c" to "z". A single option leaves
    // no index 2, and the picker falls back to 0.
    picker->SetOptions({"x", "y", "z", "w"});
    EXPECT_EQ(picker->activeOption(), "z");
    picker->SetOptions({"only"});
    EXPECT_EQ(picker->activeOptionIndex(), 0);
    picker->setActiveOptionIndex(9);
    EXPECT_EQ(picker->activeOptionIndex(), 0);
}

} // namespace
} // namespace BT::Packages::UITools::Debugging
