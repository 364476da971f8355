#include "sdk/android/AndroidSdk.h"
#include "sdk/api/IBlobStoreApi.h"
#include "sdk/local/LocalLibrary.h"

#include <benchmark/benchmark.h>

namespace Vantle {
namespace {

/// About the size of a late game's save.
const BlobContainer kSave{.blob = std::vector<std::uint8_t>(467'000, '{')};

Own<AndroidSdk> MakeQuietSdk() {
    Log::SetSink([](const LogMessage&) {});
    LocalLibrary::Install();
    return Make<AndroidSdk>();
}

/// The CPU column is what the caller's frame pays; the time includes the disk.
void WriteBlob(benchmark::State& state) {
    const Own<AndroidSdk> sdk = MakeQuietSdk();
    IBlobStoreApi& store = sdk->blobStoreApi();
    for (auto _ : state)
        store.WritePlayerBlob("save", kSave).Wait();
}
BENCHMARK(WriteBlob)->Unit(benchmark::kMillisecond);

void ReadBlob(benchmark::State& state) {
    const Own<AndroidSdk> sdk = MakeQuietSdk();
    IBlobStoreApi& store = sdk->blobStoreApi();
    store.WritePlayerBlob("save", kSave).Wait();
    for (auto _ : state)
        store.ReadPlayerBlob("save").Wait();
}
BENCHMARK(ReadBlob)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Vantle
