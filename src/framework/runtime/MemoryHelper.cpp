/*
 * Releases unused assets in a coroutine that first lets scene requests finish, and fires the
 * caller's callback when the coroutine has ended, whatever flag it ends with.
 */
#include "framework/runtime/MemoryHelper.h"

#include "engine/assets/Assets.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"

namespace BrindleTools::MemoryHelper {
namespace {

bool AreScenesChanging() {
    const Ref<ISceneLoadingService> scenes = ISceneLoadingService::current();
    // Without a scene loading service nothing counts as changing, so the wait ends at once.
    return scenes && (scenes->areSceneRequestsPending() || scenes->areScenesProcessing());
}

Routine IEClearMemory() {
    co_yield While(&AreScenesChanging);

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
