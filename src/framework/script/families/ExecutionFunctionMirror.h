/*
 * Runs a function as soon as control enters, keeps its result for that execution and then passes
 * control on. A run pulls the inputs from left to right, calls Execute with them, stores what it
 * returns and fires the output last. The mirrors keep no values: a pull on one reads the input
 * port again, so it may differ from what Execute received.
 */
#pragma once

#include "framework/script/families/FamilyParts.h"

namespace BrindleTools {

template <class TReturn>
class BaseExecutionFunctionMirror : public ExecutionInternalNode {
    REFLECTED_TEMPLATE(BaseExecutionFunctionMirror, ExecutionInternalNode) {}

public:
    bool canDeactivate() const override { return true; }

protected:
    virtual std::string_view returnOutputPortName() const { return "Return"; }
    virtual std::string_view outputPortNamePrefix() const { return "Out_"; }

    ResultTable<TReturn> _calculatedValue;
};

/// A function node that offers its inputs again. Its ports are "Out", the inputs, their mirrors, "Return" and "In". An
/// exception fires nothing and reaches whatever passed control to it.
template <class TReturn, class... T>
class ExecutionFunctionMirror : public BaseExecutionFunctionMirror<TReturn> {
    REFLECTED_TEMPLATE(ExecutionFunctionMirror, BaseExecutionFunctionMirror<TReturn>) {}

public:
    virtual TReturn Execute(Execution& execution, T... inputs) = 0;

    InternalNode::Types GetDataInputPortTypes() const override { return TypesOf<T...>(); }
    InternalNode::Types GetDataOutputPortTypes() const override { return TypesOf<T..., TReturn>(); }

protected:
    explicit ExecutionFunctionMirror(PortName<T>... inputNames) {
        // "execution" gets no port: DataInputs takes only the last names, so with two inputs the
        // names at 1 and 2 are used.
        this->setParameterNames({"execution", inputNames...});
    }

    void RegisterPortsInternal(IBrindleScriptNode& node) final {
        _output = node.AddExecutionOutput(this->executionOutputPortName());
        _inputs.Register(node, this->parameterNames());
        _inputs.RegisterMirrors(node, this->outputPortNamePrefix());
        this->_calculatedValue.Register(node, this->returnOutputPortName());
        node.AddExecutionInput(this->executionInputPortName(), {this, &ExecutionFunctionMirror::Run});
    }

private:
    void Run(Execution& execution) {
        const auto execute = [&](T&&... inputs) { return Execute(execution, std::move(inputs)...); };
        this->RunOrLeave(execution, [&] { this->_calculatedValue.Set(execution, _inputs.Apply(execution, execute)); });
        // Comes after the result is stored, because a node reached from here may pull "Return",
        // and the table throws for an execution without a result.
        _output->ExecuteNext(execution);
    }

    Ref<ExecutionOutputPort> _output;
    DataInputs<T...> _inputs;
};

} // namespace BrindleTools
