/*
 * Keeps the game's clocks in one shared record, which FrameClock moves on and Time reads.
 * BeginFrame reads the source once and sets the times that hold for the whole frame. NextFixedStep
 * is then to be called until it answers false, and as long as it answers true, the scaled time and
 * its delta are those of the fixed step. Start ties the record to the source, so that real time
 * goes on from the unscaled time already counted.
 */
#include "engine/scene/Time.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Timing.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {

/// A longer hitch slows the game down instead of making it leap.
constexpr double kLongestFrame = 1.0 / 3;

struct Clocks {
    double origin = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double fixedStep = 0.02;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool isInFixedStep = false;
};

// The values are in place before any code runs at startup, so early callers read the defaults
// above.
constinit Clocks clocks;

double SteadySeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::function<double()>& Source() {
    static auto& source = *new std::function<double()>(SteadySeconds);
    return source;
}

} // namespace

void FrameClock::SetSource(std::function<double()> now) {
    Source() = std::move(now);
}

void FrameClock::Start() {
    // With the source at 100 and 7 seconds counted, the origin is 93 and real time goes on from 7.
    // What passed on the source before this call is left out.
    clocks.origin = Source()() - clocks.unscaledTime;
}

void FrameClock::BeginFrame() {
    // A source that runs backwards gives a frame of zero length, so unscaled time never falls.
    const double elapsed = std::max(Time::realTime() - clocks.unscaledTime, 0.0);
    // The limit applies after scaling: 0.25 seconds at a scale of 2 would be 0.5, and become a
    // third. Unscaled time still gets the full 0.25.
    const double scaled = std::min(elapsed * clocks.timeScale, kLongestFrame);
    clocks.unscaledTime += elapsed;
    clocks.unscaledDeltaTime = static_cast<float>(elapsed);
    clocks.time += scaled;
    clocks.deltaTime = static_cast<float>(scaled);
    ++clocks.frameCount;
}

bool FrameClock::NextFixedStep() {
    // At time 0.05 with nothing stepped yet, steps of 0.02 run at 0.02 and 0.04, and 0.06 is not
    // reached. The remaining 0.01 counts towards the next frame's steps.
    clocks.isInFixedStep = HasReached(clocks.time, clocks.fixedTime + clocks.fixedStep);
    if (clocks.isInFixedStep)
        clocks.fixedTime += clocks.fixedStep;
    return clocks.isInFixedStep;
}

float Time::deltaTime() {
    return clocks.isInFixedStep ? fixedDeltaTime() : clocks.deltaTime;
}

float Time::unscaledDeltaTime() {
    return clocks.unscaledDeltaTime;
}

float Time::time() {
    return static_cast<float>(timeAsDouble());
}

float Time::unscaledTime() {
    return static_cast<float>(clocks.unscaledTime);
}

double Time::timeAsDouble() {
    return clocks.isInFixedStep ? clocks.fixedTime : clocks.time;
}

double Time::unscaledTimeAsDouble() {
    return clocks.unscaledTime;
}

double Time::realTime() {
    return Source()() - clocks.origin;
}

int Time::frameCount() {
    return clocks.frameCount;
}

float Time::fixedDeltaTime() {
    return static_cast<float>(clocks.fixedStep);
}

float Time::fixedTime() {
    return static_cast<float>(clocks.fixedTime);
}

float Time::timeScale() {
    return clocks.timeScale;
}

void Time::setTimeScale(float scale) {
    // Not-a-number fails the comparison and is refused along with negative and infinite values.
    // The earlier scale then stays.
    if (scale >= 0 && std::isfinite(scale))
        clocks.timeScale = scale;
    else
        Log::Error(Format("The time scale cannot be {0}.", scale));
}

int Time::targetFrameRate() {
    return clocks.targetFrameRate;
}

void Time::setTargetFrameRate(int framesPerSecond) {
    clocks.targetFrameRate = framesPerSecond;
}

Shared<CustomWait> RealDelay::Begin() const {
    // The end is fixed once and copied into the test, which may outlive this RealDelay.
    return Until([end = Time::realTime() + seconds] { return HasReached(Time::realTime(), end); });
}

} // namespace Engine
