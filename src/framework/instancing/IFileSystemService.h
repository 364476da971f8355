#pragma once

#include "framework/instancing/IService.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace BrindleTools {

/// What a write does about a file that is there, or is not.
enum class FileMode {
    /// Fails when there is one.
    CreateNew,
    /// Replaces it.
    Create,
    /// Writes over its beginning; fails when there is none.
    Open,
    OpenOrCreate,
    /// Replaces it; fails when there is none.
    Truncate,
    Append,
};

/// Files by names that are relative to one folder. A name that could lead out of it is logged and fails. Reads, writes
/// and deletes log their errors; the other operations throw `FileError`.
class IFileSystemService : public virtual IService {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual std::string baseDirectory() const = 0;

    /// None when the file cannot be read. A missing one is created, empty.
    virtual std::optional<Bytes> Read(const std::string& fileName) = 0;
    virtual void ReadAsync(const std::string& fileName, Action<std::optional<Bytes>> callback) = 0;
    /// A write that fails or is interrupted leaves the file as it was.
    virtual void Write(const std::string& fileName, std::span<const std::uint8_t> data, FileMode fileMode,
                       Action<bool> callback) = 0;
    virtual void WriteAsync(const std::string& fileName, std::span<const std::uint8_t> data, FileMode fileMode,
                            Action<bool> callback) = 0;
    /// Whether there was a file and it is gone.
    virtual bool Delete(const std::string& fileName) = 0;
    virtual void DeleteAsync(const std::string& fileName, Action<bool> callback) = 0;
    /// Also takes absolute paths. Does nothing for a missing file.
    virtual void Copy(const std::string& fileName, const std::string& targetFileName) = 0;
    /// Replaces the target. False for a missing file.
    virtual bool Rename(const std::string& oldFileName, const std::string& newFileName) = 0;
    virtual bool FileExists(const std::string& fileName) = 0;

    virtual void CreateDirectory(const std::string& directoryName) = 0;
    virtual void DeleteDirectory(const std::string& directoryName, bool recursive) = 0;
    virtual bool DirectoryExists(const std::string& directoryName) = 0;
    /// Their full paths.
    virtual std::vector<std::string> GetAllFilesInDirectory(const std::string& directoryName) = 0;

    /// These do what `Read`, `Write`, `Copy` and `Delete` do, but log nothing: they throw `FileError` when the file
    /// cannot be reached, and `InvalidArgument` for a name that could lead out of the folder, so that the caller can
    /// tell of the failure once, with its reason.
    virtual Bytes ReadQuietly(const std::string& fileName) = 0;
    virtual void WriteQuietly(const std::string& fileName, std::span<const std::uint8_t> data, FileMode fileMode) = 0;
    /// Unlike `Copy`, it throws when it cannot tell whether there is a file to copy.
    virtual void CopyQuietly(const std::string& fileName, const std::string& targetFileName) = 0;
    virtual bool DeleteQuietly(const std::string& fileName) = 0;
};

} // namespace BrindleTools
