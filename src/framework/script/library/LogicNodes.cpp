/*
 * Works out booleans from two inputs and an operation chosen by an enumeration. The nodes keep no
 * state: each Execute depends on its arguments alone, and a switch returns directly from the
 * matching case.
 */
#include "framework/script/library/LogicNodes.h"

#include "engine/math/Math.h"

namespace BrindleTools {

DESCRIBE_ENUM(LogicOperation, And, Or, Xor);
DESCRIBE_ENUM(ComparisonType, LessThan, GreaterThan, LessThanOrEqual, GreaterThanOrEqual, Equal);

DESCRIBE(NotOperation) {}

std::string_view NotOperation::nodeDescription() const {
    return "Transforms the incoming boolean value to the negated value.";
}

DESCRIBE(AndOperation) {}

bool AndOperation::Execute(Execution&, LogicOperation logicOperation, bool a, bool b) {
    switch (logicOperation) {
    // Both inputs arrive as finished values, so a false `a` does not spare the work of obtaining
    // `b`.
    case LogicOperation::And: return a && b;
    case LogicOperation::Or: return a || b;
    case LogicOperation::Xor: return a != b;
    }
    return false;
}

std::string_view AndOperation::nodeDescription() const {
    return "Performs the specified logical operation on the two incoming boolean values, returning the result.";
}

DESCRIBE(CompareIntsNode) {}

bool CompareIntsNode::Execute(Execution&, ComparisonType comparison, int a, int b) {
    switch (comparison) {
    case ComparisonType::LessThan: return a < b;
    case ComparisonType::GreaterThan: return a > b;
    case ComparisonType::LessThanOrEqual: return a <= b;
    case ComparisonType::GreaterThanOrEqual: return a >= b;
    case ComparisonType::Equal: return a == b;
    }
    // Reached only by a value outside the enumeration, as each named comparison returns above.
    return false;
}

std::string_view CompareIntsNode::nodeDescription() const {
    return "Performs the specified comparison operation on the two incoming integer values, returning the result.";
}

DESCRIBE(CompareFloatsNode) {}

bool CompareFloatsNode::Execute(Execution&, ComparisonType comparison, float a, float b) {
    switch (comparison) {
    case ComparisonType::LessThan: return a < b;
    case ComparisonType::GreaterThan: return a > b;
    case ComparisonType::LessThanOrEqual: return a <= b;
    case ComparisonType::GreaterThanOrEqual: return a >= b;
    // The one comparison with a tolerance, so it can disagree with the orderings: for 1.0000005
    // and 1, `Equal` is true while `LessThanOrEqual` is false.
    case ComparisonType::Equal: return Math::Approximately(a, b);
    }
    return false;
}

std::string_view CompareFloatsNode::nodeDescription() const {
    return "Performs the specified comparison operation on the two incoming float values, returning the result.";
}

} // namespace BrindleTools
