/*
 * Exercises files, preferences and the system language against real folders and processes. The
 * file tests tell apart a missing path, one that cannot be used and a full disk, and check that a
 * write either replaces the whole file or leaves the old one. A write that is cut short can leave
 * a partial file beside its target, and several tests pin down which of those may be deleted.
 * Preferences are read back from another process's changes, and are tried with a damaged file and
 * a full disk.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "support/TestDisk.h"
#include "support/TestFolder.h"
#include "support/TestLog.h"
#include "support/TestProcess.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using Reason = FileError::Reason;

// Nothing means that the operation succeeded. Exceptions other than FileError pass through and
// fail the test.
std::optional<Reason> FailureOf(const std::function<void()>& operation) {
    try {
        operation();
        return std::nullopt;
    } catch (const FileError& error) {
        return error.reason;
    }
}

TEST(Files, WritesReadsListsAndDeletes) {
    const std::string folder = TemporaryFolder() + "/saves";
    // The length is given because the zero byte would otherwise end the text after "a".
    const std::string bytes("a\0b", 3);
    // The first write also creates the missing folders, and the second replaces the content.
    Files::Write(folder + "/user/b", "old");
    Files::Write(folder + "/user/b", bytes);
    Files::Copy(folder + "/user/b", folder + "/a");
    EXPECT_EQ(Files::Read(folder + "/a"), bytes);
    // Without the second argument the listing stops at this folder and leaves out user/b.
    EXPECT_THAT(Files::List(folder), ElementsAre(folder + "/a"));
    EXPECT_THAT(Files::List(folder, true), ElementsAre(folder + "/a", folder + "/user/b"));

    EXPECT_TRUE(Files::Delete(folder + "/a"));
    // Deleting what is no longer there is reported by the result and not by an exception.
    EXPECT_FALSE(Files::Delete(folder + "/a"));
    // user/b is still inside, so the folder goes only when its content may go too.
    EXPECT_EQ(FailureOf([&] { Files::DeleteFolder(folder, false); }), Reason::Inaccessible);
    EXPECT_TRUE(Files::DeleteFolder(folder, true));
}

TEST(Files, TellsMissingFromUnreadable) {
    const std::string missing = TemporaryFolder() + "/missing";
    EXPECT_EQ(Files::ReadIfExists(missing), std::nullopt);
    EXPECT_EQ(FailureOf([&] { Files::Read(missing); }), Reason::Missing);
    // A folder exists but cannot be read as a file. Returning nothing here would pass it off as
    // missing.
    EXPECT_EQ(FailureOf([&] { Files::ReadIfExists(TemporaryFolder()); }), Reason::Inaccessible);
}

TEST(Files, AFullDeviceAndAUsedUpQuotaAreBothNoRoom) {
    const struct {
        int systemCode;
        Reason reason;
        const char* text;
    } kCases[] = {
        {ENOSPC, Reason::Full, "No space left on device"},
        {EDQUOT, Reason::Full, "Disk quota exceeded"},
        {EFBIG, Reason::Full, "File too large"},
        {ENOENT, Reason::Missing, "No such file or directory"},
        {EROFS, Reason::Inaccessible, "Read-only file system"},
        {EACCES, Reason::Inaccessible, "Permission denied"},
    };
    // The errors are built straight from system codes, so no disk has to be in these states.
    for (const auto& one : kCases) {
        const FileError error("write", "/data/saves/save", one.systemCode);
        EXPECT_EQ(error.reason, one.reason) << one.text;
        EXPECT_EQ(std::string(error.what()), std::string("Could not write /data/saves/save: ") + one.text);
    }
}

TEST(Files, AFailedWriteLeavesTheOldBytesAndNothingElse) {
    const std::string folder = TemporaryFolder() + "/full";
    Files::Write(folder + "/save", "old");
    // Comes after the first write, which still needs the room.
    const FullDisk full;
    EXPECT_EQ(FailureOf([&] { Files::Write(folder + "/save", std::string(100, 'x')); }), Reason::Full);
    EXPECT_EQ(Files::Read(folder + "/save"), "old");
    // One entry means that the failed write removed its own partial file. The empty braces stand
    // for the end of the listing.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST(Files, DeleteOnlyWhatAnUnfinishedWriteToATargetLeft) {
    const std::string folder = TemporaryFolder() + "/blobs";
    const std::string user = TemporaryFolder() + "/mine";
    // The target, names that no write makes, a partial file beside no target, one that is still being filled, and a
    // link to a file of the user's.
    const std::vector<std::string> kept = {"save.blob",
                                           "save.blob.partial",
                                           "save.blob.Ab3dE.partial",
                                           "save.blob.Ab-dE9.partial",
                                           ".Ab3dE9.partial",
                                           "save.blob.Ab3dE9.partial~",
                                           "save.blob.Ab3dE9.partialX",
                                           "notes.txt.Ab3dE9.partial",
                                           "save.blob.Zz9zZ9.partial",
                                           "save.blob.Linked.partial"};
    for (const std::string& name : kept)
        WriteFile(folder + "/" + name, name);
    WriteFile(folder + "/save.blob.Ab3dE9.partial", "cut short");
    // No settings.blob exists, yet this one has to go: the target's name counts, not its presence.
    WriteFile(folder + "/settings.blob.x0X0x0.partial", "cut short");
    // "Folder" has six letters, so the name fits and only being a folder saves it.
    WriteFile(folder + "/save.blob.Folder.partial/inside", "a folder of the same name");
    WriteFile(user, "the user's");
    // The loop above made an ordinary file of this name, which has to make way for the link.
    std::filesystem::remove(folder + "/save.blob.Linked.partial");
    std::filesystem::create_symlink(user, folder + "/save.blob.Linked.partial");
    const int writing = ::open((folder + "/save.blob.Zz9zZ9.partial").c_str(), O_RDONLY);
    // An exclusive lock marks the file as still being written. It belongs to the open descriptor
    // and lasts until that is closed.
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);

    const auto isBlob = [](std::string_view name) { return name.ends_with(".blob"); };
    EXPECT_THAT(Files::DeleteUnfinishedWrites(folder, isBlob),
                ElementsAre(folder + "/save.blob.Ab3dE9.partial", folder + "/settings.blob.x0X0x0.partial"));
    // symlink_status looks at the link itself, so a deleted link is noticed even though its target
    // remains.
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder + "/" + name))) << name;
    EXPECT_EQ(Files::Read(user), "the user's");
    EXPECT_EQ(Files::Read(folder + "/save.blob.Folder.partial/inside"), "a folder of the same name");
    ::close(writing);
    // With the descriptor closed the lock is gone, and the same file now counts as left over.
    EXPECT_THAT(Files::DeleteUnfinishedWrites(folder, isBlob), ElementsAre(folder + "/save.blob.Zz9zZ9.partial"));
    // A missing folder has nothing to delete and is no error.
    EXPECT_THAT(Files::DeleteUnfinishedWrites(TemporaryFolder() + "/missing", isBlob), ElementsAre());
}

TEST(Files, AWriteTakesAwayWhatAnEarlierOneToTheSameFileLeft) {
    const std::string folder = TemporaryFolder() + "/saves";
    WriteFile(folder + "/save.Ab3dE9.partial", "cut short");
    WriteFile(folder + "/other.Ab3dE9.partial", "cut short");
    Files::Write(folder + "/save", "whole");
    EXPECT_FALSE(std::filesystem::exists(folder + "/save.Ab3dE9.partial"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/other.Ab3dE9.partial"));
    // The finished file and the other target's leftover, and nothing from this write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

TEST(Preferences, OutliveTheProcess) {
    // The changes are made in another process, so the values below can only have come from
    // storage.
    RunInProcess([] {
        Preferences::SetInt("count", 3);
        Preferences::SetFloat("volume", 1);
        Preferences::SetString("name", "Fern");
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
    });
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "Fern");
    // The value was stored as a float. Asking for an integer gives the fallback and does not
    // convert it.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, SetADamagedFileAsideAndReportAFailedChange) {
    const std::string path = Platform::dataFolder() + "/preferences.json";
    // The closing brace is missing, as if the file had been cut short.
    Files::Write(path, R"({"count": 3)");
    // The damaged text must not block the change: it is kept beside the file and a new file is
    // begun.
    EXPECT_TRUE(Preferences::SetInt("count", 1));
    ExpectWarning("damaged");
    EXPECT_EQ(Files::Read(path + ".damaged"), R"({"count": 3)");

    const FullDisk full;
    EXPECT_FALSE(Preferences::SetInt("count", 2));
    ExpectError("Could not write");
    // The refused change does not linger in memory either, so the value still agrees with the
    // disk.
    EXPECT_EQ(Preferences::GetInt("count"), 1);
}

TEST(Platform, TakesTheLanguageFromTheLocale) {
    // The encoding after the dot and the modifier after "@" are dropped, and the underscore
    // becomes a hyphen. "C" names no language and falls back to English.
    for (const auto& [locale, tag] : {std::pair{"pt_BR.UTF-8", "pt-BR"}, {"de@euro", "de"}, {"C.UTF-8", "en"}}) {
        ::setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Platform::systemLanguage(), tag);
    }
}

} // namespace
} // namespace Engine
