#pragma once

// Designers switch camera rigs with these, without code.

#include "framework/scene/CharacterTriggers.h"
#include "framework/script/library/ScriptResponders.h"

namespace BrindleTools {

class CameraRig;
class ICameraRigService;

/// Adds its rig as an environment rig while the player is inside, and withdraws it when the player leaves or the
/// trigger goes.
class CameraExplicitTrigger final : public PlayerExplicitTrigger {
    REFLECTED(CameraExplicitTrigger, PlayerExplicitTrigger);

public:
    static constexpr Color triggerColor{0.25F, 0.25F, 0.75F, 0.5F};

private:
    void BWDelayedStart();
    void BWOnDestroy() { OnTriggerExited(); }
    void OnTriggerEntered() override;
    void OnTriggerExited() override;

    Ref<CameraRig> _cameraRig;
    int _priority = 1;
    /// What the last entry added it with, which its exit removes.
    int _addedPriority = 0;
    Ref<ICameraRigService> _cameraRigService;
};

/// Makes its rig the override rig while the script player on its object runs, and clears it afterwards unless
/// somebody else's override has taken its place.
class CameraRigBrindleScriptResponder final : public BrindleScriptResponder {
    REFLECTED(CameraRigBrindleScriptResponder, BrindleScriptResponder);

    void BWDelayedStart() override;
    void OnPlayerStartedInternal() override { Transition(); }
    void OnPlayerCompletedInternal() override { Clear(); }
    void OnPlayerStoppedInternal() override { Clear(); }
    void OnPlayerInterruptedInternal() override;
    void OnPlayerResumedInternal() override;

    void Transition();
    void Clear();

    Ref<CameraRig> _rig;
    /// Also clears it while an interruption lasts.
    bool _includeInterrupts = false;
    bool _cut = false;
    Ref<ICameraRigService> _cameraRigService;
};

} // namespace BrindleTools
