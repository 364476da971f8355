#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// The cores that programs side by side share, as one lock file for each in a folder (ctest gives every program the
/// same, in TARN_TEST_CORES). A test's process holds one for as long as it lives, and the lock goes with it however
/// it ends, so a program that is killed never keeps a core from the others. Without the folder, a program has all of
/// them to itself.
class SharedCores {
public:
    /// `folder` may be null or empty: then the program counts its cores alone.
    SharedCores(const char* folder, std::size_t count);
    SharedCores(const SharedCores&) = delete;
    SharedCores& operator=(const SharedCores&) = delete;
    ~SharedCores() { LeaveToTest(); }

    /// The folder where programs that share the cores also keep what they learn of their tests, if any.
    const std::string& folder() const { return _folder; }

    /// Locks a free core for the next test: its file, -1 for a program alone, or nothing while all are taken. A core
    /// whose file cannot be opened again just now is passed over until it can.
    std::optional<int> Take();

    /// In the test's process, which keeps only the lock that it was given, until it ends.
    void LeaveToTest();

    /// In this process, once the test's process has the lock.
    static void HandOver(int taken);

private:
    int Open(std::size_t core) const;
    void Abandon(const char* what);

    std::string _folder;
    std::vector<int> _files;
    std::size_t _turn = static_cast<std::size_t>(getpid());
};

/// The processes that are children of this one, as the system lists them.
std::vector<pid_t> ChildProcesses();

/// Kills and reaps every process below this one, also those that its children left behind when this process is a
/// subreaper, until none is left.
void EndChildProcesses();

} // namespace Testing
