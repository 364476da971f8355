#pragma once

#include <sys/types.h>

#include <functional>

namespace Testing {

/// A second process on the test's data folder, for restarts and kills. It is forked, so start it before this process
/// has an engine or any other thread: from a plain `TEST`, with the `TestEngine` made inside `body`. It runs on the
/// test's core, which the test holds while it waits for it, and it ends with the test, however the test ends.
class TestProcess {
public:
    explicit TestProcess(const std::function<void()>& body);
    TestProcess(const TestProcess&) = delete;
    ~TestProcess() { Kill(); }

    /// Whether it ended with every expectation met and no unexpected error in its log.
    bool Wait();
    /// Ends it on the spot, as a power cut would.
    void Kill();

private:
    pid_t _id;
};

/// Runs `body` in a process of its own, and fails the test if that fails.
void RunInProcess(const std::function<void()>& body);

} // namespace Testing
