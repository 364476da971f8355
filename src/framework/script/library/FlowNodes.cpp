/*
 * Gives the nodes that steer control their ports and the code that picks one. Branch and ForLoop
 * register ports by hand and are entered through callbacks, while SwitchInt and
 * WeightedRandomBranchNode choose inside Execute among numbered outputs. Those outputs are made in
 * OnAfterDeserialize from the stored list, so that has to run before Execute, and the position in
 * the list ties an entry to its port. ForLoop keeps its count in the node between entries, and
 * turns a body that leads straight back to it into a plain loop.
 */
#include "framework/script/library/FlowNodes.h"

#include "engine/math/Math.h"
#include "framework/core/NodeAttributes.h"
#include "framework/core/RandomHelper.h"

#include <algorithm>

namespace BrindleTools {
namespace {

/// An output for each entry of a stored list, numbered from 1.
std::vector<Ref<ExecutionOutputPort>> AddNumberedOutputs(IBrindleScriptNode& node, std::string_view nameFormat,
                                                         const Ref<DataInputPort<std::vector<int>>>& list) {
    std::vector<Ref<ExecutionOutputPort>> outputs;
    // Positions count from 0 but names from 1, so the entry at position 0 becomes "Case 1". A null
    // list gives no outputs.
    for (std::size_t i = 0; list && i < list->typedStoredValue().size(); ++i)
        outputs.push_back(node.AddExecutionOutput(Format(nameFormat, i + 1)));
    return outputs;
}

} // namespace

DESCRIBE(Branch) {}

std::string_view Branch::nodeDescription() const {
    return "Branches on a boolean condition, and passes execution to one - and only one - of the output ports.";
}

void Branch::RegisterPortsInternal(IBrindleScriptNode& node) {
    _true = node.AddExecutionOutput("True");
    _false = node.AddExecutionOutput("False");
    _condition = node.AddDataInput<bool>("Condition");
    node.AddExecutionInput(executionInputPortName(), {this, &Branch::Enter});
}

void Branch::Enter(Execution& execution) {
    (_condition->GetValue(execution) ? _true : _false)->ExecuteNext(execution);
}

DESCRIBE(SwitchInt) {}

void SwitchInt::Execute(Execution* execution, int switchValue, std::vector<int> switchCases) {
    // The search stops at the first equal entry: with cases {5, 7, 5} the value 5 gives position
    // 0, and the third port is never taken.
    const auto match = std::ranges::find(switchCases, switchValue);
    // `at` throws if the list passed in is longer than the stored one that the ports were made
    // from and the match lies beyond them.
    const Ref<ExecutionOutputPort> output =
        match == switchCases.end() ? _defaultOutputPort : _caseOutputPorts.at(match - switchCases.begin());
    output->ExecuteNext(*execution);
}

void SwitchInt::OnAfterDeserialize(GameData&) {
    _caseOutputPorts = AddNumberedOutputs(*_node, "Case {0}", input<1>());
    _defaultOutputPort = _node->AddExecutionOutput("Default", false);
}

std::string_view SwitchInt::nodeDescription() const {
    return "Switches on an integer value with any number of cases. This is similar to a \"switch\" statement. If no "
           "integer value is a match, the \"Default\" port will be executed, otherwise it will be one of the specified "
           "cases.";
}

DESCRIBE(WeightedRandomBranchNode) {}

void WeightedRandomBranchNode::Execute(Execution* execution, std::vector<int> weights) {
    int total = 0;
    // The sum stays at the int limit when the weights are too large, where plain addition would
    // overflow.
    for (const int weight : weights)
        total = Math::SaturatingAdd(total, weight);
    std::int64_t draw = RandomHelper::GetRandomInt(0, total);
    // Treats the weights as adjoining ranges. For {2, 3, 5} a draw of 4 is not below 2, drops to
    // 2, and is then below 3, so "Branch 2" fires. An empty list fires no branch.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (draw < weights[i])
            return _branchOutputPorts.at(i)->ExecuteNext(*execution);
        draw -= weights[i];
    }
}

void WeightedRandomBranchNode::OnAfterDeserialize(GameData&) {
    _branchOutputPorts = AddNumberedOutputs(*_node, "Branch {0}", input<0>());
}

std::string_view WeightedRandomBranchNode::nodeDescription() const {
    return "Create any number of branches with output ports for each weight. The weights indicate the likelihood that "
           "execution will continue through that output. Execution will always pass through the \"Always\" output "
           "port, but will only continue through one of the branch ports.";
}

DESCRIBE(ForLoop) {
    type.Attribute(DepreciatedNodeAttribute{}).Attribute(HideNodeInMenu{});
}

void ForLoop::RegisterPortsInternal(IBrindleScriptNode& node) {
    _loops = node.AddDataInput<int>("Loops");
    // Read when asked for, so the body sees 0, 1, 2 for three loops. When "Done" fires it already
    // reads 0 again.
    node.AddDataOutput<int>("Index", [this](Execution&) { return _index; });
    _do = node.AddExecutionOutput("Do");
    _done = node.AddExecutionOutput("Done");
    node.AddExecutionInput("In", {this, &ForLoop::Enter});
    node.AddExecutionInput("Break", {this, &ForLoop::Break});
}

void ForLoop::Enter(Execution& execution) {
    // The index moves on only when "Do" has returned, so an entry from inside it waits until then.
    if (int* entries = _entriesDuringDo.TryGet(execution.id())) {
        ++*entries;
        return;
    }
    try {
        // Steps while entries are pending, so a long loop does not deepen the stack. With 2 loops
        // and a body that returns at once, two steps answer 1 and keep one entry pending; the
        // third fires "Done" and answers 0. A body that waits also answers 0, and its later entry
        // starts here afresh.
        for (int entries = 1; entries > 0; --entries)
            entries += Step(execution);
    } catch (...) {
        // A record left behind would make later entries of this execution only count up and never
        // take a step.
        _entriesDuringDo.erase(execution.id());
        execution.RemoveAllListings(_node);
        throw;
    }
}

int ForLoop::Step(Execution& execution) {
    if (const int loops = _loops->GetValue(execution); _index >= loops || _break) {
        // Both are reset before "Done" fires, so that a line leading from there back to "In"
        // starts a new count.
        _index = 0;
        _break = false;
        _done->ExecuteNext(execution);
        return 0;
    }
    _entriesDuringDo[execution.id()] = 0;
    _do->ExecuteNext(execution);
    ++_index;
    const int entries = _entriesDuringDo.at(execution.id());
    _entriesDuringDo.erase(execution.id());
    return entries;
}

void ForLoop::Break(Execution& execution) {
    // "Done" does not fire here but on the next step, so control must still come back to "In".
    _break = true;
    execution.RemoveNode(_node);
}

DESCRIBE(Redirect) {}

std::string_view Redirect::nodeDescription() const {
    return "Used for node organization within a BrindleScript. Has no other effect.";
}

} // namespace BrindleTools
