/*
 * Judges whether script channels are clear or occupied by the number of executions on them. A
 * single condition asks the script service for the count at each evaluation, and while set up it
 * listens for count changes. The collection combines several of these with And or Or; it does not
 * subscribe itself, but passes its own reevaluator to its members at set-up and again at teardown.
 */
#include "framework/script/BrindleScriptChannelConditions.h"

#include "engine/assets/Serialization.h"
#include "framework/instancing/RunningGame.h"
#include "framework/script/BrindleScriptService.h"

#include <algorithm>

namespace BrindleTools {

DESCRIBE_ENUM(ChannelConditionEvaluationType, IsClear, IsOccupied);
DESCRIBE_ENUM(ChannelCollectionConditionEvaluationType, And, Or);

DESCRIBE(BrindleScriptChannelCondition) {
    // Both keywords create this one class and fill the channel; the second also presets the
    // evaluation type.
    type.Attribute(Keyword{"channelClear", "_channel"})
        .Attribute(Keyword{"channelOccupied", "_channel", R"({"_evaluationType": "IsOccupied"})"});
    type.Field("_evaluationType", &BrindleScriptChannelCondition::_evaluationType)
        .Field("_channel", &BrindleScriptChannelCondition::_channel);
}

void BrindleScriptChannelCondition::SetupInternal() {
    // The service must exist by now, since the next step subscribes without a test.
    _brindleScriptService = RunningGame::FindService<IBrindleScriptService>();
    _brindleScriptService->onChannelExecutionCountChanged.Add(this,
                                                              &BrindleScriptChannelCondition::OnChannelCountChanged);
}

void BrindleScriptChannelCondition::TeardownInternal() {
    // Empty if the condition was neither set up nor evaluated, and then there is nothing to
    // remove.
    if (_brindleScriptService)
        _brindleScriptService->onChannelExecutionCountChanged.RemoveAll(this);
}

bool BrindleScriptChannelCondition::EvaluateInternal() {
    // Allows evaluation before set-up. This finds the service but does not subscribe, so count
    // changes go unnoticed until SetupInternal runs.
    if (!_brindleScriptService)
        _brindleScriptService = RunningGame::FindService<IBrindleScriptService>();
    // A count of 0 makes IsClear true and IsOccupied false; a count of 2 does the reverse.
    const int count = _brindleScriptService->GetExecutionCountOnChannel(_channel);
    switch (_evaluationType) {
    case ChannelConditionEvaluationType::IsClear: return count == 0;
    case ChannelConditionEvaluationType::IsOccupied: return count > 0;
    }
    // An unlisted type passes here, whereas the collection's own fallback is false.
    return true;
}

DESCRIBE(BrindleScriptChannelConditionCollection) {
    type.Field("_evaluationType", &BrindleScriptChannelConditionCollection::_evaluationType)
        .Field("_channelConditions", &BrindleScriptChannelConditionCollection::_channelConditions);
}

BrindleScriptChannelConditionCollection::BrindleScriptChannelConditionCollection(
    const BrindleScriptChannelConditionCollection& other)
    : Condition(other), _evaluationType(other._evaluationType) {
    // Copies the members one by one, as copying the pointers would leave two collections setting
    // up and tearing down the same conditions. Entries must not be null.
    for (const Ref<BrindleScriptChannelCondition>& condition : other._channelConditions)
        _channelConditions.push_back(MakeShared<BrindleScriptChannelCondition>(*condition));
}

void BrindleScriptChannelConditionCollection::OnAfterDeserialize() {
    // Everything below, and the copy constructor, dereferences members without a test.
    std::erase_if(_channelConditions, [](const RefBase& condition) { return !condition; });
}

void BrindleScriptChannelConditionCollection::SetupInternal() {
    for (const Ref<BrindleScriptChannelCondition>& condition : _channelConditions)
        condition->Setup(reevaluator());
}

void BrindleScriptChannelConditionCollection::TeardownInternal() {
    for (const Ref<BrindleScriptChannelCondition>& condition : _channelConditions)
        condition->Teardown(reevaluator());
}

bool BrindleScriptChannelConditionCollection::EvaluateInternal() {
    switch (_evaluationType) {
    case ChannelCollectionConditionEvaluationType::And: return And();
    case ChannelCollectionConditionEvaluationType::Or: return Or();
    }
    return false;
}

// Evaluates every member with no early stop. Three members of which two hold give 2, and an empty
// list gives 0.
int BrindleScriptChannelConditionCollection::CountTrue() const {
    return static_cast<int>(
        std::ranges::count_if(_channelConditions, [](const auto& condition) { return condition->Evaluate(); }));
}

} // namespace BrindleTools
