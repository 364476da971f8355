#pragma once

#include "engine/scene/Scheduler.h"
#include "game/creatures/BaseQuimbleState.h"
#include "game/creatures/QuimbleMovementHelper.h"

namespace Tarn {

enum class PanicType { Normal, Death };

/// Freezes, hops, and then runs about until the creature's panic or fire is over.
class PanicQuimbleState final : public BaseQuimbleState {
    REFLECTED(PanicQuimbleState, BaseQuimbleState);

public:
    explicit PanicQuimbleState(Quimble& quimble) : BaseQuimbleState(quimble) {}

    /// It runs anywhere, or rather away from that place. The choice outlasts the panic.
    void SetNormalPanic() { _panicType = PanicType::Normal; }
    void SetDeathPanic(Vector3 deathPosition);

    void OnEnter() override;
    void OnExit() override;
    bool CanInterrupt() const override { return false; }

private:
    static Routine IESchedule(float delay, Action<> action);
    void AfterAMoment(void (PanicQuimbleState::*step)());
    void DelayedEnter();
    void UpdateDestination();
    void OnPathComplete(QuimbleMovementPathResult result);
    Vector3 PickRandomDestination(Vector3 bias = {}) const;
    Vector3 PickRunAwayDestination() const;

    PanicType _panicType = PanicType::Normal;
    Vector3 _recentDeathPosition;
    RoutineHandle _waitCoroutine;
};

} // namespace Tarn
