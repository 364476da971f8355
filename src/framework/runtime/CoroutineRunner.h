#pragma once

#include "framework/runtime/BWBehaviour.h"

namespace BrindleTools {

/// The component on which every `BWCoroutine` runs. Once the program quits, it starts and stops nothing.
class CoroutineRunner final : public BWBehaviour {
    REFLECTED(CoroutineRunner, BWBehaviour);

public:
    RoutineHandle StartCoroutine(Routine enumerator);
    /// An empty handle is ignored.
    void StopCoroutine(const Ref<RunningRoutine>& coroutine);
};

} // namespace BrindleTools
