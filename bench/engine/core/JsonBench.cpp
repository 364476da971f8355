#include "engine/core/Json.h"
#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

/// About 500 KB in the shape of a save: many small records with short names.
Json LargeSave() {
    Json save = Json::Array();
    for (int i = 0; i < 3500; ++i) {
        const auto step = static_cast<float>(i);
        const Json position = Json::Object({{"x", step * 0.37f}, {"y", 0.0f}, {"z", step * -1.5f}});
        const Json record = Json::Object({{"id", i},
                                          {"name", "Quimble number " + std::to_string(i)},
                                          {"position", position},
                                          {"isAsleep", i % 3 == 0}});
        save.Add(Json::Object({{"t", "Tarn.CreatureRecord"}, {"v", record}}));
    }
    return save;
}

void WriteJson(benchmark::State& state) {
    const Json save = LargeSave();
    for (auto _ : state)
        benchmark::DoNotOptimize(save.ToString());
    state.counters["bytes"] = static_cast<double>(save.ToString().size());
}
BENCHMARK(WriteJson)->Unit(benchmark::kMillisecond);

void WriteJsonOfKnownSize(benchmark::State& state) {
    const Json save = LargeSave();
    const std::size_t size = save.ToString().size();
    for (auto _ : state) {
        JsonWriter writer;
        writer.Reserve(size);
        benchmark::DoNotOptimize(writer.Write(save).TakeText());
    }
}
BENCHMARK(WriteJsonOfKnownSize)->Unit(benchmark::kMillisecond);

void ParseJson(benchmark::State& state) {
    const std::string text = LargeSave().ToString();
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::Parse(text));
}
BENCHMARK(ParseJson)->Unit(benchmark::kMillisecond);

/// A save that the parser refuses: one whose last record is cut short, and one that holds a number too large for it.
std::string RefusedSave(bool isCut) {
    std::string text = LargeSave().ToString();
    if (isCut)
        return text.substr(0, text.size() - 10);
    return text.insert(text.find(R"("id":)") + 5, "1e400,\"other\":");
}

void ParseJsonThatIsCut(benchmark::State& state) {
    const std::string text = RefusedSave(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::TryParse(text));
}
BENCHMARK(ParseJsonThatIsCut)->Unit(benchmark::kMillisecond);

void ParseJsonWithANumberTooLarge(benchmark::State& state) {
    const std::string text = RefusedSave(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::Parse(text));
}
BENCHMARK(ParseJsonWithANumberTooLarge)->Unit(benchmark::kMillisecond);

void WalkJsonTokens(benchmark::State& state) {
    const std::string text = LargeSave().ToString();
    for (auto _ : state) {
        JsonReader reader(text);
        while (reader.Next() != JsonToken::None)
            benchmark::DoNotOptimize(reader.text());
    }
}
BENCHMARK(WalkJsonTokens)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
