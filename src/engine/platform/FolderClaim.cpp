#include "engine/platform/FolderClaim.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace Engine {
namespace {

std::string Describe(const std::string& folder, std::optional<int> holder) {
    return holder ? Format("{0} is in use by another copy of the game, process {1}", folder, *holder)
                  : Format("{0} is in use by another copy of the game", folder);
}

bool IsRunning(int id) {
    return ::kill(id, 0) == 0 || errno == EPERM;
}

/// The id that the holder wrote; nothing while it has yet to write it, when it could not, or when what is there was
/// left by a holder that has ended.
std::optional<int> HolderOf(const std::string& path) {
    // Not blocking, so that a pipe of that name holds nobody up.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    char text[32];
    const ssize_t size = TEMP_FAILURE_RETRY(::pread(descriptor, text, sizeof text, 0));
    ::close(descriptor);
    if (size <= 0)
        return std::nullopt;
    const std::optional<int> id = Strings::ParseInt(Strings::Trim(std::string_view(text, size)));
    return id && *id > 0 && IsRunning(*id) ? id : std::nullopt;
}

/// Only names the holder to whoever is turned away, so it is written where it can be and left out where it cannot.
void WriteHolder(const std::string& path) {
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return;
    const std::string id = Format("{0}\n", ::getpid());
    static_cast<void>(::pwrite(descriptor, id.data(), id.size(), 0));
    ::close(descriptor);
}

} // namespace

FolderInUse::FolderInUse(const std::string& folder, std::optional<int> holder)
    : Exception(Describe(folder, holder)), folder(folder), holder(holder) {}

FolderClaim::FolderClaim(const std::string& folder) {
    // The lock is on the folder itself, which needs no right to write, and is one whatever path names it.
    _descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0)
        throw FileError("open", folder, errno);
    const std::string path = Format("{0}/{1}", folder, kFileName);
    if (TEMP_FAILURE_RETRY(::flock(_descriptor, LOCK_EX | LOCK_NB)) != 0) {
        const int reason = errno;
        if (reason == EWOULDBLOCK) {
            ::close(_descriptor);
            throw FolderInUse(folder, HolderOf(path));
        }
        Log::Warning(Format("Could not lock {0}, so another copy of the game could use it at once: {1}", folder,
                            std::generic_category().message(reason)));
        return;
    }
    WriteHolder(path);
}

FolderClaim::~FolderClaim() {
    ::close(_descriptor);
}

} // namespace Engine
