#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// The game's own program in a process of its own, with its log read line by line. It is `TARN_TEST_PROGRAM`, or else
/// the `tarn` beside the running test.
class TestProgram {
public:
    /// Starts it with `arguments`; throws when it cannot be started.
    explicit TestProgram(std::vector<std::string> arguments);
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;
    ~TestProgram();

    /// Reads the log up to a line that holds `marker`; false when the program ends first. Errors are kept.
    bool ReadUntil(std::string_view marker);
    /// Ends it on the spot, as a power cut would.
    void Kill();

    /// The error lines of the log read so far.
    std::vector<std::string> errors;

private:
    pid_t _id = 0;
    FILE* _log = nullptr;
};

} // namespace Testing
