/*
 * Passes a change of avatar, reported by a subclass, on to the event's listeners through
 * `ActionHelper`.
 */
#include "framework/core/PlayerControlManager.h"

#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

DESCRIBE(PlayerControlManager) {}

void PlayerControlManager::OnPlayableAvatarObjectChanged(SceneObject* newObject, SceneObject* oldObject) {
    ActionHelper::FireAction(onPlayableAvatarObjectChanged, newObject, oldObject);
}

} // namespace BrindleTools
