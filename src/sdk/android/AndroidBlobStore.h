/*
 * Implements the blob store interface over one bridge handle, through which each method sends a
 * single request and returns its task. Failures arrive as an error in the task's result. Writes,
 * reads and deletes can also succeed with a conflict inside, which ResolveConflict is there to
 * settle.
 */
#pragma once

#include "sdk/android/AndroidBridge.h"
#include "sdk/api/IBlobStoreApi.h"

namespace Vantle {

/// The Java library's blob store. Bytes cross as Base64.
class AndroidBlobStore final : public Object, public IBlobStoreApi {
    REFLECTED(AndroidBlobStore, Object);

public:
    explicit AndroidBlobStore(AndroidBridge vtgSdk) : _vtgSdk(std::move(vtgSdk)) {}

    Task<VantleResult<std::vector<std::string>>> GetPlayerBlobs() override;
    Task<VantleResult<WritePlayerBlobResult>> WritePlayerBlob(const std::string& name,
                                                              const BlobContainer& blobContainer) override;
    Task<VantleResult<ReadPlayerBlobResult>> ReadPlayerBlob(const std::string& name) override;
    Task<VantleResult<DeletePlayerBlobResult>> DeletePlayerBlob(const std::string& name) override;
    Task<VantleResultBase> ResolveConflict(const std::string& name, ConflictResolution resolution) override;

private:
    AndroidBridge _vtgSdk;
};

} // namespace Vantle
