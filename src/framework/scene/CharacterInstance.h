#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "framework/scene/CharacterReference.h"

namespace BrindleTools {

class CharacterInstanceManager;

/// Makes its object stand for a character, by which the `CharacterInstanceManager` finds it.
class CharacterInstance : public BWBehaviour {
    REFLECTED(CharacterInstance, BWBehaviour);

public:
    /// When a registered instance has been moved to another character, or to none.
    Event<const CharacterReference&> onCharacterChanged;

    const CharacterReference& characterReference() const { return _characterReference; }
    /// Leaves the registration as it is: see `SetCharacter`.
    void setCharacterReference(CharacterReference character) { _characterReference = std::move(character); }
    const std::string& characterName() const { return _characterReference.characterReferenceName(); }

    /// Registers it at once as that character; an empty reference unregisters it.
    void SetCharacter(CharacterReference character);

private:
    void BWAwake() { Register(); }
    void BWDelayedStart();
    void BWOnDestroy();

    /// Finds the running game's manager, and joins it.
    void Register();
    void JoinManager();
    void LeaveManager();

    CharacterReference _characterReference;
    Ref<CharacterInstanceManager> _characterInstanceManager;
    bool _registered = false;
};

} // namespace BrindleTools
