/*
 * Records how an operation ended and then tells its listeners, each behind `Guarded`.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"

namespace Engine {

DESCRIBE(AsyncOperation) {}
DESCRIBE_ENUM(AsyncOperation::Status, Running, Succeeded, Failed);

void AsyncOperation::WhenDone(Action<> listener) {
    if (isDone())
        Guarded(this, listener);
    else
        _listeners.push_back(std::move(listener));
}

void AsyncOperation::Succeed() {
    End(Status::Succeeded);
}

void AsyncOperation::Fail(std::string error) {
    _error = std::move(error);
    End(Status::Failed);
}

void AsyncOperation::End(Status status) {
    // Set before the listeners run: they read the final state, and a `WhenDone` from within one
    // runs at once instead of being queued.
    _status = status;
    _progress = 1;
    for (const Action<>& listener : std::exchange(_listeners, {}))
        Guarded(this, listener);
}

} // namespace Engine
