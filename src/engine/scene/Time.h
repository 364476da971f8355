#pragma once

#include "engine/core/Routine.h"

namespace Engine {

/// The game's clocks, in seconds. All but `realTime` stand still during a frame.
namespace Time {

/// Scaled; the fixed step while one is running.
float deltaTime();
float unscaledDeltaTime();
float time();
float unscaledTime();
double timeAsDouble();
double unscaledTimeAsDouble();
/// Since the start, read from the frame's replaceable clock at this moment.
double realTime();
int frameCount();

float fixedDeltaTime();
/// The scaled time of the latest fixed step.
float fixedTime();

/// At 0 there are no fixed steps, while frames, routines and loads go on. A negative scale is refused.
float timeScale();
void setTimeScale(float scale);

/// Frames per second; -1 leaves the pace to the display.
int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

} // namespace Time

/// Waits for seconds of real time, counted from each `co_yield`. Drivers see a custom wait.
struct RealDelay {
    float seconds = 0;

    Shared<CustomWait> Begin() const;
    operator Yield() const { return Begin(); }
};

} // namespace Engine
