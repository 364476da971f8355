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

/// A text of `count` members, or elements, each a small record, then a last one whose value is `last` and which
/// closes the text when `isClosed`.
std::string Wide(bool isObject, benchmark::IterationCount count, std::string_view last, bool isClosed) {
    std::string text(1, isObject ? '{' : '[');
    for (benchmark::IterationCount i = 0; i < count; ++i) {
        if (isObject)
            text += "\"member" + std::to_string(i) + "\":";
        text += R"({"id":)" + std::to_string(i) + R"(,"name":"Fern"},)";
    }
    text += isObject ? "\"last\":" : "";
    text += last;
    if (isClosed)
        text += isObject ? '}' : ']';
    return text;
}

/// What the text of a damaged file costs to read: the fault is found at its end, as in one that was cut short.
void FindTheFaultOfAWideText(benchmark::State& state, bool isObject, bool isWalked) {
    const std::string text = Wide(isObject, state.range(0), "x", false);
    for (auto _ : state) {
        try {
            if (isWalked)
                JsonReader reader(text);
            else
                benchmark::DoNotOptimize(Json::Parse(text));
            state.SkipWithError("the text was read");
        } catch (const JsonSyntaxError& fault) {
            benchmark::DoNotOptimize(fault.path);
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK_CAPTURE(FindTheFaultOfAWideText, Object, true, false)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTheFaultOfAWideText, Array, false, false)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTheFaultOfAWideText, ObjectByTokens, true, true)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindTheFaultOfAWideText, ArrayByTokens, false, true)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

/// A wide text that the parser reads, and one that is JSON but for a number too large for the parser, so that it is
/// read slowly but whole.
void ParseAWideText(benchmark::State& state, bool isObject, std::string_view last, Json::Repeats repeats) {
    const std::string text = Wide(isObject, state.range(0), last, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::Parse(text, repeats));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK_CAPTURE(ParseAWideText, Object, true, "1", Json::Repeats::Refused)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseAWideText, ObjectWithANumberTooLarge, true, "1e400", Json::Repeats::LastCounts)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseAWideText, ObjectWithANumberTooLargeWithoutRepeats, true, "1e400", Json::Repeats::Refused)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseAWideText, ArrayWithANumberTooLarge, false, "1e400", Json::Repeats::LastCounts)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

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
