#pragma once

#include "engine/core/Action.h"

#include <functional>
#include <string>

namespace Engine {

/// The places in a frame at which a system can run, in their order. The engine's own steps lie between them.
enum class Phase {
    /// The window's events and the devices.
    Input,
    Gestures,
    UiEvents,
    /// In every fixed step, after `FixedUpdate` and before the routines that wait for a step.
    FixedAnimators,
    Physics,
    /// After `Start` and `Update`: finished searches and loads. Main-thread posts and routines follow.
    Completions,
    Tweens,
    Timelines,
    /// `LateUpdate` follows.
    Animators,
    Audio,
    Video,
    Particles,
    Layout,
    /// End-of-frame routines follow.
    Drawing,
    /// The last word before destruction and freeing.
    EndOfFrame,
};

/// A part of the engine that has process-wide state, such as the physics world. It is made on first use, so one that
/// nothing needs costs nothing, and destroyed at shutdown after the scenes, the latest first.
class System : public Object {
    REFLECTED(System, Object);

protected:
    /// Has every frame call `step`, guarded. Usually called from the constructor.
    void RunIn(Phase phase, Action<> step);
};

namespace Detail {

template <class T>
constinit inline Ref<T> theSystem;

void AdoptSystem(Own<System> system);

} // namespace Detail

/// The one `T`, if something has needed it. Main thread only.
template <std::derived_from<System> T>
T* FindSystem() {
    return Detail::theSystem<T>.Get();
}

/// The one `T`, made now if need be. Main thread only.
template <std::derived_from<System> T>
T& GetSystem() {
    if (!Detail::theSystem<T>) {
        Own<T> system = Make<T>();
        Detail::theSystem<T> = system;
        Detail::AdoptSystem(std::move(system));
    }
    return *Detail::theSystem<T>;
}

/// Marks a static method without parameters that `Frame::Start` calls, before the first scene loads.
struct RunAtStart {
    /// Lower ones run first; equal ones by the names of their types.
    int order = 0;
};

/// The engine's life, as the program or a test drives it.
namespace Frame {

/// Replaces the source of real time, in seconds. Before `Start`.
void SetClock(std::function<double()> now);

/// Opens the keep-alive scene and runs the `RunAtStart` methods.
void Start();

/// Runs one frame. Its length is how far the clock has moved, but at most a third of a second of scaled time.
void Run();

/// Sends `OnApplicationPause` or `OnApplicationFocus` to the awake components of active objects, on a change.
void SetPaused(bool isPaused);
void SetFocused(bool isFocused);
bool isPaused();
bool isFocused();

/// Asks whoever drives the frames to stop after this one.
void RequestQuit();
bool isQuitRequested();
/// Asks for the same, because the game cannot go on: `reason` is what the program ends with. The first reason stays.
void RequestQuitForFault(std::string reason);
/// Empty unless a fault ended the run.
const std::string& fault();
/// True from the start of `Shutdown` on.
bool isQuitting();

/// Sends `OnApplicationQuit`, joins the workers, destroys the scenes, systems and assets, and frees everything.
void Shutdown();

} // namespace Frame
} // namespace Engine
