/*
 * Checks how delayed and long-running starts are spread over frames, and how long they keep their
 * scene from being ready to begin. Small probes cover the shapes a start hook can take: a plain
 * call, a routine, and a function that is asked slice by slice until it returns true. A test
 * spawns them by number into a scene that has not begun, steps frames, and reads the shared notes,
 * whose order shows who ran when. The last test loads a scene configuration instead and spawns
 * nothing.
 */
#include "Probes.h"
#include "engine/assets/Assets.h"
#include "framework/core/SceneExtensions.h"

namespace BrindleTools {
namespace {

using namespace Testing;

class Starts : public FrameworkTest {
protected:
    /// Named "0", "1" and so on, in a scene that has not begun.
    template <class T>
    std::vector<Ref<T>> SpawnMany(int count) {
        std::vector<Ref<T>> behaviours;
        for (int i = 0; i < count; ++i)
            behaviours.emplace_back(SpawnIn<T>(loading, ToText(i)));
        return behaviours;
    }

    bool isReady() const { return registry().IsSceneReadyToBegin(loading); }

    const Scene loading = TrackNewScene("Loading");
};

class Delayed : public Probe {
    REFLECTED(Delayed, Probe);
    void BWDelayedStart() { Note("D"); }
};
DESCRIBE(Delayed) {}

class SlowStart : public Probe {
    REFLECTED(SlowStart, Probe);
    Routine BWStart() {
        Note("First");
        co_yield Delay{0.1F};
        Note("Last");
    }
};
DESCRIBE(SlowStart) {}

class DelayedRoutine : public Probe {
    REFLECTED(DelayedRoutine, Probe);
    Routine BWDelayedStart() {
        Note("R");
        co_yield Delay{0.1F};
    }
};
DESCRIBE(DelayedRoutine) {}

class Refused : public Probe {
    REFLECTED(Refused, Probe);
    // An empty routine has nothing to run, so the attempt to start it fails with an error.
    Routine BWDelayedStart() { return {}; }
};
DESCRIBE(Refused) {}

/// The first finishes at slice 1, the others at slice 2.
class Sliced : public Probe {
    REFLECTED(Sliced, Probe);
    bool BWDelayedStart(int slice) {
        Note(ToText(slice));
        return slice == (name() == "0" ? 1 : 2);
    }
};
DESCRIBE(Sliced) {}

// Number 1 is switched off before the first frame, so twelve of the thirteen start: five, five and
// two over three frames. The inactive one neither runs nor holds the scene.
TEST_F(Starts, DelayedOnesKeepTheirBudgetAndHoldTheirScene) {
    SpawnMany<Delayed>(13)[1]->SetActive(false);
    registry().BeginScene(loading);
    ExpectWarning("Scene Loading is not ready to begin.");
    EXPECT_FALSE(registry().AreAllScenesReadyToBegin());

    EXPECT_EQ(StepAndTakeCalls(), "0.D 2.D 3.D 4.D 5.D");
    EXPECT_EQ(StepAndTakeCalls(), "6.D 7.D 8.D 9.D 10.D");
    EXPECT_EQ(StepAndTakeCalls(), "11.D 12.D");
    // 11 and 12 have run by now but are still counted. The scene is ready only after one more
    // frame.
    EXPECT_EQ(registry().GetDelayedStartCount({loading, Scene()}), 2);
    EXPECT_EQ(StepAndTakeCalls(), "");
    EXPECT_TRUE(registry().AreAllScenesReadyToBegin());
}

TEST_F(Starts, ARoutineHoldsItsSceneOnlyWhileItRuns) {
    const auto behaviours = SpawnMany<SlowStart>(2);
    EXPECT_TRUE(isReady());
    EXPECT_EQ(StepAndTakeCalls(), "0.First 1.First");
    DestroyNow(behaviours[0]);
    EXPECT_FALSE(isReady());
    // A routine's start counts as called when the routine has finished, not when it has begun.
    EXPECT_FALSE(behaviours[1]->hasStartBeenCalled());

    StepSeconds(0.2);
    EXPECT_EQ(TakeCalls(), "1.Last");
    EXPECT_TRUE(behaviours[1]->hasStartBeenCalled());
    EXPECT_TRUE(isReady());
}

TEST_F(Starts, ARunningRoutineHoldsTheSceneThatItMovesTo) {
    SlowStart& behaviour = *SpawnMany<SlowStart>(1)[0];
    Step();
    behaviour.SetParent(&SceneObject::Create("Elsewhere").transform());
    EXPECT_TRUE(isReady());
    EXPECT_FALSE(registry().IsSceneReadyToBegin(scene()));
    StepSeconds(0.2);
    EXPECT_TRUE(registry().IsSceneReadyToBegin(scene()));
}

// Plain delayed starts go five to a frame, but routines go one to a frame. The second begins while
// the first is still in its delay of 0.1 seconds, so the limit is on beginnings.
TEST_F(Starts, DelayedRoutinesStartOneAFrame) {
    SpawnMany<DelayedRoutine>(2);
    EXPECT_EQ(StepAndTakeCalls(), "0.R");
    EXPECT_EQ(StepAndTakeCalls(), "1.R");
    StepSeconds(0.2);
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_TRUE(isReady());
}

TEST_F(Starts, ARoutineThatIsRefusedCompletesAtOnce) {
    const Ref<Refused> behaviour = SpawnMany<Refused>(1)[0];
    Step(2);
    ExpectError("Could not start coroutine  of type Core.");
    EXPECT_TRUE(behaviour->hasStartBeenCalled());
    EXPECT_TRUE(isReady());
}

TEST_F(Starts, FiveTimeSlicedOnesAreInProgressAtATime) {
    const auto behaviours = SpawnMany<Sliced>(7);
    EXPECT_EQ(StepAndTakeCalls(), "0.0 1.0 2.0 3.0 4.0");
    EXPECT_EQ(StepAndTakeCalls(), "0.1 1.1 2.1 3.1 4.1");

    Probe::during["1.2"] = [&](Probe&) { DestroyNow(behaviours[2]); };
    Probe::during["3.2"] = [](Probe&) { throw InvalidOperation("Broken"); };
    // Number 0 finished in the frame before, which left one place for 5. Number 2 is destroyed
    // while 1 runs, ahead of its own turn, so it writes no note. The places that 1, 2, 3 and 4
    // give up here are not refilled in the same frame, so 6 has to wait.
    EXPECT_EQ(StepAndTakeCalls(), "1.2 3.2 4.2 5.0");
    ExpectError("Broken");
    Step(4);
    EXPECT_TRUE(isReady());
    EXPECT_FALSE(behaviours[3]->hasStartBeenCalled());
    EXPECT_TRUE(behaviours[6]->hasStartBeenCalled());
}

// The two entries name the same scene. The lookup keeps the 40 of the first and warns about the
// second, yet the maximum still takes in the 90.
TEST_F(Starts, TheFirstEntryForASceneCounts) {
    AddContent({{"Counts", R"({ "type": "BWBehaviourRegistrySceneConfiguration", "_sceneConfigurations": [
                    { "_sceneReference": "scenes/Isle.scene", "_bwBehaviourCount": 40 },
                    { "_sceneReference": "scenes/Isle.scene", "_bwBehaviourCount": 90 } ] })"},
                {"scenes/Isle.scene", R"({ "objects": [] })"}});
    const auto& counts = *Assets::Load<BWBehaviourRegistrySceneConfiguration>("Counts");
    counts.Initialize();
    ExpectWarning("An entry already exists for scene");
    EXPECT_EQ(counts.TryGetBWBehaviourCount(SceneExtensions::GetSceneHashCode(Scenes::Load("scenes/Isle.scene"))), 40);
    EXPECT_EQ(counts.GetMaxBWBehaviourCount(), 90);
}

} // namespace
} // namespace BrindleTools
