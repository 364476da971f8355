/*
 * Times a physics step on a crowded island, and a ray cast into it. Island builds the world and
 * lets it run for three seconds before anything is measured, and takes it away when it goes, so a
 * benchmark just keeps one alive around its loop.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

constexpr float kStep = 0.02F;

/// 500 items lying on the ground, and 512 creatures' triggers walking among them.
class Island {
public:
    explicit Island(bool areItemsKinematic) {
        Add<BoxCollider>({32, -0.5F, 32}).setSize({200, 1, 200});
        // Rows of 25, with 2.5 between items and 3 between rows: item 26 lies at x = 2.5, z = 3.
        for (int i = 0; i < 500; ++i) {
            auto& item = Add<BoxCollider>({i % 25 * 2.5F, 0.5F, i / 25 * 3});
            item.sceneObject().AddComponent<Rigidbody>().setIsKinematic(areItemsKinematic);
        }
        for (int i = 0; i < 512; ++i) {
            auto& creature = Add<SphereCollider>({i % 32 * 2, 0.6F, i / 32 * 4});
            creature.setIsTrigger(true);
            _creatures.push_back(&creature.transform());
        }
        Testing::TestEngine::StepSeconds(3);
    }

    ~Island() {
        Destroy(_root);
        Testing::TestEngine::Step(2);
    }

    void MoveCreatures() {
        // The heading starts from the advanced time and grows by one radian per creature, so
        // neighbours walk different ways. A call moves each by 2 * 0.02 = 0.04 units and turns it
        // by 0.02 radians, which leads it round a circle of radius 2.
        float angle = _time += kStep;
        for (Transform* creature : _creatures) {
            angle += 1;
            creature->setPosition(creature->position() + Vector3(Math::Cos(angle), 0, Math::Sin(angle)) * (2 * kStep));
        }
    }

private:
    template <class T>
    T& Add(Vector3 position) {
        SceneObject& object = SceneObject::Create("Thing", &_root.transform());
        object.transform().setPosition(position);
        return object.AddComponent<T>();
    }

    // Initialised before the constructor's body runs, which Add relies on. Things are made under
    // it, so destroying it removes them too.
    SceneObject& _root = SceneObject::Create("Island");
    std::vector<Transform*> _creatures;
    float _time = 0;
};

/// The budget is 0.5 ms.
void PhysicsStep(benchmark::State& state) {
    Island island(state.range(0) != 0);
    for (auto _ : state) {
        // Moving the creatures is set-up for the step, so the clock stands still meanwhile.
        state.PauseTiming();
        island.MoveCreatures();
        state.ResumeTiming();
        Physics::Simulate(kStep);
    }
}
BENCHMARK(PhysicsStep)->ArgName("kinematicItems")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void Raycast(benchmark::State& state) {
    const Island island(true);
    // The ray falls 0.7 for each unit in x and z, so if nothing is in its way it meets the ground
    // near x = z = 28.6, about 45 units along and well within the 100 allowed.
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Raycast({{0, 20, 0}, {1, -0.7F, 1}}, 100));
}
BENCHMARK(Raycast)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
