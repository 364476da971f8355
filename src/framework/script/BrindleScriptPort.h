#pragma once

#include "framework/core/GraphNodePort.h"

namespace BrindleTools {

/// A port of a script node. It accepts a port whose data would fit its own.
class BrindleScriptPort : public GraphNodePort {
    REFLECTED(BrindleScriptPort, GraphNodePort);

public:
    /// Of its row in an editor.
    float height() const { return _height; }
    void setHeight(float height) { _height = height; }

    bool IsConnectionValidTo(GraphNodePort& port) override;

protected:
    using GraphNodePort::GraphNodePort;

private:
    float _height = 18;
};

/// Connects to outputs only.
class BrindleScriptInputPort : public BrindleScriptPort {
    REFLECTED(BrindleScriptInputPort, BrindleScriptPort);

public:
    bool IsConnectionValidTo(GraphNodePort& port) override;

protected:
    using BrindleScriptPort::BrindleScriptPort;
};

/// Connects to inputs only.
class BrindleScriptOutputPort : public BrindleScriptPort {
    REFLECTED(BrindleScriptOutputPort, BrindleScriptPort);

public:
    bool IsConnectionValidTo(GraphNodePort& port) override;

protected:
    using BrindleScriptPort::BrindleScriptPort;
};

} // namespace BrindleTools
