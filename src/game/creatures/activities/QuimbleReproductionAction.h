#pragma once

#include "game/creatures/QuimbleMovementHelper.h"
#include "game/creatures/activities/ActivityQuimbleState.h"

#include <array>

namespace Tarn {

class QuimbleManager;

/// Splits into two new creatures. The parent is gone then, so only an attempt that fails is ever recorded.
class QuimbleReproductionAction final : public QuimbleBaseAction {
    REFLECTED(QuimbleReproductionAction, QuimbleBaseAction);

public:
    std::string_view stateId() const override { return "reproduction"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleReproductionState final : public ActivityQuimbleState<QuimbleReproductionAction> {
    REFLECTED(QuimbleReproductionState, ActivityQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

    void OnEnter() override;
    void OnExit() override;
    void OnSendToPool() override { StopCounting(); }
    bool CanInterrupt() const override { return false; }

private:
    bool CanAddCurrency() const override { return _success; }
    void OnArrived(QuimbleMovementPathResult result);
    void TryStartSplit();
    void OnSplit();
    void StopCounting();

    Ref<QuimbleManager> _quimbleManager;
    std::array<Vector3, 2> _childPositions;
    /// While it counts twice against the population's cap.
    bool _isSplitting = false;
    bool _success = false;
};

} // namespace Tarn
