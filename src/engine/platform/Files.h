#pragma once

#include "engine/core/Exception.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A file operation that failed. The message names the path and the system's reason.
class FileError : public Exception {
public:
    enum class Reason {
        /// There is no such file or folder.
        Missing,
        /// It is there, but access is denied or the device failed.
        Inaccessible,
        /// The device or the user's quota has no room.
        Full,
    };

    FileError(std::string_view operation, const std::string& path, int systemCode);

    Reason reason;
    /// The `errno` value.
    int systemCode;
};

/// Files and folders by full path, from any thread. Whatever fails throws `FileError`.
namespace Files {

bool Exists(const std::string& path);
bool FolderExists(const std::string& path);

/// The file's bytes.
std::string Read(const std::string& path);
/// Nothing for a missing file; one that cannot be read still throws.
std::optional<std::string> ReadIfExists(const std::string& path);

/// Replaces the file, making its folders as needed, so that a crash or a power cut leaves either the old bytes or
/// the new ones. What an earlier write to it left when it was cut short goes too.
void Write(const std::string& path, std::string_view bytes);

/// Deletes the files that `Write` left in the folder, not its subfolders, when it was cut short on its way to a file
/// whose name `isTarget` accepts, as a kill or a power cut does, and answers their paths. Nothing else is touched: no
/// target, no file that `Write` would not have named so, and none that a write is still filling.
std::vector<std::string> DeleteUnfinishedWrites(const std::string& folder,
                                                const std::function<bool(std::string_view name)>& isTarget);
/// The same for the writes to one file; what cannot be deleted stays, and nothing is thrown.
std::vector<std::string> DeleteUnfinishedWrites(const std::string& path);

/// Adds to the end of the file, making it and its folders as needed, and answers its new size. Nothing is synced:
/// this is for logs.
std::size_t Append(const std::string& path, std::string_view bytes);

/// Both replace a file at `to`, as durably as `Write`.
void Copy(const std::string& from, const std::string& to);
void Move(const std::string& from, const std::string& to);

/// False when there was no such file.
bool Delete(const std::string& path);

/// Makes the folder and its missing parents.
void CreateFolder(const std::string& path);
/// False when there was no such folder. Unless `isRecursive`, the folder must be empty.
bool DeleteFolder(const std::string& path, bool isRecursive);

/// The full paths of the files in the folder, sorted; when `isRecursive`, also of those in its subfolders.
std::vector<std::string> List(const std::string& folder, bool isRecursive = false);

} // namespace Files
} // namespace Engine
