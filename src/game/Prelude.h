#pragma once

#include "framework/Prelude.h"

/// The game. It speaks the names of the engine and the framework without qualifying them.
namespace Tarn {

using namespace Engine;
using namespace BrindleTools;

/// Hides the framework's class of this name, which the game calls `BrindleTools::Service`.
namespace Service {}

} // namespace Tarn
