#pragma once

#include "framework/script/families/FamilyParts.h"
#include "framework/script/nodes/IEExecutionInternalNode.h"

namespace BrindleTools {

class BaseIEExecutionAction : public IEExecutionInternalNode {
    REFLECTED(BaseIEExecutionAction, IEExecutionInternalNode);

public:
    /// Reads the inputs and begins the routine. An exception on the way there fires nothing more: a node with inputs
    /// logs it, and one without passes it on.
    virtual void Run(Execution& execution);
    /// For timeline clips: the bare routine, without an execution or ports.
    virtual Routine Invoke(std::span<const Value> arguments) = 0;

    Types GetDataOutputPortTypes() const override { return {}; }

protected:
    /// Ports that an override adds after calling this stand between "In" and "Complete".
    void RegisterPortsInternal(IBrindleScriptNode& node) override;

private:
    virtual bool hasInputs() const = 0;
    virtual void RegisterInputs(IBrindleScriptNode& node) = 0;
    virtual Routine ExecuteWithInputs(Execution& execution) = 0;
};

/// A node that does something over time. Its ports are "Begin", the inputs, "In" and "Complete".
template <class... T>
class IEExecutionAction : public BaseIEExecutionAction {
    REFLECTED_TEMPLATE(IEExecutionAction, BaseIEExecutionAction) {}

public:
    /// `execution` is empty when a timeline clip runs it.
    virtual Routine IEExecute(Shared<Execution> execution, T... inputs) = 0;

    Routine Invoke(std::span<const Value> arguments) final {
        return _inputs.Apply(arguments, [this](T&&... inputs) { return IEExecute(nullptr, std::move(inputs)...); });
    }
    Types GetDataInputPortTypes() const override { return TypesOf<T...>(); }

protected:
    explicit IEExecutionAction(PortName<T>... inputNames) { setParameterNames({"execution", inputNames...}); }

    /// The port of an input, counted from 0.
    template <std::size_t Index>
    const auto& input() const {
        return _inputs.template port<Index>();
    }

private:
    bool hasInputs() const final { return sizeof...(T) > 0; }
    void RegisterInputs(IBrindleScriptNode& node) final { _inputs.Register(node, parameterNames()); }
    Routine ExecuteWithInputs(Execution& execution) final {
        return _inputs.Apply(execution,
                             [&](T&&... inputs) { return IEExecute(Shared(&execution), std::move(inputs)...); });
    }

    DataInputs<T...> _inputs;
};

} // namespace BrindleTools
