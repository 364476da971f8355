/*
 * Compares updating ten thousand behaviours through the framework's registry with plain virtual
 * calls on the same kind of object, and also times a manager lookup and short routines. Both
 * update benchmarks build a Crowd: its constructor starts the framework, creates the objects and
 * steps the engine before timing begins, and its destructor takes them down again.
 */
#include "framework/instancing/Manager.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/ManagerLocator.h"
#include "support/Allocations.h"
#include "support/framework/TestFramework.h"

#include <benchmark/benchmark.h>

namespace BrindleTools {
namespace {

using namespace Testing;

constexpr int kBehaviourCount = 10'000;

class ITicks {
public:
    virtual ~ITicks() = default;
    virtual void Tick(float deltaTime) = 0;
};

class Spinner : public BWBehaviour, public ITicks {
    REFLECTED(Spinner, BWBehaviour, ITicks);

    // Has the same body as Tick, so the two update benchmarks differ in how the call is reached
    // and not in its work.
    void BWUpdate(float deltaTime) { _angle += deltaTime; }
    void Tick(float deltaTime) override { _angle += deltaTime; }

    float _angle = 0;
};
DESCRIBE(Spinner) {}

class Harvest : public Manager {
    REFLECTED(Harvest, Manager);
};
DESCRIBE(Harvest) {}

void StartFramework() {
    static const TestFramework framework;
}

/// Running behaviours, for as long as it lives.
struct Crowd {
    Crowd() {
        StartFramework();
        root = SceneObject::Create("Crowd");
        for (int i = 0; i < kBehaviourCount; ++i)
            members.push_back(&SceneObject::Create("Spinner", &root->transform()).AddComponent<Spinner>());
        TestEngine::Step(2);
    }

    ~Crowd() {
        // The library may call a benchmark several times to settle its iteration count, so one
        // crowd must go before the next adds ten thousand more.
        Destroy(root);
        TestEngine::Step(2);
    }

    Ref<SceneObject> root;
    std::vector<ITicks*> members;
};

/// What `UpdateBehaviours` is measured against: it may take three times as long.
void UpdateByVirtualCalls(benchmark::State& state) {
    Crowd crowd;
    // Makes the compiler assume that the pointers may have changed, so it cannot deduce their
    // targets and drop the virtual calls.
    benchmark::DoNotOptimize(crowd.members);
    for (auto _ : state) {
        for (ITicks* member : crowd.members)
            member->Tick(0.02F);
    }
}
BENCHMARK(UpdateByVirtualCalls);

void UpdateBehaviours(benchmark::State& state) {
    const Crowd crowd;
    BWBehaviourRegistry& registry = TestFramework::registry();
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        registry.FixedUpdate();
        registry.Update();
        registry.LateUpdate();
        allocations += AllocationCount() - before;
    }
    // A total over the whole run and not an average, so even one allocation shows.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(UpdateBehaviours);

void LookUpAManager(benchmark::State& state) {
    const auto harvest = Make<Harvest>();
    const auto managers = Make<ManagerLocator>();
    managers->RegisterManager(harvest);
    for (auto _ : state)
        benchmark::DoNotOptimize(managers->GetManager<Harvest>());
}
BENCHMARK(LookUpAManager);

/// A hundred routines that wait one frame, and the frames that finish them and clean them up.
void StartAndFinishRoutines(benchmark::State& state) {
    StartFramework();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            AsyncHelper::StartBWCoroutine(AsyncHelper::IEYieldNull(), CoroutineType::Core);
        TestEngine::Step(5);
    }
}
BENCHMARK(StartAndFinishRoutines);

} // namespace
} // namespace BrindleTools
