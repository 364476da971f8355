#pragma once

#include "framework/scene/Condition.h"
#include "framework/state/ComparisonTypes.h"
#include "framework/state/SharedVariableReference.h"

namespace BrindleTools {

/// Whether a bool variable has a value. One that is not found reads false.
class SharedBoolCondition final : public Condition {
    REFLECTED(SharedBoolCondition, Condition);

public:
    SharedBoolCondition() = default;
    explicit SharedBoolCondition(SharedBoolReference variable, bool compareValue = true)
        : _variable(std::move(variable)), _compareValue(compareValue) {}

    /// Before the set-up.
    void Set(const SharedBoolReference& boolRef) { _variable = boolRef; }

private:
    void SetupInternal() override;
    void TeardownInternal() override;
    bool EvaluateInternal() override { return _variable.value() == _compareValue; }
    void OnValueChanged(bool) { Reevaluate(false); }

    SharedBoolReference _variable;
    bool _compareValue = true;
};

/// Compares an int variable, on the left, with a number.
class SharedIntCondition final : public Condition {
    REFLECTED(SharedIntCondition, Condition);

public:
    /// Before the set-up.
    void Set(const SharedIntReference& intRef) { _variable = intRef; }

private:
    void SetupInternal() override;
    void TeardownInternal() override;
    bool EvaluateInternal() override { return Compare(_variable.value(), _compareType, _compareValue); }
    void OnValueChanged(int) { Reevaluate(false); }

    SharedIntReference _variable;
    int _compareValue = 0;
    ComparisonTypes _compareType = ComparisonTypes::Equal;
};

enum class SharedBoolCollectionEvaluationType { And, Or };

/// The older, flat list of bool conditions. It is true when empty, and always evaluates its members afresh.
class SharedBoolCollectionCondition final : public Condition {
    REFLECTED(SharedBoolCollectionCondition, Condition);

public:
    SharedBoolCollectionEvaluationType evaluationType() const { return _evaluationType; }
    const std::vector<Shared<SharedBoolCondition>>& conditions() const { return _conditions; }
    /// Each stands for the condition that its variable is true.
    const std::vector<SharedBoolReference>& legacyConditionReferences() const { return _variables; }
    int conditionCount() const { return static_cast<int>(_variables.size() + _conditions.size()); }

    bool And() const { return !IsAnyMember(false); }
    bool Or() const { return conditionCount() == 0 || IsAnyMember(true); }

private:
    void OnAfterDeserialize();
    void SetupInternal() override;
    void TeardownInternal() override;
    bool EvaluateInternal() override;
    bool IsAnyMember(bool wanted) const;
    void OnValueChanged(bool) { Reevaluate(false); }

    SharedBoolCollectionEvaluationType _evaluationType = SharedBoolCollectionEvaluationType::And;
    std::vector<SharedBoolReference> _variables;
    std::vector<Shared<SharedBoolCondition>> _conditions;
};

} // namespace BrindleTools
