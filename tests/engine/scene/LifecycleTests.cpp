/*
 * Checks when components wake, update and die, and how searches find them. Probes write each hook
 * to a journal under their object's name, and TakeJournal returns that text and empties it, so
 * each check sees what happened since the last one. An entry in Probe::reactions runs code inside
 * a hook, which lets the tests destroy, add or move objects in the middle of the engine's own
 * loops.
 */
#include "engine/scene/Frame.h"
#include "engine/scene/Probe.h"

#include <thread>

namespace Engine {
namespace {

class IMarked {
public:
    virtual ~IMarked() = default;
};

class IHeavy {
public:
    virtual ~IHeavy() = default;
    // These members give the interface a size, which pushes IMarked further back in Late.
    double weight[3] = {};
};

class Early final : public Probe, public IMarked {
    REFLECTED(Early, Probe, IMarked);

    void Update() { Report("Update"); }
};

DESCRIBE(Early) {
    // A negative order puts its Update before that of components without one.
    type.Attribute(ExecutionOrder{-10});
}

/// Holds `IMarked` at another place than `Early` does.
class Late final : public Component, public IHeavy, public IMarked {
    REFLECTED(Late, Component, IHeavy, IMarked);
};

DESCRIBE(Late) {}

// Turns each kind of news into a journal entry, with separate words for the two states of pause
// and focus.
class Watcher final : public Probe {
    REFLECTED(Watcher, Probe);

    void OnParentChanged() { Report("Parent"); }
    void OnChildrenChanged() { Report("Children"); }
    void OnApplicationPause(bool isPaused) { Report(isPaused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool isFocused) { Report(isFocused ? "Focus" : "Blur"); }
    void OnApplicationQuit() { Report("Quit"); }
};

DESCRIBE(Watcher) {}

class Dependent final : public Component {
    REFLECTED(Dependent, Component);
};

DESCRIBE(Dependent) {
    // Adding a Dependent also adds a Probe if the object has none.
    type.Attribute(RequiresComponent{&TypeOf<Probe>()});
}

// The methods are described in the reverse of their start order, so the text comes out right only
// if the number decides. Both append, so a repeated call would show too.
struct Herald {
    REFLECTED(Herald);

    static inline std::string said;
};

DESCRIBE(Herald) {
    type.Method("Second", [] { said += "second"; }).With(RunAtStart{1});
    type.Method("First", [] { said += Format("{0} scenes, ", Scenes::all().size()); }).With(RunAtStart{-1});
}

using LifecycleTest = Testing::EngineTest;

TEST_F(LifecycleTest, MarkedMethodsRunInOrderBeforeAnyScene) {
    EXPECT_EQ(Herald::said, "0 scenes, second");
}

TEST_F(LifecycleTest, HooksComeInOrder) {
    Ticker& ticker = SpawnComponent<Ticker>("A");
    // Awake and OnEnable run while the component is being added; Start waits for the next frame.
    EXPECT_EQ(TakeJournal(), "A.Awake A.OnEnable");
    Step();
    EXPECT_EQ(TakeJournal(), "A.Start A.FixedUpdate A.Update A.LateUpdate");

    ticker.setEnabled(false);
    Step();
    ticker.setEnabled(true);
    // Destroy only marks the object. The next frame still updates it and removes it at the end.
    // Start does not come again after the component is enabled anew.
    Destroy(ticker.sceneObject());
    EXPECT_EQ(TakeJournal(), "A.OnDisable A.OnEnable");
    Step();
    EXPECT_EQ(TakeJournal(), "A.FixedUpdate A.Update A.LateUpdate A.OnDisable A.OnDestroy");
}

TEST_F(LifecycleTest, ComponentsWakeWhenFirstActiveEvenIfDisabled) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    // A is disabled on an active object and wakes without OnEnable. The object of the third probe
    // is itself inactive, so it stays asleep when the root is activated, and it gets no OnDestroy
    // either.
    Probe::Create("A", &root.transform()).setEnabled(false);
    Probe::Create("B", &root.transform());
    Probe::Create("Never", &root.transform()).sceneObject().SetActive(false);
    EXPECT_EQ(TakeJournal(), "");

    root.SetActive(true);
    EXPECT_EQ(TakeJournal(), "A.Awake B.Awake B.OnEnable");
    DestroyNow(root);
    EXPECT_EQ(TakeJournal(), "B.OnDisable A.OnDestroy B.OnDestroy");
}

TEST_F(LifecycleTest, AwakeMayChangeAnything) {
    // Each case pairs what is done inside Awake with the whole journal up to the end of the next
    // frame. OnDisable follows only where OnEnable came before.
    const std::pair<std::function<void(Probe&)>, std::string_view> cases[] = {
        {[](Probe& self) { self.setEnabled(false); }, "A.Awake"},
        {[](Probe& self) { self.sceneObject().SetActive(false); }, "A.Awake"},
        {[](Probe& self) { DestroyNow(self); }, "A.Awake A.OnDestroy"},
        {[](Probe& self) { DestroyNow(self.sceneObject()); }, "A.Awake A.OnDestroy"},
        {[](Probe& self) { Destroy(self.sceneObject()); }, "A.Awake A.OnEnable A.OnDisable A.OnDestroy"},
        {[](Probe& self) {
             self.setEnabled(false);
             // The added probe wakes inside the Awake of the first. It ends up enabled, so the
             // reaction is used up by its first run and does not apply again.
             self.sceneObject().AddComponent<Probe>();
         },
         "A.Awake A.Awake A.OnEnable"},
    };
    for (const auto& [reaction, journal] : cases) {
        Probe::reactions["A.Awake"] = reaction;
        SpawnComponent<Ticker>("A");
        Step();
        EXPECT_EQ(TakeJournal(), journal);
    }
}

TEST_F(LifecycleTest, UpdatesSurviveChangesAndExceptions) {
    const Ref<Ticker> victim = SpawnComponent<Ticker>("A");
    SpawnComponent<Early>("First");
    SpawnComponent<Early>("Second");
    Step();
    TakeJournal();

    // In the middle of the update loop this removes a component still to be updated and the one
    // now running, adds another, and throws.
    Probe::reactions["First.Update"] = [victim](Probe& self) {
        DestroyNow(victim);
        DestroyNow(self);
        SpawnComponent<Ticker>("New");
        throw InvalidOperation("Out of order.");
    };
    Step();
    Testing::ExpectError("Out of order.");
    // A gets no Update, as it is gone before its turn. Second is still updated despite the
    // exception. New starts in this same frame but joins it only from LateUpdate on.
    EXPECT_EQ(TakeJournal(), "A.FixedUpdate First.Update A.OnDisable A.OnDestroy First.OnDisable First.OnDestroy "
                             "New.Awake New.OnEnable Second.Update New.Start New.LateUpdate");
    Step();
    EXPECT_EQ(TakeJournal(), "New.FixedUpdate Second.Update New.Update New.LateUpdate");
}

TEST_F(LifecycleTest, OnDestroyStillSeesTheWholeTreeAndMayRescueAChild) {
    const Ref<Probe> root = Probe::Create("Root");
    const Ref<Probe> lost = Probe::Create("Lost", &*root);
    const Ref<Probe> saved = Probe::Create("Saved", &*root);
    // The whole tree is disabled before the first OnDestroy, so the rescued child is enabled again
    // once it has left the dying parent.
    Probe::reactions["Root.OnDestroy"] = [saved](Probe&) { saved->transform().SetParent(nullptr); };
    Probe::reactions["Lost.OnDestroy"] = [root, lost](Probe&) { EXPECT_TRUE(root && lost); };
    TakeJournal();

    DestroyNow(root->sceneObject());
    EXPECT_EQ(TakeJournal(),
              "Root.OnDisable Lost.OnDisable Saved.OnDisable Root.OnDestroy Saved.OnEnable Lost.OnDestroy");
    EXPECT_TRUE(saved && !lost && !root);
}

TEST_F(LifecycleTest, DestructionMayBeStartedAgainFromInside) {
    // Runs a frame first, so that the count is taken from a settled state.
    Step();
    const int objectCount = Lifetime::objectCount();
    Probe& parent = Probe::Create("Parent");
    Probe& child = Probe::Create("Child", &parent);
    // While the child dies, it destroys its parent, which holds the child itself, and then adds an
    // object and a component to what is dying. All of it must go, or the count at the end will
    // differ.
    Probe::reactions["Child.OnDestroy"] = [&parent](Probe& self) {
        DestroyNow(parent.transform());
        Probe::Create("Late", &self);
        self.sceneObject().AddComponent<Ticker>();
    };
    DestroyNow(child.sceneObject());
    // A destroyed parent takes no new children.
    EXPECT_THROW(SceneObject::Create("Orphan", &parent.transform()), InvalidArgument);
    Step();
    EXPECT_EQ(Lifetime::objectCount(), objectCount);
}

TEST_F(LifecycleTest, DestroyAfterCountsScaledTime) {
    const Ref<SceneObject> object = SceneObject::Create("A");
    Time::setTimeScale(0.5F);
    DestroyAfter(object, 0.1F);
    // At half speed, 0.1 scaled seconds last 0.2 real ones. That is ten frames of 0.02 seconds, so
    // the object outlives the ninth and not the tenth.
    Step(9);
    EXPECT_TRUE(object);
    Step();
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, NewsReachesAwakeComponents) {
    Watcher& parent = SpawnComponent<Watcher>("P");
    Watcher& child = SpawnComponent<Watcher>("C");
    // A disabled component still gets news, since it has woken.
    child.setEnabled(false);
    TakeJournal();

    child.transform().SetParent(&parent.transform());
    EXPECT_EQ(TakeJournal(), "C.Parent P.Children");
    Frame::SetPaused(true);
    // Repeating a state is no news: the second pause goes unreported, as does gaining a focus that
    // the program already has.
    Frame::SetPaused(true);
    EXPECT_EQ(TakeJournal(), "P.Pause C.Pause");
    Frame::SetFocused(true);
    Frame::SetFocused(false);
    EXPECT_EQ(TakeJournal(), "P.Blur C.Blur");
    Shutdown();
    // All components hear of the quit before the first is destroyed. The child was disabled
    // before, so it has no OnDisable.
    EXPECT_EQ(TakeJournal(), "P.Quit C.Quit P.OnDisable P.OnDestroy C.OnDestroy");
    EXPECT_EQ(Lifetime::objectCount(), 0);
}

TEST_F(LifecycleTest, RequiredComponentsAreAddedOnce) {
    SceneObject& object = SceneObject::Create("A");
    object.AddComponent<Dependent>();
    object.AddComponent<Dependent>();
    EXPECT_EQ(object.GetComponents<Probe>().size(), 1U);
    // An object has one Transform from the start and takes no second, and a type that is no
    // component is refused.
    EXPECT_THROW(object.AddComponent<Transform>(), InvalidArgument);
    EXPECT_THROW(object.AddComponent(TypeOf<SceneObject>()), InvalidArgument);
}

TEST_F(LifecycleTest, SearchesGoInHierarchyOrderAndSkipTheInactiveAndTheDoomed) {
    SceneObject& root = Spawn(R"({ "name": "Root", "components": [{ "type": "Probe" }], "children": [
        { "name": "Off", "active": false, "components": [{ "type": "Early" }] },
        { "name": "A", "children": [{ "name": "Deep", "tag": "Mark", "components": [{ "type": "Early" }] }] },
        { "name": "B", "components": [{ "type": "Ticker" }] }] })");
    const auto names = [](const std::vector<Ref<Probe>>& probes) {
        std::string text;
        for (const Ref<Probe>& probe : probes)
            text += probe->name() + ' ';
        return text;
    };
    // Depth first: Deep lies below A and so comes before B. Spawned roots carry "(Clone)" in their
    // names.
    EXPECT_EQ(names(FindAllInScenes<Probe>()), "Root(Clone) Deep B ");
    EXPECT_EQ(names(root.GetComponentsInChildren<Probe>(Inactive::Include)), "Root(Clone) Off Deep B ");

    SceneObject& deep = *SceneObject::Find("A/Deep");
    EXPECT_EQ(root.GetComponentInChildren<IMarked>(), deep.GetComponent<Early>());
    EXPECT_EQ(SceneObject::FindWithTag("Mark"), std::vector{Ref(deep)});
    EXPECT_EQ(SceneObject::Find("Off"), nullptr);

    // Destroy takes effect later, but searches pass over the doomed component at once. The search
    // upwards starts at Deep itself, finds nothing on A and ends at the root.
    Destroy(deep.GetComponent<Probe>());
    EXPECT_EQ(deep.GetComponentInParent<Probe>(), root.GetComponent<Probe>());
}

TEST_F(LifecycleTest, InterfaceSearchesFindEachClassAtItsOwnPlace) {
    SceneObject& object = SceneObject::Create("A");
    Late& late = object.AddComponent<Late>();
    Early& early = object.AddComponent<Early>();
    // The second round repeats the same searches, so a remembered result must give the same
    // pointers as a fresh one.
    for (int round = 0; round < 2; ++round) {
        const std::vector<Ref<IMarked>> marked = object.GetComponents<IMarked>();
        ASSERT_EQ(marked.size(), 2U);
        // Found by interface, each pointer must be shifted by the right amount for its class;
        // using the place from Early for Late would point into IHeavy.
        EXPECT_EQ(marked[0].Get(), static_cast<IMarked*>(&late));
        EXPECT_EQ(marked[1].Get(), static_cast<IMarked*>(&early));
        EXPECT_EQ(object.GetComponent<IHeavy>(), static_cast<IHeavy*>(&late));
    }
    Destroy(&late);
    EXPECT_EQ(object.GetComponent<IMarked>(), static_cast<IMarked*>(&early));
    EXPECT_EQ(object.GetComponent<IHeavy>(), nullptr);
}

/// A search is remembered in the object, until its components change; past 64 of them, and off the main thread, it
/// looks at each one.
TEST_F(LifecycleTest, SearchesSeeComponentsThatComeAndGoAfterThem) {
    SceneObject& object = SceneObject::Create("A");
    const auto count = [&object] { return object.GetComponents<IMarked>().size(); };
    object.AddComponent<Late>();
    EXPECT_EQ(count(), 1U);
    // Finding nothing may be remembered too, and must be forgotten when an Early is added.
    EXPECT_EQ(object.GetComponent<Early>(), nullptr);
    Early& early = object.AddComponent<Early>();
    EXPECT_EQ(count(), 2U);
    EXPECT_EQ(object.GetComponent<Early>(), &early);
    DestroyNow(object.GetComponent<Late>());
    EXPECT_EQ(count(), 1U);
    EXPECT_EQ(object.GetComponent<IHeavy>(), nullptr);

    // With the one Early, this makes 71 components that match, well past 64.
    for (int i = 0; i < 70; ++i)
        object.AddComponent<Late>();
    EXPECT_EQ(count(), 71U);
    std::size_t onWorker = 0;
    // The main thread waits in join, so the object does not change during the search and the
    // result can be read afterwards.
    std::thread([&] { onWorker = count(); }).join();
    EXPECT_EQ(onWorker, 71U);
    DestroyNow(&early);
    EXPECT_EQ(count(), 70U);
    EXPECT_EQ(object.GetComponent<Early>(), nullptr);
}

} // namespace
} // namespace Engine
