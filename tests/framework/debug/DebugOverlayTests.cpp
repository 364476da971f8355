/*
 * Takes the debug overlay from registered objects through menus and taps to widgets on screen,
 * then tests the menu model, the built-in debug objects and an actor's marks without it. Small
 * described types supply the objects, their marks turning methods into buttons and properties into
 * labels or widget lines. The fixture loads the overlay's templates, boots the game and adds an
 * event system, and its helpers reach the view through the debug service. Requests to register or
 * remove an object wait in a queue, so a test has to step before it looks for the result in the
 * menus.
 */
#include "engine/platform/Platform.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/debug/BuiltInDebugObjects.h"
#include "framework/debug/DebugMenu.h"
#include "framework/debug/DebugMenuReflectionLookup.h"
#include "framework/debug/DebugMenuViews.h"
#include "framework/debug/DebugOverlay.h"
#include "framework/instancing/DebugService.h"
#include "framework/scene/Actor.h"
#include "support/TestFolder.h"
#include "support/TestLog.h"
#include "support/TestUI.h"
#include "support/framework/TestGame.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace BrindleTools::Debugging::Menus {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct Tool : Object {
    REFLECTED(Tool, Object);

    // Keeps both arguments as one text, such as "3 moths", so a test can see what was parsed from
    // the input fields at each press.
    void Spawn(int count, std::string kind) { spawned.push_back(Format("{0} {1}", count, kind)); }
    void Reset() { ++resets; }
    int level() const { return _level; }
    std::vector<int> history() const { return {1, 2, 3}; }

    std::vector<std::string> spawned;
    int resets = 0;
    int _level = 4;
};

DESCRIBE(Tool) {
    type.Method("Spawn", &Tool::Spawn, "count", "kind").With(MenuButton("Tools/Spawning", "Spawn"));
    type.Method("Reset", &Tool::Reset).With(MenuButton("Tools", "Reset", "Starts over."));
    type.Property("level", &Tool::level).With(MenuLabel("Tools", "Level", "How far it got."));
    type.Property("history", &Tool::history).With(MenuLabel("Tools", "History"));
}

struct Gauge : Object {
    REFLECTED(Gauge, Object);
    float speed() const { return 2.5F; }
    std::string mode() const { return "fast"; }
    std::string phase() const { return "late"; }
};

DESCRIBE(Gauge) {
    type.Attribute(WidgetAttribute("Gauges", "Gauge"));
    // Speed and Mode share the order 0, so the name decides between them and Mode is shown first.
    // Phase follows with its order of 2.
    type.Property("speed", &Gauge::speed).With(WidgetLabelAttribute("Speed", 0));
    type.Property("mode", &Gauge::mode).With(WidgetLabelAttribute("Mode", 0));
    type.Property("phase", &Gauge::phase).With(WidgetLabelAttribute("Phase", 2));
}

struct Broken : Object {
    REFLECTED(Broken, Object);
    void Nothing() {}
    void Scale(double) {}
};

DESCRIBE(Broken) {
    // A label shows what its member returns, and this method returns nothing, so the object is
    // refused.
    type.Method("Nothing", &Broken::Nothing).With(MenuLabel("Broken", "Nothing"));
}

struct Precise : Object {
    REFLECTED(Precise, Object);
    void Scale(double) {}
};

DESCRIBE(Precise) {
    // A double is not among the parameter types a button accepts, unlike the int and the string
    // that Tool's Spawn takes.
    type.Method("Scale", &Precise::Scale, "by").With(MenuButton("Broken", "Scale"));
}

struct Lines : Object {
    REFLECTED(Lines, Object);
    int fps = 60, mode = 0, played = 2, a = 0, b = 1, c = 0, total = 0, tagged = 0;
    Ref<Object> target;
};

DESCRIBE(Lines) {
    type.Field("fps", &Lines::fps).With(WidgetLabelAttribute("FPS:", 0));
    type.Field("mode", &Lines::mode).With(WidgetLabelAttribute("Runtime Mode:", 0));
    type.Field("played", &Lines::played).With(WidgetLabelAttribute("Time Played:", 2));
    type.Field("a", &Lines::a).With(WidgetLabelAttribute("a", 0));
    type.Field("b", &Lines::b).With(WidgetLabelAttribute("b", 1));
    type.Field("c", &Lines::c).With(WidgetLabelAttribute("c", 0));
    type.Field("total", &Lines::total).With(WidgetLabelAttribute("TOTAL Count", 0));
    type.Field("tagged", &Lines::tagged).With(WidgetLabelAttribute("Tagged Count", 0));
    type.Field("target", &Lines::target).With(WidgetLabelAttribute("Target", 0));
}

class DebugOverlayTest : public GameTest {
protected:
    DebugOverlayTest() {
        // The overlay's own templates, without the game's content.
        std::vector<ContentFile> files;
        // The stem drops only the last extension, so a file x.template.json would be registered as
        // debug/x.template.
        for (const auto& entry : std::filesystem::directory_iterator(SourcePath("content/debug"))) {
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            files.push_back({"debug/" + entry.path().stem().string(), text.str()});
        }
        AddContent(files);
        Boot();
        Spawn(R"({ "name": "Events", "eventSystem": {} })");
        Step(2);
    }

    // The skip stands in SetUp because GTEST_SKIP returns from the function it is in and a
    // constructor cannot stop the test body. The game has been booted by then in either build.
    void SetUp() override {
        if (!Platform::isDebugBuild())
            GTEST_SKIP() << "The overlay exists in debug builds only.";
    }

    // Looked up afresh at each call and dereferenced without a check. The two helpers below build
    // on it, so they need a booted game that has an overlay.
    static DebugService& debugService() { return *services().GetService<DebugService>(); }
    static DebugOverlay& overlay() { return *debugService().debugOverlay(); }
    static MenuUI& view() { return *overlay().menuUI(); }

    // Toggles only a hidden menu, since a second toggle would close it again. The step runs in
    // both cases, so requests still waiting are carried out before the caller looks at the view.
    static void Open() {
        if (!overlay().isMenuVisible())
            overlay().Toggle();
        Step();
    }

    // Searches the direct sub-menus only and does not descend. Null means that there is no such
    // menu, which some tests expect.
    static Menu* Find(Menu& from, std::string_view name) {
        for (const Ref<Menu>& menu : from.subMenus) {
            if (menu->name == name)
                return menu.Get();
        }
        return nullptr;
    }

    template <class T>
    static T& ViewNamed(const std::vector<Ref<T>>& views, std::string_view name) {
        for (const Ref<T>& view : views) {
            // A view is known by a text shown anywhere below it and not by its object's name. The
            // first match wins, so a label whose value equals the wanted name would be found as
            // well.
            for (const Ref<Text>& text : view->sceneObject().template GetComponentsInChildren<Text>()) {
                if (text->text() == name)
                    return *view;
            }
        }
        // Throwing lets the helper return a reference and puts the missing name into the failure.
        throw InvalidArgument(Format("No view named {0}", name));
    }

    static void TapView(const Component& view) {
        TapOn(view);
        // The tap has to be handled before the next lookup, because it may change which views are
        // listed.
        Step();
    }

    /// Registers the object, opens the menu and taps down the sub-menus of the path.
    static void OpenAt(const Ref<Object>& obj, std::initializer_list<std::string_view> path) {
        // The registration only joins the queue here. Open then steps with the menu shown, so the
        // sub-menus exist before the first tap.
        debugService().RegisterDebuggableObject(obj);
        Open();
        for (const std::string_view name : path)
            TapView(ViewNamed(view().subMenus(), name));
    }
};

TEST_F(DebugOverlayTest, TheOverlayStartsHiddenWithTheBuiltInObjectsRegistered) {
    EXPECT_FALSE(overlay().isMenuVisible());
    // Gives the requests queued at start-up time to be carried out before the menus are read.
    Step(3);
    Menu& root = *overlay().menuBase();
    std::vector<std::string> names;
    for (const Ref<Menu>& menu : root.subMenus)
        names.push_back(menu->name);
    // Other objects may add menus of their own, so these four need only be among them.
    EXPECT_THAT(names, testing::IsSupersetOf({"Debug Button", "Game Instancing", "System", "Time"}));
    std::vector<std::string> buttons;
    for (const Ref<SimpleButton>& button : root.simpleButtons)
        buttons.push_back(button->name);
    EXPECT_THAT(buttons, ElementsAre("Quit Game"));
}

TEST_F(DebugOverlayTest, TappingTimeThenFastForwardSetsTheTimeScale) {
    StrikeKey(KeyCode::Z);
    Step();
    ASSERT_TRUE(overlay().isMenuVisible());
    EXPECT_EQ(view().title(), "Main Menu");
    // The root has no menu above it, so its back button is switched off.
    EXPECT_FALSE(view().backButton()->sceneObject().activeSelf());

    TapView(ViewNamed(view().subMenus(), "Time"));
    EXPECT_EQ(view().title(), "Time");
    TapView(ViewNamed(view().simpleButtons(), "Fast Forward"));
    EXPECT_EQ(Time::timeScale(), 5);

    TapView(*view().backButton());
    EXPECT_EQ(view().title(), "Main Menu");
    // A cancel on an item goes back as well.
    TapView(ViewNamed(view().subMenus(), "Time"));
    // A cancel goes to the selected object, so an item of the Time menu has to be selected before
    // Escape is struck.
    EventSystem::current()->SetSelectedObject(&ViewNamed(view().simpleButtons(), "Normal Time").sceneObject());
    StrikeKey(KeyCode::Escape);
    Step();
    EXPECT_EQ(view().title(), "Main Menu");
    StrikeKey(KeyCode::Z);
    Step();
    EXPECT_FALSE(overlay().isMenuVisible());
    // Puts back the time scale, which is shared by the whole program and was set to 5 above.
    debugService().TriggerNormalTime();
}

TEST_F(DebugOverlayTest, ATypedArgumentReachesItsMethod) {
    const Own<Tool> tool = Make<Tool>();
    OpenAt(tool, {"Tools", "Spawning"});
    ComplexButtonUI& spawn = ViewNamed(view().complexButtons(), "Spawn");
    ASSERT_EQ(spawn.inputFields().size(), 2U);
    const auto typeInto = [&](std::size_t input, std::string text) {
        // The tap gives the field the focus, without which the typed text would not reach it.
        TapView(*spawn.inputFields()[input]->GetComponentInChildren<InputField>());
        TypeText(std::move(text));
    };
    typeInto(0, "3");
    typeInto(1, "moths");
    TapView(*spawn.button());
    // The number field takes no letters; emptied, it does not parse and passes 0.
    typeInto(0, "abc");
    TapView(*spawn.button());
    TapView(*spawn.inputFields()[0]->GetComponentInChildren<InputField>());
    // The field holds the single character 3, so one Backspace empties it.
    StrikeKey(KeyCode::Backspace);
    Step();
    TapView(*spawn.button());
    // One entry for each press: the number as typed, the same number after the letters were
    // refused, and 0 from the emptied field.
    EXPECT_THAT(tool->spawned, ElementsAre("3 moths", "3 moths", "0 moths"));
}

TEST_F(DebugOverlayTest, LabelsShowTheirValuesAndTooltipsAndAListAsLines) {
    const Own<Tool> tool = Make<Tool>();
    OpenAt(tool, {"Tools"});
    LabelUI& level = ViewNamed(view().labels(), "Level");
    // The second text of a label view holds the value and the first its name.
    EXPECT_THAT(level.sceneObject().GetComponentsInChildren<Text>()[1]->text(), "4");
    // Nothing tells the label of this change. It has to read the member again during the step.
    tool->_level = 9;
    Step();
    EXPECT_THAT(level.sceneObject().GetComponentsInChildren<Text>()[1]->text(), "9");
    LabelUI& history = ViewNamed(view().labels(), "History");
    // A list opens with a line break, so that its first item starts below the name and not beside
    // it.
    EXPECT_EQ(history.sceneObject().GetComponentsInChildren<Text>()[1]->text(), "\n1\n2\n3");

    // The handlers are called directly, so no pointer has to be moved over the label.
    level.OnPointerEnter({});
    EXPECT_EQ(view().tooltip(), "How far it got.");
    level.OnPointerExit({});
    EXPECT_EQ(view().tooltip(), "");
    TapView(ViewNamed(view().simpleButtons(), "Reset"));
    EXPECT_EQ(tool->resets, 1);
}

TEST_F(DebugOverlayTest, AnUnregisteredObjectLeavesNoEmptyMenuAndTheViewFallsBack) {
    const Own<Tool> tool = Make<Tool>();
    OpenAt(tool, {"Tools", "Spawning"});
    // The menu on screen is the one that loses its last items. Both Spawning and Tools are then
    // empty and go, and the view has to leave them for the root.
    debugService().UnregisterDebuggableObject(tool);
    Step();
    EXPECT_EQ(Find(*overlay().menuBase(), "Tools"), nullptr);
    EXPECT_EQ(view().currentMenu(), overlay().menuBase());
    EXPECT_EQ(view().title(), "Main Menu");
}

TEST_F(DebugOverlayTest, QueuedRequestsForOneObjectLetTheLastDecide) {
    // Lets the start-up requests run first, so that the queue holds only what this test puts
    // there.
    Step(3);
    const Own<Tool> a = Make<Tool>();
    const Own<Tool> b = Make<Tool>();
    const Own<Tool> c = Make<Tool>();

    // A removal asked while the registration waits is taken, and wins.
    overlay().RegisterDebuggableObject(a);
    overlay().RemoveDebuggableObject(a);
    // Twice the same: registered once.
    overlay().RegisterDebuggableObject(b);
    overlay().RegisterDebuggableObject(b);
    Step();
    EXPECT_FALSE(overlay().isRegistered(a));
    EXPECT_TRUE(overlay().isRegistered(b));
    // Each registered Tool puts one Reset button directly under Tools. A second would mean that a
    // came through or that b was registered twice.
    EXPECT_EQ(Find(*overlay().menuBase(), "Tools")->simpleButtons.size(), 1U);

    // A registration asked while the removal waits is taken too.
    overlay().RemoveDebuggableObject(b);
    overlay().RegisterDebuggableObject(b);
    // This object was never registered, so its removal has nothing to undo, but it must still
    // leave the queue.
    overlay().RemoveDebuggableObject(c);
    Step();
    EXPECT_TRUE(overlay().isRegistered(b));
    EXPECT_FALSE(overlay().isRegistered(c));
    EXPECT_EQ(overlay().queuedRequests(), 0);
    EXPECT_EQ(Find(*overlay().menuBase(), "Tools")->simpleButtons.size(), 1U);

    overlay().RemoveDebuggableObject(b);
    // Asking twice has to end like asking once, with the object gone and its empty menu with it.
    overlay().RemoveDebuggableObject(b);
    Step();
    EXPECT_FALSE(overlay().isRegistered(b));
    EXPECT_EQ(Find(*overlay().menuBase(), "Tools"), nullptr);
}

TEST_F(DebugOverlayTest, AHiddenMenuCarriesOutTwentyRequestsAFrameAndAShownOneAll) {
    Step(3);
    std::vector<Own<Gauge>> gauges;
    // With the menu hidden, twenty requests are carried out in each step, so 45 go down to 25 and
    // then to 5.
    for (int i = 0; i < 45; ++i) {
        gauges.push_back(Make<Gauge>());
        overlay().RegisterDebuggableObject(gauges.back());
    }
    EXPECT_EQ(overlay().queuedRequests(), 45);
    Step();
    EXPECT_EQ(overlay().queuedRequests(), 25);
    Step();
    EXPECT_EQ(overlay().queuedRequests(), 5);
    // Five registrations are still waiting when the removals are asked for. Opening the menu
    // clears them together in one step, well beyond the twenty of a hidden one.
    for (const Own<Gauge>& gauge : gauges)
        overlay().RemoveDebuggableObject(gauge);
    Open();
    EXPECT_EQ(overlay().queuedRequests(), 0);
}

TEST_F(DebugOverlayTest, AWidgetStaysOnScreenWhileTheMenuIsClosed) {
    const Own<Gauge> gauge = Make<Gauge>();
    OpenAt(gauge, {"Gauges"});
    // The toggle has no widget to give until it has been switched on, so the tap has to come
    // before the lookup.
    TapView(ViewNamed(view().widgetToggles(), "Gauge"));
    const Menu& gauges = *view().currentMenu();
    const Ref<Widget> widget = gauges.widgetToggles.front()->widget();
    ASSERT_TRUE(widget);
    const Ref<WidgetUI> shown = overlay().widgetUIOf(*widget);
    ASSERT_TRUE(shown);
    std::vector<std::string> lines;
    for (const Ref<WidgetLabel>& label : widget->labels)
        lines.push_back(label->name + "=" + label->GetMemberValue());
    EXPECT_THAT(lines, ElementsAre("Mode=fast", "Speed=2.5", "Phase=late"));

    overlay().Toggle();
    Step();
    // Closing the menu hides the menu only. The widget has its own view, which stays active until
    // its object is unregistered.
    EXPECT_TRUE(shown->sceneObject().activeInHierarchy());
    debugService().UnregisterDebuggableObject(gauge);
    Step();
    // The view is switched off and not destroyed, so the reference taken earlier can still be
    // followed.
    EXPECT_FALSE(shown->sceneObject().activeInHierarchy());
}

TEST_F(DebugOverlayTest, AMemberOfTheWrongShapeIsRefusedWithItsReason) {
    Step(3);
    const Own<Broken> broken = Make<Broken>();
    const Own<Precise> precise = Make<Precise>();
    overlay().RegisterDebuggableObject(broken);
    overlay().RegisterDebuggableObject(precise);
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Method Nothing from type Broken must have a return type "
                                                             "other than void."),
                                          testing::HasSubstr("Method \"Scale\" from type \"Precise\" has invalid "
                                                             "parameter types.")));
    // A refused member keeps its whole object from being registered, not just the one entry.
    EXPECT_FALSE(overlay().isRegistered(broken));
    EXPECT_FALSE(overlay().isRegistered(precise));
}

// The model on its own.

TEST(DebugMenuModel, ItemsSortByCodeUnitsAndEmptyMenusGoUpTheChain) {
    // Menus, buttons, labels and widgets in these tests are obtained with Claim and given back
    // with Return, not made and destroyed.
    Menu& root = Menu::Claim();
    const Own<Tool> tool = Make<Tool>();
    const Member& reset = *TypeOf<Tool>().FindMember("Reset");
    std::vector<Ref<SimpleButton>> buttons;
    for (const char* name : {"b", "B", "a"}) {
        SimpleButton& button = SimpleButton::Claim();
        button.Initialize(tool, reset, {"Logs", "Game"});
        // Set after Initialize, so that three buttons for the same member differ in name and their
        // order can be checked.
        button.name = name;
        // The 0 is the place in the path to start from. Going down from the root, the call makes
        // Logs and then Game where they do not exist yet.
        root.AddSimpleButton(button, 0, button.splitMenuPath);
        buttons.emplace_back(&button);
    }
    Menu& game = *root.subMenus.front()->subMenus.front();
    std::vector<std::string> names;
    for (const Ref<SimpleButton>& button : game.simpleButtons)
        names.push_back(button->name);
    // By code unit, B is 66, a is 97 and b is 98, so the capital comes first.
    EXPECT_THAT(names, ElementsAre("B", "a", "b"));

    for (const Ref<SimpleButton>& button : buttons) {
        // A copy, so that the path holds while the removal walks it, whatever happens to the
        // button's own list.
        const std::vector<std::string> path = button->splitMenuPath;
        root.RemoveSimpleButton(*button, 0, path);
    }
    // Taking the last button out empties Game, which goes, and this in turn empties Logs.
    EXPECT_TRUE(root.subMenus.empty());
    Menu::Return(root);
}

TEST(DebugMenuModel, WidgetLinesSkipSmallerOrdersThenGoByName) {
    const auto linesOf = [](std::initializer_list<const char*> members) {
        Widget& built = Widget::Claim();
        const Own<Lines> lines = Make<Lines>();
        for (const char* member : members) {
            WidgetLabel& label = WidgetLabel::Claim();
            label.Initialize(lines, *TypeOf<Lines>().FindMember(member));
            built.AddWidgetLabel(label);
        }
        std::vector<std::string> names;
        for (const Ref<WidgetLabel>& label : built.labels)
            names.push_back(label->name);
        // The names are copied out first, since the widget is not to be read once it has been
        // returned.
        Widget::Return(built);
        return names;
    };
    EXPECT_THAT(linesOf({"fps", "mode", "played"}), ElementsAre("FPS:", "Runtime Mode:", "Time Played:"));
    // c has the order 0, like a, yet ends up behind b with its 1. On being added it skips the
    // labels of smaller order, of which there are none, and then moves on by name past a and b.
    // The result therefore depends on the order of adding as well.
    EXPECT_THAT(linesOf({"a", "b", "c"}), ElementsAre("a", "b", "c"));
    // Added last, mode finds no smaller order to skip, and its name sorts before "Time Played:",
    // so it goes in front.
    EXPECT_THAT(linesOf({"played", "mode"}), ElementsAre("Runtime Mode:", "Time Played:"));
    // As a dictionary has them, not by code units.
    EXPECT_THAT(linesOf({"total", "tagged"}), ElementsAre("Tagged Count", "TOTAL Count"));
}

TEST(DebugMenuModel, AWidgetLineShowsNullForAnEmptyValue) {
    const Own<Lines> lines = Make<Lines>();
    WidgetLabel& label = WidgetLabel::Claim();
    label.Initialize(lines, *TypeOf<Lines>().FindMember("target"));
    EXPECT_EQ(label.GetMemberValue(), "[null]");
    WidgetLabel::Return(label);
    // A returned label has let go of its object, and reading it gives a text and no crash.
    EXPECT_EQ(label.GetMemberValue(), "[error]");
}

} // namespace
} // namespace BrindleTools::Debugging::Menus

namespace BrindleTools::Debugging::Menus {
namespace {

using namespace Testing;

TEST_F(GameTest, TheFrameRateIsSampledInRealTimeAboutTwiceASecond) {
    Boot();
    const Own<SystemDebug> system = Make<SystemDebug>();
    // Readings taken from scaled time would be off by this factor, 12 frames a second and not 60.
    Time::setTimeScale(5);
    std::vector<std::string> readings;
    for (int frame = 0; frame < 120; ++frame) {
        Step(1, 1.0 / 60);
        if (readings.empty() || readings.back() != system->framesPerSecond())
            readings.push_back(system->framesPerSecond());
    }
    Time::setTimeScale(1);
    // 120 frames of a sixtieth make two seconds. At about two samples a second that is four
    // readings, and the one from before the first sample makes five.
    EXPECT_LE(readings.size(), 5U);
    EXPECT_NEAR(std::stof(readings.back()), 60, 1);
    EXPECT_THAT(system->timeSinceStartup(), testing::MatchesRegex("[0-9]+\\.[0-9][0-9] s"));
}

TEST_F(GameTest, BeginGameInstanceNamesItsSaveWithTheExtensionOnce) {
    Boot();
    const Own<GameInstanceDebugMenu> menu = Make<GameInstanceDebugMenu>();
    EXPECT_EQ(menu->DisplaySaveFile(), "[NO GAME INSTANCE RUNNING]");
    menu->BeginGameInstance("");
    Step();
    // An empty name starts no game.
    EXPECT_FALSE(session().currentInstance());
    menu->BeginGameInstance("first");
    // The game does not start within the call, so the test waits until the session has an
    // instance.
    Await("the game", [] { return static_cast<bool>(session().currentInstance()); });
    EXPECT_EQ(menu->DisplaySaveFile(), "first.bts");
}

struct Lamp : Component {
    REFLECTED(Lamp, Component);
};

// Lamp describes no members of its own, so {name} in a menu path can only be found among those it
// inherits.
DESCRIBE(Lamp) {}

// An actor shows its entries of the catalogue: the labels under its own menu, and one widget of its speed stack.
TEST_F(GameTest, AnActorShowsOneWidgetAndItsLabels) {
    Boot();
    const Actor& actor = SpawnComponent<Actor>("Walker");
    const DebugWidgetData& widget = DebugMenuReflectionLookup::GetDebugWidgetData(actor);
    ASSERT_NE(widget.widgetAttribute, nullptr);
    // The mark is shared by the type, so the widget's name holds a placeholder that is filled from
    // this one actor.
    EXPECT_EQ(MenuItemAttribute::GetMenuPathValue(&actor, widget.widgetAttribute->menuItemName(), false), "Walker");
    std::vector<std::string> lines;
    for (const DebugWidgetLabelData& line : widget.widgetLabelData)
        lines.push_back(line.widgetLabelAttribute->itemName);
    EXPECT_THAT(lines, testing::ElementsAre("Speed Stack"));
    std::vector<std::string> labels;
    // The names are asked for with the actor at hand, so that placeholders in them would be filled
    // too. They are compared below without regard to order.
    for (const DebugLabelData& label : DebugMenuReflectionLookup::GetDebugLabelData(actor))
        labels.push_back(label.menuLabelAttribute->GetMenuItemName(&actor));
    EXPECT_THAT(labels,
                testing::UnorderedElementsAre("Nav Mode", "Rotational Nav Mode", "Nav State", "Direction Intent",
                                              "Current Speed", "Is Off Mesh", "Normal", "Forward"));
}

TEST_F(EngineTest, AComponentIsNamedByItsObjectInMenuPaths) {
    const Lamp& lamp = SpawnComponent<Lamp>("Porch");
    // The component takes the name of the object it sits on, so two lamps on different objects get
    // separate menus.
    EXPECT_EQ(MenuItemAttribute::GetMenuPathValue(&lamp, "Lamps/{name}", false), "Lamps/Porch");
}

} // namespace
} // namespace BrindleTools::Debugging::Menus
