/*
 * Runs the real widget templates through whole interactions: buttons, toggles, a slider, a
 * dropdown, an input field and a scroll view. The fixture loads one gallery and makes its page the
 * root, so the paths given to At start below that page. Most tests follow one pattern: add a
 * listener that records values, drive the widget by finger, keys and code, then compare the whole
 * record, which also shows up calls that should not have come. The last test draws the page at
 * several screen sizes and checks chosen pixels.
 */
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITest.h"
#include "support/TestDrawing.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// Every widget of the content on one screen.
class GalleryTest : public UITest {
protected:
    GalleryTest() {
        MountContent("content");
        MountContent("tests/engine/ui/fixtures");
        // Both folders must be mounted before this load. The template itself stays as it is, and
        // the tests work on an instance of it.
        SceneObject& gallery = Instantiate(*Ref<SceneObject>(Assets::Load<SceneObject>("Gallery.template")));
        _root = gallery.transform().Find("Page")->sceneObject();
        Step();
    }

    Color32 PixelAt(std::string_view path, Vector2 fraction) const {
        // The fraction runs from 0 to 1 across the rectangle, with y going up. Rounding down gives
        // the pixel that holds the point.
        const Vector2 point = ScreenPointOf(At(path), fraction);
        return ScreenPixel(Math::FloorToInt(point.x), Math::FloorToInt(point.y));
    }
};

TEST_F(GalleryTest, AButtonShowsItsPressAndALockedOneIsDeaf) {
    int clicks = 0;
    Button& play = At<Button>("Widgets/Play");
    play.onClick.Add([&clicks] { ++clicks; });
    At<Button>("Widgets/Locked").onClick.Add([&clicks] { clicks += 100; });

    FingerDown(ScreenPointOf(play));
    // The tint fades to its new colour, so the test waits before it compares.
    StepSeconds(0.2);
    EXPECT_EQ(play.targetGraphic()->tint(), play.colors().pressed);
    FingerUp(ScreenPointOf(play));
    StepSeconds(0.2);
    EXPECT_EQ(play.targetGraphic()->tint(), play.colors().normal);

    // A press that is let go elsewhere is no click.
    DragFinger(ScreenPointOf(play), {1, 1});
    TapOn(At("Widgets/Locked"));
    At<Button>("Widgets/Locked").Click();
    play.Click();
    // One click came from the finger and one from Click. A click heard by the locked button would
    // have added 100.
    EXPECT_EQ(clicks, 2);
}

TEST_F(GalleryTest, AToggleGroupKeepsOneOn) {
    std::vector<std::string> changes;
    for (const std::string name : {"Day", "Night"})
        At<Toggle>("Widgets/" + name).onValueChanged.Add([&, name](bool isOn) {
            changes.push_back(name + ToText(isOn));
        });
    TapOn(At("Widgets/Night"));
    // The group keeps its last toggle on, so the second tap changes nothing and is missing from
    // the record.
    TapOn(At("Widgets/Night"));
    StepSeconds(0.2);
    EXPECT_EQ(At<Toggle>("Widgets/Day").checkmark()->tintAlpha(), 0);

    // Code may switch the last toggle off, which a tap may not.
    At<Toggle>("Widgets/Night").setIsOn(false);
    At<Toggle>("Widgets/Night").setIsOn(true);
    // Switching Day on silently also switches Night off silently, so no second NightFalse is
    // recorded.
    At<Toggle>("Widgets/Day").SetIsOnWithoutNotify(true);
    EXPECT_FALSE(At<Toggle>("Widgets/Night").isOn());
    EXPECT_THAT(changes, ElementsAre("DayFalse", "NightTrue", "NightFalse", "NightTrue"));
}

TEST_F(GalleryTest, ASliderFollowsFingerKeysAndCode) {
    Slider& slider = At<Slider>("Widgets/Volume");
    std::vector<float> values;
    slider.onValueChanged.Add([&values](float value) { values.push_back(value); });
    // Pressing at 0.21 of the travel gives 2, as the slider keeps whole numbers. The finger then
    // goes on past the end, where the value stops at 10.
    DragFinger(ScreenPointOf(At("Widgets/Volume/Travel"), {0.21f, 0.5f}), {1279, 0}, 1);
    StrikeKey(KeyCode::LeftArrow);
    slider.setValue(4.6f);
    // The 4.6 before this was rounded to 5, so setting 5 is no change and is not reported.
    slider.setValue(5);
    slider.SetValueWithoutNotify(-3);
    EXPECT_THAT(values, ElementsAre(2, 10, 9, 5));
    // The -3 was held at the lowest value, which leaves the fill no width.
    EXPECT_EQ(At("Widgets/Volume/Track/Fill").rect().width, 0);
}

TEST_F(GalleryTest, ADropdownIsChosenFromByFingerAndKeys) {
    Dropdown& dropdown = At<Dropdown>("Widgets/Quality");
    std::vector<int> values;
    dropdown.onValueChanged.Add([&values](int value) { values.push_back(value); });
    TapOn(dropdown);
    // Opening the list selects the item of the current value.
    EXPECT_EQ(SelectedName(), "Item 1");
    TapOn(At("Widgets/Quality/Dropdown List/Item 2"));
    EXPECT_EQ(At<Text>("Widgets/Quality/Caption").text(), "High");

    // Enter opens the list at item 2, the arrow goes up to item 1 and Enter takes it. The last two
    // keys open the list again and leave it without a choice.
    for (const KeyCode key : {KeyCode::Enter, KeyCode::UpArrow, KeyCode::Enter, KeyCode::Enter, KeyCode::Escape})
        StrikeKey(key);
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_EQ(SelectedName(), "Quality");

    // A value below the range is held at 0.
    dropdown.setValue(-1);
    EXPECT_THAT(values, ElementsAre(2, 1, 0));
}

TEST_F(GalleryTest, ATapBesideAnOpenDropdownOnlyClosesIt) {
    Dropdown& dropdown = At<Dropdown>("Widgets/Quality");
    dropdown.AddOptions({"A", "B", "C", "D", "E"});
    dropdown.Open();
    // With eight options the list still fits the screen and rests on its lower edge.
    EXPECT_NEAR(AreaOf("Widgets/Quality/Dropdown List").y, 0, 0.1);
    // The open list catches this tap, so the toggle beneath the finger stays off.
    TapOn(At("Widgets/Night"));
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_FALSE(At<Toggle>("Widgets/Night").isOn());

    dropdown.Open();
    // Destroying an open dropdown must also remove what catches the taps beside it, or the next
    // tap would not get to Night.
    DestroyNow(dropdown.sceneObject());
    TapOn(At("Widgets/Night"));
    EXPECT_TRUE(At<Toggle>("Widgets/Night").isOn());
}

TEST_F(GalleryTest, ADropdownLongerThanTheScreenScrolls) {
    Dropdown& dropdown = At<Dropdown>("Widgets/Quality");
    // Three options of its own and 27 more make items 0 to 29. A list this long gets a viewport
    // around it, which the path below goes through.
    dropdown.AddOptions(std::vector<std::string>(27, "More"));
    const auto item = [&](int index) -> RectTransform& {
        return At(Format("Widgets/Quality/Viewport/Dropdown List/Item {0}", index));
    };
    const Rect screen({}, Vector2(Screen::size()));
    TapOn(dropdown);
    ASSERT_TRUE(screen.Contains(ScreenPointOf(item(1))));
    EXPECT_FALSE(screen.Contains(ScreenPointOf(item(29))));

    // Each drag moves the list by almost a screen height, and two of them bring the last item into
    // view. The wait after them lets the list come to rest before the tap.
    for (int i = 0; i < 2; ++i)
        DragFinger({ScreenPointOf(dropdown).x, 10}, {ScreenPointOf(dropdown).x, screen.height - 10});
    StepSeconds(1.5);
    TapOn(item(29));
    EXPECT_EQ(dropdown.value(), 29);

    TapOn(dropdown);
    // Each strike selects the item above, and the list must scroll along to keep it in sight.
    for (int i = 0; i < 29; ++i)
        StrikeKey(KeyCode::UpArrow);
    EXPECT_TRUE(screen.Contains(ScreenPointOf(item(0))));
    StrikeKey(KeyCode::Escape);
    EXPECT_FALSE(dropdown.transform().Find("Viewport"));
}

TEST_F(GalleryTest, AnInputFieldEditsWholeCharacters) {
    InputField& field = At<InputField>("Widgets/Name");
    std::vector<std::string> ends;
    field.onEndEdit.Add([&ends](const std::string& text) { ends.push_back(text); });
    field.characterLimit = 7;
    TapOn(field);
    TypeText("Zoë<b>");
    EXPECT_FALSE(field.placeholder()->enabled());
    // The tag is shown as typed and not read as markup, and the ë counts as one character, which
    // makes six glyphs.
    EXPECT_EQ(field.textComponent()->layout().glyphs().size(), 6U);
    // The caret goes to just after the o. Delete then removes the ë and Backspace the o, which
    // leaves "Z<b>" with the caret after the Z.
    for (const KeyCode key :
         {KeyCode::Home, KeyCode::RightArrow, KeyCode::RightArrow, KeyCode::Delete, KeyCode::Backspace})
        StrikeKey(key);
    // Four characters are there and the limit is seven, so "üri" goes in and the rest is dropped.
    TypeText("ürich");
    StrikeKey(KeyCode::Enter);

    StrikeKey(KeyCode::Enter);
    TypeText("lost");
    StrikeKey(KeyCode::Backspace);
    // Escape gives up the edit. The text goes back to what it was, and that is what onEndEdit
    // reports.
    StrikeKey(KeyCode::Escape);

    DragFinger(ScreenPointOf(field, {0.01f, 0.5f}), ScreenPointOf(field, {0.99f, 0.5f}));
    field.content = InputContent::Decimal;
    // The drag has selected the whole text, so typing replaces it. The x, the second point and the
    // late minus are refused, which leaves "-1.5".
    TypeText("-1x.5.-");
    TapAt({1, 1});
    EXPECT_THAT(ends, ElementsAre("Züri<b>", "Züri<b>", "-1.5"));
}

TEST_F(GalleryTest, TypingKeepsItsOrderThroughASlowFrame) {
    InputField& field = At<InputField>("Widgets/Name");
    field.Focus();
    // All of this arrives in one frame. Taken in order it goes "Frx", "Fr", caret before the r,
    // "Fir". Handling all the text before the keys would give "Frx".
    Input::Post(InputEvents::Text{"Frx"});
    for (const KeyCode key : {KeyCode::Backspace, KeyCode::LeftArrow}) {
        Input::Post(InputEvents::Key{key, true});
        Input::Post(InputEvents::Key{key, false});
    }
    Input::Post(InputEvents::Text{"i"});
    Step(2);
    EXPECT_EQ(field.text(), "Fir");
}

TEST_F(GalleryTest, AFieldLockedOrHiddenByItsOwnChangeTakesNoMoreKeys) {
    InputField& field = At<InputField>("Widgets/Name");
    const std::function<void()> endings[] = {[&field] { field.setInteractable(false); },
                                             [&field] { field.sceneObject().SetActive(false); }};
    for (const auto& end : endings) {
        std::vector<std::string> heard;
        field.onValueChanged.Add([&](const std::string& text) {
            heard.push_back("change " + text);
            // The field is shut off inside its first change, while Backspace and Enter still wait
            // in the same frame. Neither may have an effect, but the edit still ends with the text
            // it had.
            end();
        });
        field.onSubmit.Add([&heard](const std::string&) { heard.push_back("submit"); });
        field.onEndEdit.Add([&heard](const std::string& text) { heard.push_back("end " + text); });
        field.Focus();
        Input::Post(InputEvents::Text{"ab"});
        for (const KeyCode key : {KeyCode::Backspace, KeyCode::Enter}) {
            Input::Post(InputEvents::Key{key, true});
            Input::Post(InputEvents::Key{key, false});
        }
        Step(2);
        EXPECT_THAT(heard, ElementsAre("change ab", "end ab"));

        // The listeners hold references to this round's record, so they must go before the next
        // round. The field is then emptied and opened again, whichever way it was closed.
        field.onValueChanged.Clear();
        field.onSubmit.Clear();
        field.onEndEdit.Clear();
        field.SetTextWithoutNotify("");
        field.setInteractable(true);
        field.sceneObject().SetActive(true);
    }
}

TEST_F(GalleryTest, ALongLineScrollsToKeepItsCaretInSight) {
    At<InputField>("Widgets/Name").Focus();
    TypeText(std::string(60, 'w'));
    // Sixty letters are wider than the window, so the text slides left until the caret meets the
    // right edge.
    EXPECT_NEAR(AreaOf("Widgets/Name/Window/Text/Caret").xMax(), AreaOf("Widgets/Name/Window").xMax(), 0.1);
    StrikeKey(KeyCode::Home);
    EXPECT_NEAR(AreaOf("Widgets/Name/Window/Text/Caret").x, AreaOf("Widgets/Name/Window").x, 0.1);

    _root->SetActive(false);
    EXPECT_FALSE(At<InputField>("Widgets/Name").isFocused());
    // The caret is a child of the text and goes away with the focus.
    EXPECT_EQ(At("Widgets/Name/Window/Text").transform().childCount(), 0);
}

TEST_F(GalleryTest, AScrollViewTakesDragsFromItsButtonsGlidesAndSpringsBack) {
    ScrollView& view = At<ScrollView>("Pictures/List");
    Button& button = At<Button>("Pictures/List/Viewport/Content/Second");
    // Both drags begin on this button, and the view must take them over before they become clicks.
    button.onClick.Add([] { ADD_FAILURE(); });
    EXPECT_NEAR(view.verticalNormalizedPosition(), 1, 1e-3);

    DragFinger(ScreenPointOf(button), ScreenPointOf(button) + Vector2(0, 40));
    const float atRelease = view.verticalNormalizedPosition();
    EXPECT_LT(atRelease, 0.95f);
    StepSeconds(0.2);
    // The position is 1 at the top and falls as the content moves up. It goes on falling after the
    // release.
    EXPECT_LT(view.verticalNormalizedPosition(), atRelease - 0.05f);

    view.setVerticalNormalizedPosition(1);
    DragFinger(ScreenPointOf(button), ScreenPointOf(button) - Vector2(0, 100));
    // Pulled down from the top, the content goes past its end and comes back once it is let go.
    EXPECT_GT(view.verticalNormalizedPosition(), 1.02f);
    StepSeconds(1.5);
    EXPECT_NEAR(view.verticalNormalizedPosition(), 1, 1e-3);

    // The wheel goes to what is under the mouse, so the mouse must be over the view first.
    Input::Post(InputEvents::MouseMove{ScreenPointOf(view)});
    Input::Post(InputEvents::MouseScroll{{0, -50}});
    Step(2);
    EXPECT_NEAR(view.verticalNormalizedPosition(), 0, 1e-3);
}

class GalleryPictureTest : public GalleryTest, public testing::WithParamInterface<Vector2Int> {};

TEST_P(GalleryPictureTest, IsDrawnWhole) {
    StartDrawing(GetParam());
    Step();
    At<InputField>("Widgets/Name").setText("Fern");
    At<Dropdown>("Widgets/Quality").Open();
    StepSeconds(0.12);
    KeepPicture(Format("gallery-{0}x{1}", GetParam().x, GetParam().y));

    EXPECT_THAT(ScreenPixel(2, 2), IsColor({0x20, 0x30, 0x40}));
    // The filled part ends between these two heights.
    EXPECT_THAT(PixelAt("Pictures/Cells/Level", {0.5f, 0.35f}), IsColor({0x20, 0x80, 0xFF}));
    EXPECT_THAT(PixelAt("Pictures/Cells/Level", {0.5f, 0.45f}), Not(IsColor({0x20, 0x80, 0xFF})));
    EXPECT_THAT(PixelAt("Pictures/Cells/Clock", {0.4f, 0.3f}), IsColor({0xE0, 0x50, 0x40}, 8));
    EXPECT_THAT(PixelAt("Pictures/Cells/Clock", {0.4f, 0.7f}), Not(IsColor({0xE0, 0x50, 0x40}, 8)));
    EXPECT_THAT(PixelAt("Pictures/List/Viewport/Content/Filler", {0.5f, 0.9f}), IsColor(Color::magenta));
    EXPECT_THAT(PixelAt("Pictures/List/Viewport/Content/Filler", {0.5f, 0.5f}), Not(IsColor(Color::magenta)));
}

// The sizes are 16:9, 20:9 and 4:3, so the page is checked both wider and narrower than the usual
// shape.
INSTANTIATE_TEST_SUITE_P(Screens, GalleryPictureTest,
                         testing::Values(Vector2Int(1280, 720), Vector2Int(2400, 1080), Vector2Int(1024, 768)));

} // namespace
} // namespace Engine
