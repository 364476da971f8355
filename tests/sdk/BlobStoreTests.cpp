/*
 * Tests the blob store through its public API: slots are written, read, listed and deleted,
 * conflicts are settled, and failures must come back as the right error code. The BlobStoreRestart
 * tests start their own TestSdk, because they prepare the folder beforehand or share it between
 * processes; the BlobStore tests run on the SdkTest fixture, some using its `library` to arrange
 * answers, failures and delays. On disk the slot save is the file save.blob, and a name ending in
 * .partial is a write that has not finished. The small helpers wait for a task and unwrap its
 * result, so that most checks fit on one line.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "sdk/api/IBlobStoreApi.h"
#include "support/TestDisk.h"
#include "support/TestFolder.h"
#include "support/TestProcess.h"
#include "support/sdk/TestSdk.h"

#include <algorithm>
#include <filesystem>
#include <thread>

namespace Vantle {
namespace {

using namespace Testing;
using namespace std::literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Looked up at each call and not kept, since some tests start an SDK of their own.
IBlobStoreApi& Store() {
    return TestSdk::sdk().blobStoreApi();
}

// Copies by length, so zero bytes survive. Empty text gives a blob that is present and has no
// bytes, which is not the same as a container without a blob.
BlobContainer Holding(std::string_view bytes) {
    return {.blob = std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

// A missing container or blob throws here, so it cannot pass for an empty text.
std::string TextOf(const std::optional<BlobContainer>& container) {
    return std::string(Strings::AsText(container.value().blob.value()));
}

VantleResult<WritePlayerBlobResult> Write(const std::string& slot, std::string_view bytes) {
    return Store().WritePlayerBlob(slot, Holding(bytes)).Get();
}

// Only for slots that should read cleanly: an error or a conflict leaves no container, and
// unwrapping it fails the test.
std::string Read(const std::string& slot) {
    return TextOf(Store().ReadPlayerBlob(slot).Get().data().value().blobContainer);
}

// Gives 0 when the task succeeded, so one comparison covers success and failure alike.
template <class Result>
int CodeOf(const Task<Result>& task) {
    return task.Get().error() ? task.Get().error()->code : 0;
}

ForeignValue Container(ForeignValue base64) {
    return Java::Record("BlobContainer", {{"serverSyncTimestamp", "noon"}, {"base64String", std::move(base64)}});
}

// The answer in the shape the library gives it; a null stands for the side that is absent.
ForeignValue ReadAnswer(ForeignValue conflict, ForeignValue container) {
    return Java::Success(
        Java::Record("Read", {{"conflict", std::move(conflict)}, {"blobContainer", std::move(container)}}));
}

std::string BlobsFolder() {
    return Platform::dataFolder() + "/vantle/blobs";
}

/// The names of the files in the blobs' folder.
std::vector<std::string> FilesLeft() {
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(BlobsFolder()))
        names.push_back(file.path().filename());
    // A directory is walked in no particular order, and ElementsAre compares in order.
    std::ranges::sort(names);
    return names;
}

TEST(BlobStoreRestart, AStartTakesAwayWhatAWriteThatWasCutShortLeftAndNothingElse) {
    // Each file holds its own name, so reading save below also proves that its content was left
    // alone. The two that go have a name, then .blob or .remote, then six characters and .partial.
    // The others stay: notes.txt is no blob, and .blob.Ab3dE9.partial has no slot name in front.
    for (const char* name : {"save.blob", "save.blob.Ab3dE9.partial", "settings.remote.x0X0x0.partial", "notes.txt",
                             "notes.txt.Ab3dE9.partial", ".blob.Ab3dE9.partial"})
        WriteFile(BlobsFolder() + "/" + name, name);
    // Started only after the files are in place, because the start is what clears them away.
    const TestSdk game;
    EXPECT_THAT(FilesLeft(), ElementsAre(".blob.Ab3dE9.partial", "notes.txt", "notes.txt.Ab3dE9.partial", "save.blob"));
    EXPECT_EQ(Read("save"), "save.blob");
}

TEST(BlobStoreRestart, AWriteThatNobodyWaitsForIsReadBackByASecondProcess) {
    // The sv suffix keeps the length; as a plain C string this would end at its first byte.
    constexpr std::string_view kBytes = "\x00\xFF\x10"sv;
    RunInProcess([&] {
        const TestSdk game;
        Tasks::SetLockStep(false);
        // The task is dropped without waiting, so the write has to be carried through by the time
        // the child process ends.
        Store().WritePlayerBlob("save", Holding(kBytes));
    });
    const TestSdk game;
    Tasks::SetLockStep(false);
    EXPECT_EQ(Read("save"), kBytes);
}

TEST(BlobStoreRestart, AKillDuringAWriteLeavesOneWholeBlob) {
    // Different letters and lengths, so a mixture such as 200,000 b's, or a blob cut short, equals
    // neither.
    const std::string blobs[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
    const std::string started = TemporaryFolder() + "/started";
    for (int round = 0; round < 20; ++round) {
        TestProcess writer([&] {
            const TestSdk game;
            // Finished before the marker file appears, so a whole blob exists however early the
            // kill comes.
            Write("save", blobs[0]);
            WriteFile(started, "");
            for (int i = 1;; ++i)
                Write("save", blobs[i % 2]);
        });
        // Deleting fails until the writer has made the marker. Success both ends the wait and
        // clears the marker for the next round.
        while (!Files::Delete(started))
            std::this_thread::sleep_for(1ms);
        // Moves the kill along by 1.3 ms a round, from 0 to 24.7 ms, to hit different moments of a
        // write.
        std::this_thread::sleep_for(round * 1300us);
        writer.Kill();

        // A fresh process starts the SDK again, which must clear any partial file the kill left
        // before the folder is listed.
        RunInProcess([&] {
            const TestSdk game;
            const std::string found = Read("save");
            EXPECT_TRUE(found == blobs[0] || found == blobs[1]) << found.size();
            EXPECT_THAT(*Store().GetPlayerBlobs().Get().data(), ElementsAre("save"));
            EXPECT_THAT(FilesLeft(), ElementsAre("save.blob"));
        });
    }
}

using BlobStore = SdkTest;

TEST_F(BlobStore, ListsAndDeletesSlots) {
    EXPECT_THAT(*Store().GetPlayerBlobs().Get().data(), ElementsAre());
    Write("save", "one");
    // A dot in a name is allowed, and an empty blob is a real one: the slot is listed and reads
    // back as empty text.
    Write("settings.remote", "");
    EXPECT_EQ(Read("settings.remote"), "");
    EXPECT_THAT(*Store().GetPlayerBlobs().Get().data(), ElementsAre("save", "settings.remote"));

    EXPECT_FALSE(Store().DeletePlayerBlob("save").Get().data().value().conflict);
    EXPECT_EQ(CodeOf(Store().ReadPlayerBlob("save")), ErrorCodes::BlobStore::BlobNameNotFound);
    EXPECT_EQ(CodeOf(Store().DeletePlayerBlob("save")), ErrorCodes::BlobStore::BlobNameNotFound);
    // This container has no blob at all, and is refused where the empty blob above was accepted.
    EXPECT_EQ(CodeOf(Store().WritePlayerBlob("save", {})), ErrorCodes::BlobStore::BlobEmpty);
}

TEST_F(BlobStore, AnswersInOrderFromAnotherThread) {
    Tasks::SetLockStep(false);
    // Queues 21 writes to one slot without waiting. The read that follows must see the last of
    // them, which holds only if requests are served in order.
    for (int i = 0; i <= 20; ++i)
        Store().WritePlayerBlob("save", Holding(ToText(i)));
    EXPECT_EQ(Read("save"), "20");

    // Atomic because the listener may run on another thread. It counts the line only when it is
    // logged off the main thread.
    std::atomic<int> parsedElsewhere = 0;
    const auto count = [&](const LogMessage& line) {
        parsedElsewhere += line.text.starts_with("slotIds: save, ") && !Tasks::IsMainThread();
    };
    const Action<const LogMessage&> listener = count;
    Log::AddListener(listener);
    // Waits before the listener is removed, or the line could be logged with nobody listening.
    Store().GetPlayerBlobs().Wait();
    Log::RemoveListener(listener);
    EXPECT_EQ(parsedElsewhere, 1);
}

TEST_F(BlobStore, NoNameLeadsOutOfItsFolder) {
    // Covers the empty name, climbing out directly or from inside a folder, an absolute path, a
    // backslash, a zero byte, a control character and a name longer than the 255 bytes common file
    // systems allow. The s suffix keeps the zero byte inside its string.
    for (const std::string& name :
         {""s, ".."s, "../save"s, "/tmp/save"s, "a/../../b"s, "a\\b"s, "a\0b"s, "a\x7F"s, std::string(300, 'a')}) {
        SCOPED_TRACE(name);
        constexpr int kInvalid = ErrorCodes::BlobStore::BlobNameInvalid;
        EXPECT_EQ(CodeOf(Store().WritePlayerBlob(name, Holding("x"))), kInvalid);
        EXPECT_EQ(CodeOf(Store().ReadPlayerBlob(name)), kInvalid);
        EXPECT_EQ(CodeOf(Store().DeletePlayerBlob(name)), kInvalid);
        EXPECT_EQ(CodeOf(Store().ResolveConflict(name, ConflictResolution::KeepLocal)), kInvalid);
    }
    // A refused name must be turned away before the disk is touched: not even the blobs folder may
    // appear.
    EXPECT_THAT(Files::List(TemporaryFolder(), true), ElementsAre());
}

TEST_F(BlobStore, AnUnreadableSlotIsNotAMissingOne) {
    WriteFile(Local::PathOf("blobs"), "a file where the folder should be");
    EXPECT_EQ(CodeOf(Store().ReadPlayerBlob("save")), ErrorCodes::Common::DiskAccess);
    EXPECT_EQ(CodeOf(Store().GetPlayerBlobs()), ErrorCodes::Common::DiskAccess);

    Files::Delete(Local::PathOf("blobs"));
    // Now the path exists but is a folder, so it cannot be read as a file; that too must not be
    // reported as a missing slot.
    Files::CreateFolder(Local::PathOf("blobs/save.blob"));
    EXPECT_EQ(CodeOf(Store().ReadPlayerBlob("save")), ErrorCodes::Common::DiskAccess);
}

TEST_F(BlobStore, AFailedWriteNamesTheFileAndKeepsTheOldBlob) {
    Write("save", "old");
    const std::string path = Local::PathOf("blobs/save.blob");
    {
        // A full disk is told apart from others, since the player can do something about it.
        const FullDisk full;
        // The error has to carry the path and the system's own reason, here the text for a file
        // over its size limit.
        const VantleError error = Write("save", std::string(1000, 'n')).error().value();
        EXPECT_EQ(error.code, ErrorCodes::BlobStore::BlobLimitExceeded);
        EXPECT_THAT(error.message.value(), AllOf(HasSubstr(path), HasSubstr("File too large")));
    }
    {
        // The folder can be read but nothing can be created in it. That this stops the write,
        // though save.blob exists already, shows that a write goes through a new file and not into
        // the old one.
        const LimitedAccess readOnly(Local::PathOf("blobs"), 0555);
        const VantleError error = Write("save", "new").error().value();
        EXPECT_EQ(error.code, ErrorCodes::Common::DiskAccess);
        EXPECT_THAT(error.message.value(), AllOf(HasSubstr(path), HasSubstr("Permission denied")));
    }
    // Both guards ended with their blocks, so this read meets an ordinary disk.
    EXPECT_EQ(Read("save"), "old");
}

TEST_F(BlobStore, AConflictLastsUntilASideIsChosen) {
    // KeepLocal is paired with newer, not mine: the write made during the conflict reports the
    // conflict but still replaces the local side. Deleting reports it too and removes neither
    // side.
    for (const auto& [resolution, kept] :
         {std::pair(ConflictResolution::KeepRemote, "theirs"), {ConflictResolution::KeepLocal, "newer"}}) {
        Write("save", "mine");
        LocalLibrary::MakeConflict("save", "theirs");

        const ReadPlayerBlobResult read = *Store().ReadPlayerBlob("save").Get().data();
        EXPECT_FALSE(read.blobContainer);
        EXPECT_EQ(TextOf(read.conflict.value().local), "mine");
        EXPECT_EQ(TextOf(read.conflict.value().remote), "theirs");
        EXPECT_TRUE(Store().DeletePlayerBlob("save").Get().data()->conflict);
        EXPECT_TRUE(Write("save", "newer").data()->conflict);

        EXPECT_EQ(CodeOf(Store().ResolveConflict("save", resolution)), 0);
        EXPECT_EQ(Read("save"), kept);
    }
}

TEST_F(BlobStore, AConflictWinsOverAContainerAndMayLackASide) {
    // The answer holds both a conflict and a container, and the conflict has no remote side. The
    // container must be dropped and the absent side stay empty.
    const ForeignValue conflict = Java::Record("Conflict", {{"local", Container("AP8Q")}, {"remote", nullptr}});
    library.AnswerNext("readBlob", ReadAnswer(conflict, Container(std::string(252, 'A'))));

    const ReadPlayerBlobResult read = *Store().ReadPlayerBlob("save").Get().data();
    EXPECT_FALSE(read.blobContainer);
    EXPECT_FALSE(read.conflict.value().remote);
    EXPECT_EQ(read.conflict->local.value().serverSyncTimestamp, "noon");
    // The number in brackets is the length of the text after it: 00-FF-10 is 8 characters for 3
    // bytes.
    ExpectInfo("\n Local:: timestamp: noon, (8) 00-FF-10");
    ExpectInfo("Remote slotInfo null");
    // The full length is logged, 252, but only the first 100 characters of the text.
    EXPECT_THAT(TakeLogged(LogLevel::Log, "blob_container"),
                ElementsAre("\n blob_container: (252) " + std::string(100, 'A')));
}

TEST_F(BlobStore, AnAnswerThatDoesNotConvertIsAnInternalError) {
    // Each answer breaks at a different point: neither side present, text that is not Base64, a
    // record without its field, and no result at all. The code is the same for all four, so the
    // message must tell them apart.
    const std::pair<ForeignValue, const char*> cases[] = {
        {ReadAnswer(nullptr, nullptr), "Failed to parse ReadslotResult"},
        {ReadAnswer(nullptr, Container("not*base64")), "not valid Base64"},
        {Java::Success(Java::Record("Read", {})), "no field conflict"},
        {nullptr, "found null"},
    };
    for (const auto& [answer, reason] : cases) {
        library.AnswerNext("readBlob", answer);
        const VantleResult<ReadPlayerBlobResult> result = Store().ReadPlayerBlob("save").Get();
        EXPECT_FALSE(result.data());
        EXPECT_EQ(result.error().value().code, ErrorCodes::Common::Internal);
        EXPECT_THAT(*result.error()->message, testing::HasSubstr(reason));
    }
}

TEST_F(BlobStore, ArrangedFailuresRunOutAndHeldRequestsWait) {
    // Two failures are arranged and the loop uses up both; the write further down then succeeds.
    library.FailNext("writeBlob", ErrorCodes::Common::Timeout, 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ErrorCodeStrings::GetErrorString(Write("save", "lost")), "ErrorCommonTimeout");
    // The failed writes must have stored nothing.
    EXPECT_EQ(CodeOf(Store().ReadPlayerBlob("save")), ErrorCodes::BlobStore::BlobNameNotFound);

    library.HoldRequests();
    const auto held = Store().WritePlayerBlob("save", Holding("late"));
    Step(3);
    EXPECT_FALSE(held.isDone());
    library.ReleaseRequests();
    // Done as soon as the release returns, with no further Step.
    EXPECT_TRUE(held.isDone());
    EXPECT_EQ(Read("save"), "late");
}

} // namespace
} // namespace Vantle
