#pragma once

#include "engine/core/Describe.h"
#include "framework/Prelude.h"

#include <vector>

namespace BrindleTools {

/// One small deed that a designer sets up and something else runs. It holds only its settings, and serves for every
/// run. docs/content/VARIABLES.md has the short forms.
class TriggerAction : public Object {
    REFLECTED(TriggerAction, Object);

public:
    void Execute() { OnExecute(); }

protected:
    virtual void OnExecute() = 0;
};

/// Entries may be empty.
using TriggerActions = std::vector<Shared<TriggerAction>>;

/// An action that holds others.
class ITriggerActionList {
public:
    virtual ~ITriggerActionList() = default;

    virtual int Count() const = 0;
};

namespace TriggerActionExtensions {

/// Runs them in order. An exception skips the rest and reaches the caller.
void Trigger(const TriggerActions& actions);
/// Does nothing for an empty one.
void Trigger(const Ref<TriggerAction>& action);

} // namespace TriggerActionExtensions
} // namespace BrindleTools
