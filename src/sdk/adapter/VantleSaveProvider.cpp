#include "sdk/adapter/VantleSaveProvider.h"

#include "engine/core/Describe.h"
#include "engine/core/Pending.h"
#include "engine/core/Strings.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/state/GameData.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/IBlobStoreApi.h"

namespace BrindleTools {
namespace {

using namespace Vantle;

using SaveOutcome = Pending<SaveOperationResult>;
using LoadOutcome = Pending<LoadOperationResult>;
using DeleteOutcome = Pending<DeleteOperationResult>;

constexpr std::string_view kProviderName = "save";

IBlobStoreApi& BlobStore() {
    return VantleGamesSdk::instance()->blobStoreApi();
}

template <class T>
Shared<CustomWait> Finished(const Task<T>& task) {
    return Until([task] { return task.isDone(); });
}

/// Runs a request's routine, and answers once when that ends: `UnknownFailure`, unless it has completed `outcome`.
template <class ResultType, class Result>
void RunRequest(Routine routine, const Pending<Result>& outcome, Action<const Result&> callback) {
    AsyncHelper::StartBWCoroutine(std::move(routine), CoroutineType::Core, [outcome, callback](bool) {
        callback(outcome.isDone() ? *outcome : Result(ResultType::UnknownFailure));
    });
}

/// Without the network a change still counts: the SDK has it on the device, and sends it later.
bool HasGoneThrough(const IVantleErrorContainer& answer, std::string_view operation) {
    if (!answer.error() || answer.error()->code == ErrorCodes::Common::Network)
        return true;
    Log::Error(Format("VantleSaveProvider.{0}(): error code = {1}", operation, answer.error()->code));
    return false;
}

SaveOperationResult WriteResult(const IVantleErrorContainer& answer, std::string_view operation) {
    return SaveOperationResult(HasGoneThrough(answer, operation) ? SaveOperationResultType::Success
                                                                 : SaveOperationResultType::UnknownFailure);
}

template <class T>
bool HasConflict(const VantleResult<T>& answer) {
    return answer.data() && answer.data()->conflict;
}

LoadOperationResult ParseBlob(const std::optional<BlobContainer>& container) {
    if (!container || !container->blob || container->blob->empty())
        return LoadOperationResult(LoadOperationResultType::NoData);
    return LoadOperationResult::Parse(Strings::AsText(*container->blob));
}

/// Only a slot that is known to be empty is no save: the new game that follows would replace one that was not read.
LoadOperationResult ReadResult(const VantleResult<ReadPlayerBlobResult>& answer) {
    if (answer.data())
        return ParseBlob(answer.data()->blobContainer);
    const int code = answer.error() ? answer.error()->code : ErrorCodes::Common::Internal;
    if (code == ErrorCodes::BlobStore::BlobNameNotFound || code == ErrorCodes::BlobStore::BlobEmpty)
        return LoadOperationResult(LoadOperationResultType::NoData);
    Log::Error(Format("VantleSaveProvider.LoadInternalAsync(): error code = {0}", code));
    return LoadOperationResult(LoadOperationResultType::UnknownFailure);
}

Pending<bool> AskWhetherToKeepRemote() {
    const Pending<bool> keepRemote;
    Game::instance()->gameController()->HandleCloudConflictResolution(keepRemote.Callback());
    return keepRemote;
}

Task<VantleResultBase> ResolveConflict(const std::string& slotId, bool keepRemote) {
    return BlobStore().ResolveConflict(slotId,
                                       keepRemote ? ConflictResolution::KeepRemote : ConflictResolution::KeepLocal);
}

Routine ResolveVantleWriteBlobConflict(std::string slotId, SaveOutcome outcome) {
    const Pending<bool> keepRemote = AskWhetherToKeepRemote();
    co_yield keepRemote;
    const Task<VantleResultBase> resolution = ResolveConflict(slotId, *keepRemote);
    co_yield Finished(resolution);
    outcome.Complete(WriteResult(resolution.Get(), "ResolveVantleWriteBlobConflict"));
}

Routine SaveInternalAsync(std::string slotId, Shared<GameData> saveData, SaveOutcome outcome) {
    const Pending<std::optional<GameData::Bytes>> bytes;
    saveData->ToByteArrayAsync(bytes.Callback());
    co_yield bytes;
    if (!*bytes)
        co_return;

    const auto write = BlobStore().WritePlayerBlob(slotId, {.blob = std::move(*bytes)});
    co_yield Finished(write);
    co_yield EndOfFrame{};
    if (HasConflict(write.Get()))
        co_yield ResolveVantleWriteBlobConflict(slotId, outcome);
    else
        outcome.Complete(WriteResult(write.Get(), "SaveInternalAsync"));
}

Routine ResolveVantleReadBlobConflict(std::string slotId, Conflict conflict, LoadOutcome outcome) {
    const Pending<bool> keepRemote = AskWhetherToKeepRemote();
    co_yield keepRemote;
    const LoadOperationResult chosen = ParseBlob(*keepRemote ? conflict.remote : conflict.local);
    // Resolving discards the other copy, so a damaged one is never kept at the cost of a good one.
    const bool wouldLoseGoodCopy = !chosen.data && ParseBlob(*keepRemote ? conflict.local : conflict.remote).data;
    if (!chosen.isEmpty() && !wouldLoseGoodCopy)
        co_yield Finished(ResolveConflict(slotId, *keepRemote));
    outcome.Complete(chosen);
}

Routine LoadInternalAsync(std::string slotId, LoadOutcome outcome) {
    const auto read = BlobStore().ReadPlayerBlob(slotId);
    const auto parsed = read.Then([](const auto& done) { return ReadResult(done.Get()); });
    co_yield Finished(parsed);
    co_yield EndOfFrame{};
    if (HasConflict(read.Get()))
        co_yield ResolveVantleReadBlobConflict(slotId, *read.Get().data()->conflict, outcome);
    else
        outcome.Complete(parsed.Get());
}

Routine DeleteInternalAsync(std::string slotId, DeleteOutcome outcome) {
    const auto deletion = BlobStore().DeletePlayerBlob(slotId);
    co_yield Finished(deletion);
    if (deletion.Get().data() && !HasConflict(deletion.Get()))
        outcome.Complete(DeleteOperationResult(DeleteOperationResultType::Success));
}

} // namespace

DESCRIBE(VantleSaveProvider) {}
DESCRIBE(VantleSaveService) {}

void VantleSaveProvider::DeleteAllVantleCloudData() {
    const auto listing = BlobStore().GetPlayerBlobs();
    for (const std::string& slotId : listing.Get().data().value_or(std::vector<std::string>()))
        BlobStore().DeletePlayerBlob(slotId).Wait();
}

void VantleSaveProvider::SaveInternal(const GameLocalUser*, const std::string& saveFileName,
                                      const Shared<GameData>& saveData, SaveCallback callback) {
    const SaveOutcome outcome;
    RunRequest<SaveOperationResultType>(SaveInternalAsync(saveFileName, saveData, outcome), outcome, callback);
}

void VantleSaveProvider::SaveInternalSync(const GameLocalUser*, const std::string& saveFileName,
                                          const Shared<GameData>& saveData, SaveCallback callback) {
    std::optional<GameData::Bytes> bytes = saveData->ToByteArray();
    if (!bytes) {
        callback(SaveOperationResult(SaveOperationResultType::UnknownFailure));
        return;
    }
    const auto write = BlobStore().WritePlayerBlob(saveFileName, {.blob = std::move(bytes)});
    if (HasConflict(write.Get())) {
        const SaveOutcome outcome;
        RunRequest<SaveOperationResultType>(ResolveVantleWriteBlobConflict(saveFileName, outcome), outcome, callback);
    } else {
        callback(WriteResult(write.Get(), "SaveInternal"));
    }
}

void VantleSaveProvider::LoadInternal(const GameLocalUser*, const std::string& saveFileName, LoadCallback callback) {
    const LoadOutcome outcome;
    RunRequest<LoadOperationResultType>(LoadInternalAsync(saveFileName, outcome), outcome, callback);
}

void VantleSaveProvider::DeleteInternal(const GameLocalUser*, const std::string& saveFileName,
                                        DeleteCallback callback) {
    const DeleteOutcome outcome;
    RunRequest<DeleteOperationResultType>(DeleteInternalAsync(saveFileName, outcome), outcome, callback);
}

void VantleSaveService::RegisterSaveProviders() {
    _saveProviders[kProviderName] = Make<VantleSaveProvider>();
}

SaveProvider* VantleSaveService::DispatchSaveProvider(std::string_view) const {
    return FindSaveProvider(kProviderName);
}

} // namespace BrindleTools
