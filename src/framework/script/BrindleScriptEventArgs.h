#pragma once

#include "framework/instancing/EventArgs.h"
#include "framework/script/Execution.h"

namespace BrindleTools {

/// What the listeners of an execution's events are told.
class BrindleScriptEventArgs : public BrindleToolsEventArgs {
public:
    BrindleScriptEventArgs(Shared<Execution> execution, std::string message, std::string error = {})
        : BrindleToolsEventArgs(std::move(message), std::move(error)), _execution(std::move(execution)) {}

    const Shared<Execution>& execution() const { return _execution; }
    /// Whether the interruption or stop was asked for as an immediate one.
    bool immediateInterrupt() const { return _immediateInterrupt; }
    void setImmediateInterrupt(bool immediateInterrupt) { _immediateInterrupt = immediateInterrupt; }

private:
    bool _immediateInterrupt = false;
    Shared<Execution> _execution;
};

} // namespace BrindleTools
