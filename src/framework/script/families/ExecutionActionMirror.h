/*
 * Runs an action on its pulled inputs when control enters, then passes control on, while a second
 * set of ports lets later nodes read the same inputs from this one.
 */
#pragma once

#include "framework/script/families/FamilyParts.h"

namespace BrindleTools {

class BaseExecutionActionMirror : public ExecutionInternalNode {
    REFLECTED(BaseExecutionActionMirror, ExecutionInternalNode);

public:
    // A node refuses a port name it already has, so the prefix must keep each mirror apart from
    // its input.
    virtual std::string_view outputPortNamePrefix() const { return "Out_"; }

    bool canDeactivate() const override { return true; }
};

/// An action node that offers its inputs again. Its ports are "Out", the inputs, their mirrors and "In". An exception
/// fires nothing and reaches whatever passed control to it.
template <class... T>
class ExecutionActionMirror : public BaseExecutionActionMirror {
    REFLECTED_TEMPLATE(ExecutionActionMirror, BaseExecutionActionMirror) {}

public:
    virtual void Execute(Execution& execution, T... inputs) = 0;

    Types GetDataInputPortTypes() const override { return TypesOf<T...>(); }
    Types GetDataOutputPortTypes() const override { return TypesOf<T...>(); }

protected:
    // The names follow the parameters of `Execute`, so "execution" stands first although it gets
    // no port.
    explicit ExecutionActionMirror(PortName<T>... inputNames) { setParameterNames({"execution", inputNames...}); }

    void RegisterPortsInternal(IBrindleScriptNode& node) override {
        _output = node.AddExecutionOutput(executionOutputPortName());
        _inputs.Register(node, parameterNames());
        _inputs.RegisterMirrors(node, outputPortNamePrefix());
        node.AddExecutionInput(executionInputPortName(), {this, &ExecutionActionMirror::Run});
    }

private:
    void Run(Execution& execution) {
        const auto execute = [&](T&&... inputs) { Execute(execution, std::move(inputs)...); };
        // "Out" fires only if this returns normally; there is no catch here, unlike in
        // `ExecutionFunction`.
        RunOrLeave(execution, [&] { _inputs.Apply(execution, execute); });
        _output->ExecuteNext(execution);
    }

    Ref<ExecutionOutputPort> _output;
    DataInputs<T...> _inputs;
};

} // namespace BrindleTools
