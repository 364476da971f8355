/*
 * Times writing and reading a save of 1730 reflected records. LargeSave fills each record with its
 * own ids and random values and hands the array to a GameData; one benchmark serializes that
 * object, the other reads its text back into it.
 */
#include "engine/core/Guid.h"
#include "engine/math/Random.h"
#include "framework/core/BTID.h"
#include "framework/state/GameData.h"

#include <benchmark/benchmark.h>

namespace BrindleTools::GameDataBench {

struct CreatureRecord : Object {
    REFLECTED(CreatureRecord, Object);

    std::string uid = Guid::New().ToString();
    std::string nameId = "quimble";
    BTID home = BTID::New();
    Vector3 position = Random::InsideUnitSphere() * 50;
    float hunger = Random::Value();
    float joy = Random::Value();
    int generation = Random::Range(0, 100);
    bool isSick = false;
    std::vector<int> traits{1, 4, 9};
};

// Describes all nine fields; one added to the struct needs an entry here as well to be known to
// reflection.
DESCRIBE(CreatureRecord) {
    type.Field("uid", &CreatureRecord::uid).Field("nameId", &CreatureRecord::nameId);
    type.Field("home", &CreatureRecord::home).Field("position", &CreatureRecord::position);
    type.Field("hunger", &CreatureRecord::hunger).Field("joy", &CreatureRecord::joy);
    type.Field("generation", &CreatureRecord::generation).Field("isSick", &CreatureRecord::isSick);
    type.Field("traits", &CreatureRecord::traits);
}

/// About 500 KB as text.
Shared<GameData> LargeSave() {
    // At about 500 KB this comes to some 290 bytes of text for each record.
    std::vector<Shared<CreatureRecord>> records(1730);
    // Calls MakeShared once for each element, so the field initializers run anew and the records
    // differ.
    std::ranges::generate(records, MakeShared<CreatureRecord>);
    Shared<GameData> save = GameData::Claim();
    save->AddArray(std::move(records), "world.creatures");
    return save;
}

/// Budget: 2 ms.
void WriteLargeSave(benchmark::State& state) {
    const Shared<GameData> save = LargeSave();
    for (auto _ : state)
        benchmark::DoNotOptimize(save->TrySerialize());
    // The size is taken after the loop, so this extra conversion to text is not timed.
    state.counters["bytes"] = static_cast<double>(save->ToString().size());
}
BENCHMARK(WriteLargeSave)->Unit(benchmark::kMillisecond);

/// Budget: 4 ms, freeing the previous tree included.
void ReadLargeSave(benchmark::State& state) {
    const Shared<GameData> save = LargeSave();
    // A separate string, made once, so the input stays the same while the object it came from is
    // overwritten in each iteration.
    const std::string text = save->ToString();
    for (auto _ : state) {
        benchmark::DoNotOptimize(save->TryDeserialize(text));
        Lifetime::FreeDestroyed();
    }
}
BENCHMARK(ReadLargeSave)->Unit(benchmark::kMillisecond);

} // namespace BrindleTools::GameDataBench
