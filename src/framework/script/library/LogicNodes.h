#pragma once

// Boolean logic and comparisons.

#include "framework/script/families/ComputeNode.h"

namespace BrindleTools {

enum class LogicOperation { And = 0, Or = 1, Xor = 2 };
enum class ComparisonType { LessThan = 0, GreaterThan = 1, LessThanOrEqual = 2, GreaterThanOrEqual = 3, Equal = 4 };

class NotOperation final : public ComputeNode<bool, bool> {
    REFLECTED(NotOperation, ComputeNode);

public:
    NotOperation() : ComputeNode("a") {}
    bool Execute(Execution&, bool a) override { return !a; }
    std::string_view nodeDescription() const override;
};

/// All three operations, under the name that stored graphs know.
class AndOperation final : public ComputeNode<bool, LogicOperation, bool, bool> {
    REFLECTED(AndOperation, ComputeNode);

public:
    AndOperation() : ComputeNode("logicOperation", "a", "b") {}
    /// False for a value outside the enumeration.
    bool Execute(Execution&, LogicOperation logicOperation, bool a, bool b) override;
    std::string_view nodeDescription() const override;
};

class CompareIntsNode final : public ComputeNode<bool, ComparisonType, int, int> {
    REFLECTED(CompareIntsNode, ComputeNode);

public:
    CompareIntsNode() : ComputeNode("comparison", "a", "b") {}
    bool Execute(Execution&, ComparisonType comparison, int a, int b) override;
    std::string_view nodeDescription() const override;
};

/// Orderings are exact, and false with NaN; `Equal` allows a millionth of the larger value.
class CompareFloatsNode final : public ComputeNode<bool, ComparisonType, float, float> {
    REFLECTED(CompareFloatsNode, ComputeNode);

public:
    CompareFloatsNode() : ComputeNode("comparison", "a", "b") {}
    bool Execute(Execution&, ComparisonType comparison, float a, float b) override;
    std::string_view nodeDescription() const override;
};

} // namespace BrindleTools
