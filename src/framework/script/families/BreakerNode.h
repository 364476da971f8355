#pragma once

#include "framework/script/families/FamilyParts.h"

namespace BrindleTools {

class BaseBreakerNode : public InternalNode {
    REFLECTED(BaseBreakerNode, InternalNode);

public:
    bool drawDataOutputPortNames() const override { return true; }
    bool hasExecutionInputPorts() const override { return false; }
    bool hasExecutionOutputPorts() const override { return false; }
};

/// A node that splits a value into its parts. Its ports are the input and one output for each part; the pull of any
/// reads the input and runs `Execute` again.
template <class TInput, class... T>
class BreakerNode : public BaseBreakerNode {
    REFLECTED_TEMPLATE(BreakerNode, BaseBreakerNode) {}

public:
    /// Assigns every part.
    virtual void Execute(TInput input, T&... parts) = 0;

    Types GetDataInputPortTypes() const override { return TypesOf<TInput>(); }
    Types GetDataOutputPortTypes() const override { return TypesOf<T...>(); }

protected:
    explicit BreakerNode(std::string_view inputName, PortName<T>... partNames) {
        setParameterNames({inputName, partNames...});
    }

    void RegisterPortsInternal(IBrindleScriptNode& node) override {
        _input = node.AddDataInput<TInput>(parameterNames().front());
        auto name = parameterNames().begin();
        std::apply([&](T&... part) { (RegisterPart(node, *++name, part), ...); }, _parts);
    }

private:
    template <class Part>
    void RegisterPart(IBrindleScriptNode& node, std::string_view name, const Part& part) {
        node.AddDataOutput<Part>(name, [this, &part](Execution& execution) {
            std::apply([&](T&... parts) { Execute(_input->GetValue(execution), parts...); }, _parts);
            return part;
        });
    }

    Ref<DataInputPort<TInput>> _input;
    std::tuple<T...> _parts;
};

} // namespace BrindleTools
