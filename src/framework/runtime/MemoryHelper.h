#pragma once

#include "framework/runtime/BWCoroutine.h"

namespace BrindleTools::MemoryHelper {

/// Waits until no scene is loading or unloading, releases the assets that are not in use, and then calls `callback`.
/// It is a `Core` routine.
Shared<BWCoroutine> ClearMemory(Action<> callback = {});

} // namespace BrindleTools::MemoryHelper
