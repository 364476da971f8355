/*
 * Checks loading, unloading, moving and copying by the order in which hooks run. A test asks for a
 * change, runs frames with Step and compares the journal the probes wrote with the expected text.
 * The fixture adds a small set of JSON content for each test, in which the Yard scene builds one
 * of its children from Lamp.template. Asynchronous requests are carried out during a Step, and
 * taking the journal empties it, so tests drain it between stages to tell one stage's hooks from
 * the next.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Serialization.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Probe.h"

namespace Engine {
namespace {

// Never ends by itself, so a handle to it that still runs shows that nothing stopped it.
Routine Forever() {
    while (true)
        co_yield NextFrame{};
}

class SceneTest : public Testing::EngineTest {
protected:
    SceneTest() {
        // The order of the scene list gives the build indices: Empty is 0 and Yard is 1. The
        // Lamp's link names its own child, the Glow's link names an asset outside the template,
        // and copying has to treat the two differently.
        Testing::AddContent({
            {"Scenes", R"({ "type": "SceneList", "scenes": ["places/Empty.scene", "places/Yard.scene"] })"},
            {"Layers", R"({ "type": "LayerList", "layers": { "Ground": 6 } })"},
            {"places/Empty.scene", R"({ "objects": [] })"},
            {"Lamp.template", R"({ "position": [0, 1, 0], "components": [{ "type": "Probe", "link": "./Glow" }],
                "children": [{ "name": "Glow", "components": [{ "type": "Probe", "link": "Scenes" }] }] })"},
            {"places/Yard.scene", R"({ "objects": [{ "name": "Post", "layer": "Ground", "position": [5, 0, 0],
                "components": [{ "type": "Probe" }], "children": [{ "extends": "Lamp.template" }] }] })"},
        });
    }
};

TEST_F(SceneTest, LoadsRunsIsClonedAndUnloadsWithNothingLeft) {
    Testing::AddContent({{"places/Busy.scene", R"({ "objects": [{ "name": "Post", "components": [{ "type": "Ticker" }],
        "children": [{ "extends": "Lamp.template" }] }] })"}});
    // The first round fills the catalogue.
    Scenes::UnloadAsync(Scenes::Load("Busy"));
    Step();
    // The step finishes the first unload. Its entries are dropped and the object count is taken
    // only now, so that the count at the end compares like with like.
    TakeJournal();
    const int objectCount = Lifetime::objectCount();

    const Scene busy = Scenes::Load("Busy");
    EXPECT_EQ(TakeJournal(), "Post.Awake Post.OnEnable Lamp.Awake Lamp.OnEnable Glow.Awake Glow.OnEnable");
    EXPECT_EQ(busy.path(), "places/Busy.scene");
    // Busy was added as content but is not in the scene list, hence no index.
    EXPECT_EQ(busy.buildIndex(), -1);
    Step();
    // Only Post holds a Ticker; the plain probes on Lamp and Glow have no frame hooks to note.
    EXPECT_EQ(TakeJournal(), "Post.Start Post.FixedUpdate Post.Update Post.LateUpdate");

    Instantiate(*SceneObject::Find("Lamp"));
    EXPECT_EQ(TakeJournal(), "Lamp(Clone).Awake Lamp(Clone).OnEnable Glow.Awake Glow.OnEnable");
    Scenes::UnloadAsync(busy);
    EXPECT_TRUE(busy.isLoaded());
    Step();
    // The unload comes after Update and before LateUpdate, which is why the latter is missing.
    // Each root is finished in turn, and its whole tree is disabled before any of it is destroyed.
    // The clone is a root of its own, so it comes after Post's tree.
    EXPECT_EQ(TakeJournal(),
              "Post.FixedUpdate Post.Update Post.OnDisable Lamp.OnDisable Glow.OnDisable Post.OnDestroy Lamp.OnDestroy "
              "Glow.OnDestroy Lamp(Clone).OnDisable Glow.OnDisable Lamp(Clone).OnDestroy Glow.OnDestroy");
    EXPECT_FALSE(busy.IsValid());
    EXPECT_EQ(Lifetime::objectCount(), objectCount);
}

TEST_F(SceneTest, ALoadWaitsForActivation) {
    Scenes::onLoaded().Add([](Scene scene) { Note("loaded:" + scene.name()); });
    const Shared<SceneLoad> load = Scenes::LoadAsync("Yard", false);
    Step(3);
    // Without permission to activate, the load stops at a scene that is valid and can be found by
    // name but is not loaded, and no hook has run.
    EXPECT_TRUE(load->isReadyToActivate() && !load->isDone());
    EXPECT_EQ(Scenes::FindByName("Yard"), load->scene());
    EXPECT_TRUE(load->scene().IsValid() && !load->scene().isLoaded());
    EXPECT_EQ(load->scene().path(), "places/Yard.scene");
    EXPECT_EQ(load->scene().buildIndex(), 1);
    EXPECT_EQ(TakeJournal(), "");

    load->setAllowsActivation(true);
    // Empty is requested later but with 100 as its third argument, and its entry comes before
    // Yard's first Awake. Both finish within the same step.
    Scenes::LoadAsync("Empty", true, 100);
    Step();
    EXPECT_TRUE(load->hasSucceeded());
    EXPECT_THAT(TakeJournal(), testing::MatchesRegex("loaded:Empty Post.Awake .* loaded:Yard"));
}

TEST_F(SceneTest, WhatCannotBeDoneFails) {
    const Shared<SceneLoad> unknown = Scenes::LoadAsync("Nowhere");
    // The scene that keeps objects alive cannot itself be unloaded. The refusal shows in the
    // operation's status and does not throw.
    const Shared<AsyncOperation> unload = Scenes::UnloadAsync(Scenes::keepAlive());
    Step();
    EXPECT_EQ(unknown->status(), AsyncOperation::Status::Failed);
    EXPECT_FALSE(unknown->scene().IsValid());
    EXPECT_EQ(unload->status(), AsyncOperation::Status::Failed);
    EXPECT_FALSE(Scenes::Load("Nowhere").IsValid());
    Testing::ExpectError("Nowhere");
}

TEST_F(SceneTest, AMovedRootNoticesNothingAndOutlivesItsScene) {
    const Scene yard = Scenes::Load("Yard");
    const Ref<SceneObject> post = yard.roots().front();
    const RoutineHandle routine = post->GetComponent<Probe>()->StartRoutine(Forever());
    TakeJournal();

    // Lamp is a child of Post, and only roots can be moved between scenes.
    EXPECT_THROW(Scenes::Move(*SceneObject::Find("Lamp"), Scenes::keepAlive()), InvalidArgument);
    Scenes::Move(*post, Scenes::keepAlive());
    Scenes::UnloadAsync(yard);
    Step(2);
    // No OnDisable or OnDestroy for Post or its children: the move took the whole tree out of Yard
    // before the unload.
    EXPECT_EQ(TakeJournal(), "");
    EXPECT_TRUE(routine->isRunning());
    EXPECT_EQ(SceneObject::Find("Glow")->scene(), Scenes::keepAlive());
}

TEST_F(SceneTest, NewRootsGoToTheActiveScene) {
    const Scene first = Scenes::Create("First");
    const Scene second = Scenes::Create("Second");
    EXPECT_EQ(SceneObject::Create("A").scene(), first);
    Scenes::SetActive(second);

    // Runs while Second is being torn down. An object made at that moment has to land in First,
    // not in the scene that is going away.
    Probe::reactions["B.OnDestroy"] = [first](Probe&) { EXPECT_EQ(SceneObject::Create("C").scene(), first); };
    EXPECT_EQ(Probe::Create("B").sceneObject().scene(), second);
    Scenes::UnloadAsync(second);
    Step();
    EXPECT_EQ(Scenes::all(), std::vector{first});
}

TEST_F(SceneTest, ACopyHasItsOwnInnerReferencesAndItsPoseBeforeItWakes) {
    const Probe& original = *Assets::Load<Probe>("Lamp.template");
    EXPECT_EQ(original.GetComponentsInChildren<Probe>().size(), 2U);
    // Loading a template builds its objects but wakes none of them.
    EXPECT_EQ(TakeJournal(), "");

    Transform& parent = SceneObject::Create("Parent").transform();
    // A moved and turned parent makes local and world positions differ, so the checks below prove
    // that the given position is taken as a world position.
    parent.SetPose({9, 9, 9}, Quaternion::Euler(0, 90, 0));
    Probe::reactions["Lamp(Clone).Awake"] = [](Probe& self) { EXPECT_EQ(self.transform().position(), Vector3::one); };
    Probe& copy = Instantiate(original, Vector3::one, Quaternion::identity, &parent);

    SceneObject& glow = copy.transform().GetChild(0).sceneObject();
    // A reference to something inside the template is redirected to the copy's counterpart, while
    // one to an outside asset still points at that same asset.
    EXPECT_EQ(copy.link, &glow);
    EXPECT_EQ(glow.GetComponent<Probe>()->link, Assets::Load<Asset>("Scenes"));
    EXPECT_LT(copy.instanceId(), 0);
    EXPECT_EQ(Instantiate(copy, nullptr, Keep::WorldPose).transform().position(), Vector3::one);
}

TEST_F(SceneTest, ATemplateCannotBeDraggedIntoAScene) {
    SceneObject& original = *Assets::Load<SceneObject>("Lamp.template");
    original.transform().SetParent(&SceneObject::Create("Parent").transform());
    original.transform().GetChild(0).SetParent(nullptr);
    // Two errors, one for each attempt: the template's root cannot go under a scene object, and
    // its child cannot be taken out to become a root.
    Testing::ExpectError("cannot be put under", 2);
    EXPECT_EQ(TakeJournal(), "");
}

TEST_F(SceneTest, LayersGoByName) {
    Scenes::Load("Yard");
    EXPECT_EQ(Layers::NameOf(SceneObject::Find("Post")->layer()), "Ground");
    LayerMask mask;
    Serialization::FromJson(Json::Parse(R"(["UI", "Ground"])"), Instance::Of(mask));
    // Ground is layer 6 and gives 1 << 6 = 64; the other set bit, 1 << 5 = 32, is that of UI.
    EXPECT_EQ(mask.bits, 0b1100000U);
    EXPECT_THROW(Serialization::FromJson(Json::Parse(R"(["Sky"])"), Instance::Of(mask)), ContentError);
}

} // namespace
} // namespace Engine
