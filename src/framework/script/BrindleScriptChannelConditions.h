/*
 * Lets content ask about the channels that scripts run on. One condition tests a single channel
 * for being clear or occupied, and a collection joins several of these by And or Or. The single
 * condition evaluates itself again when it is told of a changed channel count, while the
 * collection keeps no tally and counts its true members on every call.
 */
#pragma once

#include "framework/scene/Condition.h"
#include "framework/script/BrindleScriptChannels.h"

namespace BrindleTools {

class IBrindleScriptService;

enum class ChannelConditionEvaluationType { IsClear, IsOccupied };
enum class ChannelCollectionConditionEvaluationType { And, Or };

/// Whether a channel has no execution, or has any.
class BrindleScriptChannelCondition final : public Condition {
    REFLECTED(BrindleScriptChannelCondition, Condition);

public:
    BrindleScriptChannelCondition() = default;
    // Leaves out _brindleScriptService, so a copy starts without the service that its source may
    // hold.
    BrindleScriptChannelCondition(const BrindleScriptChannelCondition& other)
        : Condition(other), _evaluationType(other._evaluationType), _channel(other._channel) {}

    ChannelConditionEvaluationType evaluationType() const { return _evaluationType; }
    BrindleScriptChannelReference channel() const { return _channel; }

private:
    void SetupInternal() override;
    void TeardownInternal() override;
    bool EvaluateInternal() override;
    // The two counts are ignored. The call is just a signal to evaluate again.
    void OnChannelCountChanged(int, int) { Reevaluate(false); }

    // With the defaults, the condition asks for channel 0 to be clear, since a default reference
    // has index 0.
    ChannelConditionEvaluationType _evaluationType = ChannelConditionEvaluationType::IsClear;
    BrindleScriptChannelReference _channel;
    Ref<IBrindleScriptService> _brindleScriptService;
};

/// All, or any, of some channel conditions. Either way it is true when it has none.
class BrindleScriptChannelConditionCollection final : public Condition {
    REFLECTED(BrindleScriptChannelConditionCollection, Condition);

public:
    using Conditions = std::vector<Shared<BrindleScriptChannelCondition>>;

    BrindleScriptChannelConditionCollection() = default;
    /// With copies of its members.
    BrindleScriptChannelConditionCollection(const BrindleScriptChannelConditionCollection& other);

    const Conditions& conditions() const { return _channelConditions; }
    int conditionCount() const { return static_cast<int>(_channelConditions.size()); }
    ChannelCollectionConditionEvaluationType evaluationType() const { return _evaluationType; }
    // Stores the rule and nothing more; it starts no evaluation.
    void setEvaluationType(ChannelCollectionConditionEvaluationType type) { _evaluationType = type; }

    /// Each evaluates every member afresh.
    bool And() const { return CountTrue() == conditionCount(); }
    // Needs the test for empty because CountTrue is then 0, whereas And holds by itself, as 0
    // equals 0. With one true member out of three, Or holds and And does not.
    bool Or() const { return CountTrue() > 0 || _channelConditions.empty(); }

private:
    void OnAfterDeserialize();
    void SetupInternal() override;
    void TeardownInternal() override;
    bool EvaluateInternal() override;
    int CountTrue() const;

    ChannelCollectionConditionEvaluationType _evaluationType = ChannelCollectionConditionEvaluationType::And;
    Conditions _channelConditions;
};

} // namespace BrindleTools
