/*
 * Makes disk operations really fail by changing the limits and rights of the process itself, and
 * restores them on destruction. These apply to the whole process, not just to the code under test.
 */
#include "support/TestDisk.h"

#include "support/TestFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace Testing {
namespace {

constexpr uid_t kNobody = 65534;

} // namespace

FullDisk::FullDisk() {
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_before);
    // Only the soft limit drops; an unprivileged process could not raise the hard one again.
    const rlimit limit{.rlim_cur = 8, .rlim_max = _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
}

LimitedAccess::LimitedAccess(std::string path, mode_t permissions)
    : _path(std::move(path)), _wasSuperuser(geteuid() == 0) {
    chmod(_path.c_str(), permissions);
    if (!_wasSuperuser)
        return;
    // Permissions do not hold for the superuser, so everything passes to another.
    EXPECT_EQ(chown(TemporaryFolder().c_str(), kNobody, kNobody), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TemporaryFolder()))
        EXPECT_EQ(chown(entry.path().c_str(), kNobody, kNobody), 0);
    // Comes after every chown, since only the superuser may give files away.
    EXPECT_EQ(seteuid(kNobody), 0);
}

LimitedAccess::~LimitedAccess() {
    if (_wasSuperuser)
        EXPECT_EQ(seteuid(0), 0);
    chmod(_path.c_str(), S_IRWXU);
}

} // namespace Testing
