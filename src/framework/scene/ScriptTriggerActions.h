#pragma once

// Actions that begin, stop and resume scripts. Each does nothing without its player or script.

#include "engine/assets/AssetReference.h"
#include "framework/scene/TriggerAction.h"
#include "framework/script/BrindleScriptChannels.h"

namespace BrindleTools {

class BrindleScript;
class BrindleScriptPlayer;

class BeginBrindleScriptPlayerTriggerAction final : public TriggerAction {
    REFLECTED(BeginBrindleScriptPlayerTriggerAction, TriggerAction);

    void OnExecute() override;

    Ref<BrindleScriptPlayer> _player;
    /// Whether the player's own conditions must hold.
    bool _useConditions = false;
};

class StopBrindleScriptPlayerTriggerAction final : public TriggerAction {
    REFLECTED(StopBrindleScriptPlayerTriggerAction, TriggerAction);

    void OnExecute() override;

    Ref<BrindleScriptPlayer> _player;
    bool _immediate = false;
};

class ResumeBrindleScriptPlayerTriggerAction final : public TriggerAction {
    REFLECTED(ResumeBrindleScriptPlayerTriggerAction, TriggerAction);

    void OnExecute() override;

    Ref<BrindleScriptPlayer> _player;
};

/// Plays a script without a player, each time on a copy of its own.
class PlayBrindleScriptTriggerAction final : public TriggerAction {
    REFLECTED(PlayBrindleScriptTriggerAction, TriggerAction);

    void OnExecute() override;

    Ref<BrindleScript> _script;
    BrindleScriptChannelReference _channel;
};

/// Loads a script only when it runs, and then plays that asset itself.
class PlayBrindleScriptReferenceTriggerAction final : public TriggerAction {
    REFLECTED(PlayBrindleScriptReferenceTriggerAction, TriggerAction);

    void OnExecute() override;

    AssetReference _scriptRef;
    BrindleScriptChannelReference _channel;
};

} // namespace BrindleTools
