#pragma once

namespace Engine {}

/// The studio's audio package. It speaks the engine's names without qualifying them.
namespace Murmel {

using namespace Engine;

} // namespace Murmel
