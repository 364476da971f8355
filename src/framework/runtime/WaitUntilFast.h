#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Routine.h"
#include "framework/Prelude.h"

#include <tuple>

namespace BrindleTools {

/// Waits until a plain function holds for the stored arguments. A routine that waits often keeps one and re-arms it,
/// which allocates nothing.
template <class... Args>
class WaitUntilFast final : public CustomWait {
    REFLECTED_TEMPLATE(WaitUntilFast, CustomWait) {}

public:
    using Predicate = bool (*)(const Args&...);

    WaitUntilFast(Args... arguments, Predicate predicate)
        : _predicate(predicate), _arguments(std::move(arguments)...) {}

    void Reinitialize(Args... arguments, Predicate predicate) {
        _predicate = predicate;
        _arguments = {std::move(arguments)...};
    }

    bool keepWaiting() override { return !std::apply(_predicate, _arguments); }

private:
    Predicate _predicate;
    std::tuple<Args...> _arguments;
};

} // namespace BrindleTools
