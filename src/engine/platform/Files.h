#pragma once

#include "engine/core/Exception.h"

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
/// the new ones.
void Write(const std::string& path, std::string_view bytes);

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
