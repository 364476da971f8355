#pragma once

#include "engine/input/InputAction.h"
#include "engine/platform/Platform.h"
#include "framework/Prelude.h"

namespace BrindleTools {

/// Silences a binding in debug builds.
class IgnoreIfDebugProcessor final : public InputProcessor {
    REFLECTED(IgnoreIfDebugProcessor, InputProcessor);

public:
    float Process(float value) const override { return Platform::isDebugBuild() ? 0 : value; }
};

/// Silences a binding on one platform.
class IgnoreOnPlatformProcessor final : public InputProcessor {
    REFLECTED(IgnoreOnPlatformProcessor, InputProcessor);

public:
    float Process(float value) const override { return Platform::current() == _platform ? 0 : value; }

private:
    RuntimePlatform _platform = RuntimePlatform::WindowsPlayer;
};

} // namespace BrindleTools
