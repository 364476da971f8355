#pragma once

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "framework/Prelude.h"

namespace BrindleTools {

/// Waits for a number of callbacks. It is held in a `Shared`, which a routine may yield.
class Countdown final : public CustomWait {
    REFLECTED(Countdown, CustomWait);

public:
    /// `onZero` is called by the answer that leaves none outstanding.
    explicit Countdown(Action<> onZero = {}) : _onZero(std::move(onZero)) {}

    /// One more answer to wait for. Call it exactly once.
    Action<> Expect();

    bool keepWaiting() override { return _outstanding > 0; }

private:
    Action<> _onZero;
    int _outstanding = 0;
};

} // namespace BrindleTools
