/*
 * Gives explicit triggers the position to test, or none while the target is absent. The player's
 * position comes through the control manager and is kept in statics, once a frame for all
 * triggers. A character trigger instead follows the instance manager's spawn and despawn events,
 * from its delayed start until it is destroyed, and reads the position of the instance it holds.
 */
#include "framework/scene/CharacterTriggers.h"

#include "engine/scene/Time.h"
#include "framework/core/PlayerControlManager.h"
#include "framework/instancing/RunningGame.h"
#include "framework/scene/CharacterInstanceManager.h"

namespace BrindleTools {

DESCRIBE(PlayerExplicitTrigger) {}

DESCRIBE(CharacterExplicitTrigger) {
    type.Field("_character", &CharacterExplicitTrigger::_character);
}

std::optional<Vector3> PlayerExplicitTrigger::GetTriggeringPosition() {
    // The exchange stores the current frame and compares the previous one. With 41 stored, the
    // first call in frame 42 falls through to the look-up, and the second returns the cached
    // result, even if that is empty.
    if (std::exchange(_lastFrameCalculated, Time::frameCount()) == Time::frameCount())
        return _cachedTargetPos;
    const Ref<PlayerControlManager> manager = RunningGame::FindManager<PlayerControlManager>();
    const SceneObject* avatar = manager ? manager->GetPlayableAvatarGameObject() : nullptr;
    _cachedTargetPos = avatar ? std::optional(avatar->transform().position()) : std::nullopt;
    return _cachedTargetPos;
}

void CharacterExplicitTrigger::BWDelayedStart() {
    _characterInstanceManager = RunningGame::FindManager<CharacterInstanceManager>();
    if (!_characterInstanceManager) {
        _log->LogError(
            Format("CharacterInstanceManager does not exist! Disabling {0} - {1}", name(), runtimeType().name()));
        return setEnabled(false);
    }
    _characterInstanceManager->onCharacterSpawned.Add(this, &CharacterExplicitTrigger::OnCharacterSpawned);
    _characterInstanceManager->onCharacterDespawned.Add(this, &CharacterExplicitTrigger::OnCharacterDespawned);
    // The events tell only of later spawns, so a character that is already present is picked up
    // here.
    if (_characterInstanceManager->IsCharacterActive(_character.characterId()))
        _characterObject = _characterInstanceManager->GetCharacterInstance(_character);
}

std::optional<Vector3> CharacterExplicitTrigger::GetTriggeringPosition() {
    return _characterObject ? std::optional(_characterObject->transform().position()) : std::nullopt;
}

void CharacterExplicitTrigger::BWOnDestroy() {
    // Without a manager the delayed start subscribed to nothing.
    if (!_characterInstanceManager)
        return;
    _characterInstanceManager->onCharacterSpawned.RemoveAll(this);
    _characterInstanceManager->onCharacterDespawned.RemoveAll(this);
}

void CharacterExplicitTrigger::OnCharacterSpawned(CharacterInstance& instance) {
    if (instance.characterReference() == _character)
        _characterObject = instance;
}

void CharacterExplicitTrigger::OnCharacterDespawned(CharacterInstance& instance) {
    // Compares the instance, not the character, so the loss of another instance of the same
    // character leaves the followed one in place.
    if (_characterObject == &instance)
        _characterObject = nullptr;
}

} // namespace BrindleTools
