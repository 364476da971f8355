#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// A program in a process of its own, with its log read line by line: by default the game's own, which is
/// `TARN_TEST_PROGRAM`, or else the `tarn` beside the running test. It runs on the test's core, which the test holds
/// while it waits on the log, and it ends with the test, however the test ends.
class TestProgram {
public:
    /// Starts the game with `arguments`; throws when it cannot be started.
    explicit TestProgram(std::vector<std::string> arguments);
    /// Starts `program` with `arguments`; throws when it cannot be started.
    TestProgram(const std::string& program, std::vector<std::string> arguments);
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;
    ~TestProgram();

    /// The game's program that the tests start.
    static std::string Game();

    /// Reads the log up to a line that holds `marker`; false when the program ends first. Errors are kept.
    bool ReadUntil(std::string_view marker);
    /// Reads the rest of the log, until the program ends, and answers it whole.
    std::string ReadToEnd();
    /// Waits for the program to end, and answers its exit status, or 128 and the signal's number if a signal ended it.
    int Wait();
    /// Ends it on the spot, as a power cut would.
    void Kill();

    /// The error lines of the log read so far.
    std::vector<std::string> errors;

private:
    pid_t _id = 0;
    FILE* _log = nullptr;
};

} // namespace Testing
