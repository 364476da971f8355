/*
 * Lets triggers control scripts, either through a script player or directly through the script
 * service. The player actions forward to their player, while the two play actions begin a script
 * on the channel they name: one uses a script it already refers to, the other loads it first and
 * begins it from the load's callback.
 */
#include "framework/scene/ScriptTriggerActions.h"

#include "engine/assets/Serialization.h"
#include "framework/script/BrindleScript.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "framework/script/BrindleScriptService.h"

namespace BrindleTools {

// The keyword refers to its main field by name, so that name has to match the one registered with
// Field. The same holds for the other actions here.
DESCRIBE(BeginBrindleScriptPlayerTriggerAction) {
    type.Attribute(Keyword{"begin", "_player"});
    type.Field("_player", &BeginBrindleScriptPlayerTriggerAction::_player)
        .Field("_useConditions", &BeginBrindleScriptPlayerTriggerAction::_useConditions);
}

DESCRIBE(StopBrindleScriptPlayerTriggerAction) {
    type.Attribute(Keyword{"stop", "_player"});
    type.Field("_player", &StopBrindleScriptPlayerTriggerAction::_player)
        .Field("_immediate", &StopBrindleScriptPlayerTriggerAction::_immediate);
}

DESCRIBE(ResumeBrindleScriptPlayerTriggerAction) {
    type.Attribute(Keyword{"resume", "_player"}).Field("_player", &ResumeBrindleScriptPlayerTriggerAction::_player);
}

DESCRIBE(PlayBrindleScriptTriggerAction) {
    type.Attribute(Keyword{"play", "_script"});
    type.Field("_script", &PlayBrindleScriptTriggerAction::_script)
        .Field("_channel", &PlayBrindleScriptTriggerAction::_channel);
}

DESCRIBE(PlayBrindleScriptReferenceTriggerAction) {
    type.Attribute(Keyword{"loadAndPlay", "_scriptRef"});
    type.Field("_scriptRef", &PlayBrindleScriptReferenceTriggerAction::_scriptRef)
        .Field("_channel", &PlayBrindleScriptReferenceTriggerAction::_channel);
}

// The player's conditions are asked only if _useConditions is set. If they do not hold, this run
// does nothing and is not tried again later.
void BeginBrindleScriptPlayerTriggerAction::OnExecute() {
    if (_player && (!_useConditions || _player->areConditionsSatisfied()))
        _player->Begin();
}

void StopBrindleScriptPlayerTriggerAction::OnExecute() {
    if (_player)
        _player->StopAll(_immediate);
}

void ResumeBrindleScriptPlayerTriggerAction::OnExecute() {
    if (_player)
        _player->ResumeAllFromInterrupt();
}

// Each run makes a new copy, so the script that _script refers to is not the one that gets
// destroyed.
void PlayBrindleScriptTriggerAction::OnExecute() {
    // The service destroys the copy when its execution ends.
    if (_script)
        BrindleScriptService::current()->Begin(&Assets::Copy(*_script), _channel);
}

void PlayBrindleScriptReferenceTriggerAction::OnExecute() {
    if (!_scriptRef.isSet())
        return;
    const Shared<AssetLoad> load = _scriptRef.LoadAsync<BrindleScript>();
    // The callback takes its own copy of the channel and does not capture the action, so it needs
    // nothing from the action when the load ends. If the load yields no script, nothing begins.
    load->WhenDone([load = Ref<AssetLoad>(load), channel = _channel] {
        if (auto* script = load->asset<BrindleScript>())
            BrindleScriptService::current()->Begin(script, channel);
    });
}

} // namespace BrindleTools
