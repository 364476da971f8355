/*
 * Works on files through POSIX calls and `std::filesystem`, and reports most failures as
 * `FileError`. A file is replaced by way of a second file beside it, which is locked, filled,
 * synced and renamed over the target, after which the folder is synced too. The lock is what tells
 * a file still being filled from one that a killed process left, so the cleanup deletes only what
 * it can lock. `OpenFile` carries the descriptor together with the operation and path that its
 * errors name.
 */
#include "engine/platform/Files.h"

#include "engine/core/Format.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Marks the file that `Write` fills before it takes the target's place. A crash can leave one behind.
constexpr std::string_view kPartialSuffix = ".partial";
/// What `mkostemps` puts in place of its six X's.
constexpr std::string_view kUniqueCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kUniqueLength = 6;

/// The name of the file that a partial file of `Write` was to become; nothing for any other name.
std::optional<std::string_view> TargetOfPartial(std::string_view name) {
    // For "save.dat.aB3xY9.partial" this is 1 + 6 + 8 = 15 of 23 characters, so the dot is looked
    // for at index 8 and the target is "save.dat".
    const std::size_t endings = 1 + kUniqueLength + kPartialSuffix.size();
    // A name of just these 15 characters has no target in front of them and is turned down too.
    if (name.size() <= endings || !name.ends_with(kPartialSuffix))
        return std::nullopt;
    const std::string_view unique = name.substr(name.size() - kPartialSuffix.size() - kUniqueLength, kUniqueLength);
    if (name[name.size() - endings] != '.' || unique.find_first_not_of(kUniqueCharacters) != std::string_view::npos)
        return std::nullopt;
    // The answer is a view into `name`, so the caller's string must outlive it.
    return name.substr(0, name.size() - endings);
}

// Only ENOENT counts as missing. Codes without a case of their own, such as EACCES or EIO, count
// as inaccessible.
FileError::Reason ReasonFor(int systemCode) {
    switch (systemCode) {
    case ENOENT: return FileError::Reason::Missing;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileError::Reason::Full;
    default: return FileError::Reason::Inaccessible;
    }
}

/// An open file whose failures are reported as failures of one operation on one path.
class OpenFile {
public:
    // Takes the result of an open call as it is, failed or not. A constructor that throws runs no
    // destructor, so a descriptor of -1 is never closed.
    OpenFile(int descriptor, std::string_view operation, const std::string& path)
        : _descriptor(descriptor), _operation(operation), _path(path) {
        Check(descriptor);
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(_descriptor); }

    std::size_t Size() const {
        struct stat status{};
        Check(::fstat(_descriptor, &status));
        return static_cast<std::size_t>(status.st_size);
    }

    // A file of 10 bytes gets a buffer of 11: the first read brings 10, the second asks for 1 and
    // gets 0, which ends the loop. The size is only a first guess, so a file that grows meanwhile
    // is still read to its end.
    std::string ReadAll() const {
        // The spare byte lets the read that finds the end do without growing the buffer.
        std::string bytes(Size() + 1, '\0');
        std::size_t size = 0;
        while (const auto count = Check(TEMP_FAILURE_RETRY(::read(_descriptor, &bytes[size], bytes.size() - size)))) {
            size += count;
            // A full buffer must grow before the next read: asking for 0 bytes answers 0, which
            // would pass for the end of the file.
            if (size == bytes.size())
                bytes.resize(size * 2);
        }
        bytes.resize(size);
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        // One write may take only part of the bytes, so the rest is offered again until none is
        // left.
        while (!bytes.empty())
            bytes.remove_prefix(Check(TEMP_FAILURE_RETRY(::write(_descriptor, bytes.data(), bytes.size()))));
    }

    void Sync() const { Check(::fsync(_descriptor)); }

    /// Whether this is the only open file that holds the lock; it then keeps it until it is closed.
    bool TryLock() const { return ::flock(_descriptor, LOCK_EX | LOCK_NB) == 0; }
    /// Marks a file that is being filled, until it is closed, which a kill does too. Where the file system has no such
    /// locks, `TryLock` fails as well, and the file is only ever left alone.
    void Lock() const { TEMP_FAILURE_RETRY(::flock(_descriptor, LOCK_EX)); }

    // Asks the descriptor, not the path, so it still works once the name is gone: no links left
    // means that somebody unlinked the file.
    bool IsDeleted() const {
        struct stat status{};
        Check(::fstat(_descriptor, &status));
        return status.st_nlink == 0;
    }

private:
    // Reads `errno`, so it must directly follow the system call whose result it gets.
    std::size_t Check(ssize_t result) const {
        if (result < 0)
            throw FileError(_operation, _path, errno);
        return static_cast<std::size_t>(result);
    }

    int _descriptor;
    // Neither the operation nor the path is copied, so both must outlive this object.
    std::string_view _operation;
    const std::string& _path;
};

void Check(const std::error_code& error, std::string_view operation, const std::string& path) {
    if (error)
        throw FileError(operation, path, error.value());
}

// "a/b.txt" gives "a", and a bare "b.txt" gives ".". The root gives itself, which is where
// `CreateFolder` stops climbing.
std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

/// Makes a change to the folder's list of names last.
void SyncFolder(const std::string& folder) {
    OpenFile(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), "sync", folder).Sync();
}

} // namespace

FileError::FileError(std::string_view operation, const std::string& path, int systemCode)
    : Exception(Format("Could not {} {}: {}", operation, path, std::generic_category().message(systemCode))),
      reason(ReasonFor(systemCode)),
      systemCode(systemCode) {}

// An error while looking also answers false, so false does not prove that the name is free.
bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool Files::FolderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::string Files::Read(const std::string& path) {
    return OpenFile(::open(path.c_str(), O_RDONLY | O_CLOEXEC), "read", path).ReadAll();
}

std::optional<std::string> Files::ReadIfExists(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // `errno` is still that of the open here. Any other failure goes on to `OpenFile`, which
    // throws it.
    if (descriptor < 0 && errno == ENOENT)
        return std::nullopt;
    return OpenFile(descriptor, "read", path).ReadAll();
}

void Files::Write(const std::string& path, std::string_view bytes) {
    CreateFolder(FolderOf(path));
    DeleteUnfinishedWrites(path);
    std::string partial;
    std::optional<OpenFile> opened;
    // Until it is locked, `DeleteUnfinishedWrites` may take it for one that a kill left.
    do {
        // The file lies in the target's own folder, so the rename stays within one file system.
        // For "a/b.json" the name comes out like "a/b.json.k3TzQ1.partial".
        partial = Format("{}.XXXXXX{}", path, kPartialSuffix);
        opened.emplace(::mkostemps(partial.data(), static_cast<int>(kPartialSuffix.size()), O_CLOEXEC), "write", path);
        // Waits if a cleanup got the lock first. That cleanup unlinks the file before letting go,
        // so the loop then starts over with a new name.
        opened->Lock();
    } while (opened->IsDeleted());
    const OpenFile& file = *opened;
    try {
        file.WriteAll(bytes);
        // The bytes must be on the device before the rename; otherwise a power cut could leave the
        // target's name on a file without them.
        file.Sync();
        Move(partial, path);
    } catch (const FileError&) {
        ::unlink(partial.c_str());
        throw;
    }
}

std::vector<std::string> Files::DeleteUnfinishedWrites(const std::string& folder,
                                                       const std::function<bool(std::string_view name)>& isTarget) {
    std::vector<std::string> deleted;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        const std::optional<std::string_view> target = TargetOfPartial(name);
        std::error_code ignored;
        // `is_regular_file` follows links, so links are ruled out separately.
        if (!target || !isTarget(*target) || !entry->is_regular_file(ignored) || entry->is_symlink(ignored))
            continue;
        const std::string path = entry->path();
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        // Its writer may have renamed it, or another cleanup removed it, since it was listed.
        if (descriptor < 0 && errno == ENOENT)
            continue;
        const OpenFile partial(descriptor, "delete", path);
        if (!partial.TryLock())
            continue;
        // Unlinked while the lock is held, so that a `Write` waiting for this lock finds its file
        // deleted and makes another.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            throw FileError("delete", path, errno);
        deleted.push_back(path);
    }
    // A folder that does not exist has nothing to clean up and is no failure.
    if (error && error.value() != ENOENT)
        Check(error, "list", folder);
    if (!deleted.empty())
        SyncFolder(folder);
    std::ranges::sort(deleted);
    return deleted;
}

std::vector<std::string> Files::DeleteUnfinishedWrites(const std::string& path) {
    const std::string name = fs::path(path).filename();
    try {
        return DeleteUnfinishedWrites(FolderOf(path), [&name](std::string_view target) { return target == name; });
    } catch (const FileError&) {
        // Tidying up is no reason to fail the reading or writing of the file itself.
        return {};
    }
}

std::size_t Files::Append(const std::string& path, std::string_view bytes) {
    CreateFolder(FolderOf(path));
    // With O_APPEND the system puts each write at the current end, even when others append too. A
    // new file is open to its owner only.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const OpenFile file(descriptor, "append to", path);
    file.WriteAll(bytes);
    return file.Size();
}

void Files::Copy(const std::string& from, const std::string& to) {
    // The source is read whole before the target is touched, so an unreadable source leaves `to`
    // as it was.
    Write(to, Read(from));
}

void Files::Move(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "move a file to", to);
    SyncFolder(FolderOf(to));
}

bool Files::Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT)
            return false;
        throw FileError("delete", path, errno);
    }
    SyncFolder(FolderOf(path));
    return true;
}

void Files::CreateFolder(const std::string& path) {
    if (FolderExists(path))
        return;
    const std::string parent = FolderOf(path);
    // The parent of "/" is "/" and that of "." is ".", so this comparison ends the recursion.
    if (parent != path)
        CreateFolder(parent);
    std::error_code error;
    // A folder that another thread has made in the meantime is no error here.
    fs::create_directory(path, error);
    Check(error, "create", path);
    SyncFolder(parent);
}

bool Files::DeleteFolder(const std::string& path, bool isRecursive) {
    if (!FolderExists(path))
        return false;
    std::error_code error;
    if (isRecursive)
        fs::remove_all(path, error);
    else
        fs::remove(path, error);
    Check(error, "delete", path);
    return true;
}

std::vector<std::string> Files::List(const std::string& folder, bool isRecursive) {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // This holds only until the next increment, so it is repeated for each entry.
        if (!isRecursive)
            entry.disable_recursion_pending();
        std::error_code ignored;
        // The suffix alone decides here, whatever stands before it.
        if (entry->is_regular_file(ignored) && !entry->path().native().ends_with(kPartialSuffix))
            paths.push_back(entry->path());
    }
    Check(error, "list", folder);
    std::ranges::sort(paths);
    return paths;
}

} // namespace Engine
