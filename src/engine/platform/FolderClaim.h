#pragma once

#include "engine/core/Exception.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Another process has claimed the folder.
class FolderInUse : public Exception {
public:
    FolderInUse(const std::string& folder, std::optional<int> holder);

    std::string folder;
    /// The id of the process that holds it, where that could be told.
    std::optional<int> holder;
};

/// A folder that one process at a time may use. The claim is a lock on the folder itself, so a folder that cannot be
/// written can be claimed too; where it can, the holder writes its process id into the file `kFileName` in it. The
/// system lets go of the lock however the process ends, by a kill or a crash too; a power cut leaves none; and the
/// programs that the process starts do not inherit it.
class FolderClaim {
public:
    static constexpr std::string_view kFileName = "tarn.lock";

    /// Claims `folder`, which must exist, without reading or writing anything else in it. Throws `FolderInUse` when
    /// another claim holds it, from this process or another, and `FileError` when the folder cannot be opened. Where
    /// the file system has no locks, a warning is logged and the claim keeps nobody out.
    explicit FolderClaim(const std::string& folder);
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    /// Lets another claim the folder. The file stays, with an id that is no longer anyone's: it is no claim.
    ~FolderClaim();

private:
    int _descriptor = -1;
};

} // namespace Engine
