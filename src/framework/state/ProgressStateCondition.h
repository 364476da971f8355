#pragma once

#include "framework/scene/Condition.h"
#include "framework/state/ProgressStateReference.h"

namespace BrindleTools {

class ProgressEventArgs;

enum class ProgressStateConditionType {
    IsInState,
    IsNotInState,
    HasBeenToState,
    HasNotBeenToState,
    /// In one step.
    CanProgressTo,
    CannotProgressTo,
};

/// A question about one state of a progress map. It is true when its reference is not linked, and false, however it is
/// put, when the map is unknown.
class ProgressStateCondition final : public Condition {
    REFLECTED(ProgressStateCondition, Condition);

public:
    ProgressStateCondition() = default;
    ProgressStateCondition(ProgressStateConditionType type, ProgressStateReference state)
        : _conditionType(type), _progressStateReference(std::move(state)) {}
    ProgressStateCondition(const ProgressStateCondition& other)
        : ProgressStateCondition(other._conditionType, other._progressStateReference) {}

    ProgressStateConditionType conditionType() const { return _conditionType; }
    const ProgressStateReference& progressStateReference() const { return _progressStateReference; }

    /// Answers from what an enter event carries, without asking the manager.
    bool EvaluateFast(const ProgressEventArgs& e) const;

private:
    void SetupInternal() override;
    void TeardownInternal() override;
    bool EvaluateInternal() override;
    void OnStateChanged(Object* sender, const ProgressEventArgs& args);

    ProgressStateConditionType _conditionType = ProgressStateConditionType::IsInState;
    ProgressStateReference _progressStateReference;
    Ref<ProgressManager> _progressManager;
    /// Kept, since the asset service may be gone by the tear-down.
    Ref<ProgressMap> _followedMap;
};

enum class ProgressStateConditionCollectionEvaluationType { And, Or };

/// Several progress conditions as one. An empty collection is true, also as an `Or`.
class ProgressStateConditionCollection final : public Condition {
    REFLECTED(ProgressStateConditionCollection, Condition);

public:
    using EvaluationType = ProgressStateConditionCollectionEvaluationType;
    using Conditions = std::vector<Shared<ProgressStateCondition>>;

    ProgressStateConditionCollection() = default;
    /// Copies each condition.
    ProgressStateConditionCollection(const ProgressStateConditionCollection& other);

    EvaluationType evaluationType() const { return _evaluationType; }
    void setEvaluationType(EvaluationType evaluationType) { _evaluationType = evaluationType; }
    Conditions& conditions() { return _conditions; }
    const Conditions& conditions() const { return _conditions; }
    int conditionCount() const { return static_cast<int>(_conditions.size()); }

    bool And() const;
    bool Or() const;

private:
    void SetupInternal() override;
    void TeardownInternal() override;
    bool EvaluateInternal() override;
    void OnAfterDeserialize();

    bool Holds(ProgressStateCondition& condition) const;

    EvaluationType _evaluationType = EvaluationType::And;
    Conditions _conditions;
};

} // namespace BrindleTools
