#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tarn {

/// Removes its object, or gives it back to its pool, some time after each enable.
class TimedEffect : public Component {
    REFLECTED(TimedEffect, Component);

public:
    /// Cleared once it has fired.
    Event<> onComplete;

    /// In seconds. With 0 it stays.
    float timeToKill() const { return _timeToKill; }

protected:
    virtual void OnEnable();

private:
    Routine IEKill();

    float _timeToKill = 1.5F;
};

} // namespace Tarn
