/*
 * Starts a program with fork and exec and hands its output to the test as a log. Two pipes join
 * the processes: one carries standard output and standard error together, the other tells the
 * constructor whether the exec worked, so the constructor returns only once the new program has
 * replaced the forked copy. `ReadUntil` and `ReadToEnd` consume the same stream, each going on
 * where the last read stopped. `_id` is above 0 only while there is a process to wait for, which
 * lets `Wait` and `Kill` be called in either order and more than once.
 */
#include "support/TestProgram.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace Testing {
namespace {

void CloseBoth(const int (&ends)[2]) {
    close(ends[0]);
    close(ends[1]);
}

} // namespace

std::string TestProgram::Game() {
    const char* chosen = std::getenv("TARN_TEST_PROGRAM");
    return chosen ? chosen : std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tarn";
}

TestProgram::TestProgram(std::vector<std::string> arguments) : TestProgram(Game(), std::move(arguments)) {}

TestProgram::TestProgram(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    // These pointers lead into the strings of `arguments`, so the vector must not change from here
    // until the exec.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Neither end goes to any other program that this process starts; the program gets its log's end as its output.
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        throw Engine::InvalidOperation(
            Engine::Format("There is no pipe for the log of {0}: {1}.", program, std::strerror(errno)));
    // Closed by a successful start; else the program's process writes why it could not start.
    int failure[2];
    if (pipe2(failure, O_CLOEXEC) != 0) {
        const int error = errno;
        CloseBoth(output);
        throw Engine::InvalidOperation(Engine::Format("Could not start {0}: {1}.", program, std::strerror(error)));
    }
    std::fflush(nullptr);
    const pid_t test = getpid();
    _id = fork();
    if (_id == 0) {
        // Only calls that are safe after a fork of a process with threads, up to the program's start.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the test ended before the death signal was set, that signal would never come; the
        // parent's id has then changed, and the program is not started. The copies that `dup2`
        // makes lack the close-on-exec flag, so they outlive the exec.
        if (getppid() == test && dup2(output[1], STDOUT_FILENO) >= 0 && dup2(output[1], STDERR_FILENO) >= 0) {
            // Nothing else of the test's goes with it, where the system can say so.
            close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
            execve(program.c_str(), argv.data(), environ);
        }
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(failure[1], &error, sizeof error);
        // Leaves without running exit handlers or flushing buffers, which are copies of the
        // test's.
        _exit(127);
    }
    const int forkError = errno;
    // While this process held the write ends, neither pipe would ever report its end, and the
    // reads would block.
    close(output[1]);
    close(failure[1]);
    int error = forkError;
    ssize_t read = -1;
    if (_id > 0)
        while ((read = ::read(failure[0], &error, sizeof error)) < 0 && errno == EINTR) {
        }
    close(failure[0]);
    // 0 bytes mean that the exec closed the pipe. A missing program gives 4 bytes holding ENOENT
    // instead, and a failed fork leaves -1 with `forkError`.
    if (read != 0) {
        if (_id > 0)
            waitpid(_id, nullptr, 0);
        _id = 0;
        close(output[0]);
        throw Engine::InvalidOperation(Engine::Format("Could not start {0}: {1}.", program, std::strerror(error)));
    }
    _log = fdopen(output[0], "r");
    if (!_log) {
        error = errno;
        close(output[0]);
        // The destructor does not run for a constructor that throws, so the process is ended here.
        Kill();
        throw Engine::InvalidOperation(
            Engine::Format("Could not read the log of {0}: {1}.", program, std::strerror(error)));
    }
}

TestProgram::~TestProgram() {
    Kill();
    if (_log)
        std::fclose(_log);
}

bool TestProgram::ReadUntil(std::string_view marker) {
    char line[8192];
    while (_log && std::fgets(line, sizeof line, _log)) {
        const std::string_view text(line);
        // Errors are kept before the marker is looked for, so a line that is both is still
        // recorded.
        if (text.starts_with("error: ") || text.starts_with("exception: ") || text.starts_with("assertion failed: "))
            errors.emplace_back(text);
        if (text.find(marker) != std::string_view::npos)
            return true;
    }
    return false;
}

std::string TestProgram::ReadToEnd() {
    std::string log;
    char buffer[4096];
    while (_log)
        if (const std::size_t read = std::fread(buffer, 1, sizeof buffer, _log); read > 0)
            log.append(buffer, read);
        else
            break;
    return log;
}

int TestProgram::Wait() {
    if (_id <= 0)
        return -1;
    int status = 0;
    while (waitpid(_id, &status, 0) < 0 && errno == EINTR) {
    }
    // The system may give the number to another process now, which a later `Kill` must not hit.
    _id = 0;
    // After `Kill` this is 128 + 9 = 137.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

void TestProgram::Kill() {
    if (_id <= 0)
        return;
    kill(_id, SIGKILL);
    Wait();
}

} // namespace Testing
