/*
 * Runs the game's save service and social platform on top of the SDK, with the local library as
 * the store. The Publisher fixture boots a game with both adapters and wraps the callback
 * interfaces in small helpers that return the outcome as text, either a saved day or the name of a
 * result. Tests make the library fail its next call, limit access to the files or create a
 * conflict, and then compare results. Since whoever receives a failed result reports it, most of
 * them also check that no error was logged along the way.
 */
#include "engine/core/Pending.h"
#include "engine/platform/Platform.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/state/GameData.h"
#include "sdk/adapter/VantleSaveProvider.h"
#include "sdk/adapter/VantleSocialPlatform.h"
#include "sdk/api/IAchievementsApi.h"
#include "sdk/api/IBlobStoreApi.h"
#include "sdk/api/IProfilesApi.h"
#include "support/TestDisk.h"
#include "support/TestFolder.h"
#include "support/TestLog.h"
#include "support/framework/TestDiary.h"
#include "support/sdk/TestSdk.h"

namespace BrindleTools::AdapterTests {

using namespace Testing;
using namespace SocialPlatforms::VantlePlatform;
using namespace Vantle::ErrorCodes;
using Question = TestController::Question;
using testing::AllOf;
using testing::HasSubstr;

struct CloudServices final : ServiceFactory {
    REFLECTED(CloudServices, ServiceFactory);
    Own<ISaveService> CreateSaveService() override { return Make<VantleSaveService>(); }
};

DESCRIBE(CloudServices) {}

// A saved game is reduced to one number, so that a test can tell by the day which copy survived.
Shared<GameData> Tree(int day) {
    Shared<GameData> tree = GameData::Claim();
    tree->AddData(day, "day");
    return tree;
}

// The order of the bases matters: SdkTest is constructed first and destroyed last, so the SDK is
// there for as long as the game that uses it.
class Publisher : public SdkTest, public TestGame {
protected:
    Publisher() {
        GameSetup setup = Diary::Game();
        setup.createServiceFactory = Make<CloudServices>;
        setup.createSocialPlatform = Make<VantleSocialPlatform>;
        Boot(setup);
    }

    static ISaveService& saves() { return *services().GetSaveService(); }
    static GameSocialPlatform& platform() { return *session().socialPlatformController()->socialPlatform(); }

    /// With `keepRemote` a conflict is expected, and answered so.
    template <class Result>
    static Result Finish(const Pending<Result>& pending, std::optional<bool> keepRemote) {
        // The question has to be answered before the wait, because the operation can't finish
        // while it is open. Without a value no answer is given, so an unexpected conflict shows up
        // as a wait that fails.
        if (keepRemote)
            Answer(Question::CloudConflict, *keepRemote);
        Await("the answer", [&] { return pending.isDone(); });
        return *pending;
    }

    static SaveOperationResult Store(int day, bool isAsync = true, std::optional<bool> keepRemote = {}) {
        // Both ways of saving share one signature, so a pointer to the member picks between them
        // and the tests can run the same checks on each.
        const Pending<SaveOperationResult> saved;
        (saves().*(isAsync ? &ISaveService::Save : &ISaveService::SaveSync))(nullptr, "slot", Tree(day),
                                                                             saved.Callback());
        return Finish(saved, keepRemote);
    }

    static std::string Save(int day, bool isAsync = true, std::optional<bool> keepRemote = {}) {
        return ToText(Store(day, isAsync, keepRemote).saveResult);
    }

    static LoadOperationResult Read(std::optional<bool> keepRemote = {}) {
        const Pending<LoadOperationResult> loaded;
        saves().Load(nullptr, "slot", loaded.Callback());
        return Finish(loaded, keepRemote);
    }

    /// The tree's day, or else the result.
    static std::string Load(std::optional<bool> keepRemote = {}) {
        const LoadOperationResult result = Read(keepRemote);
        int day = 0;
        return result.data && result.data->TryGetData(day, "day") ? ToText(day) : ToText(result.loadResult);
    }

    static std::string Delete() {
        const Pending<DeleteOperationResult> deleted;
        saves().Delete(nullptr, "slot", deleted.Callback());
        return ToText(Finish(deleted, {}).deleteResult);
    }

    static void MakeConflict(int remoteDay) { Vantle::LocalLibrary::MakeConflict("slot", Tree(remoteDay)->ToString()); }
};

TEST_F(Publisher, KeepsAGameInItsSlot) {
    LoadGame();
    manager<Diary>().lines = {"Sun"};
    ASSERT_TRUE(SaveGame());
    EndGame();

    // Only the next read fails. Answering the question with true tries again, and the second read
    // finds the slot, so the game loads although the error was logged.
    library.FailNext("readBlob", Common::Timeout);
    controller().LoadGameInstance("save");
    Answer(Question::LoadError, true);
    AwaitGame();
    EXPECT_EQ(manager<Diary>().lines, Diary::Lines{"Sun"});
    ExpectError("Load Error! Error code: -6 Error message: ErrorCommonTimeout");

    VantleSaveProvider::DeleteAllVantleCloudData();
    EXPECT_TRUE(sdk().blobStoreApi().GetPlayerBlobs().Get().data()->empty());
}

TEST_F(Publisher, OnlyAnEmptySlotIsNoSave) {
    EXPECT_EQ(Load(), "NoData");
    Save(1);
    // An empty blob means there is nothing to load. The other three codes must not look like that,
    // or the game could start afresh over a save that was merely out of reach.
    for (const int code : {Common::Network, Common::DiskAccess, Common::PlayerNotSelected, BlobStore::BlobEmpty}) {
        library.FailNext("readBlob", code);
        EXPECT_EQ(Load(), code == BlobStore::BlobEmpty ? "NoData" : "UnknownFailure") << code;
    }
    // The one who hears of a failed read tells of it, once.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Delete(), "Success");
    EXPECT_EQ(Load(), "NoData");
}

TEST_F(Publisher, AWriteFailsWithAnyErrorButTheNetworks) {
    for (const bool isAsync : {true, false}) {
        // A network error counts as a successful save, but a disk error fails it and passes its
        // code on as "-5". Both rules hold for both ways of saving.
        library.FailNext("writeBlob", Common::Network);
        EXPECT_EQ(Save(1, isAsync), "Success");
        library.FailNext("writeBlob", Common::DiskAccess);
        const SaveOperationResult failed = Store(1, isAsync);
        EXPECT_EQ(ToText(failed.saveResult), "UnknownFailure");
        EXPECT_EQ(failed.message.btErrorCode, "-5");
    }
    // The one who hears of a failed write tells of it, once.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

/// The result's type, code and message, which must hold each of `reasons`.
template <class Result>
void ExpectFailure(const Result& result, std::string_view type, std::string_view code,
                   std::initializer_list<std::string> reasons) {
    // A result has either `saveResult` or `loadResult`. The branch that isn't chosen is never
    // instantiated, so it may name a member that this type lacks; a plain `if` wouldn't compile.
    if constexpr (std::is_same_v<Result, SaveOperationResult>)
        EXPECT_EQ(ToText(result.saveResult), type);
    else
        EXPECT_EQ(ToText(result.loadResult), type);
    EXPECT_EQ(result.message.btErrorCode, code);
    for (const std::string& reason : reasons)
        EXPECT_THAT(result.message.btSystemMessage, HasSubstr(reason));
}

TEST_F(Publisher, AFailedWriteCarriesTheStoresCodeAndReason) {
    Save(1);
    const std::string path = Platform::dataFolder() + "/vantle/blobs/slot.blob";
    for (const bool isAsync : {true, false}) {
        SCOPED_TRACE(isAsync ? "asynchronous" : "synchronous");
        {
            // The guard lasts until the end of its block, so the disk is full for this one save
            // only.
            const FullDisk full;
            ExpectFailure(Store(2, isAsync), "InsufficientStorage", "-1002", {path, "File too large"});
        }
        library.FailNext("writeBlob", BlobStore::BlobSizeLimitExceeded);
        ExpectFailure(Store(2, isAsync), "InsufficientStorage", "-1003", {"ErrorBlobStoreBlobSizeLimitExceeded"});
        {
            // 0555 allows reading and entering the folder but no writing, so the new blob can't be
            // put in place.
            const LimitedAccess readOnly(Platform::dataFolder() + "/vantle/blobs", 0555);
            ExpectFailure(Store(2, isAsync), "UnknownFailure", "-5", {path, "Permission denied"});
        }
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // Six attempts to store day 2 have failed by now, and day 1 must have come through all of them
    // unharmed.
    EXPECT_EQ(Load(), "1");
}

TEST_F(Publisher, AFailedReadCarriesTheStoresReasonAndADamagedTextItsOwn) {
    Save(1);
    const std::string path = Platform::dataFolder() + "/vantle/blobs/slot.blob";
    {
        const LimitedAccess unreadable(path, 0);
        ExpectFailure(Read(), "UnknownFailure", "-5", {path, "Permission denied"});
    }
    WriteFile(path, "{ torn");
    // The store read the text without trouble, so its code is 0 and the reason comes from the
    // parser: the brace is column 1, the space column 2, and the "t" in column 3 is where a member
    // name should start.
    ExpectFailure(Read(), "CorruptedData", "0", {"slot: expected a member name at line 1, column 3"});
    // The one who hears of the result tells of it.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

/// In a debug build a save first copies its entry in the preferences, as the preferences' own saves do; the slot is not
/// that entry, so preferences that cannot be read stop no save, and the copy's failure is told of once for each save.
TEST_F(Publisher, PreferencesThatCannotBeReadStopNoSave) {
    const std::string path = Platform::dataFolder() + "/preferences.json";
    WriteFile(path, "{}");
    {
        const LimitedAccess unreadable(path, 0);
        EXPECT_EQ(Save(1), "Success");
        EXPECT_EQ(Save(2, false), "Success");
    }
    // Access was restored at the end of the block, and the later of the two saves is the one in
    // the slot.
    EXPECT_EQ(Load(), "2");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    const std::string copyFailed =
        Format("Could not copy the entry \"slot\" to \"previous_slot\" in the preferences: Could not read {0}: {1}",
               path, "Permission denied");
    const bool isCopied = services().GetDebugService()->isDebugEnabled();
    const std::vector<std::string> warnings =
        isCopied ? std::vector{copyFailed, copyFailed} : std::vector<std::string>();
    // One warning for each of the two saves in a debug build and none otherwise. Whole messages
    // are compared, so the path and the cause have to be right as well.
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "Could not copy"), warnings);
}

TEST_F(Publisher, AConflictLeavesTheChosenSide) {
    for (const bool keepRemote : {true, false}) {
        Save(1);
        MakeConflict(2);
        // An open conflict blocks the deletion, and both copies stay for the load below to choose
        // from.
        EXPECT_EQ(Delete(), "UnknownFailure");
        EXPECT_EQ(Load(keepRemote), keepRemote ? "2" : "1");
        // No answer is given this time, so the load finishes only if the first choice has settled
        // the conflict for good.
        EXPECT_EQ(Load(), keepRemote ? "2" : "1");

        for (const bool isAsync : {true, false}) {
            MakeConflict(4);
            // Keeping the remote copy still counts as a success, although the slot then holds day
            // 4 and not the day 3 that was being saved. Success means that the conflict was
            // settled, not that this tree was stored.
            EXPECT_EQ(Save(3, isAsync, keepRemote), "Success");
            EXPECT_EQ(Load(), keepRemote ? "4" : "3");
        }
    }
}

TEST_F(Publisher, AConflictThatWasNotResolvedIsNoSuccess) {
    MakeConflict(2);
    library.FailNext("resolveConflict", Common::Timeout);
    // The player did choose, but the choice never took effect, so the save must report the failure
    // of that step with its code, -6 for the timeout.
    ExpectFailure(Store(1, true, false), "UnknownFailure", "-6", {"ErrorCommonTimeout"});
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Publisher, ChoosingADamagedCopyDoesNotCostTheGoodOne) {
    Save(1);
    Vantle::LocalLibrary::MakeConflict("slot", "{ torn");
    // The damaged copy is chosen first and can't be read. The conflict must stay open after that,
    // so that the next load asks again and can still return day 1.
    EXPECT_EQ(Load(true), "CorruptedData");
    EXPECT_EQ(Load(false), "1");
    // Takes the logged errors without checking them, since this test is about the copies alone.
    TakeErrors();
}

TEST_F(Publisher, TheCurrentProfileBecomesTheLocalUser) {
    const auto check = [] {
        const Pending<bool> found;
        platform().CheckForUser(found.Callback());
        // The result is read without waiting, so CheckForUser has to call back before it returns.
        return *found;
    };
    library.FailNext("getCurrentProfile", Common::PlayerNotSelected);
    EXPECT_FALSE(check());
    ExpectError("Could not get the current profile");
    EXPECT_FALSE(platform().localUser());

    sdk().profilesApi().SetPreferredLanguage("fr-FR").Wait();
    EXPECT_TRUE(check());
    const Shared<GameLocalUser> user = platform().localUser();
    EXPECT_TRUE(check());
    // A second check with the same profile keeps the user object, so references held by the game
    // stay good.
    EXPECT_EQ(platform().localUser(), user);
    EXPECT_EQ(Make<VantleEnvironmentMonitor>()->GetUserLanguageCode(), "fr-FR");
}

TEST_F(Publisher, HearsOnlyOfCompletedAchievements) {
    // Progress below 100 is dropped, even 99.9, and isn't rounded up; only "builder" is unlocked.
    platform().ReportProgress("almost", 99.9, {});
    platform().ReportProgress("builder", 100, {});
    EXPECT_THAT(*sdk().achievementsApi().GetAchievements().Get().data(),
                testing::ElementsAre(Vantle::Achievement{"builder", false}));
}

} // namespace BrindleTools::AdapterTests
