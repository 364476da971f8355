#pragma once

#include "framework/script/families/FamilyParts.h"
#include "framework/script/nodes/IEExecutionInternalNode.h"

namespace BrindleTools {

template <class TReturn>
class BaseIEExecutionFunction : public IEExecutionInternalNode {
    REFLECTED_TEMPLATE(BaseIEExecutionFunction, IEExecutionInternalNode) {}

public:
    virtual std::string_view returnOutputPortName() const { return "Return"; }

    Types GetDataOutputPortTypes() const override { return TypesOf<TReturn>(); }

protected:
    void RegisterPortsInternal(IBrindleScriptNode& node) override {
        _calculatedValue.Register(node, returnOutputPortName());
    }

    ResultTable<TReturn> _calculatedValue;
};

/// A node that works out a value over time. Its ports are "Begin", "Return", the inputs, "In" and "Complete". An
/// exception before the routine has begun reaches whatever passed control to it.
template <class TReturn, class... T>
class IEExecutionFunction : public BaseIEExecutionFunction<TReturn> {
    REFLECTED_TEMPLATE(IEExecutionFunction, BaseIEExecutionFunction<TReturn>) {}

public:
    /// Each call of `onCalculateValue`, whenever it comes, replaces the execution's result.
    virtual Routine IEExecute(Action<TReturn> onCalculateValue, Shared<Execution> execution, T... inputs) = 0;

    InternalNode::Types GetDataInputPortTypes() const override { return TypesOf<T...>(); }

protected:
    explicit IEExecutionFunction(PortName<T>... inputNames) {
        this->setParameterNames({"onCalculateValue", "execution", inputNames...});
    }

    void RegisterPortsInternal(IBrindleScriptNode& node) override {
        BaseIEExecutionFunction<TReturn>::RegisterPortsInternal(node);
        _inputs.Register(node, this->parameterNames());
        node.AddExecutionInput(this->executionInputPortName(), {this, &IEExecutionFunction::Enter});
    }

private:
    void Enter(Execution& execution) {
        const Shared<Execution> share(&execution);
        const auto keep = Bind(this, [this, share](TReturn calculatedValue) {
            this->_calculatedValue.Set(*share, std::move(calculatedValue));
        });
        const auto execute = [&](T&&... inputs) { return IEExecute(keep, share, std::move(inputs)...); };
        this->RunOrLeave(execution, [&] { this->Begin(_inputs.Apply(execution, execute), execution); });
    }

    DataInputs<T...> _inputs;
};

} // namespace BrindleTools
