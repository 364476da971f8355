/*
 * Drives the save service, its back ends and the file service one request at a time. Callbacks
 * note each outcome as a short text, and tests compare the notes in order, so they check the
 * sequence of requests as well as their results. The name picks the place: "save" becomes a file
 * below the saves folder, while "video.settings" goes to the preferences. The second fixture uses
 * FileSystemService alone, whose writes are answered before the call returns and whose names must
 * stay inside its base directory.
 */
#include "engine/core/Pending.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "framework/instancing/BrindleToolsResources.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/FileSystemService.h"
#include "framework/instancing/ISaveService.h"
#include "framework/social/GameLocalUser.h"
#include "framework/state/GameData.h"
#include "framework/state/LocalSaveProviders.h"
#include "support/TestDisk.h"
#include "support/TestFolder.h"
#include "support/TestLog.h"
#include "support/framework/TestGame.h"

#include <functional>
#include <memory>

namespace BrindleTools::SaveServiceTests {

using namespace Testing;
using testing::ElementsAre;

// A user with a fixed number, which shows up in paths as the folder saves/7.
struct Seventh final : GameLocalUser {
    REFLECTED(Seventh, GameLocalUser);
    int localID() const override { return 7; }
};

DESCRIBE(Seventh) {}

// The smallest useful save: its day tells which of several saves a load has brought back.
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
            // A load of Tree(3) is noted as "3". Without data, or without a day in it, the name of
            // the result is noted instead, such as "DoesNotExist".
            answers.push_back(result.data && result.data->TryGetData(day, "day") ? ToText(day)
                                                                                 : ToText(result.loadResult));
        };
    }

    DeleteCallback NoteDelete() {
        return [this](const DeleteOperationResult& result) { answers.push_back(ToText(result.deleteResult)); };
    }

    // Steps 40 frames so that waiting requests can finish, then hands over the notes and leaves
    // none, so the next check starts afresh. No answers give an empty text.
    std::string TakeAnswers() {
        Step(40);
        return Strings::Join(std::exchange(answers, {}), " ");
    }

    /// For the service and for a provider alike.
    void ExpectRoundTrip(auto& store, const std::string& name) {
        // All three are asked for in the same frame. The load and the deletion must still find
        // nothing, which shows that requests run in the order in which they were asked. The name
        // must be unused before the call.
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
    // This back end is used without the service, so the test itself has to initialize it and hand
    // it the scene loading service.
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
    // Days 1 and 2 are replaced before they run, and each is still answered; only day 3 is
    // written.
    EXPECT_EQ(TakeAnswers(), "Duplicate Duplicate Success");

    service().Save(nullptr, "a", Tree(4), NoteSave());
    service().Load(nullptr, "a", NoteLoad());
    service().Save(nullptr, "b", Tree(5), NoteSave());
    service().Save(nullptr, "a", Tree(6), NoteSave());
    // Tree(6) replaces Tree(4), which gives the "Duplicate". The load is of another kind and
    // stays. It reads 3, left by the saves above, so Tree(6) did not take the earlier place of
    // Tree(4) but waits behind the load.
    EXPECT_EQ(TakeAnswers(), "Duplicate 3 Success Success");
}

TEST_F(Saves, WaitWhileSomebodyElseHoldsTheFlag) {
    ASSERT_TRUE(BrindleToolsResources::ClaimSavingAndLoadingResource());
    service().SaveSync(nullptr, "a", Tree(1), NoteSave());
    // Even a synchronous save waits for the flag, and it is not answered in the meantime.
    EXPECT_EQ(TakeAnswers(), "");
    EXPECT_TRUE(service().hasPendingWrites());

    BrindleToolsResources::ReleaseSavingAndLoadingResource();
    // Nobody asks again: the waiting save runs by itself in the frames after the release.
    EXPECT_EQ(TakeAnswers(), "Success");
    EXPECT_FALSE(service().hasPendingWrites());
}

TEST_F(Saves, ABackEndThatThrowsFailsOnlyItsOwnRequest) {
    std::string reason;
    service().SaveSync(nullptr, "video.settings", Tree(1),
                       [&](const SaveOperationResult& result) { reason = result.message.btSystemMessage; });
    service().SaveSync(nullptr, "a", Tree(1), NoteSave());
    // Read without a step, since synchronous saves are answered inside the call. The request
    // before this one has failed in its back end and must not take this one with it.
    EXPECT_THAT(answers, ElementsAre("Success"));
    EXPECT_EQ(reason, "PlayerPrefsSaveProvider does not implement synchronous saves.");
}

/// The answer carries the system's code and reason, and nothing is logged: whoever hears of the failure tells of it,
/// once.
TEST_F(Saves, AFailedRequestIsAnsweredWithTheReasonAndToldByNoOne) {
    enum class Request { Save, SaveSync, Load, Delete };
    using Fault = std::function<std::shared_ptr<const void>()>;
    struct Case {
        std::string_view name;
        Fault fault;
        Request request;
        std::string answer;
        std::string saveName = "save";
    };
    const std::string save = PathOf("saves/save.bts");
    const std::string previous = PathOf("saves/previous_save.bts");
    // Puts a folder where the file belongs, so that the final move onto that path fails with code
    // 21. It returns no guard, because the folder stays until the end of the round.
    const auto folderAt = [](const std::string& path) -> Fault {
        return [path] {
            Files::Delete(path);
            Files::CreateFolder(path);
            return nullptr;
        };
    };
    // The guard is kept as a pointer to const void, so that different kinds of faults share one
    // type. The pointer remembers how to destroy what it was made with, and letting go of it lifts
    // the limit.
    const auto limited = [](const std::string& path, mode_t permissions) -> Fault {
        return [=] { return std::make_shared<const LimitedAccess>(path, permissions); };
    };
    const Fault fullDisk = [] { return std::make_shared<const FullDisk>(); };
    const bool isCopied = services().GetDebugService()->isDebugEnabled();
    // An expected answer is the result, the code and the message, joined by spaces. A success has
    // code 0 and no message, hence "Success 0 " with a space at its end.
    const Case cases[] = {
        {"a folder in the save's place", folderAt(save), Request::Save,
         "UnknownFailure 21 Could not move a file to " + save + ": Is a directory"},
        {"the same, at once", folderAt(save), Request::SaveSync,
         "UnknownFailure 21 Could not move a file to " + save + ": Is a directory"},
        {"a folder in the place of the copy that a save makes first", folderAt(previous), Request::Save,
         isCopied ? "UnknownFailure 21 Could not move a file to " + previous + ": Is a directory" : "Success 0 "},
        {"a save that cannot be read", limited(save, 0), Request::Load,
         "UnknownFailure 13 Could not read " + save + ": Permission denied"},
        {"a folder that cannot be searched", limited(PathOf("saves"), 0), Request::Load,
         "UnknownFailure 13 Could not look for " + save + ": Permission denied"},
        {"a folder that cannot be changed", limited(PathOf("saves"), 0555), Request::Delete,
         "UnknownFailure 13 Could not delete " + save + ": Permission denied"},
        {"a name that leads out of the folder", [] { return nullptr; }, Request::Save,
         "UnknownFailure 0 [FileSystemService]: The name \"../out.bts\" could lead out of the base directory.",
         "../out.bts"},
        {"preferences that cannot grow", fullDisk, Request::Save,
         "UnknownFailure 27 Could not write " + PathOf("preferences.json") + ": File too large", "video.settings"},
        {"preferences in a folder that cannot be changed", limited(Platform::dataFolder(), 0555), Request::Delete,
         "UnknownFailure 13 Could not write " + PathOf("preferences.json") + ": Permission denied", "video.settings"},
    };
    const std::string stored = Tree(1)->ToString();
    // Drops what was logged before, so that the check in the loop sees only the lines of its own
    // request.
    TakeLogged(LogLevel::Warning);
    for (const auto& [name, fault, request, expected, saveName] : cases) {
        // Each round starts from the same stored save and preferences, written before the fault
        // that could prevent it.
        WriteFile(save, stored);
        Preferences::SetString("video.settings", stored);
        std::string answer;
        const auto note = [&](auto type, const OperationMessage& message) {
            answer = Format("{0} {1} {2}", type, message.btErrorCode, message.btSystemMessage);
        };
        {
            // Lives until the end of this block, which covers the request and its frames. The
            // checks after the block read files that are within reach again.
            const std::shared_ptr<const void> faulty = fault();
            switch (request) {
            case Request::Save:
            case Request::SaveSync:
                // Both methods take the same arguments, so a pointer to member picks between them.
                std::invoke(request == Request::Save ? &ISaveService::Save : &ISaveService::SaveSync, service(),
                            nullptr, saveName, Tree(2),
                            [&](const SaveOperationResult& result) { note(result.saveResult, result.message); });
                break;
            case Request::Load:
                service().Load(nullptr, saveName,
                               [&](const LoadOperationResult& result) { note(result.loadResult, result.message); });
                break;
            case Request::Delete:
                service().Delete(nullptr, saveName, [&](const DeleteOperationResult& result) {
                    note(result.deleteResult, result.message);
                });
                break;
            }
            // Must stay inside the block: requests that are not synchronous do their work in these
            // frames and have to meet the fault.
            Step(10);
        }
        EXPECT_EQ(answer, expected) << name;
        EXPECT_THAT(TakeLogged(LogLevel::Warning), testing::IsEmpty()) << name;
        // Left out where no copies are made, because there the case with the folder in the copy's
        // place succeeds and replaces the save.
        if (isCopied && Files::Exists(save))
            EXPECT_EQ(Files::Read(save), stored) << name << ": the save that was there is kept";
        // A save or deletion that could not be written must not leave its change in the
        // preferences either.
        EXPECT_EQ(Preferences::GetString("video.settings"), stored) << name;
        // Also removes a folder that stands in a file's place, which the next round needs in order
        // to write its save there.
        Files::DeleteFolder(PathOf("saves"), true);
    }
}

TEST_F(Saves, PreferencesThatCannotBeReadAreNoSignThatNothingIsStored) {
    const std::string path = PathOf("preferences.json");
    WriteFile(path, R"({ "video.settings": "" })");
    std::vector<std::string> failures;
    const auto note = [&](const auto& result) {
        failures.push_back(Format("{0} {1}", result.message.btErrorCode, result.message.btSystemMessage));
    };
    {
        // Mode 0 makes the file unreadable while it still exists. Taken for a missing one, it
        // would give the answer DoesNotExist instead of the code 13.
        const LimitedAccess locked(path, 0);
        service().Load(nullptr, "video.settings", [&](const LoadOperationResult& result) { note(result); });
        service().Delete(nullptr, "video.settings", [&](const DeleteOperationResult& result) { note(result); });
        Step(10);
    }
    const std::string failure = "13 Could not read " + path + ": Permission denied";
    EXPECT_THAT(failures, ElementsAre(failure, failure));
    // Asked after the lock is lifted: the failed deletion has not removed the key.
    EXPECT_TRUE(Preferences::HasKey("video.settings"));
}

TEST_F(Saves, FilesAreKeptByUserAndOlderOnesAreStillFound) {
    const Shared<GameLocalUser> user = MakeShared<Seventh>();
    // Both files lie where saves without a user go. The user has none of their own yet, so the
    // loads fall back to these.
    WriteFile(PathOf("saves/save.bts"), Tree(1)->ToString());
    WriteFile(PathOf("saves/empty.bts"), "");
    service().Load(user, "save", NoteLoad());
    service().Load(user, "empty", NoteLoad());
    service().Save(user, "save", Tree(2), NoteSave());
    service().Save(user, "profile.data", Tree(3), NoteSave());
    // The older file gives day 1, and the empty one counts as NoData, not as damaged or missing.
    EXPECT_EQ(TakeAnswers(), "1 NoData Success Success");
    EXPECT_EQ(Files::Read(PathOf("saves/7/save.bts")), Tree(2)->ToString());
    // The profile lies directly in the data folder, outside the folder of the user.
    EXPECT_TRUE(Files::Exists(PathOf("profile.data")));

    service().SaveSync(user, "save", Tree(4), NoteSave());
    // This is the second save of user 7, so there is a file to copy, and the copy is made only
    // with debugging enabled.
    EXPECT_EQ(Files::Exists(PathOf("saves/7/previous_save.bts")), services().GetDebugService()->isDebugEnabled());
}

class FileSystem : public EngineTest {
protected:
    // Reads the result without a step, which relies on the callback being called before Write
    // returns.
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
    // The last text is what remains after "so" is written over "long". Open and OpenOrCreate
    // overwrite from the start and keep the tail, "so" and "ng", which makes "song". CreateNew
    // refuses and leaves "long", and Append gives "longso".
    for (const auto& [mode, makesNewFile, overLong] : {Case{FileMode::CreateNew, true, "long"},
                                                       {FileMode::Create, true, "so"},
                                                       {FileMode::Open, false, "song"},
                                                       {FileMode::OpenOrCreate, true, "song"},
                                                       {FileMode::Truncate, false, "so"},
                                                       {FileMode::Append, true, "longso"}}) {
        EXPECT_EQ(Write("a/b", "so", mode), makesNewFile);
        // Brings the file to "long" whether or not the write before it has made one.
        Write("a/b", "long");
        Write("a/b", "so", mode);
        EXPECT_EQ(Read("a/b"), overLong);
        // The next mode must again start without the file and its folder.
        files->DeleteDirectory("a", true);
    }
    // The three refusals: CreateNew on a file that exists, and Open and Truncate on one that does
    // not.
    ExpectError("Cannot write to", 3);
}

TEST_F(FileSystem, RenamesAndCopiesLoseNothing) {
    Write("a", "first");
    Write("b", "second");
    // Renaming a file to its own name succeeds and must not remove it; its text is needed further
    // down.
    EXPECT_TRUE(files->Rename("a", "a"));
    // A failed rename must leave its target alone: b is copied to c afterwards and still has to
    // hold "second".
    EXPECT_FALSE(files->Rename("missing", "b"));
    files->Copy("b", "c");
    // A full path is accepted as long as it lies inside the base directory.
    files->Copy(files->baseDirectory() + "a", "d");
    EXPECT_TRUE(files->Rename("a", "b"));

    EXPECT_FALSE(files->FileExists("a"));
    // The rename put "first" into b, c holds the copy of the old b, and d the copy of a.
    EXPECT_EQ(Read("b") + Read("c") + Read("d"), "firstsecondfirst");
    EXPECT_EQ(Read("e"), "");
    EXPECT_EQ(files->GetAllFilesInDirectory("").size(), 4U);
}

TEST_F(FileSystem, NoNameLeadsOutOfTheBaseDirectory) {
    // Two dots inside a name are no step upwards, so this one is allowed.
    Write("a..b", "inside");
    // The second name enters x and then climbs two levels, one above the base. The third contains
    // a zero byte, at which the system would end the path and see only "out". The length 5 keeps
    // that byte in the string.
    for (const std::string& name : {std::string("../out"), std::string("x/../../out"), std::string("out\0x", 5)}) {
        EXPECT_FALSE(Write(name, "x"));
        EXPECT_FALSE(files->Read(name));
        EXPECT_FALSE(files->Rename("a..b", name));
        files->Copy("a..b", name);
        // One error each for the write, the read, the rename and the copy.
        ExpectError("could lead out", 4);
    }
    files->DeleteDirectory("..", true);
    ExpectError("could lead out");
    EXPECT_EQ(Read("a..b"), "inside");
}

} // namespace BrindleTools::SaveServiceTests
