/*
 * Times what a frame costs apart from drawing: updating ten thousand components, running idle
 * routines, firing an event, and copying and destroying a small tree. A loop of plain virtual
 * calls over as many objects serves as the comparison for the updates. The other benchmarks build
 * a Crowd, which has to live until their loop ends, as its destructor takes the counters out of
 * the world.
 */
#include "engine/core/Event.h"
#include "engine/scene/Instantiate.h"
#include "support/Allocations.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace Engine {
namespace {

using Testing::RunWithoutAllocating;
using Testing::TestEngine;

constexpr int kComponentCount = 10'000;

class Counter final : public Component {
    REFLECTED(Counter, Component);

public:
    void Add(int amount) { _count += amount; }

    // Goes round three kinds of wait without end, so the routine is still there however many
    // frames are timed.
    Routine Idle() {
        while (true) {
            co_yield NextFrame{};
            co_yield Delay{0.05F};
            co_yield FixedStep{};
        }
    }

private:
    void Update() { ++_count; }

    // Unsigned, so that a long run may wrap round without undefined behaviour.
    unsigned _count = 0;
};

DESCRIBE(Counter) {}

struct Updatable {
    // Needed because the counters are deleted through pointers to this base.
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};

struct PlainCounter final : Updatable {
    void Update() override { ++count; }

    unsigned count = 0;
};

/// Counters on objects of their own, which leave the world when it goes.
class Crowd {
public:
    explicit Crowd(int count) {
        for (int i = 0; i < count; ++i)
            counters.emplace_back(SceneObject::Create("Counter", &root->transform()).AddComponent<Counter>());
        // Steps once here, so that the counters' first frame isn't timed.
        TestEngine::Step();
    }

    ~Crowd() {
        Destroy(root);
        TestEngine::Step();
    }

    Ref<SceneObject> root = SceneObject::Create("Crowd");
    std::vector<Ref<Counter>> counters;
};

/// The yardstick: `UpdatingComponents` may take three times as long.
void PlainVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Updatable>> counters(kComponentCount);
    for (std::unique_ptr<Updatable>& counter : counters)
        counter = std::make_unique<PlainCounter>();
    // Lets the array's address escape, so the compiler has to assume that other code may see or
    // change the counters and can't simply drop the calls.
    benchmark::DoNotOptimize(counters.data());
    for (auto _ : state) {
        for (const std::unique_ptr<Updatable>& counter : counters)
            counter->Update();
    }
}
BENCHMARK(PlainVirtualCalls);

void UpdatingComponents(benchmark::State& state) {
    const Crowd crowd(kComponentCount);
    RunWithoutAllocating(state, [] { TestEngine::Step(); });
}
BENCHMARK(UpdatingComponents);

void IdleFrame(benchmark::State& state) {
    const Crowd crowd(100);
    for (const Ref<Counter>& counter : crowd.counters)
        counter->StartRoutine(counter->Idle());
    RunWithoutAllocating(state, [] { TestEngine::Step(); });
}
BENCHMARK(IdleFrame);

void FiringAnEvent(benchmark::State& state) {
    const Crowd crowd(8);
    // Declared after the crowd and so destroyed before it, while its listeners still exist. One
    // Fire(1) adds 1 to each of the 8 counters.
    Event<int> event;
    for (const Ref<Counter>& counter : crowd.counters)
        event.Add(counter.Get(), &Counter::Add);
    RunWithoutAllocating(state, [&event] { event.Fire(1); });
}
BENCHMARK(FiringAnEvent);

void InstantiatingAndDestroyingTenObjects(benchmark::State& state) {
    // Nine counters and their root make the ten objects that are copied.
    const Crowd crowd(9);
    for (auto _ : state) {
        Destroy(Instantiate(*crowd.root));
        // The step is timed as well, and the crowd's own nine counters are updated in it too.
        TestEngine::Step();
    }
}
BENCHMARK(InstantiatingAndDestroyingTenObjects);

} // namespace
} // namespace Engine
