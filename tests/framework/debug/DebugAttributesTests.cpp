/*
 * Checks how debug marks are collected from a type and how menu paths take values from an object.
 * Story carries marks on the type, a field and a method, and Sequel overrides that method and adds
 * one of its own, so inherited marks can be told from new ones. The log is compared too, because a
 * placeholder that cannot be filled leaves its bare name in the path and logs why.
 */
#include "framework/debug/DebugMenuReflectionLookup.h"
#include "support/TestLog.h"

namespace BrindleTools::DebugAttributesTests {

using namespace Testing;
using namespace DebugMenuReflectionLookup;
using testing::ElementsAre;

struct Story : Object {
    REFLECTED(Story, Object);

    virtual void Skip() {}

    std::string chapter = "Chapter_One";
    // The value looks like a placeholder for itself, so filling it in again and again would not
    // end.
    std::string echo = "{echo}";
    Ref<Object> hero;
    std::optional<std::string> title;
};

DESCRIBE(Story) {
    type.Attribute(WidgetAttribute("Widgets", "Story"));
    type.Field("chapter", &Story::chapter).With(MenuLabel("Story", "Chapter")).With(WidgetLabelAttribute("Now", 2));
    type.Field("echo", &Story::echo).Field("hero", &Story::hero).Property("title", &Story::title);
    type.Method("Skip", &Story::Skip).With(MenuButton("Story", "Skip"));
}

struct Sequel : Story {
    REFLECTED(Sequel, Story);

    void Skip() override {}
    void Refresh() {}
};

DESCRIBE(Sequel) {
    type.Method("Skip", &Sequel::Skip).Method("Refresh", &Sequel::Refresh).With(WidgetUpdateMethod{});
}

TEST(DebugAttributes, PathsFillTheirPlaceholdersAndSplit) {
    const Own<Story> story = Make<Story>();
    const MenuButton button("Logs//{chapter}/", "Show_{chapter}");
    // The filled path is "Logs//Chapter_One/". It is split at the underscore as well as at the
    // slashes, and the empty parts are dropped, while the item name below keeps its underscores.
    EXPECT_THAT(button.GetSplitMenuPath(story), ElementsAre("Logs", "Chapter", "One"));
    EXPECT_EQ(button.GetMenuItemName(story), "Show_Chapter_One");
    EXPECT_EQ(button.GetMenuItemTooltip(story), std::nullopt);
    EXPECT_EQ(button.GetMenuPath(nullptr), "Logs//{chapter}/");
    for (const char* unchanged : {"} {chapter}", "{chapter", "{echo}"})
        EXPECT_EQ(MenuItemAttribute::GetMenuPathValue(story, unchanged, false), unchanged);

    // Each placeholder fails for its own reason: no such member, a method, a null reference and an
    // empty optional.
    EXPECT_EQ(MenuItemAttribute::GetMenuPathValue(story, "{missing} {Skip} {hero} {title}", false),
              "missing Skip hero title");
    EXPECT_THAT(TakeErrors(), ElementsAre("No member with name missing found in type Story.",
                                          "No property or field member with name Skip found in type Story.",
                                          "Field hero in type Story returned a null value.",
                                          "Property title in type Story returned a null value."));
}

TEST(DebugAttributes, ASubclassInheritsMarksAndAnOverrideCountsOnce) {
    const Own<Sequel> sequel = Make<Sequel>();
    // The override has no mark of its own. It takes the one on Story's Skip, and the two methods
    // make one button and not two.
    ASSERT_EQ(GetDebugButtonData(*sequel).size(), 1U);
    EXPECT_EQ(GetDebugButtonData(*sequel)[0].menuButtonAttribute->menuItemName(), "Skip");
    EXPECT_EQ(GetDebugLabelData(*sequel).size(), 1U);

    const DebugWidgetData& widget = GetDebugWidgetData(*sequel);
    EXPECT_EQ(widget.widgetAttribute->menuPath(), "Widgets");
    EXPECT_EQ(widget.widgetLabelData.at(0).widgetLabelAttribute->sortOrder, 2);
    EXPECT_EQ(widget.widgetUpdateData.at(0).methodInfo->name, "Refresh");
    // Two separate objects give the same address, so the data is kept for the type and not for
    // each object.
    EXPECT_EQ(&widget, &GetDebugWidgetData(*Make<Sequel>()));
    EXPECT_TRUE(GetDebugWidgetData(*Make<Story>()).widgetUpdateData.empty());
}

} // namespace BrindleTools::DebugAttributesTests
