/*
 * Tests the service that finds the game's assets at the start and that loads serialized graphs
 * over several frames. The first tests vary what the start is given: labelled assets, a direct
 * list, a damaged asset or no provider at all. The queue tests boot a story first, then queue
 * graphs that do not load by themselves and step frames to see which are filled. The last test
 * uses a plain bundle service without booting a game.
 */
#include "engine/assets/Serialization.h"
#include "framework/core/SerializableGraph.h"
#include "framework/instancing/AssetBundleService.h"
#include "framework/instancing/AssetService.h"
#include "framework/scene/Zone.h"
#include "framework/state/ProgressMap.h"
#include "support/framework/TestStory.h"

namespace Testing {
namespace {

using namespace BrindleTools;

/// Unlike a progress map, it does not load with its asset.
class LazyGraph final : public SerializableGraph {
    REFLECTED(LazyGraph, SerializableGraph);

    // The same node type as a progress map has, so that the serialized form of one can be read
    // into this graph.
    const Type& nodeType() const override { return TypeOf<IProgressMapNode>(); }
};

DESCRIBE(LazyGraph) {}

class AssetServiceTest : public StoryTest {
protected:
    static IAssetService& assets() { return *IAssetService::current(); }

    // Copies a two-state progress map through JSON into a graph that still has its nodes in
    // serialized form, then queues it. The graph comes back empty and fills as frames are stepped,
    // so a story must be booted first.
    static Own<LazyGraph> MakeQueuedGraph() {
        AddContent({{"Source.progress", R"({ "states": { "Start": "End", "End": null } })"}});
        Own<LazyGraph> graph = Make<LazyGraph>();
        Serialization::FromJson(Serialization::ToJson(Instance(*Assets::Load<ProgressMap>("Source.progress"))),
                                Instance(*graph));
        graph->BeginSynchronousDeserialize();
        return graph;
    }
};

TEST_F(AssetServiceTest, RegistersWhatHasTheLabelAndKeepsTheFirstOfAnId) {
    AddContent({{"A.zone", Labelled(R"("_id": "same")")}, {"B.zone", Labelled(R"("_id": "same")")}, {"C.zone", "{}"}});
    BootStory();
    ExpectError("[AssetRegistryService]: the zone B could not be registered because zone A has the same id.");
    EXPECT_EQ(assets().TryGetZone("same")->name(), "A");
    // C has no label and so is not registered. The next test finds the same zone under this id
    // once a provider lists it directly.
    EXPECT_FALSE(assets().TryGetZone("C.zone"));
    EXPECT_FALSE(assets().TryGetZone(""));
    EXPECT_TRUE(assets().TryGetCheckpoint("First.checkpoint"));
}

TEST_F(AssetServiceTest, TakesTheListsOfADirectProvider) {
    // The null entry in the list is passed over and does not stop the zone after it.
    AddContent({{"C.zone", "{}"},
                {"Direct", R"({ "type": "DirectReferenceBTBootstrapAssetProvider", "_zones": [null, "C.zone"] })"}});
    Boot({.controller = R"({ "_bootstrapAssetProvider": "Direct" })"});
    EXPECT_TRUE(assets().TryGetZone("C.zone"));
}

TEST_F(AssetServiceTest, ABadAssetDoesNotHoldUpTheStart) {
    AddContent({{"Bad.zone", Labelled(R"("_nonsense": 1)")}});
    BootStory();
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(AssetServiceTest, TheStartFailsWithoutAProvider) {
    OpenGameScene({.controller = R"({ "_bootstrapAssetProvider": null })"});
    // Waits for the error state, because this start never reaches a running game.
    Await("the failure", [] { return controller().initializationState() == GameControllerInitializationState::Error; });
    ExpectError("No provider found for AssetServiceProvider.");
    TakeErrors();
}

TEST_F(AssetServiceTest, LoadsOneGraphAtATimeAndPassesOverThoseInterrupted) {
    BootStory();
    const Own<LazyGraph> running = MakeQueuedGraph();
    const Own<LazyGraph> waiting = MakeQueuedGraph();
    const Own<LazyGraph> last = MakeQueuedGraph();
    Step(3);
    // Three frames are enough to read both nodes of the first graph, while the second has not been
    // started.
    EXPECT_EQ(running->nodeCount(), 2);
    EXPECT_EQ(waiting->nodeCount(), 0);

    // One graph is taken out while it waits, and the running one is finished on the spot. The
    // queue must then move on to `last` without stopping at the interrupted graph, which stays
    // unloaded.
    assets().InterruptDeserializing(*waiting);
    running->InterruptDeserializeAndDeserializeImmediately();
    EXPECT_TRUE(running->isDeserialized());
    EXPECT_TRUE(StepUntil([&] { return last->isDeserialized(); }));
    EXPECT_FALSE(waiting->isDeserialized());
}

TEST_F(AssetServiceTest, TheEndOfAGameEmptiesABusyQueue) {
    BootStory();
    BeginGame();
    const Own<LazyGraph> running = MakeQueuedGraph();
    const Own<LazyGraph> waiting = MakeQueuedGraph();
    Step();
    // Ending the game drops the graph in progress as well as the one behind it, so 20 more frames
    // finish neither.
    EndGame();
    Step(20);
    EXPECT_FALSE(running->isDeserialized() || waiting->isDeserialized());

    // The emptied queue still takes new work, even a graph that it dropped before.
    waiting->BeginSynchronousDeserialize();
    EXPECT_TRUE(StepUntil([&] { return waiting->isDeserialized(); }));
}

TEST(AssetBundleService, AnswersAtOnceWithNothing) {
    const Own<IAssetBundleService> bundles = Make<AssetBundleService>();
    int answers = 0;
    // Adds 1 just when the zone is null, so a sum of 2 means that both callbacks ran within their
    // calls and that no zone was found.
    bundles->LoadAssetAsync<Zone>("bundle", "asset", [&answers](Zone* zone) { answers += zone == nullptr; });
    bundles->LoadSceneAsync("bundle", "scene", true, [&answers] { ++answers; });
    EXPECT_EQ(answers, 2);
}

} // namespace
} // namespace Testing
