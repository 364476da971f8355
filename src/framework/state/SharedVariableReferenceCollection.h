#pragma once

#include "framework/state/SharedVariableReference.h"

#include <vector>

namespace BrindleTools {

/// An ordered list of references, in which entries may be missing. Content writes it as an array of ids.
template <class TSharedVariableReference>
class SharedVariableReferenceCollection {
    REFLECTED_TEMPLATE(SharedVariableReferenceCollection) {
        type.Field("_sharedVariableReferences", &SharedVariableReferenceCollection::_sharedVariableReferences);
    }

public:
    using References = std::vector<std::optional<TSharedVariableReference>>;

    References& sharedVariableReferences() { return _sharedVariableReferences; }
    const References& sharedVariableReferences() const { return _sharedVariableReferences; }

private:
    References _sharedVariableReferences;
};

/// Each fold reads every value, and is false when an entry is missing.
class SharedBoolReferenceCollection final : public SharedVariableReferenceCollection<SharedBoolReference> {
    REFLECTED(SharedBoolReferenceCollection, SharedVariableReferenceCollection<SharedBoolReference>);

public:
    /// `defaultValue` is the answer of an empty collection.
    bool And(bool defaultValue) const;
    bool Or(bool defaultValue) const;
    /// Whether an odd number are true; false for fewer than two.
    bool Xor() const;
};

/// Each fold starts from the first value and wraps on overflow. It is 0 when there is none, or an entry is missing.
class SharedIntReferenceCollection final : public SharedVariableReferenceCollection<SharedIntReference> {
    REFLECTED(SharedIntReferenceCollection, SharedVariableReferenceCollection<SharedIntReference>);

public:
    int Sum() const;
    int Difference() const;
    int Product() const;
};

/// Each fold starts from the first value. It is 0 when there is none, or an entry is missing.
class SharedFloatReferenceCollection final : public SharedVariableReferenceCollection<SharedFloatReference> {
    REFLECTED(SharedFloatReferenceCollection, SharedVariableReferenceCollection<SharedFloatReference>);

public:
    float Sum() const;
    float Difference() const;
    float Product() const;
};

class SharedStringReferenceCollection final : public SharedVariableReferenceCollection<SharedStringReference> {
    REFLECTED(SharedStringReferenceCollection, SharedVariableReferenceCollection<SharedStringReference>);
};

class SharedVector2ReferenceCollection final : public SharedVariableReferenceCollection<SharedVector2Reference> {
    REFLECTED(SharedVector2ReferenceCollection, SharedVariableReferenceCollection<SharedVector2Reference>);
};

class SharedVector3ReferenceCollection final : public SharedVariableReferenceCollection<SharedVector3Reference> {
    REFLECTED(SharedVector3ReferenceCollection, SharedVariableReferenceCollection<SharedVector3Reference>);
};

} // namespace BrindleTools
