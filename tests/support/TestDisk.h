#pragma once

#include <sys/resource.h>

#include <string>

namespace Testing {

/// While it lives, no file of this process can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit _before{};
};

/// While it lives, a file or folder under the temporary one has only these permissions, also for the superuser.
class LimitedAccess {
public:
    LimitedAccess(std::string path, mode_t permissions);
    LimitedAccess(const LimitedAccess&) = delete;
    ~LimitedAccess();

private:
    std::string _path;
    bool _wasSuperuser;
};

} // namespace Testing
