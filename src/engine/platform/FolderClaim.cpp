#include "engine/platform/FolderClaim.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine {
namespace {

std::string Describe(const std::string& folder, std::optional<int> holder) {
    return holder ? Format("{0} is in use by another copy of the game, process {1}", folder, *holder)
                  : Format("{0} is in use by another copy of the game", folder);
}

/// What the holder wrote; nothing while it has yet to write it, or when it could not.
std::optional<int> HolderOf(int descriptor) {
    char text[32];
    const ssize_t size = TEMP_FAILURE_RETRY(::pread(descriptor, text, sizeof text, 0));
    if (size <= 0)
        return std::nullopt;
    const std::optional<int> id = Strings::ParseInt(Strings::Trim(std::string_view(text, size)));
    return id && *id > 0 ? id : std::nullopt;
}

} // namespace

FolderInUse::FolderInUse(const std::string& folder, std::optional<int> holder)
    : Exception(Describe(folder, holder)), folder(folder), holder(holder) {}

FolderClaim::FolderClaim(const std::string& folder) {
    const std::string path = Format("{0}/{1}", folder, kFileName);
    // Not truncated on opening: until the lock is held, the holder's id is not this process' to change.
    _descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (_descriptor < 0)
        throw FileError("open", path, errno);
    if (TEMP_FAILURE_RETRY(::flock(_descriptor, LOCK_EX | LOCK_NB)) != 0) {
        const int reason = errno;
        if (reason == EWOULDBLOCK) {
            const std::optional<int> holder = HolderOf(_descriptor);
            ::close(_descriptor);
            throw FolderInUse(folder, holder);
        }
        Log::Warning(Format("Could not lock {0}, so another copy of the game could use the folder at once: {1}", path,
                            std::generic_category().message(reason)));
        return;
    }
    // The id only names the holder to whoever is turned away, so a failure to write it is no reason to stop.
    const std::string id = Format("{0}\n", ::getpid());
    if (::ftruncate(_descriptor, 0) == 0)
        static_cast<void>(::pwrite(_descriptor, id.data(), id.size(), 0));
}

FolderClaim::~FolderClaim() {
    ::close(_descriptor);
}

} // namespace Engine
