#pragma once

#include "engine/core/Tasks.h"
#include "sdk/Prelude.h"

namespace Vantle {

/// Moves work to the engine's main thread.
class EngineMainThread {
public:
    /// Has an action run later on the main thread.
    using Context = void (*)(std::function<void()>);

    static Context context() { return _context; }
    static void setContext(Context context) { _context = context; }

    /// Connects to the queue that the frame drains.
    static void Initialize() { setContext(Tasks::Post); }
    static void EnsureInitialized() { Initialize(); }

    /// Before `Initialize` the action is dropped.
    static void Post(std::function<void()> action) {
        if (const Context post = context())
            post(std::move(action));
    }

private:
    static inline std::atomic<Context> _context = nullptr;
};

} // namespace Vantle
