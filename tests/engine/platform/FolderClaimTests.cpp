/*
 * Checks that one claim at a time can hold a folder, that a refusal names the holder when it can,
 * and that the hold ends with the claim or its process. Refusal tries a claim and lets it go
 * again, so it serves both to see that a folder is taken and that it is free. The claim file
 * carries the holder's process id, but what the file says does not decide whether the folder is
 * held. Other processes are started where the hold must end with its owner or must not pass to a
 * program.
 */
#include "engine/platform/Files.h"
#include "engine/platform/FolderClaim.h"
#include "support/TestDisk.h"
#include "support/TestFolder.h"
#include "support/TestProcess.h"

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

// POSIX leaves this declaration to the program. It hands the test's own environment to the
// programs started below.
extern char** environ;

namespace Engine {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

std::string ClaimFile(const std::string& folder) {
    return folder + "/" + std::string(FolderClaim::kFileName);
}

/// Who was turned away from `folder`, with what message; nothing when the claim was granted, and then let go.
std::optional<FolderInUse> Refusal(const std::string& folder) {
    try {
        // Lives only inside the try block, so a granted claim is released before the caller gets
        // its answer.
        const FolderClaim claim(folder);
        return std::nullopt;
    } catch (const FolderInUse& refusal) {
        return refusal;
    }
}

/// Waits for a holder to write its id into the folder's claim.
std::string AwaitHolder(const std::string& folder) {
    // Gives up after about ten seconds with an empty string, which the caller has to check.
    for (int tries = 0; tries < 1000; ++tries) {
        // The file can exist for a moment before the id is in it, so an empty one means waiting
        // on.
        if (const std::optional<std::string> id = Files::ReadIfExists(ClaimFile(folder)); id && !id->empty())
            return *id;
        std::this_thread::sleep_for(10ms);
    }
    return {};
}

TEST(FolderClaim, TurnsAwayEveryOtherClaimOfTheFolderNamingItsHolder) {
    const std::string folder = TemporaryFolder() + "/data";
    const std::string other = TemporaryFolder() + "/other";
    Files::CreateFolder(folder);
    Files::CreateFolder(other);
    // Left by a holder that was killed: its id is no reason to turn anyone away.
    Files::Write(ClaimFile(folder), "999999\n");
    {
        const FolderClaim claim(folder);
        // The new holder has replaced the id that was left behind.
        EXPECT_EQ(Files::Read(ClaimFile(folder)), std::to_string(::getpid()) + "\n");
        // The second claim comes from the same process, so belonging to the holder's process is no
        // way in.
        const std::optional<FolderInUse> refusal = Refusal(folder);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->folder, folder);
        EXPECT_EQ(refusal->holder, ::getpid());
        EXPECT_EQ(std::string(refusal->what()),
                  folder + " is in use by another copy of the game, process " + std::to_string(::getpid()));
        // The path differs but leads to the same folder, so comparing names would not be enough.
        EXPECT_TRUE(Refusal(folder + "/../data")) << "A claim of the folder by another name was granted.";
        EXPECT_FALSE(Refusal(other)) << "A claim of another folder was refused.";
    }
    EXPECT_FALSE(Refusal(folder)) << "A claim that was let go still holds.";
    // Even a filter that accepts every name must not sweep the claim file away. It stays after the
    // claim is let go.
    EXPECT_THAT(Files::DeleteUnfinishedWrites(folder, [](std::string_view) { return true; }), testing::IsEmpty());
    EXPECT_TRUE(Files::Exists(ClaimFile(folder)));
}

TEST(FolderClaim, NamesNoHolderBeforeItHasWrittenItsId) {
    const std::string folder = TemporaryFolder() + "/data";
    Files::CreateFolder(folder);
    const FolderClaim claim(folder);
    // Puts the file in the state between being created and receiving the id, while the claim is
    // still held.
    std::filesystem::resize_file(ClaimFile(folder), 0);
    const std::optional<FolderInUse> refusal = Refusal(folder);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->holder, std::nullopt);
    EXPECT_EQ(std::string(refusal->what()), folder + " is in use by another copy of the game");
}

TEST(FolderClaim, HoldsAFolderThatCannotBeWrittenAndNamesNoHolderThere) {
    // The id of a process that has ended, left by an earlier holder while the folder could still be written.
    pid_t ended = 0;
    char truth[] = "true";
    char* arguments[] = {truth, nullptr};
    ASSERT_EQ(::posix_spawnp(&ended, "true", nullptr, nullptr, arguments, environ), 0);
    // Waiting collects the ended process, so its id no longer belongs to a running one.
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    for (const bool wasClaimed : {false, true}) {
        SCOPED_TRACE(wasClaimed ? "claimed before" : "never claimed");
        const std::string folder = TemporaryFolder() + (wasClaimed ? "/claimed" : "/new");
        Files::CreateFolder(folder);
        if (wasClaimed) {
            Files::Write(ClaimFile(folder), std::to_string(ended) + "\n");
            // The file must be written before the folder is closed to writing, and is itself made
            // read-only so that a new holder cannot put its id there.
            std::filesystem::permissions(ClaimFile(folder), std::filesystem::perms::owner_read);
        }
        const LimitedAccess readOnly(folder, 0555);
        {
            const FolderClaim claim(folder);
            const std::optional<FolderInUse> refusal = Refusal(folder);
            ASSERT_TRUE(refusal);
            // The holder could not record itself, and the id in the file is an ended process's.
            // Naming that one would mislead, so none is named.
            EXPECT_EQ(refusal->holder, std::nullopt);
            EXPECT_EQ(std::string(refusal->what()), folder + " is in use by another copy of the game");
        }
        EXPECT_FALSE(Refusal(folder)) << "A claim that was let go still holds.";
        // The claim left no trace: an old file keeps its text and a missing one was not created.
        if (wasClaimed)
            EXPECT_EQ(Files::Read(ClaimFile(folder)), std::to_string(ended) + "\n");
        else
            EXPECT_FALSE(Files::Exists(ClaimFile(folder)));
    }
}

TEST(FolderClaim, GoesWithAKilledHolder) {
    const std::string folder = TemporaryFolder() + "/data";
    Files::CreateFolder(folder);
    TestProcess holder([&] {
        const FolderClaim claim(folder);
        // Far longer than the test takes, so the claim does not end by leaving its scope.
        std::this_thread::sleep_for(1h);
    });
    // Has to come before Refusal, which might otherwise get the claim before the other process
    // does.
    const std::string id = AwaitHolder(folder);
    ASSERT_FALSE(id.empty()) << "The other process never claimed the folder.";
    const std::optional<FolderInUse> refusal = Refusal(folder);
    ASSERT_TRUE(refusal);
    // A missing holder becomes 0, which cannot match the id that was read.
    EXPECT_EQ(std::to_string(refusal->holder.value_or(0)) + "\n", id);
    holder.Kill();
    EXPECT_FALSE(Refusal(folder)) << "A killed holder still keeps the folder.";
}

TEST(FolderClaim, StaysWithItsProcessAndNotWithTheProgramsThatItStarts) {
    const std::string folder = TemporaryFolder() + "/data";
    Files::CreateFolder(folder);
    // Declared outside the block, as the program outlives the claim and must be ended afterwards.
    pid_t child = 0;
    {
        const FolderClaim claim(folder);
        char sleep[] = "sleep";
        char seconds[] = "60";
        char* arguments[] = {sleep, seconds, nullptr};
        // The program runs on for a minute after the claim is gone, so a hold that it had
        // inherited would still be in force at the next check.
        ASSERT_EQ(::posix_spawnp(&child, "sleep", nullptr, nullptr, arguments, environ), 0);
    }
    // A failed EXPECT lets the test go on, so the program is still killed and collected.
    EXPECT_FALSE(Refusal(folder)) << "A program that the holder started keeps the folder.";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

} // namespace
} // namespace Engine
