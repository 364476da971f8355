#pragma once

#include "framework/scene/CharacterReference.h"
#include "framework/scene/ExplicitTrigger.h"

namespace BrindleTools {

class CharacterInstance;
class CharacterInstanceManager;

/// A box trigger for the player's avatar. All of them share one look-up of its position in each frame.
class PlayerExplicitTrigger : public ExplicitTrigger {
    REFLECTED(PlayerExplicitTrigger, ExplicitTrigger);

protected:
    std::optional<Vector3> GetTriggeringPosition() override;

private:
    static constinit inline int _lastFrameCalculated = -1;
    static constinit inline std::optional<Vector3> _cachedTargetPos;
};

/// A box trigger for one character, which may come and go.
class CharacterExplicitTrigger : public ExplicitTrigger {
    REFLECTED(CharacterExplicitTrigger, ExplicitTrigger);

protected:
    virtual void BWDelayedStart();
    std::optional<Vector3> GetTriggeringPosition() override;

private:
    void BWOnDestroy();
    void OnCharacterSpawned(CharacterInstance& instance);
    void OnCharacterDespawned(CharacterInstance& instance);

    CharacterReference _character;
    Ref<CharacterInstance> _characterObject;
    Ref<CharacterInstanceManager> _characterInstanceManager;
};

} // namespace BrindleTools
