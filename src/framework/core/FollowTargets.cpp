/*
 * Chooses the target of the `FollowObject` beside it, from a character or from the player's
 * avatar, and leaves the movement to that component. Both classes first take up what already
 * exists and then listen to a manager's events for changes. `FollowCharacter` leaves a target that
 * is already set alone when its character spawns, while `FollowPlayer` replaces whatever is there.
 */
#include "framework/core/FollowTargets.h"

#include "framework/core/FollowObject.h"
#include "framework/core/PlayerControlManager.h"
#include "framework/instancing/RunningGame.h"
#include "framework/scene/CharacterInstance.h"
#include "framework/scene/CharacterInstanceManager.h"

namespace BrindleTools {

DESCRIBE(FollowCharacter) {
    type.Attribute(RequiresComponent{&TypeOf<FollowObject>()}).Field("_character", &FollowCharacter::_character);
}

void FollowCharacter::BWBeginScene() {
    _followObject = GetComponent<FollowObject>();
    _characterInstanceManager = RunningGame::FindManager<CharacterInstanceManager>();
    // A game without characters has nothing to follow.
    if (!_characterInstanceManager)
        return;
    // A character that spawned before this point raises no further event, so it is passed to the
    // handler directly.
    if (const Ref<CharacterInstance> instance = _characterInstanceManager->GetCharacterInstance(_character))
        OnCharacterSpawn(*instance);
    _characterInstanceManager->onCharacterSpawned.Add(this, &FollowCharacter::OnCharacterSpawn);
    _characterInstanceManager->onCharacterDespawned.Add(this, &FollowCharacter::OnCharacterDespawn);
}

void FollowCharacter::BWEndScene(bool) {
    if (!_characterInstanceManager)
        return;
    // Each scene start subscribes again, so handlers left behind would be called twice after the
    // next one.
    _characterInstanceManager->onCharacterSpawned.RemoveAll(this);
    _characterInstanceManager->onCharacterDespawned.RemoveAll(this);
}

void FollowCharacter::OnCharacterSpawn(CharacterInstance& instance) {
    // Spawns of other characters are ignored. A despawn clears the target, which lets the next
    // spawn pass this test.
    if (!_followObject->targetObject() && instance.characterReference() == _character)
        _followObject->setTargetObject(&instance.transform());
}

void FollowCharacter::OnCharacterDespawn(CharacterInstance& instance) {
    if (instance.characterReference() == _character)
        _followObject->setTargetObject(nullptr);
}

DESCRIBE(FollowPlayer) {
    type.Attribute(RequiresComponent{&TypeOf<FollowObject>()});
}

void FollowPlayer::BWDelayedStart() {
    _followObject = GetComponent<FollowObject>();
    const Ref<PlayerControlManager> manager = RunningGame::FindManager<PlayerControlManager>();
    if (!manager)
        return;
    // Without a current avatar this clears any target that content has set. The handler ignores
    // the old object, so null will do for it.
    OnPlayableAvatarObjectChanged(manager->GetPlayableAvatarGameObject(), nullptr);
    manager->onPlayableAvatarObjectChanged.Add(this, &FollowPlayer::OnPlayableAvatarObjectChanged);
}

void FollowPlayer::OnPlayableAvatarObjectChanged(SceneObject* newObject, SceneObject*) {
    _followObject->setTargetObject(newObject ? &newObject->transform() : nullptr);
}

} // namespace BrindleTools
