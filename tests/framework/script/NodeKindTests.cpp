#include "ScriptTest.h"
#include "engine/core/Strings.h"
#include "framework/script/nodes/IEExecutionInternalNode.h"
#include "framework/script/nodes/SourcesAndSinks.h"
#include "support/TestLog.h"
#include "support/TestUI.h"

namespace BrindleTools {
namespace {

using namespace Testing;

/// How a node kind is run: the inputs that it is given, and how long its own wait lasts with them. A kind without a
/// row runs with its defaults, and a waiting one must then end at once.
struct Row {
    std::string_view node;
    std::string_view inputs = {};
    double wait = 0;
    /// A key that ends the wait when it is struck, as the wait ends.
    std::optional<KeyCode> key = {};
};

// clang-format off
constexpr Row kRows[] = {
    {"Wait", R"("time": 1)", 1},
    {"WaitUnscaled", R"("time": 1)", 1},
    {"Idle", R"("time": 1)", 1},
    {"Join", R"("Timeout": 1)", 1},
    {"WaitForInputPress", R"("key": "Space")", 0.5, KeyCode::Space},
    {"SaveCurrentInstance", {}, 1},
    {"BeginBrindleScriptAndWait", R"("brindleScript": "Awaited.script")", 1.1},
    {"BeginBrindleScriptAsIdle", R"("brindleScript": "Awaited.script")", 1.1},
    {"BeginBrindleScript_v2", R"("brindleScript": "Awaited.script")", 1.1},
    {"ShowSubtitleNode", R"("duration": 1)", 1},
    {"ShowDialogueSubtitle", R"("duration": 1)", 1},
    {"DraftLinesNode", R"("lines": "Nobody: Hi.")", 2},
    {"RumbleNode", R"("duration": 1)", 1},
};
// clang-format on

const Row& RowOf(std::string_view node) {
    static const Row kDefault;
    for (const Row& row : kRows) {
        if (row.node == node)
            return row;
    }
    return kDefault;
}

/// The library's node kinds, not those that tests declare.
std::vector<const Type*> NodeKinds() {
    std::vector<const Type*> kinds;
    for (const Type* type : Type::All()) {
        // A generic base has no name that content could use.
        if (!type->IsA<InternalNode>() || type->isAbstract() || type->fullName().find("Test") != std::string::npos ||
            type->name().find('<') != std::string::npos)
            continue;
        if (type->IsA<ErrorNode>() || type->IsA<StartNode>() || type->IsA<CompleteNode>())
            continue;
        kinds.push_back(type);
    }
    return kinds;
}

/// With "Awaited.script", which takes a second, for the nodes that begin a script and wait for it.
class NodeKindTest : public ScriptTest {
protected:
    NodeKindTest() { Load(R"([{"node": "Wait", "time": 1}])", "Awaited"); }

    BrindleScript* LoadKind(const Type& kind) {
        const Row& row = RowOf(kind.name());
        const std::string inputs = row.inputs.empty() ? "" : Format(", {0}", row.inputs);
        // Two kinds of one name are told apart by their full names.
        const std::vector<const Type*> kinds = NodeKinds();
        const bool shared = std::ranges::count(kinds, kind.name(), &Type::name) > 1;
        return Load(Format(R"([{{"node": "{0}", "label": "it"{1}}}])", shared ? kind.fullName() : kind.name(), inputs));
    }

    /// Whether the execution has ended, or at least no node holds it any more: a line may also end where a node
    /// throws, or halt its own execution.
    static bool IsLeft(BTID id) {
        const Shared<Execution> execution = service().GetExecution(id);
        return !execution || (execution->currentNodes().empty() && !execution->isInterruptionPending());
    }

    /// Steps for at most `seconds` and a few frames, until `done`.
    static bool Within(double seconds, std::optional<KeyCode> key, const std::function<bool()>& done) {
        const double end = Time::timeAsDouble() + seconds;
        while (Time::timeAsDouble() < end && !done())
            Step();
        if (key)
            StrikeKey(*key);
        Step(5);
        return done();
    }
};

TEST_F(NodeKindTest, EveryKindRunsFromAGraphAndAStopOfAWaitingOneEndsWithItsWait) {
    const std::vector<const Type*> kinds = NodeKinds();
    ASSERT_GT(kinds.size(), 50U);
    for (const Type* kind : kinds) {
        SCOPED_TRACE(kind->name());
        const Row& row = RowOf(kind->name());
        BrindleScript* script = LoadKind(*kind);
        EXPECT_NE(script, nullptr);
        if (!script)
            continue;
        IBrindleScriptNode& node = NodeOf(*script, "it");

        const BTID id = Begin(script);
        Step();
        if (const Shared<Execution> execution = service().GetExecution(id)) {
            for (const Ref<DataOutputPortBase>& output : std::vector(node.GetDataOutputPorts())) {
                try {
                    output->GetValue(*execution);
                } catch (const std::exception&) {
                    // A value node may throw for inputs it cannot use; the pulling port logs that.
                }
            }
        }
        EXPECT_TRUE(Within(row.wait, row.key, [id] { return IsLeft(id); })) << "it ran on";

        if (kind->IsA<IEExecutionInternalNode>() && node.GetExecutionInputPorts().size() > 0) {
            const BTID stopped = Begin(script);
            Step();
            service().Stop(stopped, false);
            EXPECT_TRUE(Within(row.wait, row.key, [stopped] {
                return service().GetExecutionState(stopped) == ExecutionState::Invalid;
            })) << "its stop did not end";
        }
        TakeErrors();
        TakeLogged(LogLevel::Warning);
        Said();
    }
}

} // namespace
} // namespace BrindleTools
