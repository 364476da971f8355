#pragma once

#include "framework/script/families/FamilyParts.h"

namespace BrindleTools {

class BaseExecutionAction : public ExecutionInternalNode {
    REFLECTED(BaseExecutionAction, ExecutionInternalNode);

public:
    /// Reads the inputs, does the work and fires "Out", also after an exception, which is logged.
    virtual void Run(Execution& execution);
    /// For timeline clips: the bare work, without an execution, ports or a guard.
    virtual void Invoke(std::span<const Value> arguments) = 0;

    Types GetDataOutputPortTypes() const override { return {}; }
    bool canDeactivate() const override { return true; }

protected:
    void RegisterPortsInternal(IBrindleScriptNode& node) override;

    Ref<ExecutionOutputPort> _executionOutputPort;
    Ref<ExecutionInputPort> _executionInputPort;

private:
    virtual void RegisterInputs(IBrindleScriptNode& node) = 0;
    virtual void ExecuteWithInputs(Execution& execution) = 0;
};

/// A node that does one thing and passes control on. Its ports are "Out", the inputs and "In".
template <class... T>
class ExecutionAction : public BaseExecutionAction {
    REFLECTED_TEMPLATE(ExecutionAction, BaseExecutionAction) {}

public:
    /// `execution` is null when a timeline clip runs it.
    virtual void Execute(Execution* execution, T... inputs) = 0;

    void Invoke(std::span<const Value> arguments) final {
        _inputs.Apply(arguments, [this](T&&... inputs) { Execute(nullptr, std::move(inputs)...); });
    }
    Types GetDataInputPortTypes() const override { return TypesOf<T...>(); }

protected:
    explicit ExecutionAction(PortName<T>... inputNames) { setParameterNames({"execution", inputNames...}); }

    /// The port of an input, counted from 0.
    template <std::size_t Index>
    const auto& input() const {
        return _inputs.template port<Index>();
    }

private:
    void RegisterInputs(IBrindleScriptNode& node) final { _inputs.Register(node, parameterNames()); }
    void ExecuteWithInputs(Execution& execution) final {
        _inputs.Apply(execution, [&](T&&... inputs) { Execute(&execution, std::move(inputs)...); });
    }

    DataInputs<T...> _inputs;
};

} // namespace BrindleTools
