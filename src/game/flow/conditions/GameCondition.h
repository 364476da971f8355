#pragma once

#include "framework/scene/Condition.h"
#include "framework/state/ComparisonTypes.h"
#include "game/Prelude.h"

#include <cstdint>

namespace Tarn::Conditions {

/// `Compare`, for 64 bits.
inline bool CompareLong(std::int64_t left, ComparisonTypes comparison, std::int64_t right) {
    return Compare(left > right, comparison, left < right);
}

/// A condition that follows events of the game's managers.
class GameCondition : public Condition {
    REFLECTED(GameCondition, Condition);

protected:
    void SetupInternal() final { FollowInputs(true); }
    void TeardownInternal() final { FollowInputs(false); }

    /// Subscribes to its inputs, or unsubscribes. By then their managers may be gone.
    virtual void FollowInputs([[maybe_unused]] bool follow) {}

    /// Starts or stops calling `handler` when the event fires.
    template <class... Args>
    static void Listen(Event<Args...>& event, const std::type_identity_t<Action<Args...>>& handler, bool listen) {
        if (listen)
            event.Add(handler);
        else
            event.Remove(handler);
    }

    /// Starts or stops looking again when the event fires.
    template <class... Args>
    void Follow(Event<Args...>& event, bool follow) {
        Listen(event, {this, &GameCondition::OnEvent<Args...>}, follow);
    }

private:
    template <class... Args>
    void OnEvent(Args...) {
        Reevaluate(false);
    }
};

/// Compares a count, on the left, with a given number.
class ComparisonCondition : public GameCondition {
    REFLECTED(ComparisonCondition, GameCondition);

protected:
    virtual int GetCount() const = 0;
    bool CompareCount() const { return Compare(GetCount(), _compareType, _compareValue); }

private:
    bool EvaluateInternal() final { return CompareCount(); }

    int _compareValue = 0;
    ComparisonTypes _compareType = ComparisonTypes::Equal;
};

} // namespace Tarn::Conditions
