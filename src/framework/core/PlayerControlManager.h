#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/instancing/Manager.h"

namespace BrindleTools {

/// Knows which object the player controls. A game without an avatar has no such manager.
class PlayerControlManager : public Manager {
    REFLECTED(PlayerControlManager, Manager);

public:
    /// With the new avatar and the old one; either may be null.
    Event<SceneObject*, SceneObject*> onPlayableAvatarObjectChanged;

    /// Null when there is none.
    virtual SceneObject* GetPlayableAvatarGameObject() const = 0;
    virtual void SetPlayerCharacterGameObject([[maybe_unused]] SceneObject* newObject) {}

protected:
    void OnPlayableAvatarObjectChanged(SceneObject* newObject, SceneObject* oldObject);
};

} // namespace BrindleTools
