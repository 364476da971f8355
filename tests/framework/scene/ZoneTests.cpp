/*
 * Runs zones, which are lists of scenes that load and unload together, through a booted game, with
 * attention to scenes that several zones share. The fixture writes small scene and zone assets,
 * begins the game and subscribes to the zone events. Callbacks made by Note and the events write
 * to one list, so a test can check their order against each other. Requests do not finish at once:
 * a test makes them, calls Settle to step the game and take the list, then asks the scene service
 * what is open.
 */
#include "engine/assets/Serialization.h"
#include "framework/core/PlayerControlManager.h"
#include "framework/instancing/ZoneService.h"
#include "framework/scene/Condition.h"
#include "framework/scene/Zone.h"
#include "framework/scene/ZoneReference.h"
#include "support/framework/TestStory.h"

namespace Testing {
namespace {

using namespace BrindleTools;
using Lines = std::vector<std::string>;

Lines happened;
// GateIsOpen reads this on every evaluation, so a test can change the answer between two frames.
bool isGateOpen = false;

class GateIsOpen final : public Condition {
    REFLECTED(GateIsOpen, Condition);

    void SetupInternal() override {}
    void TeardownInternal() override {}
    bool EvaluateInternal() override { return isGateOpen; }
};

class AvatarControl final : public PlayerControlManager {
    REFLECTED(AvatarControl, PlayerControlManager);

    // The game's own object stands in for the avatar, so no test has to spawn one.
    SceneObject* GetPlayableAvatarGameObject() const override { return &Game::instance()->sceneObject(); }
};

DESCRIBE(GateIsOpen) {}
DESCRIBE(AvatarControl) {}

class ZoneTest : public StoryTest {
protected:
    void SetUp() override {
        // The scenes have no objects, because the tests ask no more of them than whether they are
        // loaded.
        for (const char* name : {"A", "B", "Shared", "Gated"})
            AddContent({{Format("{0}.scene", name), R"({ "objects": [] })"}});
        // A and B overlap in Shared.scene directly, OuterA and OuterB through the nested Inner.
        // OuterB also holds a null zone, and Ring holds itself. Gated and Open want the same
        // scene, one under a condition and one without. Broken has no usable target, and Nowhere
        // names a scene that is not among those added above. Inner is not wrapped in Labelled, and
        // the test of ZoneReference needs that difference.
        AddContent({
            {"A.zone", Labelled(R"("_loadTargets": ["A.scene", "Shared.scene"])")},
            {"B.zone", Labelled(R"("_loadTargets": ["B.scene", "Shared.scene"])")},
            {"Inner.zone", R"({ "_loadTargets": ["Shared.scene"] })"},
            {"OuterA.zone", R"({ "_loadTargets": ["A.scene"], "_zones": ["Inner.zone"] })"},
            {"OuterB.zone", R"({ "_loadTargets": ["B.scene"], "_zones": [null, "Inner.zone"] })"},
            {"Ring.zone",
             R"({ "_loadTargets": ["Gated.scene"], "_zones": ["OuterA.zone", "OuterB.zone", "Ring.zone"] })"},
            {"Gated.zone",
             R"({ "_loadTargets": [{ "_scene": "Gated.scene", "_condition": { "type": "GateIsOpen" } }] })"},
            {"Open.zone", R"({ "_loadTargets": ["Gated.scene"] })"},
            {"Broken.zone", R"({ "_loadTargets": ["", null] })"},
            {"Nowhere.zone", R"({ "_loadTargets": ["A.scene", { "_scene": "Nowhere.scene" }] })"},
        });
        BootStory({.registerManagers = [](TestGameInstance& game) { game.RegisterManager<AvatarControl>(); }});
        BeginGame();
        zones().onZoneLoaded.Add([](Zone& zone) { happened.push_back("loaded " + zone.name()); });
        zones().onZoneUnloaded.Add([](Zone& zone) { happened.push_back("unloaded " + zone.name()); });
    }

    static IZoneService& zones() { return *services().GetZoneService(); }
    static Zone& Get(const std::string& name) { return *Assets::Load<Zone>(name + ".zone"); }
    static bool IsOpen(const std::string& name) { return scenes().GetScene(name + ".scene").isLoaded(); }

    static Action<> Note(std::string line) {
        return [line] { happened.push_back(line); };
    }

    // Forty frames are enough for the loads and unloads of these tests to finish. The list is
    // emptied as it is returned, so the next expectation sees only what came after.
    static Lines Settle() {
        Step(40);
        return std::exchange(happened, {});
    }
};

// The first caller is answered before the zone counts as loaded, hence "first" and not "first,
// late". Then comes the event, then the other callers in the order they asked, with the one added
// inside the first callback at the end. The exception thrown there is reported as an error and
// holds up nobody else.
TEST_F(ZoneTest, AnswersTheFirstCallerBeforeTheEventAndTheOthersAfterIt) {
    Get("A").Load([] {
        happened.emplace_back(Get("A").IsLoaded() ? "first, late" : "first");
        Get("A").Load(Note("from the first"));
        throw InvalidOperation("A faulty caller.");
    });
    Get("A").Load(Note("second"));
    // An unload asked for while the zone is still loading is answered ahead of the others but does
    // not cancel the load: both scenes are open afterwards.
    Get("A").Unload(Note("too early to unload"));
    // The service counts the zone from the request on, before any scene is open.
    EXPECT_EQ(zones().loadedZoneCount(), 1);

    EXPECT_EQ(Settle(), (Lines{"too early to unload", "first", "loaded A", "second", "from the first"}));
    ExpectError("FireAction threw an exception");
    ExpectError("A faulty caller.");
    EXPECT_TRUE(IsOpen("A") && IsOpen("Shared"));
    // A zone that is already loaded answers inside the call, without a step.
    Get("A").Load(Note("again"));
    EXPECT_EQ(happened, Lines{"again"});
}

TEST_F(ZoneTest, ASharedSceneGoesWithTheSecondZone) {
    // The second pair reaches Shared.scene through a nested zone, and must behave like the pair
    // that lists it directly.
    for (const auto& [first, second] : {std::pair{"A", "B"}, std::pair{"OuterA", "OuterB"}}) {
        SCOPED_TRACE(first);
        Get(first).Load({});
        Get(second).Load({});
        Settle();
        Get(first).Unload(Note("gone"));
        EXPECT_EQ(Settle(), (Lines{"gone", Format("unloaded {0}", first)}));
        EXPECT_FALSE(IsOpen("A"));
        EXPECT_TRUE(IsOpen("Shared"));

        // Here the callback follows the event, whereas the callback of a single Unload comes
        // before it.
        zones().UnloadAllZones(Note("all"));
        EXPECT_EQ(Settle(), (Lines{Format("unloaded {0}", second), "all"}));
        EXPECT_FALSE(IsOpen("Shared"));
    }
}

TEST_F(ZoneTest, KeepsASceneWhoseUnloadIsStillQueued) {
    Get("A").Load({});
    Settle();
    const Scene shared = scenes().GetScene("Shared.scene");
    // No frame passes between this unload and the next load, so Shared.scene is wanted again while
    // it is still due to go. The three entries are the unloading of A, the callback of Inner and
    // the loading of Inner.
    Get("A").Unload({});
    Get("Inner").Load(Note("inner"));
    EXPECT_EQ(Settle().size(), 3);
    EXPECT_TRUE(shared.isLoaded());
}

TEST_F(ZoneTest, LoadsAgainOnceAnUnloadHasSettled) {
    Get("A").Load({});
    Settle();
    // The load made inside this callback comes later than "meanwhile", which is therefore the
    // first caller and is answered before the event. "from the unload" is answered after it.
    Get("A").Unload([] { Get("A").Load(Note("from the unload")); });
    Get("A").Load(Note("meanwhile"));
    EXPECT_EQ(Settle(), (Lines{"unloaded A", "meanwhile", "loaded A", "from the unload"}));
    EXPECT_TRUE(IsOpen("A"));
}

TEST_F(ZoneTest, SettlesWithAKeptOrAnEmptyScene) {
    // The scene is opened directly and not by a zone, and it must still be open once Inner, which
    // lists it, has come and gone. Broken has nothing to wait for, yet it gives the same callbacks
    // and events.
    scenes().LoadScene("Shared.scene", LoadSceneMode::Additive, true);
    for (const char* name : {"Inner", "Broken"}) {
        Get(name).Load(Note("in"));
        EXPECT_EQ(Settle(), (Lines{"in", Format("loaded {0}", name)}));
        Get(name).Unload(Note("out"));
        EXPECT_EQ(Settle(), (Lines{"out", Format("unloaded {0}", name)}));
    }
    EXPECT_TRUE(IsOpen("Shared"));
}

TEST_F(ZoneTest, ASceneThatIsNotThereIsAnErrorInContent) {
    // One bad target refuses the whole zone, although A.scene at index 0 exists. The error names
    // the entry by its index, 1.
    EXPECT_FALSE(Assets::Load<Zone>("Nowhere.zone"));
    ExpectError(
        R"(Nowhere.zone.json: $._loadTargets[1]._scene: "Nowhere.scene" leads nowhere: there is no such scene)");
}

TEST_F(ZoneTest, LoadsASceneWhoseConditionComesTrueWhileItWaits) {
    Get("Gated").Load(Note("in"));
    // The gate opens after the request but before the first step, so the condition must not be
    // settled for good when Load is called.
    isGateOpen = true;
    EXPECT_EQ(Settle(), (Lines{"in", "loaded Gated"}));
    EXPECT_TRUE(IsOpen("Gated"));
}

TEST_F(ZoneTest, LoadsASceneThatAnEarlierZoneDoesNotWant) {
    Get("Gated").Load({});
    // With the gate shut the zone still counts as loaded, without its scene. Open wants the same
    // scene unconditionally, and must get it although Gated passed it over.
    EXPECT_EQ(Settle(), Lines{"loaded Gated"});
    EXPECT_FALSE(IsOpen("Gated"));
    Get("Open").Load({});
    EXPECT_EQ(Settle(), Lines{"loaded Open"});
    EXPECT_TRUE(IsOpen("Gated"));
}

TEST_F(ZoneTest, AGameThatEndsDuringALoadLeavesNothingBehind) {
    // Ending the game after 0 to 7 frames catches the load at different stages. Each time the
    // caller is still answered and both events arrive in pairs. The subscriptions from SetUp
    // outlast EndGame, since later rounds go on logging.
    for (int frames = 0; frames < 8; ++frames) {
        SCOPED_TRACE(frames);
        Get("A").Load(Note("in"));
        Step(frames);
        EndGame();
        EXPECT_EQ(Settle(), (Lines{"in", "loaded A", "unloaded A"}));
        EXPECT_FALSE(IsOpen("A") || IsOpen("Shared"));
        BeginGame();
    }
    Get("A").Load({});
    EXPECT_EQ(Settle(), Lines{"loaded A"});
    EXPECT_TRUE(IsOpen("A"));
}

TEST_F(ZoneTest, SaysOnceThatTheZonesAreStable) {
    Get("A").Load({});
    // The entry reads "stable" only if both scenes are open when the event arrives, and it must
    // turn up once in the whole 40 frames.
    zones().onZonesStable.Add([] { happened.emplace_back(IsOpen("A") && IsOpen("Shared") ? "stable" : "early"); });
    EXPECT_EQ(std::ranges::count(Settle(), "stable"), 1);
}

// The walk goes depth first, with a zone's own targets ahead of its nested zones: Ring, OuterA,
// Inner, OuterB. Inner is skipped the second time, as are the null entry and Ring inside itself.
TEST_F(ZoneTest, WalksEachNestedZoneOnce) {
    Lines paths;
    for (const Ref<LoadTarget>& target : Get("Ring").GetLoadTargets())
        paths.push_back(target->scenePath());
    EXPECT_EQ(paths, (Lines{"Gated.scene", "A.scene", "Shared.scene", "B.scene"}));
    Get("Ring").Setup();
    ExpectWarning("Zone embedded recursively: (Ring)");
}

TEST_F(ZoneTest, AReferenceAndAConditionFollowARegisteredZone) {
    Shared<Condition> condition;
    Serialization::FromJson(Json::Parse(R"({ "zoneLoaded": "A.zone" })"), Instance::Of(condition));
    condition->Setup();
    ZoneReference("A.zone").LoadZone({});
    Settle();
    EXPECT_TRUE(condition->value());
    ZoneReference("A.zone").UnloadZone({});
    Settle();
    EXPECT_FALSE(condition->value());

    // A zone that the reference cannot find still answers its caller at once, so nobody is left
    // waiting, and the error tells why.
    ZoneReference("Inner.zone").LoadZone(Note("not registered"));
    EXPECT_EQ(happened, Lines{"not registered"});
    ExpectError("Could not find zone with id Inner.zone");
}

TEST_F(ZoneTest, ThePlayerPositionStrategyUnloadsAfterEightSecondsInARow) {
    const Own<LoadStrategy> strategy = Make<PlayerPositionLoadStrategy>();
    // Updates the strategy once a frame for the given time with the gate held open or shut, then
    // tells whether the scene is open.
    const auto isOpenAfter = [&](bool gate, double seconds) {
        isGateOpen = gate;
        for (double time = 0; time < seconds; time += kFrameSeconds) {
            strategy->Update(*Get("Gated").loadTargets().front());
            Step();
        }
        return IsOpen("Gated");
    };
    EXPECT_TRUE(isOpenAfter(true, 0.2));
    EXPECT_TRUE(isOpenAfter(false, 7));
    // A tenth of a second with the gate open starts the count afresh. The two spells of 7 seconds
    // therefore do not add up to 14, and the scene goes only after 7 + 1.2 = 8.2 seconds in a row.
    EXPECT_TRUE(isOpenAfter(true, 0.1));
    EXPECT_TRUE(isOpenAfter(false, 7));
    EXPECT_FALSE(isOpenAfter(false, 1.2));
}

// Setup turns the strategy's name into an object. Attic names AlwaysLoad and gets it, while Cellar
// names none and falls back to NeverLoad, so it still has a strategy to ask.
TEST_F(ZoneTest, ASubZoneMakesItsStrategyOrElseNeverLoads) {
    AddContent({{"Attic", R"({ "type": "SubZone", "_loadStrategyReference": "AlwaysLoad" })"},
                {"Cellar", R"({ "type": "SubZone" })"}});
    for (const char* key : {"Attic", "Cellar"})
        Assets::Load<SubZone>(key)->Setup();
    EXPECT_TRUE(Assets::Load<SubZone>("Attic")->loadStrategy().As<AlwaysLoad>());
    EXPECT_TRUE(Assets::Load<SubZone>("Cellar")->loadStrategy().As<NeverLoad>());
    ExpectError("Could not convert type");
}

} // namespace
} // namespace Testing
