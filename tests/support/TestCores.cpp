#include "support/TestCores.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace Testing {

SharedCores::SharedCores(const char* folder, std::size_t count) {
    if (!folder || !*folder)
        return;
    _folder = folder;
    if (mkdir(folder, 0755) != 0 && errno != EEXIST) {
        Abandon("cannot be made");
        return;
    }
    for (std::size_t core = 0; core < count; ++core) {
        _files.push_back(Open(core));
        if (_files.back() < 0) {
            Abandon("cannot be opened");
            return;
        }
    }
}

std::optional<int> SharedCores::Take() {
    if (_folder.empty())
        return -1;
    const std::size_t first = _turn++;
    bool isAnyOpen = false;
    for (std::size_t i = 0; i < _files.size(); ++i) {
        const std::size_t core = (first + i) % _files.size();
        if (_files[core] < 0)
            _files[core] = Open(core);
        if (_files[core] < 0)
            continue;
        isAnyOpen = true;
        if (flock(_files[core], LOCK_EX | LOCK_NB) != 0)
            continue;
        // A fresh description of the same file: the lock stays with the one that the test's process keeps. Should
        // the file not open again now, the next look tries again.
        return std::exchange(_files[core], Open(core));
    }
    if (isAnyOpen)
        return std::nullopt;
    // Not one core's file can be opened: rather than wait for ever, this program goes on alone.
    Abandon("cannot be opened again");
    return -1;
}

void SharedCores::LeaveToTest() {
    for (const int file : _files)
        if (file >= 0)
            close(file);
    _files.clear();
}

void SharedCores::HandOver(int taken) {
    if (taken >= 0)
        close(taken);
}

int SharedCores::Open(std::size_t core) const {
    const std::string path = _folder + "/core-" + std::to_string(core);
    int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // The folder may have been removed under a running program.
    if (file < 0 && errno == ENOENT && mkdir(_folder.c_str(), 0755) == 0)
        file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    return file;
}

void SharedCores::Abandon(const char* what) {
    std::fprintf(stderr, "The folder of shared cores %s %s (%s): this program counts its cores alone.\n",
                 _folder.c_str(), what, std::strerror(errno));
    LeaveToTest();
    _folder.clear();
}

std::vector<pid_t> ChildProcesses() {
    std::vector<pid_t> children;
    // Every thread lists the children that it started; this harness starts them from its main thread.
    const std::string self = std::to_string(getpid());
    std::ifstream list("/proc/" + self + "/task/" + self + "/children");
    for (pid_t child = 0; list >> child;)
        children.push_back(child);
    return children;
}

void EndChildProcesses() {
    for (std::vector<pid_t> children = ChildProcesses(); !children.empty(); children = ChildProcesses()) {
        for (const pid_t child : children)
            kill(child, SIGKILL);
        for (const pid_t child : children)
            while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
            }
    }
}

} // namespace Testing
