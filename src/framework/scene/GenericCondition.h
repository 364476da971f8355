#pragma once

#include "framework/scene/Condition.h"

namespace BrindleTools {

class BrindleScriptChannelConditionCollection;
class ProgressStateConditionCollection;
class SharedBoolCollectionCondition;

enum class ConditionEvaluationType { And, Or };

/// The older form of a condition: three flat collections under one rule. Empty ones have no say, and when all three
/// are empty it is true.
class GenericCondition final : public Condition {
    REFLECTED(GenericCondition, Condition);

public:
    GenericCondition();

    ConditionEvaluationType conditionEvaluationType() const { return _conditionEvaluationType; }
    const Shared<SharedBoolCollectionCondition>& variables() const { return _variables; }
    const Shared<ProgressStateConditionCollection>& progressStates() const { return _progressStates; }
    const Shared<BrindleScriptChannelConditionCollection>& channels() const { return _channels; }
    bool isEmpty() const;

private:
    void SetupInternal() override;
    void TeardownInternal() override;
    bool EvaluateInternal() override;

    ConditionEvaluationType _conditionEvaluationType = ConditionEvaluationType::And;
    Shared<SharedBoolCollectionCondition> _variables;
    Shared<ProgressStateConditionCollection> _progressStates;
    Shared<BrindleScriptChannelConditionCollection> _channels;
};

} // namespace BrindleTools
