// The harness itself: whatever a test starts ends with it, however it ends, and gives back its core. The tests here run
// this program's own fixtures in a second run of it, as ctest runs a program, on cores of their own.

#include "engine/core/Exception.h"
#include "support/TestCores.h"
#include "support/TestFolder.h"
#include "support/TestProcess.h"
#include "support/TestProgram.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

std::vector<pid_t> Noted() {
    std::vector<pid_t> noted;
    std::ifstream file(std::getenv("TARN_HARNESS_PIDS"));
    for (pid_t process = 0; file >> process;)
        noted.push_back(process);
    return noted;
}

/// Waits until `count` processes have been noted.
void AwaitNoted(std::size_t count) {
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
         Noted().size() < count && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GE(Noted().size(), count) << "The fixtures did not start.";
}

/// Whether `process` has ended: gone, or dead and not yet reaped.
bool HasEnded(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string id, name, state;
    return !(stat >> id >> name >> state) || state == "Z" || state == "X";
}

/// Every noted process but `except` ends soon; those that do not are killed, so that this test leaves nothing either.
void ExpectAllEnded(pid_t except = 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (const pid_t process : Noted()) {
        if (process == except)
            continue;
        while (!HasEnded(process) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Only one that runs on is killed: the id of one that ended may already be another process'.
        if (!HasEnded(process)) {
            ADD_FAILURE() << "Process " << process << " runs on.";
            kill(process, SIGKILL);
        }
    }
}

/// What the two fixtures of `DISABLED_Leaves` note: each test and the program, and what the tests started: a second
/// process, a shell, and the shell's child.
constexpr std::size_t kNotedByLeaves = 7;

// The fixtures, which only a second run of this program runs.

/// Notes a process that a fixture started, for the test that runs it to look for.
void Note(pid_t process) {
    const int file = open(std::getenv("TARN_HARNESS_PIDS"), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    const std::string line = std::to_string(process) + "\n";
    ASSERT_EQ(write(file, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    close(file);
}

/// Ends the fixture's test as TARN_HARNESS_END says: by its alarm, by a crash, or not at all.
[[noreturn]] void End() {
    const std::string end = std::getenv("TARN_HARNESS_END");
    if (end == "alarm")
        alarm(1);
    else if (end == "crash")
        std::abort();
    while (true)
        pause();
}

TEST(DISABLED_Leaves, ASecondProcess) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    TestProcess second([&] {
        Note(getpid());
        ASSERT_EQ(write(started[1], "!", 1), 1);
        while (true)
            pause();
    });
    close(started[1]);
    char sign = 0;
    ASSERT_EQ(read(started[0], &sign, 1), 1);
    Note(getpid());
    Note(getppid());
    End();
}

TEST(DISABLED_Leaves, AProgramWithAChildOfItsOwn) {
    TestProgram program("/bin/sh", {"-c", R"(sleep 100000 & echo $! >>"$TARN_HARNESS_PIDS"
                                             echo $$ >>"$TARN_HARNESS_PIDS"; echo started; wait)"});
    ASSERT_TRUE(program.ReadUntil("started"));
    Note(getpid());
    Note(getppid());
    End();
}

// Beside those above, while the program runs on: what they started ends with them, not only with the program.
TEST(DISABLED_Awaits, TheOthersToEnd) {
    AwaitNoted(kNotedByLeaves);
    ExpectAllEnded(getppid());
}

TEST(DISABLED_Holds, ItsCore) {
    const char* folder = std::getenv("TARN_TEST_CORES");
    ASSERT_TRUE(folder);
    const int core = open((std::string(folder) + "/core-0").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(core, 0);
    EXPECT_NE(flock(core, LOCK_EX | LOCK_NB), 0) << "The only core is free while the test runs.";
    close(core);
}

// The tests.

/// A second run of this program on the fixtures that `filter` selects, ended as `end` says, with `jobs` cores of its
/// own in `folder`.
struct Fixtures {
    Fixtures(const std::string& name, const char* end, int jobs) : folder(TemporaryFolder() + "/" + name) {
        fs::create_directories(folder);
        setenv("TARN_HARNESS_PIDS", pids().c_str(), 1);
        setenv("TARN_HARNESS_END", end, 1);
        setenv("TARN_TEST_CORES", cores().c_str(), 1);
        setenv("TARN_TEST_JOBS", std::to_string(jobs).c_str(), 1);
        // What a second run that is killed leaves, it leaves in this test's folder, which goes with the test.
        setenv("TMPDIR", folder.c_str(), 1);
    }

    std::vector<std::string> Arguments(const std::string& filter) const {
        return {"--gtest_also_run_disabled_tests", "--gtest_filter=" + filter};
    }

    std::string pids() const { return folder + "/pids"; }
    std::string cores() const { return folder + "/cores"; }

    void ExpectCoresFree() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(cores())) {
            if (!entry.path().filename().string().starts_with("core-"))
                continue;
            const int core = open(entry.path().c_str(), O_RDWR | O_CLOEXEC);
            EXPECT_EQ(flock(core, LOCK_EX | LOCK_NB), 0) << entry.path() << " is still held.";
            close(core);
        }
    }

    std::string folder;
};

std::string ThisProgram() {
    return fs::read_symlink("/proc/self/exe");
}

TEST(Harness, EndsAllThatATestStartedWhenTheTestDies) {
    for (const char* end : {"alarm", "crash"}) {
        SCOPED_TRACE(end);
        const Fixtures fixtures(end, end, 3);
        TestProgram run(ThisProgram(), fixtures.Arguments("DISABLED_Leaves.*:DISABLED_Awaits.*"));
        const std::string log = run.ReadToEnd();
        EXPECT_EQ(run.Wait(), EXIT_FAILURE) << log;
        EXPECT_THAT(log, HasSubstr("FAILED DISABLED_Leaves.ASecondProcess (killed by a signal)"));
        EXPECT_THAT(log, HasSubstr("FAILED DISABLED_Leaves.AProgramWithAChildOfItsOwn (killed by a signal)"));
        EXPECT_THAT(log, Not(HasSubstr("FAILED DISABLED_Awaits")));
        EXPECT_EQ(Noted().size(), kNotedByLeaves);
        ExpectAllEnded();
        fixtures.ExpectCoresFree();
    }
}

// As a CI runner that runs out of time kills ctest, and nothing else; or the program itself, which then can end
// nothing: each test ends its own, with what outlived its parent, as a shell's background program does.
TEST(Harness, EndsEveryTestWhenItsRunnerOrItsProgramIsKilled) {
    for (const bool isRunnerKilled : {true, false}) {
        SCOPED_TRACE(isRunnerKilled ? "runner" : "program");
        const Fixtures fixtures(isRunnerKilled ? "runner" : "program", "stay", 2);
        std::string command = "\"$0\"";
        for (const std::string& argument : fixtures.Arguments("DISABLED_Leaves.*"))
            command += " '" + argument + "'";
        // Not the last command, so that the shell stays the program's parent.
        TestProgram killed = isRunnerKilled ? TestProgram("/bin/sh", {"-c", command + "; exit $?", ThisProgram()})
                                            : TestProgram(ThisProgram(), fixtures.Arguments("DISABLED_Leaves.*"));
        AwaitNoted(kNotedByLeaves);
        killed.Kill();
        ExpectAllEnded();
        fixtures.ExpectCoresFree();
    }
}

TEST(Harness, RunsASingleTestOnASharedCore) {
    const Fixtures fixtures("single", "stay", 1);
    TestProgram run(ThisProgram(), fixtures.Arguments("DISABLED_Holds.ItsCore"));
    const std::string log = run.ReadToEnd();
    EXPECT_EQ(run.Wait(), EXIT_SUCCESS) << log;
}

// A parent that ignores its children's ends passes that on to this program, whose tests would then end unseen.
TEST(Harness, SeesItsTestsEndWhenStartedWithChildrenIgnored) {
    const Fixtures fixtures("ignored", "stay", 1);
    std::string command = "trap '' CHLD; exec \"$0\"";
    for (const std::string& argument : fixtures.Arguments("DISABLED_Holds.ItsCore"))
        command += " '" + argument + "'";
    TestProgram run("/bin/bash", {"-c", command, ThisProgram()});
    const std::string log = run.ReadToEnd();
    EXPECT_EQ(run.Wait(), EXIT_SUCCESS) << log;
    EXPECT_THAT(log, HasSubstr("1 passed, 0 failed, 0 skipped"));
}

TEST(Harness, GoesOnSharingTheCoresWhenOneCannotBeOpenedAgain) {
    const std::string folder = TemporaryFolder() + "/cores";
    SharedCores cores(folder.c_str(), 2);
    ASSERT_EQ(cores.folder(), folder);
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &usual), 0);
    // No descriptor is left to open: the core is taken, and its file cannot be opened again.
    const int lowest = dup(STDIN_FILENO);
    close(lowest);
    rlimit none = usual;
    none.rlim_cur = static_cast<rlim_t>(lowest);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const std::optional<int> first = cores.Take();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &usual), 0);
    ASSERT_TRUE(first && *first >= 0);

    const std::optional<int> second = cores.Take();
    ASSERT_TRUE(second.has_value());
    EXPECT_GE(*second, 0) << "The program stopped sharing the cores.";
    EXPECT_EQ(cores.Take(), std::nullopt) << "Both cores are taken.";
    SharedCores::HandOver(*first);
    const std::optional<int> again = cores.Take();
    ASSERT_TRUE(again.has_value()) << "The core whose file failed to open is not offered again.";
    EXPECT_GE(*again, 0);
    SharedCores::HandOver(*second);
    SharedCores::HandOver(*again);
}

/// The names in `folder`, in order.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

/// The one run folder that is in `after` and not in `before`.
std::string Added(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::vector<std::string> added;
    std::ranges::set_difference(after, before, std::back_inserter(added));
    std::erase_if(added, [](const std::string& name) { return !name.starts_with("tarn-tests-"); });
    return added.size() == 1 ? added.front() : "";
}

// A program killed by SIGKILL cannot remove its run folder: the next run does, once all that it started has ended. It
// keeps the folder of a run that goes on, the target of a link, and what only looks like a run folder.
TEST(Harness, RemovesTheRunFolderOfAKilledRunButNotOfOneThatRuns) {
    const Fixtures fixtures("stale", "stay", 3);
    const std::string outside = fixtures.folder + "/outside";
    const std::vector<std::string> lookalikes = {outside, fixtures.folder + "/tarn-tests-short",
                                                 fixtures.folder + "/tarn-tests-a-b-cd"};
    for (const std::string& kept : lookalikes) {
        fs::create_directories(kept);
        std::ofstream(kept + "/owner") << "1\n";
    }
    fs::create_directory_symlink(outside, fixtures.folder + "/tarn-tests-linked");

    std::vector<std::string> before = Entries(fixtures.folder);
    std::string stale;
    {
        TestProgram killed(ThisProgram(), fixtures.Arguments("DISABLED_Leaves.*"));
        AwaitNoted(kNotedByLeaves);
        stale = Added(before, Entries(fixtures.folder));
        ASSERT_THAT(stale, testing::StartsWith("tarn-tests-"));
        killed.Kill();
        ExpectAllEnded();
    }
    ASSERT_TRUE(fs::exists(fixtures.folder + "/" + stale));
    fs::remove(fixtures.pids());

    before = Entries(fixtures.folder);
    TestProgram running(ThisProgram(), fixtures.Arguments("DISABLED_Leaves.*"));
    AwaitNoted(kNotedByLeaves);
    EXPECT_FALSE(fs::exists(fixtures.folder + "/" + stale)) << "The killed run's folder is left.";
    const std::vector<std::string> withRunning = Entries(fixtures.folder);
    std::vector<std::string> gone;
    std::ranges::set_difference(before, withRunning, std::back_inserter(gone));
    EXPECT_EQ(gone, std::vector<std::string>{stale});

    TestProgram next(ThisProgram(), fixtures.Arguments("DISABLED_Holds.ItsCore"));
    const std::string log = next.ReadToEnd();
    EXPECT_EQ(next.Wait(), EXIT_SUCCESS) << log;
    EXPECT_EQ(Entries(fixtures.folder), withRunning) << "A run removed what it should have kept.";
    for (const std::string& kept : lookalikes)
        EXPECT_TRUE(fs::exists(kept + "/owner")) << kept;
    running.Kill();
    ExpectAllEnded();
}

std::vector<std::string> OpenDescriptors() {
    std::vector<std::string> open;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd"))
        open.push_back(entry.path().filename());
    return open;
}

TEST(Harness, StartsAProgramOrSaysWhyItCannotAndKeepsNothingOpen) {
    const std::vector<std::string> before = OpenDescriptors();
    try {
        TestProgram("/nowhere/program", {});
        ADD_FAILURE() << "A program that is not there started.";
    } catch (const Engine::InvalidOperation& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("Could not start /nowhere/program: No such file or directory"));
    }
    EXPECT_EQ(OpenDescriptors(), before);

    TestProgram echo("/bin/sh", {"-c", "echo one; exit 3"});
    EXPECT_EQ(echo.ReadToEnd(), "one\n");
    EXPECT_EQ(echo.Wait(), 3);
}

} // namespace
} // namespace Testing
