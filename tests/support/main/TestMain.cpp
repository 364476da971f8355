// Runs every selected test in a process of its own, so that no state of the engine needs a way to be reset.

#include "support/TestFolder.h"
#include "support/TestLog.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <thread>
#include <vector>

namespace {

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

/// The cores that programs side by side share, as one lock file for each in the folder that TARN_TEST_CORES names
/// (ctest gives every program the same). A test's process holds one for as long as it lives, and the lock goes with
/// it however it ends, so a program that is killed never keeps a core from the others. Without the folder, a
/// program has all of them to itself.
class SharedCores {
public:
    explicit SharedCores(std::size_t count) {
        const char* folder = std::getenv("TARN_TEST_CORES");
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

    /// The folder where programs that share the cores also keep what they learn of their tests, if any.
    const std::string& folder() const { return _folder; }

    /// Locks a free core for the next test: its file, -1 for a program alone, or nothing while all are taken.
    std::optional<int> Take() {
        if (_files.empty())
            return -1;
        const std::size_t first = _turn++;
        for (std::size_t i = 0; i < _files.size(); ++i) {
            const std::size_t core = (first + i) % _files.size();
            if (flock(_files[core], LOCK_EX | LOCK_NB) != 0)
                continue;
            const int taken = _files[core];
            // A fresh description of the same file: the lock stays with the one that the test's process keeps.
            _files[core] = Open(core);
            if (_files[core] < 0) {
                Abandon("cannot be opened");
                close(taken);
                return -1;
            }
            return taken;
        }
        return std::nullopt;
    }

    /// In the test's process, which keeps only the lock that it was given, until it ends.
    void LeaveToTest() {
        for (const int file : _files)
            close(file);
        _files.clear();
    }

    /// In this process, once the test's process has the lock.
    static void HandOver(int taken) {
        if (taken >= 0)
            close(taken);
    }

private:
    int Open(std::size_t core) const {
        return open((_folder + "/core-" + std::to_string(core)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    }

    void Abandon(const char* what) {
        std::fprintf(stderr, "The folder of shared cores %s %s (%s): this program counts its cores alone.\n",
                     _folder.c_str(), what, std::strerror(errno));
        for (const int file : _files)
            if (file >= 0)
                close(file);
        _files.clear();
        _folder.clear();
    }

    std::string _folder;
    std::vector<int> _files;
    std::size_t _turn = static_cast<std::size_t>(getpid());
};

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

void RunApart(const std::vector<std::string>& names, std::size_t jobs, SharedCores& cores, Durations& durations,
              Tally& tally) {
    std::map<pid_t, Child> running;
    std::size_t next = 0;
    while (next < names.size() || !running.empty()) {
        bool isWaitingForCores = false;
        while (next < names.size() && running.size() < jobs) {
            const std::optional<int> core = cores.Take();
            if (!core) {
                isWaitingForCores = true;
                break;
            }
            FILE* output = std::tmpfile();
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child == 0) {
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
            running.emplace(child, Child{.index = next++, .output = output, .start = Clock::now()});
        }
        // While other programs hold the cores, look again now and then for one that they have let go.
        if (running.empty()) {
            if (next < names.size())
                std::this_thread::sleep_for(durations.Wait(names[next]));
            continue;
        }
        int status = -1;
        const pid_t ended = waitpid(-1, &status, isWaitingForCores ? WNOHANG : 0);
        if (ended == 0)
            std::this_thread::sleep_for(durations.Wait(names[next]));
        const auto child = running.find(ended);
        if (child == running.end())
            continue;
        durations.Add(names[child->second.index], Clock::now() - child->second.start);
        Report(names[child->second.index], status, child->second.output, tally);
        running.erase(child);
    }
    std::ranges::sort(tally.failed);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Surroundings);
    std::vector<std::string> names = SelectedTests();

    // A single test stays in this process, where a debugger can see it.
    if (GTEST_FLAG_GET(list_tests) || names.size() == 1)
        return RUN_ALL_TESTS();

    const std::size_t jobs = JobCount();
    SharedCores cores(jobs);
    Durations durations(cores.folder(), argv[0]);
    durations.Order(names);
    Tally tally;
    RunApart(names, jobs, cores, durations, tally);
    durations.Save();
    for (const std::string& name : tally.failed)
        std::printf("failed: %s\n", name.c_str());
    std::printf("%d passed, %zu failed, %d skipped\n", tally.passed, tally.failed.size(), tally.skipped);
    return tally.failed.empty() && !names.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
