/*
 * Keeps save slots as blobs in the SDK's blob store, one blob per save file name. Saving, loading
 * and deleting each run a routine that waits for the store's task, turns the answer into a result
 * and completes a shared outcome, which RunRequest then passes to the caller's callback. When the
 * device's and the server's copies disagree, saving and loading ask the game controller which to
 * keep, and tell the store. Copying goes through the preferences instead. The service at the end
 * registers this provider and uses it for every request.
 */
#include "sdk/adapter/VantleSaveProvider.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Pending.h"
#include "engine/core/Strings.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/ActionHelper.h"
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

// Registration and dispatch share this key; if they differed, no provider would be found.
constexpr std::string_view kProviderName = "save";

IBlobStoreApi& BlobStore() {
    return VantleGamesSdk::instance()->blobStoreApi();
}

// Something a routine can yield to sleep until the task is done, after which Get has its answer at
// hand. The condition holds its own copy of the task, so a temporary may be passed.
template <class T>
Shared<CustomWait> Finished(const Task<T>& task) {
    return Until([task] { return task.isDone(); });
}

constexpr std::string_view kUnwritable = "The save data could not be written as text.";

/// Runs a request's routine, and answers once when that ends: `UnknownFailure`, unless it has completed `outcome`.
template <class ResultType, class Result>
void RunRequest(Routine routine, const Pending<Result>& outcome, Action<const Result&> callback) {
    // The routine and this handler hold copies of one outcome, so what the routine completes is
    // seen here. The handler's flag is ignored: only a completed outcome counts as an answer.
    AsyncHelper::StartBWCoroutine(std::move(routine), CoroutineType::Core, [outcome, callback](bool) {
        callback(outcome.isDone()
                     ? *outcome
                     : Result(ResultType::UnknownFailure, "The request was stopped before it had an answer."));
    });
}

/// A failure that carries the store's reason and code, for the line that tells of it.
template <class Result, class ResultType>
Result Failure(ResultType type, const std::optional<VantleError>& error) {
    if (!error)
        return Result(type, "The blob store answered with neither data nor an error.");
    // An error without a message of its own gets the standard text for its code.
    return Result(type, error->message.value_or(ErrorCodeStrings::GetErrorString(error->code)), ToText(error->code));
}

/// The store has no room for the blob: the device is full, or the player's share of the storage is used up.
bool IsOutOfRoom(const std::optional<VantleError>& error) {
    return error && (error->code == ErrorCodes::BlobStore::BlobLimitExceeded ||
                     error->code == ErrorCodes::BlobStore::BlobSizeLimitExceeded);
}

/// Without the network a change still counts: the SDK has it on the device, and sends it later.
bool HasGoneThrough(const IVantleErrorContainer& answer) {
    // An answer without an error counts as success even if it holds a conflict, so callers test
    // HasConflict first.
    return !answer.error() || answer.error()->code == ErrorCodes::Common::Network;
}

/// A failure carries the store's code and reason, and the one who hears of it tells of it, once.
SaveOperationResult WriteResult(const IVantleErrorContainer& answer) {
    if (HasGoneThrough(answer))
        return SaveOperationResult(SaveOperationResultType::Success);
    return Failure<SaveOperationResult>(IsOutOfRoom(answer.error()) ? SaveOperationResultType::InsufficientStorage
                                                                    : SaveOperationResultType::UnknownFailure,
                                        answer.error());
}

template <class T>
bool HasConflict(const VantleResult<T>& answer) {
    // A conflict comes as part of the data; an answer that has just an error has none.
    return answer.data() && answer.data()->conflict;
}

LoadOperationResult ParseBlob(const std::optional<BlobContainer>& container, std::string_view slotId) {
    // No container, no blob and a blob of zero bytes all mean an empty slot. Bytes that are there
    // but damaged go to Parse instead, and are not reported as an empty slot from here.
    if (!container || !container->blob || container->blob->empty())
        return LoadOperationResult(LoadOperationResultType::NoData);
    return LoadOperationResult::Parse(Strings::AsText(*container->blob), slotId);
}

/// Only a slot that is known to be empty is no save: the new game that follows would replace one that was not read.
LoadOperationResult ReadResult(const VantleResult<ReadPlayerBlobResult>& answer, std::string_view slotId) {
    if (answer.data())
        return ParseBlob(answer.data()->blobContainer, slotId);
    // An answer with neither data nor error is treated as an internal error, so it cannot pass for
    // an empty slot.
    const int code = answer.error() ? answer.error()->code : ErrorCodes::Common::Internal;
    if (code == ErrorCodes::BlobStore::BlobNameNotFound || code == ErrorCodes::BlobStore::BlobEmpty)
        return LoadOperationResult(LoadOperationResultType::NoData);
    // The result carries the code and the reason, and the one who hears of it tells of it.
    return Failure<LoadOperationResult>(LoadOperationResultType::UnknownFailure, answer.error());
}

// Returns at once; the outcome is completed when the game controller calls back. The callers yield
// on it, and no time limit is set here.
Pending<bool> AskWhetherToKeepRemote() {
    const Pending<bool> keepRemote;
    Game::instance()->gameController()->HandleCloudConflictResolution(keepRemote.Callback());
    return keepRemote;
}

Task<VantleResultBase> ResolveConflict(const std::string& slotId, bool keepRemote) {
    return BlobStore().ResolveConflict(slotId,
                                       keepRemote ? ConflictResolution::KeepRemote : ConflictResolution::KeepLocal);
}

// Takes over the outcome of a write that met a conflict. The save succeeds or fails by the
// resolution's answer, not by that of the first write.
Routine ResolveVantleWriteBlobConflict(std::string slotId, SaveOutcome outcome) {
    const Pending<bool> keepRemote = AskWhetherToKeepRemote();
    co_yield keepRemote;
    const Task<VantleResultBase> resolution = ResolveConflict(slotId, *keepRemote);
    co_yield Finished(resolution);
    outcome.Complete(WriteResult(resolution.Get()));
}

Routine SaveInternalAsync(std::string slotId, Shared<GameData> saveData, SaveOutcome outcome) {
    const Pending<std::optional<GameData::Bytes>> bytes;
    saveData->ToByteArrayAsync(bytes.Callback());
    co_yield bytes;
    // Nothing has been sent yet at this point, so a failed conversion leaves the stored blob as it
    // was.
    if (!*bytes) {
        outcome.Complete(SaveOperationResult(SaveOperationResultType::UnknownFailure, std::string(kUnwritable)));
        co_return;
    }

    const auto write = BlobStore().WritePlayerBlob(slotId, {.blob = std::move(*bytes)});
    co_yield Finished(write);
    co_yield EndOfFrame{};
    // Just one branch completes the outcome: on a conflict the nested routine does so, after the
    // choice has been made.
    if (HasConflict(write.Get()))
        co_yield ResolveVantleWriteBlobConflict(slotId, outcome);
    else
        outcome.Complete(WriteResult(write.Get()));
}

Routine ResolveVantleReadBlobConflict(std::string slotId, Conflict conflict, LoadOutcome outcome) {
    const Pending<bool> keepRemote = AskWhetherToKeepRemote();
    co_yield keepRemote;
    const LoadOperationResult chosen = ParseBlob(*keepRemote ? conflict.remote : conflict.local, slotId);
    // Resolving discards the other copy, so a damaged one is never kept at the cost of a good one.
    const bool wouldLoseGoodCopy =
        !chosen.data && ParseBlob(*keepRemote ? conflict.local : conflict.remote, slotId).data;
    // A choice that turns out empty leaves the conflict open too.
    if (!chosen.isEmpty() && !wouldLoseGoodCopy)
        co_yield Finished(ResolveConflict(slotId, *keepRemote));
    outcome.Complete(chosen);
}

Routine LoadInternalAsync(std::string slotId, LoadOutcome outcome) {
    const auto read = BlobStore().ReadPlayerBlob(slotId);
    // Parsing is chained to the read, so waiting for `parsed` covers both. On a conflict its
    // result is dropped, and the two copies are parsed separately.
    const auto parsed = read.Then([slotId](const auto& done) { return ReadResult(done.Get(), slotId); });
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
    // A conflict comes with data, so it has to be tested before the success branch. The player is
    // not asked here; the deletion simply fails.
    if (HasConflict(deletion.Get()))
        outcome.Complete(DeleteOperationResult(DeleteOperationResultType::UnknownFailure,
                                               "The device's and the server's copies of the slot disagree."));
    else if (deletion.Get().data())
        outcome.Complete(DeleteOperationResult(DeleteOperationResultType::Success));
    else
        outcome.Complete(
            Failure<DeleteOperationResult>(DeleteOperationResultType::UnknownFailure, deletion.Get().error()));
}

} // namespace

DESCRIBE(VantleSaveProvider) {}
DESCRIBE(VantleSaveService) {}

void VantleSaveProvider::DeleteAllVantleCloudData() {
    const auto listing = BlobStore().GetPlayerBlobs();
    // A listing that failed counts as an empty list, and nothing is deleted. Each deletion is
    // waited for before the next starts, so the call blocks until the last has ended.
    for (const std::string& slotId : listing.Get().data().value_or(std::vector<std::string>()))
        BlobStore().DeletePlayerBlob(slotId).Wait();
}

// The user plays no part in this or the other blob requests: the file name alone is the slot id.
void VantleSaveProvider::SaveInternal(const GameLocalUser*, const std::string& saveFileName,
                                      const Shared<GameData>& saveData, SaveCallback callback) {
    const SaveOutcome outcome;
    RunRequest<SaveOperationResultType>(SaveInternalAsync(saveFileName, saveData, outcome), outcome, callback);
}

// Calls back before returning, unless there is a conflict. The choice then needs later frames, so
// a routine finishes the request after this call has returned.
void VantleSaveProvider::SaveInternalSync(const GameLocalUser*, const std::string& saveFileName,
                                          const Shared<GameData>& saveData, SaveCallback callback) {
    std::optional<GameData::Bytes> bytes = saveData->ToByteArray();
    if (!bytes) {
        callback(SaveOperationResult(SaveOperationResultType::UnknownFailure, std::string(kUnwritable)));
        return;
    }
    const auto write = BlobStore().WritePlayerBlob(saveFileName, {.blob = std::move(bytes)});
    if (HasConflict(write.Get())) {
        const SaveOutcome outcome;
        RunRequest<SaveOperationResultType>(ResolveVantleWriteBlobConflict(saveFileName, outcome), outcome, callback);
    } else {
        callback(WriteResult(write.Get()));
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

void VantleSaveProvider::CopyInternal(const GameLocalUser* user, const std::string& saveFileName,
                                      const std::string& targetFileName, SaveCallback callback) {
    // The base class copies the entry in the preferences; no blob is requested here. A failed copy
    // is logged as a warning and the callback still hears Success, so callers cannot tell from the
    // result whether the target was written.
    PlayerPrefsSaveProvider::CopyInternal(
        user, saveFileName, targetFileName,
        [saveFileName, targetFileName, callback](const SaveOperationResult& copied) {
            if (copied.isError())
                Log::Warning(Format("Could not copy the entry \"{0}\" to \"{1}\" in the preferences: {2}", saveFileName,
                                    targetFileName, copied.message.btSystemMessage));
            ActionHelper::FireAction(callback, SaveOperationResult(SaveOperationResultType::Success));
        });
}

void VantleSaveService::RegisterSaveProviders() {
    _saveProviders[kProviderName] = Make<VantleSaveProvider>();
}

// The requested name is ignored, so each request ends at the blob store provider.
SaveProvider* VantleSaveService::DispatchSaveProvider(std::string_view) const {
    return FindSaveProvider(kProviderName);
}

} // namespace BrindleTools
