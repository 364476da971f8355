/*
 * Registers an object with the manager under its character's id, and moves the registration when
 * the character changes. Awake tries first, and the delayed start tries again if there was no
 * manager or no valid reference by then.
 */
#include "framework/scene/CharacterInstance.h"

#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/scene/CharacterInstanceManager.h"

namespace BrindleTools {

DESCRIBE(CharacterInstance) {
    type.Field("_characterReference", &CharacterInstance::_characterReference);
}

void CharacterInstance::SetCharacter(CharacterReference character) {
    const bool isChange = _registered;
    if (isChange) {
        if (character == _characterReference || !_characterInstanceManager)
            return;
        // Has to come before the new reference is stored, because the manager finds the list to
        // remove from by the id the instance still carries.
        LeaveManager();
    }
    _characterReference = character;
    JoinManager();
    // Also reached when the new reference is empty: `JoinManager` has then returned early and the
    // instance stays unregistered.
    if (isChange)
        ActionHelper::FireAction(onCharacterChanged, character);
}

void CharacterInstance::BWDelayedStart() {
    if (!_registered)
        Register();
}

void CharacterInstance::BWOnDestroy() {
    if (_characterInstanceManager && _characterReference.isValid())
        LeaveManager();
}

void CharacterInstance::Register() {
    _characterInstanceManager = RunningGame::FindManager<CharacterInstanceManager>();
    JoinManager();
}

void CharacterInstance::JoinManager() {
    if (!_characterInstanceManager || !_characterReference.isValid())
        return;
    _characterInstanceManager->RegisterCharacter(*this);
    _registered = true;
}

void CharacterInstance::LeaveManager() {
    _characterInstanceManager->UnregisterCharacter(*this);
    _registered = false;
}

} // namespace BrindleTools
