#pragma once

namespace Engine {}

/// The studio's framework. It speaks the engine's names without qualifying them.
namespace BrindleTools {

using namespace Engine;

} // namespace BrindleTools
