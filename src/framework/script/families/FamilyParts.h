#pragma once

// What the node families are put together from.

#include "framework/script/nodes/InternalNode.h"

#include <tuple>

namespace BrindleTools {

/// Gives a family's constructor one name for each of its ports' types. The names are string literals.
template <class>
using PortName = std::string_view;

template <class... T>
InternalNode::Types TypesOf() {
    return {&TypeOf<T>()...};
}

/// The data inputs of a node.
template <class... T>
class DataInputs {
public:
    /// Adds a port for each. They take the last of the node's parameter names.
    void Register(IBrindleScriptNode& node, std::span<const std::string_view> parameterNames) {
        [[maybe_unused]] auto name = parameterNames.last(sizeof...(T)).begin();
        _ports = {node.AddDataInput<T>(*name++)...};
    }

    /// Adds an output for each, which reads the input again on every pull.
    void RegisterMirrors(IBrindleScriptNode& node, std::string_view prefix) const {
        std::apply([&](const auto&... port) { (RegisterMirror(node, prefix, port), ...); }, _ports);
    }

    /// Pulls each once, left to right, and then calls `work` with the values.
    template <class Work>
    decltype(auto) Apply(Execution& execution, Work work) const {
        // Braces, unlike a call's arguments, are evaluated in order.
        const auto pull = [&](const auto&... port) { return std::tuple<T...>{port->GetValue(execution)...}; };
        return std::apply(work, std::apply(pull, _ports));
    }

    /// Calls `work` with one given value for each. Throws `InvalidArgument` or `InvalidCast` when they do not fit.
    template <class Work>
    static decltype(auto) Apply(std::span<const Value> arguments, Work work) {
        if (arguments.size() != sizeof...(T))
            throw InvalidArgument("A node takes one argument for each of its data inputs.");
        [[maybe_unused]] auto argument = arguments.begin();
        return std::apply(work, std::tuple<T...>{(argument++)->template Get<T>()...});
    }

    template <std::size_t Index>
    const auto& port() const {
        return std::get<Index>(_ports);
    }

private:
    template <class Data>
    static void RegisterMirror(IBrindleScriptNode& node, std::string_view prefix, Ref<DataInputPort<Data>> port) {
        node.AddDataOutput<Data>(std::string(prefix) + port->name(),
                                 [port](Execution& execution) { return port->GetValue(execution); });
    }

    std::tuple<Ref<DataInputPort<T>>...> _ports;
};

/// The latest result of each execution that ran a node, for as long as anything can still ask for that execution.
template <class T>
class ResultTable {
public:
    void Set(Execution& execution, T result) {
        std::erase_if(_entries, [&](const Entry& entry) { return !entry.execution || entry.execution == &execution; });
        _entries.push_back({execution, std::move(result)});
    }

    /// Throws `InvalidOperation` for an execution without a result.
    const T& Get(const Execution& execution) const {
        for (const Entry& entry : _entries) {
            if (entry.execution == &execution)
                return entry.result;
        }
        throw InvalidOperation("The node has no result in this execution.");
    }

    /// Adds the output that offers them.
    void Register(IBrindleScriptNode& node, std::string_view portName) const {
        node.AddDataOutput<T>(portName, [this](Execution& execution) { return Get(execution); });
    }

private:
    struct Entry {
        Ref<Execution> execution;
        T result;
    };

    std::vector<Entry> _entries;
};

} // namespace BrindleTools
