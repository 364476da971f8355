#pragma once

#include "framework/Prelude.h"

/// The studio's UI package. It speaks the names of the engine and the framework without qualifying them.
namespace BT::Packages::UITools {

using namespace Engine;
using namespace BrindleTools;

} // namespace BT::Packages::UITools
