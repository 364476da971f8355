#include "engine/core/Pending.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "framework/instancing/BrindleToolsResources.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/FileSystemService.h"
#include "framework/instancing/ISaveService.h"
#include "framework/social/GameLocalUser.h"
#include "framework/state/GameData.h"
#include "framework/state/LocalSaveProviders.h"
#include "support/TestFolder.h"
#include "support/TestLog.h"
#include "support/framework/TestGame.h"

namespace BrindleTools::SaveServiceTests {

using namespace Testing;
using testing::ElementsAre;

struct Seventh final : GameLocalUser {
    REFLECTED(Seventh, GameLocalUser);
    int localID() const override { return 7; }
};

DESCRIBE(Seventh) {}

Shared<GameData> Tree(int day) {
    Shared<GameData> tree = GameData::Claim();
    tree->AddData(day, "day");
    return tree;
}

class Saves : public GameTest {
protected:
    Saves() { Boot(); }

    static ISaveService& service() { return *services().GetSaveService(); }
    static std::string PathOf(std::string_view name) { return Format("{0}/{1}", Platform::dataFolder(), name); }

    SaveCallback NoteSave() {
        return [this](const SaveOperationResult& result) { answers.push_back(ToText(result.saveResult)); };
    }

    /// A tree is noted as its day.
    LoadCallback NoteLoad() {
        return [this](const LoadOperationResult& result) {
            int day = 0;
            answers.push_back(result.data && result.data->TryGetData(day, "day") ? ToText(day)
                                                                                 : ToText(result.loadResult));
        };
    }

    DeleteCallback NoteDelete() {
        return [this](const DeleteOperationResult& result) { answers.push_back(ToText(result.deleteResult)); };
    }

    std::string TakeAnswers() {
        Step(40);
        return Strings::Join(std::exchange(answers, {}), " ");
    }

    /// For the service and for a provider alike.
    void ExpectRoundTrip(auto& store, const std::string& name) {
        store.Load(nullptr, name, NoteLoad());
        store.Delete(nullptr, name, NoteDelete());
        store.Save(nullptr, name, Tree(3), NoteSave());
        EXPECT_EQ(TakeAnswers(), "DoesNotExist DoesNotExist Success") << name;
        store.Load(nullptr, name, NoteLoad());
        store.Delete(nullptr, name, NoteDelete());
        EXPECT_EQ(TakeAnswers(), "3 Success") << name;
        store.Load(nullptr, name, NoteLoad());
        EXPECT_EQ(TakeAnswers(), "DoesNotExist") << name;
    }

    std::vector<std::string> answers;
};

TEST_F(Saves, EveryBackEndStoresLoadsAndDeletes) {
    const auto memory = Make<NonPersistentSaveProvider>();
    memory->Initialize({});
    memory->SetSceneLoadingService(services().GetSceneLoadingService());

    ExpectRoundTrip(service(), "save");
    ExpectRoundTrip(service(), "video.settings");
    ExpectRoundTrip(*memory, "memory");
}

TEST_F(Saves, OnlyTheLastOfOneKindAndNameRuns) {
    for (const int day : {1, 2, 3})
        service().Save(nullptr, "a", Tree(day), NoteSave());
    EXPECT_EQ(TakeAnswers(), "Duplicate Duplicate Success");

    service().Save(nullptr, "a", Tree(4), NoteSave());
    service().Load(nullptr, "a", NoteLoad());
    service().Save(nullptr, "b", Tree(5), NoteSave());
    service().Save(nullptr, "a", Tree(6), NoteSave());
    EXPECT_EQ(TakeAnswers(), "Duplicate 3 Success Success");
}

TEST_F(Saves, WaitWhileSomebodyElseHoldsTheFlag) {
    ASSERT_TRUE(BrindleToolsResources::ClaimSavingAndLoadingResource());
    service().SaveSync(nullptr, "a", Tree(1), NoteSave());
    EXPECT_EQ(TakeAnswers(), "");
    EXPECT_TRUE(service().hasPendingWrites());

    BrindleToolsResources::ReleaseSavingAndLoadingResource();
    EXPECT_EQ(TakeAnswers(), "Success");
    EXPECT_FALSE(service().hasPendingWrites());
}

TEST_F(Saves, ABackEndThatThrowsFailsOnlyItsOwnRequest) {
    service().SaveSync(nullptr, "video.settings", Tree(1), NoteSave());
    service().SaveSync(nullptr, "a", Tree(1), NoteSave());
    EXPECT_THAT(answers, ElementsAre("UnknownFailure", "Success"));
    ExpectError("does not implement synchronous saves");
}

TEST_F(Saves, FilesAreKeptByUserAndOlderOnesAreStillFound) {
    const Shared<GameLocalUser> user = MakeShared<Seventh>();
    WriteFile(PathOf("saves/save.bts"), Tree(1)->ToString());
    WriteFile(PathOf("saves/empty.bts"), "");
    service().Load(user, "save", NoteLoad());
    service().Load(user, "empty", NoteLoad());
    service().Save(user, "save", Tree(2), NoteSave());
    service().Save(user, "profile.data", Tree(3), NoteSave());
    EXPECT_EQ(TakeAnswers(), "1 NoData Success Success");
    EXPECT_EQ(Files::Read(PathOf("saves/7/save.bts")), Tree(2)->ToString());
    EXPECT_TRUE(Files::Exists(PathOf("profile.data")));

    service().SaveSync(user, "save", Tree(4), NoteSave());
    EXPECT_EQ(Files::Exists(PathOf("saves/7/previous_save.bts")), services().GetDebugService()->isDebugEnabled());
}

class FileSystem : public EngineTest {
protected:
    bool Write(const std::string& name, std::string_view text, FileMode mode = FileMode::Create) const {
        const Pending<bool> written;
        files->Write(name, Strings::AsBytes(text), mode, written.Callback());
        return *written;
    }

    std::string Read(const std::string& name) const { return std::string(Strings::AsText(files->Read(name).value())); }

    const Own<FileSystemService> files = Make<FileSystemService>();
};

TEST_F(FileSystem, WritesFollowTheirMode) {
    struct Case {
        FileMode mode;
        bool makesNewFile;
        std::string overLong;
    };
    for (const auto& [mode, makesNewFile, overLong] : {Case{FileMode::CreateNew, true, "long"},
                                                       {FileMode::Create, true, "so"},
                                                       {FileMode::Open, false, "song"},
                                                       {FileMode::OpenOrCreate, true, "song"},
                                                       {FileMode::Truncate, false, "so"},
                                                       {FileMode::Append, true, "longso"}}) {
        EXPECT_EQ(Write("a/b", "so", mode), makesNewFile);
        Write("a/b", "long");
        Write("a/b", "so", mode);
        EXPECT_EQ(Read("a/b"), overLong);
        files->DeleteDirectory("a", true);
    }
    ExpectError("Cannot write to", 3);
}

TEST_F(FileSystem, RenamesAndCopiesLoseNothing) {
    Write("a", "first");
    Write("b", "second");
    EXPECT_TRUE(files->Rename("a", "a"));
    EXPECT_FALSE(files->Rename("missing", "b"));
    files->Copy("b", "c");
    files->Copy(files->baseDirectory() + "a", "d");
    EXPECT_TRUE(files->Rename("a", "b"));

    EXPECT_FALSE(files->FileExists("a"));
    EXPECT_EQ(Read("b") + Read("c") + Read("d"), "firstsecondfirst");
    EXPECT_EQ(Read("e"), "");
    EXPECT_EQ(files->GetAllFilesInDirectory("").size(), 4U);
}

TEST_F(FileSystem, NoNameLeadsOutOfTheBaseDirectory) {
    Write("a..b", "inside");
    for (const std::string& name : {std::string("../out"), std::string("x/../../out"), std::string("out\0x", 5)}) {
        EXPECT_FALSE(Write(name, "x"));
        EXPECT_FALSE(files->Read(name));
        EXPECT_FALSE(files->Rename("a..b", name));
        files->Copy("a..b", name);
        ExpectError("could lead out", 4);
    }
    files->DeleteDirectory("..", true);
    ExpectError("could lead out");
    EXPECT_EQ(Read("a..b"), "inside");
}

} // namespace BrindleTools::SaveServiceTests
