#pragma once

#include "game/flow/conditions/GameCondition.h"

namespace Tarn {
class IWorldInteractable;
class Quimble;
class QuimbleBaseEvaluator;
} // namespace Tarn

namespace Tarn::Conditions {

/// Whether some creature satisfies an evaluator. As each look walks them all, it follows their stats only while the
/// population is small.
class AnyQuimbleEvaluatorCondition final : public GameCondition {
    REFLECTED(AnyQuimbleEvaluatorCondition, GameCondition);

    void FollowInputs(bool follow) override;
    bool EvaluateInternal() override;

    void OnQuimbleCreated(Quimble& quimble) { FollowQuimble(quimble, true); }
    void OnQuimbleDeleted(Quimble& quimble) { FollowQuimble(quimble, false); }
    void FollowQuimble(Quimble& quimble, bool follow);
    void OnQuimbleUpdated(Quimble&);
    void UpdateEnabled();

    Ref<QuimbleBaseEvaluator> _evaluator;
    /// The largest population that it follows.
    int _maxQuimbleCount = 1;

    bool _enabled = false;
};

/// Compares the number that the HUD's counter shows, on the left, with a given one. False without that counter.
class QuimbleCounterValueCondition final : public GameCondition {
    REFLECTED(QuimbleCounterValueCondition, GameCondition);

    void FollowInputs(bool follow) override;
    bool EvaluateInternal() override;

    ComparisonTypes _compareType = ComparisonTypes::Equal;
    std::int64_t _targetValue = 0;
};

class QuimblePopulationAtCapacityCondition final : public GameCondition {
    REFLECTED(QuimblePopulationAtCapacityCondition, GameCondition);

    void FollowInputs(bool follow) override;
    bool EvaluateInternal() override;
    void OnQuimbleDeleted(Quimble&);
};

/// Counts the creatures that carry or use items of some kinds.
class QuimblePopulationHoldingItemCondition final : public ComparisonCondition {
    REFLECTED(QuimblePopulationHoldingItemCondition, ComparisonCondition);

    void FollowInputs(bool follow) override;
    int GetCount() const override;

    std::vector<Ref<IWorldInteractable>> _itemPrefabs;
    /// Whether the count is their percentage of the population instead.
    bool _usePercent = false;
};

} // namespace Tarn::Conditions
