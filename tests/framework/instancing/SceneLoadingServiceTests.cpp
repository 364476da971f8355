/*
 * Checks when scene requests run, in which order they are answered and what becomes of the objects
 * in the scenes. Hooks, callbacks and a small component all write to one list, happened, which
 * makes the order of events visible across them. Settle waits for the scenes, hands the list over
 * and empties it, so each comparison covers what came since the last one. Loads share a flag with
 * saves, which is why some tests claim it or run a save beside a load.
 */
#include "framework/instancing/BrindleToolsResources.h"
#include "framework/runtime/BWBehaviour.h"
#include "framework/runtime/BWBehaviourRegistry.h"
#include "support/framework/TestStory.h"

namespace Testing {
namespace {

using namespace BrindleTools;
using Lines = std::vector<std::string>;

Lines happened;

// Notes its start and its end, and whether that end comes from an unload. House.scene creates it
// by the name of its type.
class Tenant final : public BWBehaviour {
    REFLECTED(Tenant, BWBehaviour);

    void BWStart() { happened.emplace_back("start"); }
    void BWEndScene(bool unload) { happened.emplace_back(unload ? "end to unload" : "end"); }
};

DESCRIBE(Tenant) {}

class SceneLoadingTest : public StoryTest {
protected:
    void SetUp() override {
        AddContent({{"A.scene", R"({ "objects": [ { "name": "InA" } ] })"},
                    {"B.scene", R"({ "objects": [] })"},
                    {"House.scene", R"({ "objects": [ { "components": [ { "type": "Tenant" } ] } ] })"}});
        BootStory();
        scenes().onLoadScene.Add([](const std::string& path) { happened.push_back("loaded " + path); });
        scenes().onUnloadScene.Add([](const std::string& path) { happened.push_back("unloaded " + path); });
    }

    static Action<> Note(std::string line) {
        return [line] { happened.push_back(line); };
    }

    static void Load(const std::string& path, Action<> answer = {}, bool keepLoaded = false) {
        scenes().LoadSceneAsync(path, LoadSceneMode::Additive, keepLoaded, answer);
    }

    // Two more frames follow once the scenes are done, so that a late or repeated answer gets into
    // the list too.
    static Lines Settle() {
        AwaitScenes();
        Step(2);
        return std::exchange(happened, {});
    }

    static bool IsFlagFree() {
        const bool isFree = BrindleToolsResources::ClaimSavingAndLoadingResource();
        // Gives back only a claim made here. A release after a failed claim would free the flag
        // for somebody else's work.
        if (isFree)
            BrindleToolsResources::ReleaseSavingAndLoadingResource();
        return isFree;
    }
};

TEST_F(SceneLoadingTest, LoadUnloadLoadInOneFrameIsOneLoadAndThreeAnswers) {
    Load("A.scene", Note("first"));
    scenes().UnloadSceneAsync("A.scene", false, Note("second"));
    Load("A.scene", Note("third"));
    Load("A.scene", Note("repeat"));

    // The first load and the unload cancel each other and are answered without touching a scene.
    // The repeat matches a load that is already waiting, so it is answered ahead of the others and
    // loads nothing.
    EXPECT_EQ(Settle(), (Lines{"repeat", "first", "second", "loaded A.scene", "third"}));
    EXPECT_EQ(scenes().GetSceneState("A.scene"), SceneState::Loaded);
    EXPECT_TRUE(SceneObject::Find("InA"));
    EXPECT_TRUE(IsFlagFree());
}

TEST_F(SceneLoadingTest, AnswersOnceForASceneThatDoesNotExist) {
    Load("", Note("empty"));
    Load("Nowhere.scene", Note("load"));
    // An empty path is only answered. An unknown scene still goes through a whole load, with
    // errors, and counts as Loaded afterwards, so that it can be unloaded like the others.
    EXPECT_EQ(Settle(), (Lines{"empty", "loaded Nowhere.scene", "load"}));
    ExpectError("Nowhere was not found in the catalogue");
    ExpectError("Scene Nowhere.scene was not found in Build Settings.");
    EXPECT_EQ(scenes().GetSceneState("Nowhere.scene"), SceneState::Loaded);

    scenes().UnloadSceneAsync("Nowhere.scene", false, Note("unload"));
    EXPECT_EQ(Settle(), (Lines{"unloaded Nowhere.scene", "unload"}));
}

TEST_F(SceneLoadingTest, OnlyAForcedUnloadRemovesAKeptScene) {
    Load("A.scene", {}, true);
    Load("B.scene");
    Settle();
    scenes().UnloadAllScenesAsync(true, Note("all"));
    // The kept scene A is passed over without an event, and the request is still answered.
    EXPECT_EQ(Settle(), (Lines{"unloaded B.scene", "all"}));
    EXPECT_EQ(scenes().GetSceneState("A.scene"), SceneState::KeepLoaded);

    scenes().UnloadSceneAsync("A.scene", true, {});
    EXPECT_EQ(Settle(), Lines{"unloaded A.scene"});
    EXPECT_FALSE(SceneObject::Find("InA"));
}

TEST_F(SceneLoadingTest, ASingleLoadReplacesTheOtherScenesWhichCanComeBack) {
    Load("A.scene");
    Settle();
    scenes().LoadSceneAsync("B.scene", LoadSceneMode::Single, false, Note("single"));
    // The old scene goes before the new one comes, and the answer waits for both.
    EXPECT_EQ(Settle(), (Lines{"unloaded A.scene", "loaded B.scene", "single"}));
    EXPECT_TRUE(IsFlagFree());

    // The replaced scene must count as unloaded, or this load would have nothing to do.
    Load("A.scene");
    EXPECT_EQ(Settle(), Lines{"loaded A.scene"});
}

TEST_F(SceneLoadingTest, WaitsForARunningSave) {
    BeginGame();
    gameInstance().SaveGameCompletion([](bool) { happened.emplace_back("saved"); });
    Load("A.scene");
    // The save was started first and holds the flag, so the load begins only after it.
    EXPECT_EQ(Settle(), (Lines{"saved", "loaded A.scene"}));
}

TEST_F(SceneLoadingTest, HoldsTheFlagExactlyWhileItWorks) {
    ASSERT_TRUE(BrindleToolsResources::ClaimSavingAndLoadingResource());
    // This one ends at once, in the pass that starts the load.
    scenes().UnloadSceneAsync("B.scene", false, {});
    Load("A.scene");
    // Five frames pass and the load has not begun, because the test holds the flag.
    Step(5);
    EXPECT_EQ(scenes().GetSceneState("A.scene"), SceneState::Unloaded);

    BrindleToolsResources::ReleaseSavingAndLoadingResource();
    Step();
    EXPECT_EQ(scenes().GetSceneState("A.scene"), SceneState::Loading);
    // The unload of B ends in the pass that starts the load of A. Its end must not release the
    // flag while A is still loading.
    EXPECT_FALSE(IsFlagFree());
}

TEST_F(SceneLoadingTest, StartsAsManyRequestsTogetherAsItsLimitAllows) {
    scenes().SetRequestLimit(2);
    scenes().SetBackgroundThreadPriority(LoadingPriority::Low);
    for (const char* path : {"A.scene", "B.scene", "House.scene"})
        Load(path);
    Step();
    Lines loading;
    scenes().GetAllScenesWithLoadState(SceneState::Loading, loading);
    // With a limit of two, House.scene waits its turn; all three have loaded by the time things
    // settle.
    EXPECT_EQ(loading, (Lines{"A.scene", "B.scene"}));
    EXPECT_FALSE(scenes().GetScene("B.scene").IsValid());
    EXPECT_EQ(Settle().size(), 3);
}

TEST_F(SceneLoadingTest, BehavioursStartInALoadedSceneAndHearOfItsEnd) {
    BeginGame();
    scenes().RequestActiveScene("House.scene");
    EnterScene("House.scene");
    EXPECT_EQ(Scenes::active().path(), "House.scene");
    // Where this line falls relative to "start" is not checked, so it is taken out. It must be in
    // the list by now, since erase needs a valid position.
    happened.erase(std::ranges::find(happened, "loaded House.scene"));

    scenes().UnloadSceneAsync("House.scene", false, {});
    EXPECT_EQ(Settle(), (Lines{"start", "end to unload", "unloaded House.scene"}));
}

TEST_F(SceneLoadingTest, KeepsObjectsForTheGameInstanceOrForGood) {
    BeginGame();
    const Ref<Tenant> forTheGame = SpawnComponent<Tenant>();
    const Ref<Tenant> forGood = SpawnComponent<Tenant>();
    // The value true ties the object to the running game, and false keeps it beyond the game's
    // end.
    forTheGame->DontDestroyOnLoad(true);
    forGood->DontDestroyOnLoad(false);
    Step();
    EXPECT_EQ(forTheGame->sceneObject().scene(), scenes().gameInstanceDontDestroyOnLoadScene());
    EXPECT_EQ(forGood->sceneObject().scene(), scenes().customDontDestroyOnLoadScene());

    EndGame();
    Step();
    // A Ref turns false once its object is destroyed.
    EXPECT_FALSE(forTheGame);
    EXPECT_TRUE(forGood);
}

TEST_F(SceneLoadingTest, RefusesLoadsWhileTheGameEnds) {
    BeginGame();
    Load("B.scene");
    Settle();
    session().EndGameInstance();
    Load("A.scene", Note("refused"));
    // Compared without a step: the refusal is answered inside the call.
    EXPECT_EQ(happened, Lines{"refused"});
    Await("the game to end", [] { return !session().currentInstance(); });
    // The list was not emptied above, so "refused" is still in it. Only B, loaded before the end
    // began, is unloaded; A never appears.
    EXPECT_EQ(Settle(), (Lines{"refused", "unloaded B.scene"}));
}

} // namespace
} // namespace Testing
