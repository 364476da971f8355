/*
 * Reads lists of references from content and folds the values of the bool, int and float lists
 * into one result. The folds share a single helper that goes from left to right and calls
 * `value()` on the references, which may look variables up and announce them. The public methods
 * supply the operation and, for bools, the rules for short lists.
 */
#include "framework/state/SharedVariableReferenceCollection.h"

#include "engine/assets/Serialization.h"
#include "engine/math/Math.h"

#include <functional>

namespace BrindleTools {
namespace {

template <class Collection>
void ReadCollection(Collection& into, const Json& json, FieldReader& reader) {
    if (json.isObject())
        reader.ReadFields(json, Instance::Of(into));
    else
        reader.Read(json, into.sharedVariableReferences());
}

/// Combines the values from the first on. False or 0 when there are none, and as soon as one is missing.
template <class Reference, class Combine>
auto Fold(const std::vector<std::optional<Reference>>& references, Combine combine) {
    using T = typename Reference::ValueType;
    // Being empty at first, the result is seeded by the first value instead of by 0: the
    // difference of 10, 3, 2 is 5, and a product does not start at 0.
    std::optional<T> result;
    for (const std::optional<Reference>& reference : references) {
        // A missing entry differs from a reference whose variable is not found, which counts as
        // the default: 4, not found, 3 sums to 7, but 4, missing, 3 gives 0.
        if (!reference)
            return T{};
        // The value is read before `combine` is called, so `And` and `Or` do not stop early at a
        // deciding value.
        result = result ? combine(*result, reference->value()) : reference->value();
    }
    return result.value_or(T{});
}

} // namespace

DESCRIBE(SharedBoolReferenceCollection) {
    type.Attribute(ShortForm(&ReadCollection<SharedBoolReferenceCollection>));
}

DESCRIBE(SharedIntReferenceCollection) {
    type.Attribute(ShortForm(&ReadCollection<SharedIntReferenceCollection>));
}

DESCRIBE(SharedFloatReferenceCollection) {
    type.Attribute(ShortForm(&ReadCollection<SharedFloatReferenceCollection>));
}

DESCRIBE(SharedStringReferenceCollection) {
    type.Attribute(ShortForm(&ReadCollection<SharedStringReferenceCollection>));
}

DESCRIBE(SharedVector2ReferenceCollection) {
    type.Attribute(ShortForm(&ReadCollection<SharedVector2ReferenceCollection>));
}

DESCRIBE(SharedVector3ReferenceCollection) {
    type.Attribute(ShortForm(&ReadCollection<SharedVector3ReferenceCollection>));
}

// The default covers only an empty list. A list with a missing entry gives false, even if
// `defaultValue` is true.
bool SharedBoolReferenceCollection::And(bool defaultValue) const {
    return sharedVariableReferences().empty() ? defaultValue : Fold(sharedVariableReferences(), std::logical_and());
}

// A missing entry outweighs a true one: true, missing gives false.
bool SharedBoolReferenceCollection::Or(bool defaultValue) const {
    return sharedVariableReferences().empty() ? defaultValue : Fold(sharedVariableReferences(), std::logical_or());
}

// The size test is needed because folding a single true would give true. Missing entries count
// towards the size, but then make the fold false.
bool SharedBoolReferenceCollection::Xor() const {
    return sharedVariableReferences().size() >= 2 && Fold(sharedVariableReferences(), std::not_equal_to());
}

// Plain `+` on ints is undefined on overflow; here the largest int plus 1 gives the smallest.
int SharedIntReferenceCollection::Sum() const {
    return Fold(sharedVariableReferences(), &Math::WrappingAdd<int>);
}

int SharedIntReferenceCollection::Difference() const {
    return Fold(sharedVariableReferences(), &Math::WrappingSubtract<int>);
}

int SharedIntReferenceCollection::Product() const {
    return Fold(sharedVariableReferences(), &Math::WrappingMultiply<int>);
}

float SharedFloatReferenceCollection::Sum() const {
    return Fold(sharedVariableReferences(), std::plus());
}

// The order of entries matters: 5, 2 gives 3, but 2, 5 gives -3.
float SharedFloatReferenceCollection::Difference() const {
    return Fold(sharedVariableReferences(), std::minus());
}

float SharedFloatReferenceCollection::Product() const {
    return Fold(sharedVariableReferences(), std::multiplies());
}

} // namespace BrindleTools
