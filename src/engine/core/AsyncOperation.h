#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Engine {

/// Work of the engine that ends in a later frame, on the main thread. A routine may yield a share of it.
class AsyncOperation : public CustomWait {
    REFLECTED(AsyncOperation, CustomWait);

public:
    enum class Status { Running, Succeeded, Failed };

    Status status() const { return _status; }
    bool isDone() const { return _status != Status::Running; }
    bool hasSucceeded() const { return _status == Status::Succeeded; }
    /// From 0 to 1.
    float progress() const { return _progress; }
    /// Why it failed.
    const std::string& error() const { return _error; }

    /// Calls `listener` when the operation ends, or at once when it has ended. An exception from it is logged.
    void WhenDone(Action<> listener);

    bool keepWaiting() final { return !isDone(); }
    YieldKind yieldKind() const final { return YieldKind::Operation; }

protected:
    void setProgress(float progress) { _progress = progress; }
    void Succeed();
    void Fail(std::string error);

private:
    void End(Status status);

    Status _status = Status::Running;
    float _progress = 0;
    std::string _error;
    std::vector<Action<>> _listeners;
};

} // namespace Engine
