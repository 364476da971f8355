// Runs every selected test in a process of its own, so that no state of the engine needs a way to be reset.

#include "support/TestFolder.h"
#include "support/TestLog.h"

#include <fnmatch.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ranges>
#include <string>
#include <vector>

namespace {

constexpr unsigned kTimeLimitSeconds = 900;
constexpr int kSkippedStatus = 77;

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

/// How many tests run side by side: TARN_TEST_JOBS, else a quarter of the cores, since ctest also runs the programs
/// side by side.
std::size_t JobCount() {
    if (const char* jobs = std::getenv("TARN_TEST_JOBS"))
        return std::max(1L, std::strtol(jobs, nullptr, 10));
    return std::max(1L, sysconf(_SC_NPROCESSORS_ONLN) / 4);
}

/// A test in a process of its own, whose output is kept until it ends, so that tests side by side never mix their
/// lines.
struct Child {
    std::size_t index = 0;
    FILE* output = nullptr;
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

void RunApart(const std::vector<std::string>& names, Tally& tally) {
    const std::size_t jobs = JobCount();
    std::map<pid_t, Child> running;
    std::size_t next = 0;
    while (next < names.size() || !running.empty()) {
        while (next < names.size() && running.size() < jobs) {
            FILE* output = std::tmpfile();
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child == 0) {
                if (output) {
                    dup2(fileno(output), STDOUT_FILENO);
                    dup2(fileno(output), STDERR_FILENO);
                }
                std::exit(RunHere(names[next]));
            }
            running.emplace(child, Child{.index = next++, .output = output});
        }
        int status = -1;
        const pid_t ended = wait(&status);
        const auto child = running.find(ended);
        if (child == running.end())
            continue;
        Report(names[child->second.index], status, child->second.output, tally);
        running.erase(child);
    }
    std::ranges::sort(tally.failed);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Surroundings);
    const std::vector<std::string> names = SelectedTests();

    // A single test stays in this process, where a debugger can see it.
    if (GTEST_FLAG_GET(list_tests) || names.size() == 1)
        return RUN_ALL_TESTS();

    Tally tally;
    RunApart(names, tally);
    for (const std::string& name : tally.failed)
        std::printf("failed: %s\n", name.c_str());
    std::printf("%d passed, %zu failed, %d skipped\n", tally.passed, tally.failed.size(), tally.skipped);
    return tally.failed.empty() && !names.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
