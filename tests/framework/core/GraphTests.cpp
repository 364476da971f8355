/*
 * Loads a two-node graph from text with legacy keys and checks that nodes, ids, ports, comments
 * and connections come out right, whichever way the load runs: at once, spread over frames, or on
 * a worker. The fixture only puts the text into a field, so each test starts with an unloaded
 * graph and picks its own load call. ExpectLoaded is the shared yardstick for the finished state.
 * The remaining tests cover interrupted and failed loads, the entry node, port rules, snapping and
 * cloning, and the zoom limit of the view.
 */
#include "engine/assets/Serialization.h"
#include "engine/core/Strings.h"
#include "framework/core/NodeView.h"
#include "framework/core/SerializableGraph.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/ThreadHelper.h"
#include "support/framework/TestFramework.h"

namespace BrindleTools {
namespace {

using namespace Testing;

class PlainPort final : public GraphNodePort {
    REFLECTED(PlainPort, GraphNodePort);

public:
    PlainPort(IGraphNode* parent, std::string name) : GraphNodePort(parent, std::move(name)) {}
    const Type& dataType() const override { return TypeOf<int>(); }
};
DESCRIBE(PlainPort) {}

class PlainNode final : public GraphNodeObject {
    REFLECTED(PlainNode, GraphNodeObject);

public:
    // Static, so it reaches nodes that a load creates out of the test's sight, on a worker too. It
    // also outlives the test, which is why the one that sets it clears it again.
    static inline bool failsToLoad = false;

    const Type& portType() const override { return TypeOf<PlainPort>(); }
    std::string nodeName() override { return "Plain"; }

private:
    void InitializePortsInternal() override {
        if (failsToLoad)
            throw InvalidOperation("bad node");
        // The order and spelling matter. "in_a" and "in_b" share the part before the underscore,
        // which gives them equal ids, and the one registered first is found by that id. "Out"
        // differs in case from the text's "out", so links are only made if names are compared
        // without case.
        for (const char* name : {"in_a", "in_b", "Out"})
            RegisterPort(Make<PlainPort>(this, name));
    }
};
DESCRIBE(PlainNode) {
    type.Attribute(TypeIdentifierAttribute{"plain"});
}

/// Unlike the game's graphs, it waits to be loaded.
class LazyGraph final : public SerializableGraph {
    REFLECTED(LazyGraph, SerializableGraph);

public:
    const Type& nodeType() const override { return TypeOf<PlainNode>(); }
};
DESCRIBE(LazyGraph) {}

/// Two connected nodes, with the legacy keys and ids.
constexpr std::string_view kLegacyText = R"({"sdata":{"data":{"serialized_nodes":{"t":"__gno","v":[
    {"t":"plain","v":{"_id":"first","_serializationStrategy":{"_connections":[
        {"_portName":"out","_connectionNodeId":"second","_connectionPortName":"in_b"}]}}},
    {"t":"plain","v":{"_id":"second","_comments":"my_portName","_serializedData":{"_connections":[
        {"_portName":"in_b","_connectionNodeId":"first","_connectionPortName":"Out"}]}}}]}},"children":{}}})";

class GraphTest : public FrameworkTest {
protected:
    // The graph member is initialised before this body runs, so it can be filled here. Nothing is
    // loaded yet.
    GraphTest() { SetField("_nodeObjectsJson", kLegacyText); }

    // Reads JSON with this one key into the graph. Nodes that are already loaded stay, which
    // FindsItsEntry needs when it changes the entry id after a load.
    void SetField(std::string_view name, std::string_view text) {
        Serialization::FromJson(Json::Object({{std::string(name), text}}), *graph);
    }

    static Shared<BWCoroutine> Start(Routine routine) {
        return AsyncHelper::StartBWCoroutine(std::move(routine), CoroutineType::Gameplay);
    }

    // Legacy ids are plain words, and a node's real id is the hash of its word. The result is
    // dereferenced unchecked, so the graph must be loaded and the id present.
    IGraphNode& Node(std::string_view legacyId) const { return *graph->GetNode(BTID::FromHashString(legacyId)); }

    // A failed ASSERT leaves only this helper, not the test that called it. The node count is
    // asserted first because the lookups below need both nodes.
    void ExpectLoaded() const {
        ASSERT_TRUE(graph->isDeserialized());
        ASSERT_EQ(graph->nodeCount(), 2);
        const GraphNodePort& out = *Node("first").GetPortByName("OUT");
        // The text lists the link at both ends, once in each node, yet each port must end up with
        // a single connection.
        ASSERT_EQ(out.connectionCount(), 1);
        EXPECT_EQ(out.mainConnection(), Node("second").GetPortByName("in_b"));
        EXPECT_EQ(out.mainConnection()->connectionCount(), 1);
        // The text says "my_portName": renaming the legacy key _portName to _name reaches into
        // values as well.
        EXPECT_EQ(Node("second").comments(), "my_name");
    }

    Own<LazyGraph> graph = Make<LazyGraph>();
};

TEST_F(GraphTest, LoadsLegacyTextAtOnceAndWritesTextThatLoadsTheSame) {
    graph->DeserializeImmediately(false);
    ExpectLoaded();

    graph->SerializeNodes();
    const std::string text = Serialization::ToJson(*graph)["_nodeObjectsJson"].AsString();
    // The new text uses the short keys, stores an id as an object, and spells the port as it was
    // registered, not as the legacy text had it.
    EXPECT_TRUE(Strings::Contains(text, R"({"_name":"Out","_cnId":null,"_cnNid":{"_id":)")) << text;
    // With true, a graph that is already loaded builds its nodes anew, so this reads the text that
    // was just written.
    graph->DeserializeImmediately(true);
    ExpectLoaded();
}

TEST_F(GraphTest, LoadsOneNodeStepAFrame) {
    Start(graph->IEDeserializeCoroutine());
    // Five frames are one short of the load's end and the sixth completes it. The number belongs
    // to the two nodes of the text and changes with them.
    Step(5);
    EXPECT_FALSE(graph->isDeserialized());
    Step();
    ExpectLoaded();
}

TEST_F(GraphTest, AnImmediateLoadTakesOverFromOneThatIsSpreadOverFrames) {
    const Shared<BWCoroutine> load = Start(graph->IEDeserializeCoroutine());
    // Two frames leave the spread load unfinished, as it takes six, so there is something to
    // interrupt.
    Step(2);
    graph->InterruptDeserializeAndDeserializeImmediately();
    // The coroutine gets one more frame, in which it must end without disturbing the nodes that
    // the immediate load made.
    Step();
    EXPECT_FALSE(load->isRunning());
    ExpectLoaded();
}

TEST_F(GraphTest, LoadsOnOneWorkerAtATime) {
    const Shared<BWCoroutine> load = Start(graph->IEDeserialize());
    // The second load ends as soon as it is started, because the first is under way, and it queues
    // no work of its own: the waiting count stays at one.
    EXPECT_FALSE(Start(graph->IEDeserializeAsync())->isRunning());
    EXPECT_EQ(ThreadHelper::waitingCount(), 1);
    // A worker finishes in its own time, so the test steps until the load ends instead of counting
    // frames.
    ASSERT_TRUE(StepUntil([&] { return !load->isRunning(); }));
    ExpectLoaded();
}

TEST_F(GraphTest, AWorkerLeavesTheNodesOfAGraphThatWasLoadedMeanwhile) {
    const Shared<BWCoroutine> load = Start(graph->IEDeserializeAsync());
    graph->DeserializeImmediately(false);
    // Taken after the immediate load but before the worker's is over. If the worker still put its
    // own nodes into the graph, "first" would then be another object.
    const Ref<IGraphNode> inUse = Node("first");
    ASSERT_TRUE(StepUntil([&] { return !load->isRunning(); }));
    EXPECT_EQ(inUse.Get(), &Node("first"));
}

TEST_F(GraphTest, AFailedLoadLeavesItToBeLoadedAgain) {
    PlainNode::failsToLoad = true;
    const Shared<BWCoroutine> load = Start(graph->IEDeserializeAsync());
    ASSERT_TRUE(StepUntil([&] { return !load->isRunning(); }));
    EXPECT_THROW(graph->DeserializeImmediately(false), InvalidOperation);
    // One error for each failed attempt. The immediate load also throws to its caller, while the
    // worker's failure shows only in the log and in the graph staying unloaded.
    ExpectError("bad node", 2);
    EXPECT_FALSE(graph->isDeserialized());

    PlainNode::failsToLoad = false;
    graph->DeserializeImmediately(false);
    ExpectLoaded();
}

TEST_F(GraphTest, ALoadRenewsTheNodesButNoListHandedOutBefore) {
    EXPECT_TRUE(graph->nodes().empty());
    graph->DeserializeImmediately(false);
    // A copy of the list, which must keep its nodes alive after the graph has replaced them.
    const SerializableGraph::Nodes earlier = graph->nodes();
    graph->DeserializeImmediately(true);
    Step();
    EXPECT_TRUE(earlier.front());
    // The old node and its successor come from the same text, so the graph has to tell them apart
    // by object and not by id.
    EXPECT_FALSE(graph->ContainsNode(*earlier.front()));
    EXPECT_EQ(graph->nodes().front().Get(), &Node("first"));
}

TEST_F(GraphTest, FindsItsEntry) {
    EXPECT_EQ(graph->entryNode(), nullptr);
    graph->DeserializeImmediately(false);
    EXPECT_EQ(graph->entryNode(), &Node("first"));

    // Clears the entry found above, so that the next question has to go by the _entryId field.
    graph->setEntryNode(nullptr);
    SetField("_entryId", "second");
    EXPECT_EQ(graph->entryNode(), &Node("second"));

    graph->setEntryNode(nullptr);
    // No node has this id. The graph reports an error and returns null instead of falling back to
    // the first node.
    SetField("_entryId", "third");
    EXPECT_EQ(graph->entryNode(), nullptr);
    ExpectError("does not seem to have an entry node");
}

TEST_F(GraphTest, LeavesOutAConnectionToAMissingNode) {
    SetField("_nodeObjectsJson", Strings::Replace(kLegacyText, R"(Id":"second")", R"(Id":"gone")"));
    graph->DeserializeImmediately(false);
    ExpectWarning("Could not find node with id");
    ExpectWarning("Connection from port out to port in_b cannot be made");
    ExpectLoaded();
}

TEST_F(GraphTest, PortsConnectOnceAndOnlyAcrossNodes) {
    graph->DeserializeImmediately(false);
    IGraphNode& first = Node("first");
    GraphNodePort& out = *first.GetPortByName("Out");
    // Three refusals: a port to itself, to another port of its own node, and to the port it is
    // connected to already. The count stays at one.
    out.AddConnection(out);
    out.AddConnection(*first.GetPortByName("in_a"));
    out.AddConnection(*out.mainConnection());
    EXPECT_EQ(out.connectionCount(), 1);
    EXPECT_TRUE(Node("second").HasConnectionTo(first));

    // Found without regard to case. Removing a port must also cut the link at the far end, or the
    // second node would keep a connection to a port that is gone.
    first.RemovePort("out");
    EXPECT_EQ(first.portCount(), 2);
    EXPECT_FALSE(Node("second").HasConnectionTo(first));
    EXPECT_EQ(first.GetPortAtIndex(-1), nullptr);
    ExpectError("Index -1 out of bounds");
}

TEST_F(GraphTest, APortsIdCountsItsNameUpToTheFirstUnderscore) {
    graph->DeserializeImmediately(false);
    IGraphNode& node = Node("first");
    node.setId(BTID(255));
    // Port ids are built from the node's id, so they have to be computed again after setId.
    for (const Ref<GraphNodePort>& port : node.ports())
        port->Initialize();
    EXPECT_EQ(node.GetPortByName("Out")->id(), GraphNodePort::IDToBTID("00000000000000FF_Out"));
    // Both input ports shorten to "00000000000000FF_in" and share one id, so the lookup returns
    // the one registered first.
    EXPECT_EQ(node.GetPortByID(node.GetPortByName("in_b")->id())->name(), "in_a");
}

TEST_F(GraphTest, NodesSnapAndClone) {
    graph->DeserializeImmediately(false);
    IGraphNode& node = Node("first");
    node.setPosition({35, -5});
    node.Snap();
    EXPECT_EQ(node.position(), Vector2(40, 0));

    const Shared<IGraphNode> copy = node.Clone();
    // A clone is shifted by 40 on both axes, from (40, 0) to (80, 40), but it keeps the id of its
    // source.
    EXPECT_EQ(copy->position(), Vector2(80, 40));
    EXPECT_EQ(copy->id(), node.id());
    EXPECT_TRUE(node.isDeserialized());
}

TEST(NodeViewTest, ShowsMoreAsItZoomsOutToItsLimit) {
    NodeView<LazyGraph, SerializableGraph, Object> view{.camera = NodeViewCamera({10, 20}, 3),
                                                        .viewRect = {0, 0, 800, 600}};
    EXPECT_EQ(view.camera.zoom(), 3);
    view.camera.setZoom(0.1F);
    // The zoom stops at 0.2: 800 / 0.2 = 4000 and 600 / 0.2 = 3000. An unlimited 0.1 would show
    // 8000 by 6000. The corner is the camera's position.
    EXPECT_EQ(view.scaledViewRect(), Rect(10, 20, 4000, 3000));
}

} // namespace
} // namespace BrindleTools
