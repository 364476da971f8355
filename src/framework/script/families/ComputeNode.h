#pragma once

#include "framework/script/families/FamilyParts.h"

namespace BrindleTools {

class BaseComputeNode : public InternalNode {
    REFLECTED(BaseComputeNode, InternalNode);

public:
    virtual std::string_view returnPortName() const { return "Return"; }

    bool drawDataOutputPortNames() const override { return true; }
    bool hasExecutionInputPorts() const override { return false; }
    bool hasExecutionOutputPorts() const override { return false; }
};

/// A node that turns its inputs into one value, again on every pull. Its ports are the inputs and "Return". An
/// exception reaches the input that pulls, which logs it and gives its stored value.
template <class TReturn, class... T>
class ComputeNode : public BaseComputeNode {
    REFLECTED_TEMPLATE(ComputeNode, BaseComputeNode) {}

public:
    virtual TReturn Execute(Execution& execution, T... inputs) = 0;

    Types GetDataInputPortTypes() const override { return TypesOf<T...>(); }
    Types GetDataOutputPortTypes() const override { return TypesOf<TReturn>(); }

protected:
    explicit ComputeNode(PortName<T>... inputNames) { setParameterNames({"execution", inputNames...}); }

    void RegisterPortsInternal(IBrindleScriptNode& node) override {
        _inputs.Register(node, parameterNames());
        node.AddDataOutput<TReturn>(returnPortName(), [this](Execution& execution) {
            return _inputs.Apply(execution, [&](T&&... inputs) { return Execute(execution, std::move(inputs)...); });
        });
    }

private:
    DataInputs<T...> _inputs;
};

} // namespace BrindleTools
