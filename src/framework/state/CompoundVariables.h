/*
 * Builds variables whose value is worked out from other variables at the moment it is read, with
 * nothing cached. The template owns the flow: the first read, or a call to Setup, subscribes to
 * the sources, and from then on a source's change is passed on as this variable's own event.
 * Concrete classes supply the sources to watch, the computation and the answer to a write. Lists
 * of sources should be filled before that first read, since the subscription is not repeated.
 */
#pragma once

// Variables that are computed from others. Each derives from the plain class of its value, and is found as one.

#include "framework/state/ComparisonTypes.h"
#include "framework/state/SharedVariableReferenceCollection.h"

namespace BrindleTools {

/// It is computed at every read. From its first read on, it also fires its event whenever a source changes.
template <class Plain>
class SharedCompoundVariable : public Plain {
    REFLECTED_TEMPLATE(SharedCompoundVariable, Plain) {}

public:
    using ValueType = typename Plain::ValueType;

    SharedCompoundVariable() = default;
    explicit SharedCompoundVariable(std::string name) : Plain(std::move(name)) {}
    /// A copy has not been read yet.
    SharedCompoundVariable(const SharedCompoundVariable& other) : Plain(other) {}

    /// Starts watching the sources, unless it does already.
    void Setup() const {
        // The flag is set before SetupInternal runs, so a read of this variable made during the
        // setup finds it true and cannot subscribe a second time.
        if (!std::exchange(_isCompoundVariableInitializedForRuntime, true))
            SetupInternal();
    }

protected:
    // An override watches each source that Compute depends on. One left out would still be read,
    // but its changes would fire no event.
    virtual void SetupInternal() const = 0;
    virtual ValueType Compute() const = 0;

    template <class Reference>
    void Watch(const Reference& source) const {
        source.Init();
        // The handler ignores the source's new value and does not compare results, so it can run
        // without a change: an OR of two true sources stays true when one turns false. The this->
        // is needed because FireOnValueChanged comes from a base that depends on the template
        // parameter.
        source.onValueChanged().Add(Bind(this, [this](const auto&) { this->FireOnValueChanged(); }));
    }

    template <class Collection>
    void WatchAll(const Collection& sources) const {
        // The list may hold null entries, which are passed over.
        for (const auto& source : sources.sharedVariableReferences()) {
            if (source)
                Watch(*source);
        }
    }

private:
    // Final, so that no derived class can answer a read without the setup having run.
    ValueType GetValueInternal() const final {
        Setup();
        return Compute();
    }

    // Mutable because a const read sets it. The copy constructor leaves it false; taken over as
    // true, it would keep the copy from watching its own sources.
    mutable bool _isCompoundVariableInitializedForRuntime = false;
};

using SharedCompoundBool = SharedCompoundVariable<SharedBool>;
using SharedCompoundInt = SharedCompoundVariable<SharedInt>;
using SharedCompoundFloat = SharedCompoundVariable<SharedFloat>;

/// The only kind that can be written: that writes the opposite to its source, and its listeners hear of it twice.
class SharedCompoundNotBool final : public SharedCompoundBool {
    REFLECTED(SharedCompoundNotBool, SharedCompoundBool);

public:
    using SharedCompoundVariable::SharedCompoundVariable;

    SharedBoolReference& sharedBoolReference() { return _sharedBoolReference; }

private:
    void SetupInternal() const override { Watch(_sharedBoolReference); }
    bool Compute() const override { return _sharedBoolReference.Not(); }
    void SetValueInternal(const bool& value) override;

    SharedBoolReference _sharedBoolReference;
};

/// A bool that is computed from a list of others. It is false when the list is empty.
class SharedCompoundListBool : public SharedCompoundBool {
    REFLECTED(SharedCompoundListBool, SharedCompoundBool);

public:
    using SharedCompoundVariable::SharedCompoundVariable;

    // Handed out for editing. References added after the first read are not watched, because
    // WatchAll goes through the list once.
    SharedBoolReferenceCollection& sharedBoolReferences() { return _sharedBoolReferences; }

protected:
    SharedBoolReferenceCollection _sharedBoolReferences;

private:
    // Final: the list kinds share this setup and differ in Compute and in the message of a refused
    // write.
    void SetupInternal() const final { WatchAll(_sharedBoolReferences); }
};

class SharedCompoundAndBool final : public SharedCompoundListBool {
    REFLECTED(SharedCompoundAndBool, SharedCompoundListBool);

public:
    using SharedCompoundListBool::SharedCompoundListBool;

private:
    // An AND over nothing is true by the usual convention; the false passed here goes with the
    // base's rule that an empty list gives false.
    bool Compute() const override { return _sharedBoolReferences.And(false); }
    void SetValueInternal(const bool& value) override;
};

class SharedCompoundOrBool final : public SharedCompoundListBool {
    REFLECTED(SharedCompoundOrBool, SharedCompoundListBool);

public:
    using SharedCompoundListBool::SharedCompoundListBool;

private:
    bool Compute() const override { return _sharedBoolReferences.Or(false); }
    void SetValueInternal(const bool& value) override;
};

class SharedCompoundXorBool final : public SharedCompoundListBool {
    REFLECTED(SharedCompoundXorBool, SharedCompoundListBool);

public:
    using SharedCompoundListBool::SharedCompoundListBool;

private:
    bool Compute() const override { return _sharedBoolReferences.Xor(); }
    void SetValueInternal(const bool& value) override;
};

/// What stands on the left of a comparison, and what on its right.
enum class ComparisonSource { SharedInt, SharedFloat };
// Only the right side can be a literal, so 3 < x has to be set up as x > 3.
enum class ComparisonValue { SharedInt, SharedFloat, LiteralInt, LiteralFloat };

/// Compares a number variable with another or with a literal, both as floats.
class SharedCompoundComparisonBool final : public SharedCompoundBool {
    REFLECTED(SharedCompoundComparisonBool, SharedCompoundBool);

public:
    using SharedCompoundVariable::SharedCompoundVariable;

    SharedIntReference& sharedIntReference() { return _sharedIntReference; }
    SharedFloatReference& sharedFloatReference() { return _sharedFloatReference; }
    SharedIntReference& otherSharedIntReference() { return _otherSharedIntReference; }
    SharedFloatReference& otherSharedFloatReference() { return _otherSharedFloatReference; }

    ComparisonTypes comparisonType() const { return _comparisonType; }
    // This and the setters below take effect at the next read, as Compute looks at the fields each
    // time. They fire no event, so listeners do not learn of the change.
    void setComparisonType(ComparisonTypes type) { _comparisonType = type; }
    ComparisonSource comparisonSource() const { return _comparisonSource; }
    void setComparisonSource(ComparisonSource source) { _comparisonSource = source; }
    ComparisonValue comparisonValue() const { return _comparisonValue; }
    void setComparisonValue(ComparisonValue value) { _comparisonValue = value; }
    int otherLiteralInt() const { return _otherLiteralInt; }
    void setOtherLiteralInt(int literal) { _otherLiteralInt = literal; }
    float otherLiteralFloat() const { return _otherLiteralFloat; }
    void setOtherLiteralFloat(float literal) { _otherLiteralFloat = literal; }

private:
    void SetupInternal() const override;
    bool Compute() const override;
    void SetValueInternal(const bool& value) override;
    float leftOperand() const;
    float rightOperand() const;

    // These two are the candidates for the left side, and the two named other are those for the
    // right. _comparisonSource and _comparisonValue pick the one to read on each side, and Compute
    // ignores the rest.
    SharedIntReference _sharedIntReference;
    SharedFloatReference _sharedFloatReference;
    ComparisonTypes _comparisonType = ComparisonTypes::LessThan;
    ComparisonSource _comparisonSource = ComparisonSource::SharedInt;
    ComparisonValue _comparisonValue = ComparisonValue::SharedInt;
    SharedIntReference _otherSharedIntReference;
    SharedFloatReference _otherSharedFloatReference;
    int _otherLiteralInt = 0;
    float _otherLiteralFloat = 0;
};

// The int and float enumerations keep the same names, which the shared Calculate template relies
// on. An operation added to one and handled there has to be added to both.
enum class IntegerArithmeticTypes { Sum, Difference, Product };
enum class FloatArithmeticTypes { Sum, Difference, Product };

// Combines a list of int variables with one operation. The collection carries it out, and this
// class only picks which.
class SharedCompoundArithmeticInt final : public SharedCompoundInt {
    REFLECTED(SharedCompoundArithmeticInt, SharedCompoundInt);

public:
    using SharedCompoundVariable::SharedCompoundVariable;

    SharedIntReferenceCollection& sharedIntReferences() { return _sharedIntReferences; }
    IntegerArithmeticTypes arithmeticType() const { return _arithmeticType; }
    void setArithmeticType(IntegerArithmeticTypes type) { _arithmeticType = type; }

private:
    void SetupInternal() const override { WatchAll(_sharedIntReferences); }
    int Compute() const override;
    void SetValueInternal(const int& value) override;

    SharedIntReferenceCollection _sharedIntReferences;
    IntegerArithmeticTypes _arithmeticType = IntegerArithmeticTypes::Sum;
};

// The float counterpart, with the same flow and its own enumeration.
class SharedCompoundArithmeticFloat final : public SharedCompoundFloat {
    REFLECTED(SharedCompoundArithmeticFloat, SharedCompoundFloat);

public:
    using SharedCompoundVariable::SharedCompoundVariable;

    SharedFloatReferenceCollection& sharedFloatReferences() { return _sharedFloatReferences; }
    FloatArithmeticTypes arithmeticType() const { return _arithmeticType; }
    void setArithmeticType(FloatArithmeticTypes type) { _arithmeticType = type; }

private:
    void SetupInternal() const override { WatchAll(_sharedFloatReferences); }
    float Compute() const override;
    void SetValueInternal(const float& value) override;

    SharedFloatReferenceCollection _sharedFloatReferences;
    FloatArithmeticTypes _arithmeticType = FloatArithmeticTypes::Sum;
};

/// What a bool counts for while it is true.
template <class T>
class SharedWeightedData {
    REFLECTED_TEMPLATE(SharedWeightedData) {
        type.Field("_weight", &SharedWeightedData::_weight)
            .Field("_sharedBoolReference", &SharedWeightedData::_sharedBoolReference);
    }

public:
    SharedWeightedData() = default;
    SharedWeightedData(T weight, SharedBoolReference sharedBoolReference)
        : _weight(weight), _sharedBoolReference(std::move(sharedBoolReference)) {}

    T weight() const { return _weight; }
    const SharedBoolReference& sharedBoolReference() const { return _sharedBoolReference; }
    // Zero leaves the sum as it is, so a false bool drops out. A negative weight takes away from
    // the sum while its bool is true.
    T contribution() const { return _sharedBoolReference.value() ? _weight : 0; }

private:
    // With the default of 1 for each entry the sum counts the true bools: true, false, true gives
    // 2.
    T _weight = 1;
    SharedBoolReference _sharedBoolReference;
};

using SharedWeightedIntData = SharedWeightedData<int>;
using SharedWeightedFloatData = SharedWeightedData<float>;

/// The sum of the weights of the bools that are true.
class SharedCompoundWeightedInt final : public SharedCompoundInt {
    REFLECTED(SharedCompoundWeightedInt, SharedCompoundInt);

public:
    using SharedCompoundVariable::SharedCompoundVariable;

    // Weights may be changed later and count from the next read, but entries added after the first
    // read are not watched.
    std::vector<SharedWeightedIntData>& sharedWeightedInts() { return _weightedIntData; }

private:
    void SetupInternal() const override;
    int Compute() const override;
    void SetValueInternal(const int& value) override;

    std::vector<SharedWeightedIntData> _weightedIntData;
};

/// The sum of the weights of the bools that are true.
class SharedCompoundWeightedFloat final : public SharedCompoundFloat {
    REFLECTED(SharedCompoundWeightedFloat, SharedCompoundFloat);

public:
    using SharedCompoundVariable::SharedCompoundVariable;

    std::vector<SharedWeightedFloatData>& sharedWeightedFloats() { return _weightedFloatData; }

private:
    void SetupInternal() const override;
    float Compute() const override;
    void SetValueInternal(const float& value) override;

    // Added up in this order, which can affect the rounding of the sum.
    std::vector<SharedWeightedFloatData> _weightedFloatData;
};

} // namespace BrindleTools
