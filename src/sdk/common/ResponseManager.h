#pragma once

#include "engine/core/Action.h"
#include "engine/core/ConcurrentQueue.h"
#include "sdk/Prelude.h"

namespace Vantle {

/// An answer on its way to the main thread.
class ResponseDispatcher {
public:
    explicit ResponseDispatcher(Action<> action) : _action(std::move(action)) {}

    void DispatchResponse() const { _action(); }

private:
    Action<> _action;
};

/// Answers that wait for the SDK's next update.
class ResponseManager {
public:
    static void AddNewResponseFromAnyThread(ResponseDispatcher dispatcher);
    /// Dispatches until none is left, those that are added meanwhile included.
    static void DispatchResponseOnUiThread();

private:
    static inline ConcurrentQueue<ResponseDispatcher> _responseQueue;
};

} // namespace Vantle
