#pragma once

namespace Engine {}

/// The publisher's games SDK. It speaks the engine's names without qualifying them.
namespace Vantle {

using namespace Engine;

} // namespace Vantle
