#pragma once

#include "engine/scene/Frame.h"
#include "sdk/Prelude.h"

namespace Vantle {

class PlatformSdk;

/// Owns the SDK object from start-up until the scenes are gone.
class InitializationBase : public System {
    REFLECTED(InitializationBase, System);

public:
    /// Makes `sdk` the instance and has the frame drive it.
    static void Initialize(Own<PlatformSdk> sdk);

private:
    void TearDown() override;

    Own<PlatformSdk> _sdk;
};

/// Starts the SDK before the first scene loads.
class Initialization {
    REFLECTED(Initialization);

    static void Initialize();
    /// The Android SDK where a foreign runtime is installed, and the inert one where none is.
    static Own<PlatformSdk> CreateSdk();
};

} // namespace Vantle
