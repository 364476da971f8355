#include "engine/core/Pending.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/state/GameData.h"
#include "sdk/adapter/VantleSaveProvider.h"
#include "sdk/adapter/VantleSocialPlatform.h"
#include "sdk/api/IAchievementsApi.h"
#include "sdk/api/IBlobStoreApi.h"
#include "sdk/api/IProfilesApi.h"
#include "support/TestLog.h"
#include "support/framework/TestDiary.h"
#include "support/sdk/TestSdk.h"

namespace BrindleTools::AdapterTests {

using namespace Testing;
using namespace SocialPlatforms::VantlePlatform;
using namespace Vantle::ErrorCodes;
using Question = TestController::Question;

struct CloudServices final : ServiceFactory {
    REFLECTED(CloudServices, ServiceFactory);
    Own<ISaveService> CreateSaveService() override { return Make<VantleSaveService>(); }
};

DESCRIBE(CloudServices) {}

Shared<GameData> Tree(int day) {
    Shared<GameData> tree = GameData::Claim();
    tree->AddData(day, "day");
    return tree;
}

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
        if (keepRemote)
            Answer(Question::CloudConflict, *keepRemote);
        Await("the answer", [&] { return pending.isDone(); });
        return *pending;
    }

    static std::string Save(int day, bool isAsync = true, std::optional<bool> keepRemote = {}) {
        const Pending<SaveOperationResult> saved;
        (saves().*(isAsync ? &ISaveService::Save : &ISaveService::SaveSync))(nullptr, "slot", Tree(day),
                                                                             saved.Callback());
        return ToText(Finish(saved, keepRemote).saveResult);
    }

    /// The tree's day, or else the result.
    static std::string Load(std::optional<bool> keepRemote = {}) {
        const Pending<LoadOperationResult> loaded;
        saves().Load(nullptr, "slot", loaded.Callback());
        const LoadOperationResult result = Finish(loaded, keepRemote);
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

    library.FailNext("readBlob", Common::Timeout);
    controller().LoadGameInstance("save");
    Answer(Question::LoadError, true);
    AwaitGame();
    EXPECT_EQ(manager<Diary>().lines, Diary::Lines{"Sun"});
    ExpectError("error code = -6");
    ExpectError("Load Error!");

    VantleSaveProvider::DeleteAllVantleCloudData();
    EXPECT_TRUE(sdk().blobStoreApi().GetPlayerBlobs().Get().data()->empty());
}

TEST_F(Publisher, OnlyAnEmptySlotIsNoSave) {
    EXPECT_EQ(Load(), "NoData");
    Save(1);
    for (const int code : {Common::Network, Common::DiskAccess, Common::PlayerNotSelected, BlobStore::BlobEmpty}) {
        library.FailNext("readBlob", code);
        EXPECT_EQ(Load(), code == BlobStore::BlobEmpty ? "NoData" : "UnknownFailure") << code;
    }
    ExpectError("error code", 3);
    EXPECT_EQ(Delete(), "Success");
    EXPECT_EQ(Load(), "NoData");
}

TEST_F(Publisher, AWriteFailsWithAnyErrorButTheNetworks) {
    for (const bool isAsync : {true, false}) {
        library.FailNext("writeBlob", Common::Network);
        EXPECT_EQ(Save(1, isAsync), "Success");
        library.FailNext("writeBlob", Common::DiskAccess);
        EXPECT_EQ(Save(1, isAsync), "UnknownFailure");
        ExpectError("error code = -5");
    }
}

TEST_F(Publisher, AConflictLeavesTheChosenSide) {
    for (const bool keepRemote : {true, false}) {
        Save(1);
        MakeConflict(2);
        EXPECT_EQ(Delete(), "UnknownFailure");
        EXPECT_EQ(Load(keepRemote), keepRemote ? "2" : "1");
        EXPECT_EQ(Load(), keepRemote ? "2" : "1");

        for (const bool isAsync : {true, false}) {
            MakeConflict(4);
            EXPECT_EQ(Save(3, isAsync, keepRemote), "Success");
            EXPECT_EQ(Load(), keepRemote ? "4" : "3");
        }
    }
}

TEST_F(Publisher, AConflictThatWasNotResolvedIsNoSuccess) {
    MakeConflict(2);
    library.FailNext("resolveConflict", Common::Timeout);
    EXPECT_EQ(Save(1, true, false), "UnknownFailure");
    ExpectError("error code = -6");
}

TEST_F(Publisher, ChoosingADamagedCopyDoesNotCostTheGoodOne) {
    Save(1);
    Vantle::LocalLibrary::MakeConflict("slot", "{ torn");
    EXPECT_EQ(Load(true), "CorruptedData");
    EXPECT_EQ(Load(false), "1");
    TakeErrors();
}

TEST_F(Publisher, TheCurrentProfileBecomesTheLocalUser) {
    const auto check = [] {
        const Pending<bool> found;
        platform().CheckForUser(found.Callback());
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
    EXPECT_EQ(platform().localUser(), user);
    EXPECT_EQ(Make<VantleEnvironmentMonitor>()->GetUserLanguageCode(), "fr-FR");
}

TEST_F(Publisher, HearsOnlyOfCompletedAchievements) {
    platform().ReportProgress("almost", 99.9, {});
    platform().ReportProgress("builder", 100, {});
    EXPECT_THAT(*sdk().achievementsApi().GetAchievements().Get().data(),
                testing::ElementsAre(Vantle::Achievement{"builder", false}));
}

} // namespace BrindleTools::AdapterTests
