/*
 * Forwards to the inherited routine calls; after quitting, a start drops the routine unrun and
 * hands back an empty handle.
 */
#include "framework/runtime/CoroutineRunner.h"

namespace BrindleTools {

DESCRIBE(CoroutineRunner) {}

RoutineHandle CoroutineRunner::StartCoroutine(Routine enumerator) {
    return hasQuitGame() ? nullptr : StartRoutine(std::move(enumerator));
}

void CoroutineRunner::StopCoroutine(const Ref<RunningRoutine>& coroutine) {
    if (coroutine && !hasQuitGame())
        coroutine->Stop();
}

} // namespace BrindleTools
