#include "framework/runtime/MemoryHelper.h"

#include "engine/assets/Assets.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"

namespace BrindleTools::MemoryHelper {
namespace {

Routine IEClearMemory() {
    // TODO(#13): wait while the scene-loading service says `areSceneRequestsPending` or `areScenesProcessing`.

    // What has been destroyed is freed as this frame ends.
    co_yield NextFrame{};
    co_yield Assets::UnloadUnused();
}

} // namespace

Shared<BWCoroutine> ClearMemory(Action<> callback) {
    return AsyncHelper::StartBWCoroutine(IEClearMemory(), CoroutineType::Core,
                                         [callback](bool) { ActionHelper::FireAction(callback); });
}

} // namespace BrindleTools::MemoryHelper
