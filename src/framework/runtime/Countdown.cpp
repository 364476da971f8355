/*
 * Counts callbacks handed out against callbacks run, each one holding the countdown alive.
 */
#include "framework/runtime/Countdown.h"

#include "engine/core/Describe.h"

namespace BrindleTools {

DESCRIBE(Countdown) {}

Action<> Countdown::Expect() {
    ++_outstanding;
    return [self = Shared<Countdown>(this)] {
        // Reaching zero between two Expect calls fires _onZero each time.
        if (--self->_outstanding == 0)
            self->_onZero();
    };
}

} // namespace BrindleTools
