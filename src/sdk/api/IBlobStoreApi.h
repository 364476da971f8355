#pragma once

#include "engine/core/Tasks.h"
#include "sdk/api/VantleResult.h"

#include <cstdint>
#include <vector>

namespace Vantle {

/// The contents of one slot.
struct BlobContainer {
    std::optional<std::vector<std::uint8_t>> blob;
    /// When the server last had it, in the server's own words. It is not sent with a write.
    std::optional<std::string> serverSyncTimestamp;
};

/// The device's and the server's copy of a slot, when they disagree.
struct Conflict {
    std::optional<BlobContainer> local;
    std::optional<BlobContainer> remote;
};

/// Exactly one of the two is set.
struct ReadPlayerBlobResult {
    explicit ReadPlayerBlobResult(BlobContainer blobContainer) : blobContainer(std::move(blobContainer)) {}
    explicit ReadPlayerBlobResult(Conflict conflict) : conflict(std::move(conflict)) {}

    std::optional<BlobContainer> blobContainer;
    std::optional<Conflict> conflict;
};

struct WritePlayerBlobResult {
    /// None when the write went through.
    std::optional<Conflict> conflict;
};

struct DeletePlayerBlobResult {
    /// None when the delete went through.
    std::optional<Conflict> conflict;
};

enum class ConflictResolution { KeepLocal = 0, KeepRemote = 1 };

/// The player's named slots in the publisher's cloud. No task needs the main thread, so it may block on them.
class IBlobStoreApi {
public:
    virtual ~IBlobStoreApi() = default;

    /// The names of the slots.
    virtual Task<VantleResult<std::vector<std::string>>> GetPlayerBlobs() = 0;
    virtual Task<VantleResult<WritePlayerBlobResult>> WritePlayerBlob(const std::string& name,
                                                                      const BlobContainer& blobContainer) = 0;
    /// A slot that was never written is the error `BlobNameNotFound`. After any other error the slot may well hold
    /// something, so that must not be taken for an empty one.
    virtual Task<VantleResult<ReadPlayerBlobResult>> ReadPlayerBlob(const std::string& name) = 0;
    virtual Task<VantleResult<DeletePlayerBlobResult>> DeletePlayerBlob(const std::string& name) = 0;
    virtual Task<VantleResultBase> ResolveConflict(const std::string& name, ConflictResolution resolution) = 0;
};

} // namespace Vantle
