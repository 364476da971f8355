// Runs every selected test in a process of its own, so that no state of the engine needs a way to be reset.

#include "support/TestCores.h"
#include "support/TestFolder.h"
#include "support/TestLog.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Testing::EndChildProcesses;
using Testing::SharedCores;

constexpr unsigned kTimeLimitSeconds = 900;
constexpr int kSkippedStatus = 77;
constexpr auto kCoreWait = std::chrono::milliseconds(20);
constexpr std::chrono::duration<double> kLongTest = std::chrono::seconds(10);
constexpr double kMostWaits = 16;

using Clock = std::chrono::steady_clock;

struct Tally {
    int passed = 0;
    int skipped = 0;
    std::vector<std::string> failed;
};

/// Gives every test a data folder of its own, and fails it for errors in the log that it did not expect.
class Surroundings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Testing::UseTemporaryDataFolder();
        Testing::CaptureLog();
    }

    void OnTestEnd(const testing::TestInfo&) override { Testing::FailOnUnexpectedErrors(); }
};

/// Prints failures only: the parent does the counting.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) {
            std::printf("%s:%d: %s\n", result.file_name() ? result.file_name() : "?", result.line_number(),
                        result.message());
            std::fflush(stdout);
        }
    }
};

bool MatchesAny(const std::string& name, std::string_view patterns) {
    return std::ranges::any_of(std::views::split(patterns, ':'), [&](const auto& pattern) {
        return fnmatch(std::string(pattern.begin(), pattern.end()).c_str(), name.c_str(), 0) == 0;
    });
}

bool IsSelected(const std::string& name) {
    if (name.find("DISABLED_") != std::string::npos && !GTEST_FLAG_GET(also_run_disabled_tests))
        return false;
    const std::string filter = GTEST_FLAG_GET(filter);
    const std::size_t dash = filter.find('-');
    const bool isWanted = dash == 0 || MatchesAny(name, filter.substr(0, dash));
    return isWanted && (dash == std::string::npos || !MatchesAny(name, filter.substr(dash + 1)));
}

std::vector<std::string> SelectedTests() {
    std::vector<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *all.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j)
            names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(j)->name());
    }
    std::erase_if(names, [](const std::string& name) { return !IsSelected(name); });
    return names;
}

int RunHere(const std::string& name) {
    GTEST_FLAG_SET(filter, name);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
    alarm(kTimeLimitSeconds);
    if (RUN_ALL_TESTS() != 0)
        return EXIT_FAILURE;
    return testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? kSkippedStatus : EXIT_SUCCESS;
}

/// How many tests run side by side: TARN_TEST_JOBS, else one for each core that this process may use.
std::size_t JobCount() {
    if (const char* jobs = std::getenv("TARN_TEST_JOBS"))
        return std::max(1L, std::strtol(jobs, nullptr, 10));
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return std::max(1, CPU_COUNT(&cores));
    return std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
}

/// How long each test took when it last ran, so that the longest start first and none is left to run alone at the end.
class Durations {
public:
    Durations(const std::string& folder, const char* program) {
        if (folder.empty())
            return;
        const char* slash = std::strrchr(program, '/');
        _path = folder + "/" + (slash ? slash + 1 : program) + ".durations";
        std::ifstream file(_path);
        double seconds = 0;
        std::string name;
        while (file >> seconds >> name)
            _seconds[name] = seconds;
    }

    /// How long a test is expected to take; one that has never run counts as the longest, since nothing says that it
    /// is short.
    double Expected(const std::string& name) const {
        const auto known = _seconds.find(name);
        return known == _seconds.end() ? std::numeric_limits<double>::infinity() : known->second;
    }

    /// Longest first.
    void Order(std::vector<std::string>& names) const {
        std::ranges::stable_sort(names, std::ranges::greater{},
                                 [&](const std::string& name) { return Expected(name); });
    }

    /// How often to look for a core while other programs hold them all: the longer the next test, the more often,
    /// so that across the programs too the long tests start first, and the short ones fill in round them.
    Clock::duration Wait(const std::string& next) const {
        const double share = std::clamp(kLongTest.count() / Expected(next), 1.0, kMostWaits);
        return std::chrono::duration_cast<Clock::duration>(kCoreWait * share);
    }

    void Add(const std::string& name, Clock::duration taken) {
        _seconds[name] = std::chrono::duration<double>(taken).count();
    }

    /// Keeps the tests that did not run this time too, so that a filtered run forgets nothing.
    void Save() const {
        if (_path.empty())
            return;
        const std::string written = _path + "." + std::to_string(getpid());
        {
            std::ofstream file(written);
            for (const auto& [name, seconds] : _seconds)
                file << seconds << ' ' << name << '\n';
            if (!file.flush())
                return (void)std::remove(written.c_str());
        }
        std::rename(written.c_str(), _path.c_str());
    }

private:
    std::string _path;
    std::map<std::string, double> _seconds;
};

/// A test in a process of its own, whose output is kept until it ends, so that tests side by side never mix their
/// lines.
struct Child {
    std::size_t index = 0;
    FILE* output = nullptr;
    Clock::time_point start;
};

void Report(const std::string& name, int status, FILE* output, Tally& tally) {
    if (output) {
        std::rewind(output);
        char buffer[4096];
        for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, output)) > 0;)
            std::fwrite(buffer, 1, read, stdout);
        std::fclose(output);
    }
    if (status == 0) {
        ++tally.passed;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == kSkippedStatus) {
        ++tally.skipped;
    } else {
        std::printf("FAILED %s%s\n\n", name.c_str(), WIFSIGNALED(status) ? " (killed by a signal)" : "");
        tally.failed.push_back(name);
    }
    std::fflush(stdout);
}

/// What ends the program early: the signal that asked it to stop, and the tests whose processes it kills at once.
struct Stop {
    std::atomic<int> signal = 0;
    std::vector<std::atomic<pid_t>> running;
};

Stop* stop = nullptr;

/// Kills every running test with all that it started, here already, so that none runs on while this program is
/// between looking at the flag and waiting for its tests.
void OnStop(int signal) {
    stop->signal = signal;
    for (const std::atomic<pid_t>& test : stop->running)
        if (const pid_t group = test.load(); group > 0)
            kill(-group, SIGKILL);
}

constexpr std::array kStopSignals = {SIGINT, SIGTERM, SIGHUP};

/// A program run by ctest is told when ctest ends, even by SIGKILL, and then ends its tests; so is one whose shell
/// ends.
void StopWhenTheParentEnds(pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        raise(SIGTERM);
}

void StopOnSignals(std::size_t jobs) {
    static Stop stopping{.running = std::vector<std::atomic<pid_t>>(jobs)};
    stop = &stopping;
    struct sigaction action{};
    action.sa_handler = OnStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : kStopSignals)
        sigaction(signal, &action, nullptr);
    // The output of a test that ends once nobody reads this program's any more must not kill it before its tests.
    std::signal(SIGPIPE, SIG_IGN);
    // Ignored by whoever started this program, the tests' ends would go unseen, and each test with them.
    std::signal(SIGCHLD, SIG_DFL);
    // What a test leaves behind comes to this program when the test ends, rather than to the system's first one.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
}

bool IsStopping() {
    return stop && stop->signal != 0;
}

void Track(pid_t test, bool isRunning) {
    for (std::atomic<pid_t>& slot : stop->running) {
        pid_t expected = isRunning ? 0 : test;
        if (slot.compare_exchange_strong(expected, isRunning ? test : 0))
            return;
    }
}

/// Ends the test's process group, this process with it, and so all that the test started, even what outlived its own
/// parent there.
void EndTheTest(int) {
    kill(0, SIGKILL);
}

/// In the test's process, before anything of the test: its own process group, which ends with it, and an end of the
/// group when this program ends, however it ends, even by SIGKILL, when nobody is left to end it from outside.
void BecomeATest(pid_t program) {
    setpgid(0, 0);
    for (const int signal : kStopSignals)
        std::signal(signal, SIG_DFL);
    std::signal(SIGPIPE, SIG_DFL);
    struct sigaction action{};
    action.sa_handler = EndTheTest;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != program)
        _exit(EXIT_FAILURE);
}

void RunApart(const std::vector<std::string>& names, std::size_t jobs, SharedCores& cores, Durations& durations,
              Tally& tally) {
    std::map<pid_t, Child> running;
    std::size_t next = 0;
    const pid_t program = getpid();
    while ((next < names.size() && !IsStopping()) || !running.empty()) {
        bool isWaitingForCores = false;
        while (next < names.size() && running.size() < jobs && !IsStopping()) {
            const std::optional<int> core = cores.Take();
            if (!core) {
                isWaitingForCores = true;
                break;
            }
            FILE* output = std::tmpfile();
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child == 0) {
                BecomeATest(program);
                cores.LeaveToTest();
                // The other tests' output stays with this process, and with no process of this test's.
                for (const auto& [id, other] : running)
                    if (other.output)
                        close(fileno(other.output));
                if (output) {
                    dup2(fileno(output), STDOUT_FILENO);
                    dup2(fileno(output), STDERR_FILENO);
                }
                std::exit(RunHere(names[next]));
            }
            SharedCores::HandOver(*core);
            if (child < 0) {
                std::printf("FAILED %s (no process for it: %s)\n\n", names[next].c_str(), std::strerror(errno));
                if (output)
                    std::fclose(output);
                tally.failed.push_back(names[next++]);
                continue;
            }
            // Also here, so that the group is there before this process may kill it.
            setpgid(child, child);
            Track(child, true);
            running.emplace(child, Child{.index = next++, .output = output, .start = Clock::now()});
        }
        if (IsStopping())
            for (const auto& [id, child] : running)
                kill(-id, SIGKILL);
        // While other programs hold the cores, look again now and then for one that they have let go.
        if (running.empty()) {
            if (next < names.size() && !IsStopping())
                std::this_thread::sleep_for(durations.Wait(names[next]));
            continue;
        }
        // WNOWAIT leaves an ended test's process unreaped, so that its group id stays its own until what the test
        // started has been killed with it.
        siginfo_t ended{};
        if (waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT | (isWaitingForCores ? WNOHANG : 0)) != 0) {
            if (errno == EINTR)
                continue;
            std::printf("The tests' processes cannot be waited for: %s\n", std::strerror(errno));
            // None of those running or not yet started passed; those still here end below.
            for (const auto& [id, child] : running) {
                if (child.output)
                    std::fclose(child.output);
                tally.failed.push_back(names[child.index]);
            }
            tally.failed.insert(tally.failed.end(), names.begin() + static_cast<std::ptrdiff_t>(next), names.end());
            break;
        }
        if (ended.si_pid == 0) {
            std::this_thread::sleep_for(durations.Wait(names[next]));
            continue;
        }
        const auto child = running.find(ended.si_pid);
        if (child != running.end()) {
            kill(-ended.si_pid, SIGKILL);
            // No longer killed on a stop once reaped, when its id may soon be another's.
            Track(ended.si_pid, false);
        }
        int status = -1;
        while (waitpid(ended.si_pid, &status, 0) < 0 && errno == EINTR) {
        }
        // Else something that a test left behind, and that this program reaps.
        if (child == running.end())
            continue;
        if (IsStopping()) {
            if (child->second.output)
                std::fclose(child->second.output);
            tally.failed.push_back(names[child->second.index]);
        } else {
            durations.Add(names[child->second.index], Clock::now() - child->second.start);
            Report(names[child->second.index], status, child->second.output, tally);
        }
        running.erase(child);
    }
    EndChildProcesses();
    std::ranges::sort(tally.failed);
}

/// The folder where the tests of this run make their temporary folders, as TMPDIR: it goes when the program ends, so
/// that a test that is killed leaves its files no longer than that. The program holds a lock on it for its life; one
/// killed too hard to remove its own is removed by the next run, once it and all it started have ended.
class RunFolder {
public:
    RunFolder() {
        std::error_code failed;
        const std::filesystem::path parent = std::filesystem::temp_directory_path(failed);
        if (failed)
            return;
        // A folder that another run removed as stale just as it was made is made again.
        for (int attempt = 0; attempt < 8 && _path.empty(); ++attempt)
            if (!Make(parent))
                return;
        if (_path.empty())
            return;
        // A test may pass its own folder to another user, who must be able to reach it, as in the system's.
        chmod(_path.c_str(), 0711);
        setenv("TMPDIR", _path.c_str(), 1);
        RemoveStale(parent);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    ~RunFolder() { Remove(); }

    void Remove() {
        std::error_code ignored;
        if (!_path.empty())
            std::filesystem::remove_all(std::exchange(_path, {}), ignored);
        if (_lock >= 0)
            close(std::exchange(_lock, -1));
    }

private:
    static constexpr std::string_view kPrefix = "tarn-tests-";
    /// Marks a folder as one that its owner locks, and so one that may go once the lock is free.
    static constexpr const char* kOwner = "owner";

    /// Whether `name` is what `Make` names a folder.
    static bool IsRunFolder(std::string_view name) {
        return name.size() == kPrefix.size() + 6 && name.starts_with(kPrefix) &&
               std::ranges::all_of(name.substr(kPrefix.size()),
                                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    }

    /// Makes a folder and locks it; false if no folder can be made at all.
    bool Make(const std::filesystem::path& parent) {
        std::string path = parent / (std::string(kPrefix) + "XXXXXX");
        if (!mkdtemp(path.data()))
            return false;
        const int lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat held{};
        struct stat named{};
        // Still the folder that was made, and not one that another run took for stale and removed.
        if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0 && fstat(lock, &held) == 0 && held.st_nlink > 0 &&
            lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev) {
            const int owner = openat(lock, kOwner, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (owner >= 0) {
                const std::string line = std::to_string(getpid()) + "\n";
                [[maybe_unused]] const ssize_t written = write(owner, line.data(), line.size());
                close(owner);
                _lock = lock;
                _path = path;
                return true;
            }
        }
        if (lock >= 0)
            close(lock);
        return true;
    }

    /// Removes the folders of earlier runs of this user's that no running program holds. A folder without the mark
    /// may be one that is being made, and a link leads out of the parent: both stay.
    void RemoveStale(const std::filesystem::path& parent) const {
        std::error_code failed;
        for (std::filesystem::directory_iterator entry(parent, failed), end; !failed && entry != end;
             entry.increment(failed)) {
            const std::filesystem::path path = entry->path();
            if (!IsRunFolder(path.filename().string()) || path == _path)
                continue;
            const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (folder < 0)
                continue;
            struct stat info{};
            struct stat owner{};
            if (fstat(folder, &info) == 0 && info.st_uid == geteuid() &&
                fstatat(folder, kOwner, &owner, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(owner.st_mode) &&
                flock(folder, LOCK_EX | LOCK_NB) == 0) {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
            close(folder);
        }
    }

    std::string _path;
    int _lock = -1;
};

/// Whether the program shares the cores with others, as under ctest.
const char* CoresFolder() {
    const char* folder = std::getenv("TARN_TEST_CORES");
    return folder && *folder ? folder : nullptr;
}

} // namespace

int main(int argc, char** argv) {
    StopWhenTheParentEnds(getppid());
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Surroundings);
    std::vector<std::string> names = SelectedTests();

    // A single test stays in this process, where a debugger can see it, unless the program shares the cores: then it
    // waits for one as every other does.
    if (GTEST_FLAG_GET(list_tests) || (names.size() == 1 && !CoresFolder()))
        return RUN_ALL_TESTS();

    const std::size_t jobs = JobCount();
    StopOnSignals(jobs);
    SharedCores cores(CoresFolder(), jobs);
    Durations durations(cores.folder(), argv[0]);
    durations.Order(names);
    Tally tally;
    RunFolder folder;
    RunApart(names, jobs, cores, durations, tally);
    if (const int signal = stop->signal) {
        // Ended early: as the signal would have ended it, with every test ended first.
        folder.Remove();
        std::signal(signal, SIG_DFL);
        raise(signal);
    }
    durations.Save();
    for (const std::string& name : tally.failed)
        std::printf("failed: %s\n", name.c_str());
    std::printf("%d passed, %zu failed, %d skipped\n", tally.passed, tally.failed.size(), tally.skipped);
    return tally.failed.empty() && !names.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
