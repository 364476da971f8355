/*
 * Reads, writes, copies and deletes files whose names are taken relative to one base directory.
 * Each name is first checked for parts that lead upwards. The work of reading, writing and
 * deleting lies in the methods that end in `Quietly`, which log nothing and throw; the `Internal`
 * ones wrap them, turn a `FileError` into a log entry and report the failure in their result. The
 * calls with a callback run the same work and then hand its result over.
 */
#include "framework/instancing/FileSystemService.h"

#include "engine/core/Describe.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "framework/runtime/ActionHelper.h"

#include <cerrno>
#include <filesystem>

namespace BrindleTools {
namespace {

/// Why the name could lead out of the base directory, or nothing when it cannot.
std::optional<std::string> WhyUnsafe(const std::string& name) {
    // The slashes around the name let one search find ".." as a whole part at the start, in the
    // middle or at the end: "a/.." becomes "/a/../" and is refused, while "a..b" becomes "/a..b/"
    // and passes. A null character is refused too, and the message spells it out as \0 so that it
    // stays readable.
    if (name.find('\0') == std::string::npos && !Strings::Contains("/" + name + "/", "/../"))
        return std::nullopt;
    return Format("{0} The name \"{1}\" could lead out of the base directory.", FileSystemService::debugHeader,
                  Strings::Replace(name, std::string(1, '\0'), "\\0"));
}

bool IsSafe(const std::string& name) {
    const std::optional<std::string> reason = WhyUnsafe(name);
    if (reason)
        Log::Error(*reason);
    return !reason;
}

void RequireSafe(const std::string& name) {
    if (std::optional<std::string> reason = WhyUnsafe(name))
        throw InvalidArgument(std::move(*reason));
}

/// Throws `FileError` when it cannot tell, so that a file out of reach is not taken for a missing one.
bool IsFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A missing file also has a known status, so it gives false here; only a query that failed
    // throws. A folder gives false as well.
    if (!std::filesystem::status_known(status))
        throw FileError("look for", path, error.value());
    return std::filesystem::is_regular_file(status);
}

/// What the file at `path` is to hold after a write in that mode. Throws `FileError` when the mode forbids the write.
std::string ContentsAfter(const std::string& path, std::string_view data, FileMode fileMode) {
    // The old contents do not matter in this mode, so they are not even read.
    if (fileMode == FileMode::Create)
        return std::string(data);

    const std::optional<std::string> present = Files::ReadIfExists(path);
    if (present && fileMode == FileMode::CreateNew)
        throw FileError("create", path, EEXIST);
    if (!present && (fileMode == FileMode::Open || fileMode == FileMode::Truncate))
        throw FileError("open", path, ENOENT);
    if (!present || fileMode == FileMode::Truncate)
        return std::string(data);
    // The remaining modes write over the start and keep the rest: "abcdef" with the data "XY"
    // becomes "XYcdef". `replace` stops at the end of the old text, so "ab" with "WXYZ" becomes
    // "WXYZ". Append turns "ab" with "cd" into "abcd".
    return fileMode == FileMode::Append ? *present + std::string(data)
                                        : std::string(*present).replace(0, data.size(), data);
}

} // namespace

DESCRIBE(FileSystemService) {}
DESCRIBE(NonPersistentFileSystemService) {}

FileSystemService::FileSystemService() : FileSystemService(Platform::dataFolder()) {}

FileSystemService::FileSystemService(std::string persistentDataPath) : _baseDirectory(std::move(persistentDataPath)) {
    // Full paths are made by plain concatenation, so without this slash a file name would run into
    // the folder's name.
    if (!_baseDirectory.ends_with('/'))
        _baseDirectory += '/';
}

std::optional<std::string> FileSystemService::GetFullPath(const std::string& fileName) const {
    return IsSafe(fileName) ? std::optional(_baseDirectory + fileName) : std::nullopt;
}

// The check comes first because it throws where `GetFullPath` would log. `GetFullPath` is virtual:
// an override that refuses further names makes `value()` throw here.
std::string FileSystemService::GetFullPathQuietly(const std::string& fileName) const {
    RequireSafe(fileName);
    return GetFullPath(fileName).value();
}

// `Read` and this call both end in `ReadInternal`, so an override of that one method changes both.
void FileSystemService::ReadAsync(const std::string& fileName, Action<std::optional<Bytes>> callback) {
    ActionHelper::FireAction(callback, ReadInternal(fileName));
}

void FileSystemService::Write(const std::string& fileName, std::span<const std::uint8_t> data, FileMode fileMode,
                              Action<bool> callback) {
    ActionHelper::FireAction(callback, WriteInternal(fileName, data, fileMode));
}

void FileSystemService::WriteAsync(const std::string& fileName, std::span<const std::uint8_t> data, FileMode fileMode,
                                   Action<bool> callback) {
    Write(fileName, data, fileMode, std::move(callback));
}

void FileSystemService::DeleteAsync(const std::string& fileName, Action<bool> callback) {
    DeleteAsyncInternal(fileName, std::move(callback));
}

void FileSystemService::Copy(const std::string& fileName, const std::string& targetFileName) {
    if (!IsSafe(fileName) || !IsSafe(targetFileName))
        return;
    // Joining leaves an absolute path as it is.
    const std::filesystem::path base = _baseDirectory;
    // A source that does not exist is passed over without a word in the log.
    if (Files::Exists(base / fileName))
        Files::Copy(base / fileName, base / targetFileName);
}

void FileSystemService::CopyQuietly(const std::string& fileName, const std::string& targetFileName) {
    RequireSafe(fileName);
    RequireSafe(targetFileName);
    const std::filesystem::path base = _baseDirectory;
    // Unlike `Copy`, this takes regular files only, and throws when it cannot tell whether the
    // source is one.
    if (IsFile(base / fileName))
        Files::Copy(base / fileName, base / targetFileName);
}

bool FileSystemService::Rename(const std::string& oldFileName, const std::string& newFileName) {
    const std::optional<std::string> from = GetFullPath(oldFileName);
    const std::optional<std::string> to = GetFullPath(newFileName);
    // Both names are checked before anything moves. A source that is missing or is a folder gives
    // false, but the `FileError` of `FileExists` passes through to the caller.
    if (!from || !to || !FileExists(oldFileName))
        return false;
    Files::Move(*from, *to);
    return true;
}

bool FileSystemService::FileExists(const std::string& fileName) {
    const std::optional<std::string> path = GetFullPath(fileName);
    return path && IsFile(*path);
}

void FileSystemService::CreateDirectory(const std::string& directoryName) {
    if (const std::optional<std::string> path = GetFullPath(directoryName))
        Files::CreateFolder(*path);
}

void FileSystemService::DeleteDirectory(const std::string& directoryName, bool recursive) {
    if (const std::optional<std::string> path = GetFullPath(directoryName))
        Files::DeleteFolder(*path, recursive);
}

bool FileSystemService::DirectoryExists(const std::string& directoryName) {
    const std::optional<std::string> path = GetFullPath(directoryName);
    return path && Files::FolderExists(*path);
}

std::vector<std::string> FileSystemService::GetAllFilesInDirectory(const std::string& directoryName) {
    const std::optional<std::string> path = GetFullPath(directoryName);
    // A refused name gives an empty list, which the caller cannot tell from an empty folder except
    // by the log.
    return path ? Files::List(*path) : std::vector<std::string>();
}

std::optional<IFileSystemService::Bytes> FileSystemService::ReadInternal(const std::string& fileName) {
    // The name is checked ahead of the `try` because `ReadQuietly` would throw `InvalidArgument`
    // for it, and the handler below is for `FileError`.
    if (!GetFullPath(fileName))
        return std::nullopt;
    try {
        return ReadQuietly(fileName);
    } catch (const FileError& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

IFileSystemService::Bytes FileSystemService::ReadQuietly(const std::string& fileName) {
    const std::string path = GetFullPathQuietly(fileName);
    if (const std::optional<std::string> contents = Files::ReadIfExists(path))
        return Bytes(contents->begin(), contents->end());
    // Reading has a side effect: a missing file is created empty, so `FileExists` is true for it
    // afterwards.
    Files::Write(path, {});
    return Bytes();
}

bool FileSystemService::WriteInternal(const std::string& fileName, std::span<const std::uint8_t> data,
                                      FileMode fileMode) {
    const std::optional<std::string> path = GetFullPath(fileName);
    if (!path)
        return false;
    try {
        WriteQuietly(fileName, data, fileMode);
        return true;
    } catch (const FileError& error) {
        Log::Error(Format("{0} Cannot write to {1}", debugHeader, *path) + ". " + error.what());
        return false;
    }
}

void FileSystemService::WriteQuietly(const std::string& fileName, std::span<const std::uint8_t> data,
                                     FileMode fileMode) {
    const std::string path = GetFullPathQuietly(fileName);
    // The file is written whole in every mode, even to append. The new contents are worked out
    // first, so a mode that forbids the write throws before the file is touched.
    Files::Write(path, ContentsAfter(path, Strings::AsText(data), fileMode));
}

bool FileSystemService::DeleteQuietly(const std::string& fileName) {
    const std::string path = GetFullPathQuietly(fileName);
    // A missing file or a folder gives false without an attempt to delete it.
    return IsFile(path) && Files::Delete(path);
}

bool FileSystemService::DeleteInternal(const std::string& fileName) {
    if (!GetFullPath(fileName))
        return false;
    try {
        return DeleteQuietly(fileName);
    } catch (const FileError& error) {
        Log::Error(error.what());
        return false;
    }
}

void FileSystemService::DeleteAsyncInternal(const std::string& fileName, Action<bool> callback) {
    ActionHelper::FireAction(callback, DeleteInternal(fileName));
}

} // namespace BrindleTools
