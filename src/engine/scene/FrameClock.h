#pragma once

#include "engine/scene/Time.h"

#include <functional>

namespace Engine {

/// The frame's side of `Time`.
namespace FrameClock {

void SetSource(std::function<double()> now);
/// Real time counts from here.
void Start();
void BeginFrame();

/// Enters the next fixed step if the scaled time has come to it, or else leaves the fixed steps and answers false.
bool NextFixedStep();

} // namespace FrameClock
} // namespace Engine
