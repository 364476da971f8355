/*
 * Times loading a template repeatedly, building a scene of a thousand objects that extend it, and
 * parsing a bundle and making its assets. The content is JSON text put together in memory, so the
 * loop counts set its size. The first two benchmarks share the grove, which has to be added before
 * anything in it is loaded by name.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Format.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;
using namespace Testing;

class Marker final : public Component {
    REFLECTED(Marker, Component);

    Vector3 _offset;
    float _radius = 0;
    Ref<Marker> _other;
};

DESCRIBE(Marker) {
    type.Field("_offset", &Marker::_offset).Field("_radius", &Marker::_radius).Field("_other", &Marker::_other);
}

// With 3 trees the objects stand at x = 0, 1 and 2. The comma goes before each object but the
// first, so the list stays valid JSON; with 0 trees it is empty and just the template is of use.
// Doubled braces are literal ones for Format.
void AddGrove(int trees) {
    std::string objects;
    for (int i = 0; i < trees; ++i)
        objects += Format(R"({0}{{"extends": "Tree.template", "position": [{1}, 0, 0]}})", i > 0 ? "," : "", i);
    AddContent({{"Grove.scene", R"({"objects": [)" + objects + "]}"},
                {"Tree.template", R"({"components": [{"type": "Marker", "_offset": [0, 1, 0], "_other": "./Crown"}],
                    "children": [{"name": "Crown", "components": [{"type": "Marker", "_radius": 2}]}]})"}});
}

void LoadAgain(benchmark::State& state) {
    AddGrove(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(Assets::Load<SceneObject>("Tree.template"));
}
BENCHMARK(LoadAgain);

void BuildSceneOfAThousandTemplates(benchmark::State& state) {
    AddGrove(1000);
    // Loaded once outside the loop, so the time is that of building the roots and freeing what was
    // destroyed, not of reading the scene.
    const SceneAsset& scene = *Assets::Load<SceneAsset>("Grove.scene");
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.BuildRoots());
        Lifetime::FreeDestroyed();
    }
}
BENCHMARK(BuildSceneOfAThousandTemplates)->Unit(benchmark::kMillisecond);

/// A bundle of a thousand small assets, read and then every one of them made.
void ReadBundleOfAThousandAssets(benchmark::State& state) {
    std::string assets;
    for (int i = 0; i < 1000; ++i)
        assets += Format(R"({0}"Part{1}": {{"$type": "AssetBundleManifest", "_bundles": [{{"name": "b{1}",
                             "dependencies": ["a", "b"]}}]}})",
                         i > 0 ? "," : "", i);
    const std::string bytes = R"({"assets": {)" + assets + R"(}, "scenes": ["Cave"]})";
    for (auto _ : state) {
        std::string error;
        const Shared<AssetBundle> bundle = AssetBundle::Parse(bytes, error);
        for (const std::string& name : bundle->GetAllAssetNames())
            benchmark::DoNotOptimize(bundle->LoadAsset(name, TypeOf<AssetBundleManifest>()));
        // The clean-up is inside the timed loop, so its cost is part of the result. Pending
        // objects are destroyed before destroyed ones are freed; the other way round, this
        // iteration's objects would wait for the next.
        bundle->Unload(true);
        Lifetime::DestroyPending();
        Lifetime::FreeDestroyed();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ReadBundleOfAThousandAssets)->Unit(benchmark::kMillisecond);

} // namespace
