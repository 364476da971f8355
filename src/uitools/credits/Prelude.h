#pragma once

namespace Engine {}

/// The studio's credits package. It speaks the engine's names without qualifying them.
namespace BwsCredits {

using namespace Engine;

} // namespace BwsCredits
