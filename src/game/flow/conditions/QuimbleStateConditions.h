#pragma once

#include "framework/state/ComparisonTypes.h"
#include "game/creatures/ActivityRecord.h"
#include "game/flow/conditions/QuimbleCondition.h"
#include "game/world/core/WorldInteractableTargetMatch.h"

namespace Tarn {
class BaseStatConfig;
class QuimbleBaseEvaluator;
class QuimbleCharacteristics;
class QuimbleStat;
} // namespace Tarn

namespace Tarn::Conditions {

/// Asks an evaluator, at every read. False without one.
class QuimbleEvaluatorCondition final : public QuimbleCondition {
    REFLECTED(QuimbleEvaluatorCondition, QuimbleCondition);

public:
    bool value() override { return liveValue(); }

private:
    bool EvaluateInternal(Quimble& quimble) override;

    Ref<QuimbleBaseEvaluator> _evaluator;
};

/// Whether it could start a line of chatter now.
class QuimbleCanPassiveDialogCondition final : public QuimbleCondition {
    REFLECTED(QuimbleCanPassiveDialogCondition, QuimbleCondition);

    bool EvaluateInternal(Quimble& quimble) override;
};

/// Whether something on the island would take what it carries, at every read.
class QuimbleHasDeliveryTarget final : public QuimbleCondition {
    REFLECTED(QuimbleHasDeliveryTarget, QuimbleCondition);

public:
    bool value() override { return liveValue(); }

private:
    bool EvaluateInternal(Quimble& quimble) override;
};

/// Whether it has a place at one of some kinds of thing, at every read.
class QuimbleInteractingWithCondition final : public QuimbleCondition {
    REFLECTED(QuimbleInteractingWithCondition, QuimbleCondition);

public:
    bool value() override { return liveValue(); }

private:
    bool EvaluateInternal(Quimble& quimble) override;

    WorldInteractableTargetMatch _targetMatch;
};

/// Looks again when the creature picks something up or puts it down, but not when it swaps its load.
class QuimbleLoadCondition : public QuimbleCondition {
    REFLECTED(QuimbleLoadCondition, QuimbleCondition);

    void SetupInternal(Quimble& quimble) final;
    void TeardownInternal() final;

    /// Kept, as the creature gets new ones with each life.
    Ref<QuimbleCharacteristics> _characteristics;
};

class QuimbleIsCarryingCondition final : public QuimbleLoadCondition {
    REFLECTED(QuimbleIsCarryingCondition, QuimbleLoadCondition);

    bool EvaluateInternal(Quimble& quimble) override;

    bool _isCarryingAnything = false;
};

/// Whether it carries an item of the template's kind.
class QuimbleIsCarryingObjectCondition final : public QuimbleLoadCondition {
    REFLECTED(QuimbleIsCarryingObjectCondition, QuimbleLoadCondition);

    bool EvaluateInternal(Quimble& quimble) override;

    Ref<IWorldInteractable> _itemPrefab;
};

class QuimbleActivityCooldownCondition final : public QuimbleCondition {
    REFLECTED(QuimbleActivityCooldownCondition, QuimbleCondition);

    void SetupInternal(Quimble& quimble) override;
    void TeardownInternal() override;
    bool EvaluateInternal(Quimble& quimble) override;

    ActivityRecordCategory _activity = ActivityRecordCategory::None;
    bool _isOnCooldown = false;

    Ref<QuimbleCharacteristics> _characteristics;
};

/// Compares a number about the creature, on the left, with a given one.
class QuimbleComparisonCondition : public QuimbleCondition {
    REFLECTED(QuimbleComparisonCondition, QuimbleCondition);

protected:
    virtual int GetComparisonValue(Quimble& quimble) = 0;

private:
    bool EvaluateInternal(Quimble& quimble) final {
        return Compare(GetComparisonValue(quimble), _compareType, _compareValue);
    }

    int _compareValue = 0;
    ComparisonTypes _compareType = ComparisonTypes::Equal;
};

/// A stat that the creature's kind lacks counts as 0.
class QuimbleStatCondition final : public QuimbleComparisonCondition {
    REFLECTED(QuimbleStatCondition, QuimbleComparisonCondition);

    void SetupInternal(Quimble& quimble) override;
    void TeardownInternal() override;
    int GetComparisonValue(Quimble& quimble) override;
    Ref<QuimbleStat> FindStat(Quimble& quimble) const;

    Ref<BaseStatConfig> _variable;

    Ref<QuimbleStat> _stat;
};

/// The whole seconds for which it has carried its load, at every read; 0 without one.
class QuimbleIsCarryingTimeCondition final : public QuimbleComparisonCondition {
    REFLECTED(QuimbleIsCarryingTimeCondition, QuimbleComparisonCondition);

public:
    bool value() override { return liveValue(); }

private:
    int GetComparisonValue(Quimble& quimble) override;
};

/// The island's population, whichever creature is asked about.
class QuimbleTotalCountCondition final : public QuimbleComparisonCondition {
    REFLECTED(QuimbleTotalCountCondition, QuimbleComparisonCondition);

    int GetComparisonValue(Quimble&) override;
};

} // namespace Tarn::Conditions
