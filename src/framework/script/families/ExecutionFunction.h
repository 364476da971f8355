#pragma once

#include "framework/script/families/FamilyParts.h"

namespace BrindleTools {

template <class TReturn>
class BaseExecutionFunction : public ExecutionInternalNode {
    REFLECTED_TEMPLATE(BaseExecutionFunction, ExecutionInternalNode) {}

public:
    virtual std::string_view returnOutputPortName() const { return "Return"; }

    Types GetDataOutputPortTypes() const override { return TypesOf<TReturn>(); }
    bool canDeactivate() const override { return true; }

protected:
    ResultTable<TReturn> _calculatedValues;
};

/// A node that works out a value each time control passes, and offers it to that execution from then on. An exception
/// is logged, keeps the earlier result, and still fires "Out".
template <class TReturn, class... T>
class ExecutionFunction : public BaseExecutionFunction<TReturn> {
    REFLECTED_TEMPLATE(ExecutionFunction, BaseExecutionFunction<TReturn>) {}

public:
    virtual TReturn Execute(Execution& execution, T... inputs) = 0;

    InternalNode::Types GetDataInputPortTypes() const override { return TypesOf<T...>(); }

protected:
    explicit ExecutionFunction(PortName<T>... inputNames) { this->setParameterNames({"execution", inputNames...}); }

    /// "Out", the inputs, "Return" and "In"; but "Return" stands before a single input.
    void RegisterPortsInternal(IBrindleScriptNode& node) override {
        constexpr bool kReturnIsFirst = sizeof...(T) <= 1;
        _output = node.AddExecutionOutput(this->executionOutputPortName());
        if (kReturnIsFirst)
            this->_calculatedValues.Register(node, this->returnOutputPortName());
        _inputs.Register(node, this->parameterNames());
        if (!kReturnIsFirst)
            this->_calculatedValues.Register(node, this->returnOutputPortName());
        node.AddExecutionInput(this->executionInputPortName(), {this, &ExecutionFunction::Run});
    }

private:
    void Run(Execution& execution) {
        const auto execute = [&](T&&... inputs) { return Execute(execution, std::move(inputs)...); };
        try {
            this->_calculatedValues.Set(execution, _inputs.Apply(execution, execute));
        } catch (const std::exception& exception) {
            this->PrintExceptionInformation(exception);
        }
        _output->ExecuteNext(execution);
    }

    Ref<ExecutionOutputPort> _output;
    DataInputs<T...> _inputs;
};

} // namespace BrindleTools
