/*
 * Begins a script player when one of its events fires and all four groups of conditions hold at
 * that moment. SetUp stores the player and starts listening, each event then leads to Run, and
 * TearDown forgets the player and stops listening.
 */
#include "framework/scene/BrindleScriptRunConditions.h"

#include "engine/assets/Serialization.h"
#include "framework/scene/VariableConditions.h"
#include "framework/script/BrindleScriptChannelConditions.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "framework/state/ProgressStateCondition.h"

namespace BrindleTools {

DESCRIBE(BrindleScriptRunConditions) {
    type.Field("_eventsToTriggerScript", &BrindleScriptRunConditions::_eventsToTriggerScript)
        .Field("_preConditions", &BrindleScriptRunConditions::_preConditions)
        .Field("_variableConditions", &BrindleScriptRunConditions::_variableConditions)
        .Field("_progressConditions", &BrindleScriptRunConditions::_progressConditions)
        .Field("_channelConditions", &BrindleScriptRunConditions::_channelConditions);
}

// The three collections are created here because evaluating and copying dereference them without a
// test.
BrindleScriptRunConditions::BrindleScriptRunConditions()
    : _variableConditions(MakeShared<SharedBoolCollectionCondition>()),
      _progressConditions(MakeShared<ProgressStateConditionCollection>()),
      _channelConditions(MakeShared<BrindleScriptChannelConditionCollection>()) {}

// The three collections sit behind shared pointers, so copying the pointers would let a change to
// one object show in the other. The player is copied, but nothing here starts listening; that
// takes a call to SetUp.
BrindleScriptRunConditions::BrindleScriptRunConditions(const BrindleScriptRunConditions& other)
    : Object(other),
      _eventsToTriggerScript(other._eventsToTriggerScript),
      _preConditions(other._preConditions),
      _variableConditions(Serialization::CloneAs(*other._variableConditions)),
      _progressConditions(MakeShared<ProgressStateConditionCollection>(*other._progressConditions)),
      _channelConditions(MakeShared<BrindleScriptChannelConditionCollection>(*other._channelConditions)),
      _brindleScriptPlayer(other._brindleScriptPlayer) {}

bool BrindleScriptRunConditions::areConditionsSatisfied() const {
    // All four answers are worked out before they are combined, so a false one does not keep the
    // later groups from being evaluated.
    const std::array answers{_preConditions.And(true), _variableConditions->Evaluate(), _progressConditions->Evaluate(),
                             _channelConditions->Evaluate()};
    return std::ranges::all_of(answers, std::identity());
}

void BrindleScriptRunConditions::SetUp(BrindleScriptPlayer& brindleScriptPlayer) {
    // The player is stored before listening starts, because Run ignores events while there is
    // none.
    _brindleScriptPlayer = brindleScriptPlayer;
    _eventsToTriggerScript.StartListeningToAllEvents({this, &BrindleScriptRunConditions::Run});
}

// The player is cleared in the same step that tests it, so a second call, such as the one at
// destruction, does nothing.
void BrindleScriptRunConditions::TearDown() {
    // Only one that has a player can be listening. The others may be dropped on any thread.
    if (std::exchange(_brindleScriptPlayer, nullptr).IsSet())
        _eventsToTriggerScript.StopListeningToAllEvents({this, &BrindleScriptRunConditions::Run});
}

void BrindleScriptRunConditions::Run(Object*, const GameEventArgs&) {
    // The player is tested first, so without one the conditions are not evaluated.
    if (_brindleScriptPlayer && areConditionsSatisfied())
        _brindleScriptPlayer->Begin();
}

} // namespace BrindleTools
