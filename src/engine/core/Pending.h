#pragma once

#include "engine/core/Exception.h"
#include "engine/core/Routine.h"

#include <memory>
#include <optional>

namespace Engine {

/// The answer that a callback without arguments gives.
struct Done {};

/// An answer that a routine waits for. Copies share it, so it may arrive after the routine is gone. Main thread only.
///
///     Pending<LoadResult> loaded;
///     saves.Load(name, loaded.Callback());
///     co_yield loaded;
///     Show(*loaded);
template <class T = Done>
class Pending {
public:
    bool isDone() const { return _answer->has_value(); }

    /// The first answer stands.
    void Complete(T answer = {}) const {
        if (!isDone())
            _answer->emplace(std::move(answer));
    }

    /// A lambda that makes the answer from its arguments; `Pending<>` ignores them.
    auto Callback() const {
        return [pending = *this]([[maybe_unused]] auto&&... args) {
            if constexpr (std::is_same_v<T, Done>)
                pending.Complete();
            else
                pending.Complete(T(args...));
        };
    }

    T& operator*() const {
        if (!isDone())
            throw InvalidOperation("The answer has not arrived yet.");
        return **_answer;
    }
    T* operator->() const { return &**this; }

    operator Yield() const {
        return Until([answer = _answer] { return answer->has_value(); });
    }

private:
    std::shared_ptr<std::optional<T>> _answer = std::make_shared<std::optional<T>>();
};

} // namespace Engine
