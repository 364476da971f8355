#pragma once

#include "game/creatures/BaseQuimbleState.h"
#include "game/creatures/QuimbleMovementHelper.h"

#include <optional>

namespace Tarn {

/// Walks to a point, then goes idle.
class MovingQuimbleState final : public BaseQuimbleState {
    REFLECTED(MovingQuimbleState, BaseQuimbleState);

public:
    explicit MovingQuimbleState(Quimble& quimble) : BaseQuimbleState(quimble) {}

    /// For its next run, or at once for the present one.
    void UpdateDestination(Vector3 pos);

    void OnEnter() override;
    void OnExit() override;

private:
    void StartPath();
    void OnPathComplete(QuimbleMovementPathResult result);

    std::optional<Vector3> _destination;
    bool _isActiveState = false;
};

/// Stands still for a time, which whoever requests it sets.
class WaitQuimbleState final : public BaseQuimbleState {
    REFLECTED(WaitQuimbleState, BaseQuimbleState);

public:
    bool canInterrupt = true;
    /// The seconds left.
    float waitForTimer = 0;
    bool waitForever = false;

    explicit WaitQuimbleState(Quimble& quimble) : BaseQuimbleState(quimble) {}

    void OnLogic() override;
    bool CanInterrupt() const override { return canInterrupt; }
};

/// The hop of a creature that has just found something to do. The idle state then starts that.
class JumpingQuimbleState final : public BaseQuimbleState {
    REFLECTED(JumpingQuimbleState, BaseQuimbleState);

public:
    explicit JumpingQuimbleState(Quimble& quimble) : BaseQuimbleState(quimble) {}

    void OnEnter() override;
    void OnLogic() override;

private:
    /// Seconds.
    static constexpr float EXPECTED_DURATION = 1;

    void OnComplete();

    float _timeOutTimer = 0;
};

/// The base of the states in which a creature has no will and no needs of its own. Only a request ends one.
class SuspendedQuimbleState : public BaseQuimbleState {
    REFLECTED(SuspendedQuimbleState, BaseQuimbleState);

public:
    bool CanInterrupt() const final { return false; }
    bool DoTickCharacteristics() const final { return false; }

protected:
    using BaseQuimbleState::BaseQuimbleState;
};

/// In the player's hand.
class LiftingQuimbleState final : public SuspendedQuimbleState {
    REFLECTED(LiftingQuimbleState, SuspendedQuimbleState);

public:
    explicit LiftingQuimbleState(Quimble& quimble) : SuspendedQuimbleState(quimble) {}

    void OnEnter() override;
    void OnExit() override;
};

/// Moved and animated by a script.
class PossessedQuimbleState final : public SuspendedQuimbleState {
    REFLECTED(PossessedQuimbleState, SuspendedQuimbleState);

public:
    explicit PossessedQuimbleState(Quimble& quimble) : SuspendedQuimbleState(quimble) {}

    void OnEnter() override;
    void OnExit() override;
};

/// Leaves a corpse, and sends the creature to its pool.
class DeathQuimbleState final : public SuspendedQuimbleState {
    REFLECTED(DeathQuimbleState, SuspendedQuimbleState);

public:
    explicit DeathQuimbleState(Quimble& quimble) : SuspendedQuimbleState(quimble) {}

    void OnEnter() override;
};

} // namespace Tarn
