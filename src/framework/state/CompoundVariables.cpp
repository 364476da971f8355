/*
 * Describes the computed variables to the type system and supplies their arithmetic. A read passes
 * through the base template's Setup, which on first use runs SetupInternal to watch the sources,
 * and then reaches Compute, which works from their present values. The NOT variable passes a write
 * on to its source through the variable service, while the other kinds throw. A switch here that
 * meets a number outside its enumeration ends in 0 or false.
 */
#include "framework/state/CompoundVariables.h"

#include "engine/math/Math.h"
#include "framework/instancing/RunningGame.h"
#include "framework/state/IVariableService.h"

namespace BrindleTools {
namespace {

// Pairs a kind with the value type for a class's attribute. The list base further down carries
// none, being abstract: it leaves Compute to the AND, OR and XOR classes.
template <class T>
VarInfoAttribute Computed(VariableTypes kind) {
    return {kind, &TypeOf<T>(), true};
}

// One template serves int and float, as both enumerations use the same three names and the result
// type follows that of Sum().
template <class Collection, class ArithmeticTypes>
auto Calculate(const Collection& sources, ArithmeticTypes arithmeticType) -> decltype(sources.Sum()) {
    switch (arithmeticType) {
    case ArithmeticTypes::Sum: return sources.Sum();
    case ArithmeticTypes::Difference: return sources.Difference();
    case ArithmeticTypes::Product: return sources.Product();
    }
    return 0;
}

} // namespace

DESCRIBE_ENUM(ComparisonSource, SharedInt, SharedFloat);
DESCRIBE_ENUM(ComparisonValue, SharedInt, SharedFloat, LiteralInt, LiteralFloat);
DESCRIBE_ENUM(IntegerArithmeticTypes, Sum, Difference, Product);
DESCRIBE_ENUM(FloatArithmeticTypes, Sum, Difference, Product);

DESCRIBE(SharedCompoundNotBool) {
    type.Attribute(Computed<bool>(VariableTypes::NotBool));
    type.Field("_sharedBoolReference", &SharedCompoundNotBool::_sharedBoolReference);
}

DESCRIBE(SharedCompoundListBool) {
    type.Field("_sharedBoolReferences", &SharedCompoundListBool::_sharedBoolReferences);
}

DESCRIBE(SharedCompoundAndBool) {
    type.Attribute(Computed<bool>(VariableTypes::AndBool));
}

DESCRIBE(SharedCompoundOrBool) {
    type.Attribute(Computed<bool>(VariableTypes::OrBool));
}

DESCRIBE(SharedCompoundXorBool) {
    type.Attribute(Computed<bool>(VariableTypes::XorBool));
}

DESCRIBE(SharedCompoundComparisonBool) {
    using Self = SharedCompoundComparisonBool;
    type.Attribute(Computed<bool>(VariableTypes::ComparisonBool));
    type.Field("_sharedIntReference", &Self::_sharedIntReference)
        .Field("_sharedFloatReference", &Self::_sharedFloatReference)
        .Field("_comparisonType", &Self::_comparisonType)
        .Field("_comparisonSource", &Self::_comparisonSource)
        .Field("_comparisonValue", &Self::_comparisonValue)
        .Field("_otherSharedIntReference", &Self::_otherSharedIntReference)
        .Field("_otherSharedFloatReference", &Self::_otherSharedFloatReference)
        .Field("_otherLiteralInt", &Self::_otherLiteralInt)
        .Field("_otherLiteralFloat", &Self::_otherLiteralFloat);
}

DESCRIBE(SharedCompoundArithmeticInt) {
    type.Attribute(Computed<int>(VariableTypes::ArithmeticInt));
    type.Field("_sharedIntReferences", &SharedCompoundArithmeticInt::_sharedIntReferences)
        .Field("_arithmeticType", &SharedCompoundArithmeticInt::_arithmeticType);
}

DESCRIBE(SharedCompoundArithmeticFloat) {
    type.Attribute(Computed<float>(VariableTypes::ArithmeticFloat));
    type.Field("_sharedFloatReferences", &SharedCompoundArithmeticFloat::_sharedFloatReferences)
        .Field("_arithmeticType", &SharedCompoundArithmeticFloat::_arithmeticType);
}

DESCRIBE(SharedCompoundWeightedInt) {
    type.Attribute(Computed<int>(VariableTypes::WeightedInt));
    type.Field("_weightedIntData", &SharedCompoundWeightedInt::_weightedIntData);
}

DESCRIBE(SharedCompoundWeightedFloat) {
    type.Attribute(Computed<float>(VariableTypes::WeightedFloat));
    type.Field("_weightedFloatData", &SharedCompoundWeightedFloat::_weightedFloatData);
}

void SharedCompoundNotBool::SetValueInternal(const bool& value) {
    // Setup comes first so that the source is already watched when it changes, even if this
    // variable has never been read. Setting true stores false in the source, which Compute turns
    // back into true at the next read. Without a service the write is dropped silently.
    Setup();
    if (const Ref<IVariableService> service = RunningGame::FindService<IVariableService>())
        service->SetSharedVariableById<SharedBool>(_sharedBoolReference.id(), !value);
}

void SharedCompoundAndBool::SetValueInternal(const bool&) {
    // A result does not determine its inputs: with two sources, false may stand for false and
    // true, true and false, or both false. The write is refused instead of picking one.
    throw InvalidOperation("Cannot set an AND bool value.");
}

void SharedCompoundOrBool::SetValueInternal(const bool&) {
    throw InvalidOperation("Cannot set an OR bool value.");
}

void SharedCompoundXorBool::SetValueInternal(const bool&) {
    throw InvalidOperation("Cannot set an XOR bool value.");
}

void SharedCompoundComparisonBool::SetupInternal() const {
    // All four references are watched whichever operands are selected, so selecting another later
    // needs no new watch. In return, the event can fire for a variable that the comparison does
    // not use.
    Watch(_sharedIntReference);
    Watch(_sharedFloatReference);
    Watch(_otherSharedIntReference);
    Watch(_otherSharedFloatReference);
}

bool SharedCompoundComparisonBool::Compute() const {
    const float left = leftOperand();
    const float right = rightOperand();
    switch (_comparisonType) {
    case ComparisonTypes::LessThan: return left < right;
    case ComparisonTypes::LessThanOrEqual: return left <= right;
    // Equality allows a difference below Math::Epsilon, as computed floats seldom match exactly,
    // while the order tests have no tolerance. An int 3 against the literal 2.5 is compared as 3.0
    // and 2.5, so GreaterThan is true and Equal false.
    case ComparisonTypes::Equal: return std::abs(left - right) < Math::Epsilon;
    case ComparisonTypes::GreaterThanOrEqual: return left >= right;
    case ComparisonTypes::GreaterThan: return left > right;
    case ComparisonTypes::NotEqual: return std::abs(left - right) > Math::Epsilon;
    }
    return false;
}

void SharedCompoundComparisonBool::SetValueInternal(const bool&) {
    throw InvalidOperation("Cannot set a COMPARISON bool value.");
}

float SharedCompoundComparisonBool::leftOperand() const {
    switch (_comparisonSource) {
    case ComparisonSource::SharedInt: return static_cast<float>(_sharedIntReference.value());
    case ComparisonSource::SharedFloat: return _sharedFloatReference.value();
    }
    return 0;
}

float SharedCompoundComparisonBool::rightOperand() const {
    switch (_comparisonValue) {
    case ComparisonValue::SharedInt: return static_cast<float>(_otherSharedIntReference.value());
    case ComparisonValue::SharedFloat: return _otherSharedFloatReference.value();
    // Literals have no event, so SetupInternal has nothing to watch for them.
    case ComparisonValue::LiteralInt: return static_cast<float>(_otherLiteralInt);
    case ComparisonValue::LiteralFloat: return _otherLiteralFloat;
    }
    return 0;
}

int SharedCompoundArithmeticInt::Compute() const {
    return Calculate(_sharedIntReferences, _arithmeticType);
}

void SharedCompoundArithmeticInt::SetValueInternal(const int&) {
    throw InvalidOperation("Cannot set an SUM int value.");
}

float SharedCompoundArithmeticFloat::Compute() const {
    return Calculate(_sharedFloatReferences, _arithmeticType);
}

void SharedCompoundArithmeticFloat::SetValueInternal(const float&) {
    throw InvalidOperation("Cannot set an arithmetic float value.");
}

void SharedCompoundWeightedInt::SetupInternal() const {
    // This runs once, so an entry added after the first read counts in the sum, but its bool is
    // not watched.
    for (const SharedWeightedIntData& entry : _weightedIntData)
        Watch(entry.sharedBoolReference());
}

int SharedCompoundWeightedInt::Compute() const {
    // Weights 5, 3 and 2 with the first and last bool true give 5 + 0 + 2 = 7, and an empty list
    // gives 0. Math::WrappingAdd takes the place of +, whose overflow is undefined for signed
    // ints.
    int sum = 0;
    for (const SharedWeightedIntData& entry : _weightedIntData)
        sum = Math::WrappingAdd(sum, entry.contribution());
    return sum;
}

void SharedCompoundWeightedInt::SetValueInternal(const int&) {
    throw InvalidOperation("Cannot set a compound weighted int value.");
}

void SharedCompoundWeightedFloat::SetupInternal() const {
    for (const SharedWeightedFloatData& entry : _weightedFloatData)
        Watch(entry.sharedBoolReference());
}

float SharedCompoundWeightedFloat::Compute() const {
    // Weights 0.5 and 1.5 with only the second bool true give 1.5. A plain + will do here, as
    // float overflow goes to infinity.
    float sum = 0;
    for (const SharedWeightedFloatData& entry : _weightedFloatData)
        sum += entry.contribution();
    return sum;
}

void SharedCompoundWeightedFloat::SetValueInternal(const float&) {
    throw InvalidOperation("Cannot set a compound weighted float value.");
}

} // namespace BrindleTools
