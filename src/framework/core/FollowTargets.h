#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "framework/scene/CharacterReference.h"

namespace BrindleTools {

class CharacterInstance;
class CharacterInstanceManager;
class FollowObject;

/// Has the `FollowObject` on its object follow a character, from its spawn to its despawn.
class FollowCharacter final : public BWBehaviour {
    REFLECTED(FollowCharacter, BWBehaviour);

    void BWBeginScene();
    void BWEndScene(bool unload);
    void OnCharacterSpawn(CharacterInstance& instance);
    void OnCharacterDespawn(CharacterInstance& instance);

    CharacterReference _character;
    Ref<FollowObject> _followObject;
    Ref<CharacterInstanceManager> _characterInstanceManager;
};

/// Has the `FollowObject` on its object follow the player's avatar. In a game without one it follows nothing.
class FollowPlayer final : public BWBehaviour {
    REFLECTED(FollowPlayer, BWBehaviour);

    void BWDelayedStart();
    void OnPlayableAvatarObjectChanged(SceneObject* newObject, SceneObject* oldObject);

    Ref<FollowObject> _followObject;
};

} // namespace BrindleTools
