#include "Probes.h"
#include "framework/core/SceneExtensions.h"

namespace BrindleTools {
namespace {

using namespace Testing;
using SceneExtensions::GetSceneHashCode;

class Registry : public FrameworkTest {
protected:
    /// A behaviour that has reached its updates.
    template <class T>
    T& SpawnRunning(std::string name) {
        T& behaviour = SpawnComponent<T>(std::move(name));
        Step(4);
        TakeCalls();
        return behaviour;
    }
};

class RegistryWithoutInstance : public FrameworkTest {
protected:
    RegistryWithoutInstance() : FrameworkTest(GameInstance::None) {}
};

class Independent : public UpdateProbe {
    REFLECTED(Independent, UpdateProbe);
    bool requiresGameInstance() const override { return false; }
};
DESCRIBE(Independent) {}

class FixedProbe : public Probe {
    REFLECTED(FixedProbe, Probe);
    void BWFixedUpdate() { Note("Fixed"); }
};
DESCRIBE(FixedProbe) {}

class EndOnly : public UpdateProbe {
    REFLECTED(EndOnly, UpdateProbe);
    void BWEndScene(bool) { Note("End"); }
};
DESCRIBE(EndOnly) {}

TEST_F(Registry, TakesANewBehaviourThroughItsHooksFrameByFrame) {
    Probe::during["A.Awake"] = [](Probe& probe) { EXPECT_FALSE(probe.awoken()); };
    FullProbe& a = SpawnComponent<FullProbe>("A");
    EXPECT_EQ(TakeCalls(), "A.Awake A.OnEnable");
    EXPECT_EQ(StepAndTakeCalls(), "A.Start");
    EXPECT_TRUE(a.hasStartBeenCalled());
    EXPECT_EQ(StepAndTakeCalls(), "A.Begin");
    EXPECT_EQ(StepAndTakeCalls(), "A.Fixed A.Update A.Late");

    Destroy(a.sceneObject());
    EXPECT_EQ(StepAndTakeCalls(), "A.Fixed A.Update A.Late A.OnDisable A.OnDestroy");
    EXPECT_EQ(StepAndTakeCalls(), "");
}

TEST_F(Registry, RunsUpdatesBeforeStartsAndSurvivesAThrowingHook) {
    SpawnRunning<UpdateProbe>("A");
    SpawnComponent<FullProbe>("B");
    TakeCalls();
    Probe::during["A.Update"] = Probe::during["B.Start"] = [](Probe&) { throw InvalidOperation("Broken"); };
    EXPECT_EQ(StepAndTakeCalls(), "A.Update B.Start");
    ExpectError("Broken", 2);
    EXPECT_EQ(StepAndTakeCalls(), "B.Begin A.Update");
}

TEST_F(Registry, LetsADisabledBehaviourFinishItsFrameButNotADestroyedOne) {
    FullProbe& a = SpawnRunning<FullProbe>("A");
    Probe::during["A.Update"] = [](Probe& probe) { probe.setEnabled(false); };
    EXPECT_EQ(StepAndTakeCalls(), "A.Fixed A.Update A.OnDisable A.Late");
    EXPECT_EQ(StepAndTakeCalls(), "A.Fixed") << "The physics step comes before the update that applies the change.";

    a.setEnabled(true);
    registry().FlagBWBehaviourEnabled(a);
    Probe::during["A.Update"] = [](Probe& probe) { DestroyNow(probe); };
    EXPECT_EQ(StepAndTakeCalls(), "A.OnEnable A.Update A.OnDisable A.OnDestroy");
}

TEST_F(Registry, FollowsABehaviourThatSwitchesItselfInsideItsHook) {
    const auto disable = [](Probe& probe) { probe.setEnabled(false); };
    Probe::during["A.OnEnable"] = disable;
    FullProbe& a = SpawnComponent<FullProbe>("A");
    Step(3);
    EXPECT_EQ(TakeCalls(), "A.Awake A.OnEnable A.OnDisable");

    a.setEnabled(true);
    Step(3);
    EXPECT_EQ(TakeCalls(), "A.OnEnable A.Start A.Begin A.Fixed A.Update A.Late");

    Probe::during["A.OnDisable"] = [](Probe& probe) { probe.setEnabled(true); };
    a.setEnabled(false);
    EXPECT_EQ(StepAndTakeCalls(), "A.OnDisable A.OnEnable A.Fixed A.Update A.Late");

    a.setEnabled(false);
    Step();
    TakeCalls();
    Probe::during["A.OnEnable"] = disable;
    a.setEnabled(true);
    EXPECT_EQ(StepAndTakeCalls(), "A.OnEnable A.OnDisable");
}

TEST_F(Registry, CallsOnDestroyOnceForABehaviourThatGoesInItsAwakeOrEnable) {
    Probe::during["A.Awake"] = Probe::during["B.OnEnable"] = [](Probe& probe) { DestroyNow(probe.sceneObject()); };
    SpawnComponent<FullProbe>("A");
    SpawnComponent<FullProbe>("B");
    Step(3);
    EXPECT_EQ(TakeCalls(), "A.Awake A.OnDestroy B.Awake B.OnEnable B.OnDisable B.OnDestroy");
}

TEST_F(Registry, AppliesADisableThatComesBeforeTheFirstPhysicsStep) {
    Time::setTimeScale(0);
    SpawnComponent<FixedProbe>("A").setEnabled(false);
    SpawnComponent<FixedProbe>("B");
    Step();
    Time::setTimeScale(1);
    EXPECT_EQ(StepAndTakeCalls(), "B.Fixed");
}

TEST_F(Registry, GivesANewRecordThePlaceThatWasFreedLast) {
    SpawnComponent<UpdateProbe>("A");
    UpdateProbe& b = SpawnComponent<UpdateProbe>("B");
    SpawnRunning<UpdateProbe>("C");
    DestroyNow(b);
    SpawnComponent<UpdateProbe>("D");
    EXPECT_EQ(StepAndTakeCalls(), "A.Update D.Update C.Update");
}

TEST_F(RegistryWithoutInstance, RunsOnlyTheFirstFourHooksUntilAnInstanceBegins) {
    SpawnComponent<FullProbe>("A");
    FullProbe& early = SpawnComponent<FullProbe>("B");
    FullProbe& late = SpawnComponent<FullProbe>("C");
    SpawnComponent<Independent>("I");
    DestroyNow(early);
    Step();
    TakeCalls();
    EXPECT_EQ(StepAndTakeCalls(), "I.Update");

    registry().SignalBeginGameInstance();
    DestroyNow(late);
    EXPECT_EQ(StepAndTakeCalls(), "C.OnDisable C.OnDestroy I.Update A.Start");
}

TEST_F(Registry, HoldsRunningBehavioursBetweenGameInstances) {
    SpawnRunning<UpdateProbe>("A");
    UpdateProbe& b = SpawnRunning<UpdateProbe>("B");
    SpawnRunning<Independent>("I");
    registry().SignalEndGameInstance();
    EXPECT_EQ(StepAndTakeCalls(), "I.Update");

    b.setEnabled(false);
    Step();
    TakeCalls();
    registry().SignalBeginGameInstance();
    EXPECT_EQ(StepAndTakeCalls(), "A.Update I.Update");
}

TEST_F(Registry, DefersBehavioursOfASceneThatIsNotTracked) {
    const Scene early = Scenes::Create("Early");
    SpawnIn<FullProbe>(early, "A");
    FullProbe& inactive = SpawnIn<FullProbe>(early, "B");
    inactive.SetActive(false);
    DestroyNow(SpawnIn<FullProbe>(early, "C"));
    registry().RegisterDeferredBehaviours(GetSceneHashCode(early));
    EXPECT_EQ(StepAndTakeCalls(), "A.Awake B.Awake C.Awake");

    registry().TrackScene(early);
    registry().RegisterDeferredBehaviours(GetSceneHashCode(early));
    EXPECT_EQ(StepAndTakeCalls(), "A.OnEnable A.Start");
    inactive.SetActive(true);
    EXPECT_EQ(StepAndTakeCalls(), "B.OnEnable B.Start");
}

TEST_F(Registry, HoldsUpdatesFromASceneEndToItsNextBegin) {
    SpawnRunning<FullProbe>("A");
    SpawnRunning<EndOnly>("B");
    registry().EndScenes({scene()});
    EXPECT_EQ(StepAndTakeCalls(), "A.Fixed A.End B.End");
    EXPECT_FALSE(registry().IsSceneBegun(scene()));
    EXPECT_EQ(StepAndTakeCalls(), "");

    registry().BeginScene(scene());
    EXPECT_EQ(StepAndTakeCalls(), "A.Begin B.Update A.Update A.Late");
    EXPECT_TRUE(registry().IsSceneBegun(scene()));
}

TEST_F(Registry, BeginsABehaviourThatEndedWithItsSceneOnceItIsInABegunOne) {
    const Scene other = TrackNewScene("Other");
    FullProbe& a = SpawnIn<FullProbe>(other, "A");
    EndOnly& b = SpawnIn<EndOnly>(other, "B");
    registry().BeginScene(other);
    Step(3);
    registry().EndScene(other, false);
    Step();
    TakeCalls();

    Transform& home = SceneObject::Create("Home").transform();
    a.SetParent(&home);
    b.SetParent(&home);
    EXPECT_EQ(StepAndTakeCalls(), "A.Begin A.Update B.Update A.Late");
}

TEST_F(Registry, BeginsWhatASceneBeganWhileItWasHeldForTheGameInstance) {
    SpawnRunning<FullProbe>("A");
    SpawnRunning<EndOnly>("B");
    registry().EndScene(scene(), false);
    EXPECT_EQ(StepAndTakeCalls(), "A.Fixed A.End B.End");
    registry().SignalEndGameInstance();
    registry().BeginScene(scene());
    EXPECT_EQ(StepAndTakeCalls(), "");

    registry().SignalBeginGameInstance();
    EXPECT_EQ(StepAndTakeCalls(), "A.Begin B.Update A.Update A.Late");
}

TEST_F(Registry, CarriesOutOnlyTheLastRequestForAScene) {
    const Scene other = TrackNewScene("Other");
    SpawnIn<FullProbe>(other, "A");
    Step(3);
    EXPECT_EQ(TakeCalls(), "A.Awake A.OnEnable A.Start");

    registry().BeginScene(other);
    registry().EndScene(other, false);
    EXPECT_EQ(StepAndTakeCalls(), "");
    registry().BeginScene(other);
    registry().EndScene(other, false);
    registry().BeginScene(other);
    EXPECT_EQ(StepAndTakeCalls(), "A.Begin");

    registry().EndScene(Scene(), false);
    ExpectWarning("Trying to end an invalid scene.");
}

TEST_F(Registry, UnloadsASceneWhoseTablesGoBeforeItsMarksAreProcessed) {
    SpawnRunning<FullProbe>("A");
    const int sceneHash = GetSceneHashCode(scene());
    registry().EndScene(scene(), true);
    Scenes::UnloadAsync(scene())->WhenDone([=] { registry().UntrackScene(sceneHash); });
    Step(4);
    const std::string calls = TakeCalls();
    EXPECT_TRUE(calls.starts_with("A.Fixed A.Unload")) << calls;
    EXPECT_TRUE(calls.ends_with("A.OnDisable A.OnDestroy")) << calls;
}

TEST_F(Registry, RefilesWhatAHookMovesWithoutSkippingOrRepeating) {
    const Scene other = TrackNewScene("Other");
    Transform& shelf = SpawnIn<UpdateProbe>(other, "X").transform();
    UpdateProbe& a = SpawnComponent<UpdateProbe>("A");
    SpawnRunning<UpdateProbe>("B");
    Probe::during["B.Update"] = [&](Probe&) { a.SetParent(&shelf); };
    EXPECT_EQ(StepAndTakeCalls(), "A.Update B.Update X.Update");
    EXPECT_EQ(StepAndTakeCalls(), "B.Update X.Update A.Update");

    Transform& home = SceneObject::Create("Home").transform();
    Probe::during["X.Update"] = [&](Probe&) { a.SetParent(&home); };
    EXPECT_EQ(StepAndTakeCalls(), "B.Update X.Update A.Update");

    a.SetParent(&shelf);
    registry().UntrackScene(GetSceneHashCode(scene()));
    EXPECT_EQ(StepAndTakeCalls(), "X.Update A.Update");
}

TEST_F(Registry, TellsRegisteredBehavioursOfTheQuit) {
    SpawnRunning<FullProbe>("A");
    Probe::during["A.OnDestroy"] = [](Probe& probe) { EXPECT_TRUE(probe.hasQuitGame()); };
    Shutdown();
    EXPECT_EQ(TakeCalls(), "A.OnDisable A.OnDestroy");
}

} // namespace
} // namespace BrindleTools
