#pragma once

#include "engine/core/ConcurrentEvent.h"
#include "engine/scene/Component.h"
#include "sdk/Prelude.h"

namespace Vantle {

/// Brings the engine's frame and its quitting to the SDK.
class VantleGamesSdkTicker : public Component {
    REFLECTED(VantleGamesSdkTicker, Component);

public:
    /// On a new object that survives scene loads.
    static VantleGamesSdkTicker& Create();

    ConcurrentEvent<> onUpdate;
    ConcurrentEvent<> onAppQuit;

private:
    void Update() { onUpdate.Fire(); }
    void OnApplicationQuit() { onAppQuit.Fire(); }
};

} // namespace Vantle
