/*
 * Drives the program from start through its frames to shutdown. Systems register steps under a
 * phase, and Run works through phases, component updates and waiting routines in a fixed order.
 * Requests to quit only set a flag, which the code that calls Run has to look at. All of this
 * shares one FrameState, whose quit flags and fault Start clears.
 */
#include "engine/scene/Frame.h"

#include "engine/assets/Assets.h"
#include "engine/core/Tasks.h"
#include "engine/platform/Http.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneSet.h"
#include "engine/scene/Updates.h"

#include <algorithm>

namespace Engine {
namespace {

struct SystemStep {
    Ref<System> system;
    Action<> run;
};

struct FrameState {
    std::vector<Own<System>> systems;
    // Sized by EndOfFrame, which must therefore stay the last phase.
    std::array<std::vector<SystemStep>, static_cast<std::size_t>(Phase::EndOfFrame) + 1> steps;
    bool isPaused = false;
    bool isFocused = true;
    bool isQuitRequested = false;
    bool isQuitting = false;
    std::string fault;
};

// Never freed, so it can still be used by clean-up that runs while the process exits.
FrameState& State() {
    static FrameState& state = *new FrameState;
    return state;
}

std::vector<SystemStep>& StepsOf(Phase phase) {
    return State().steps[static_cast<std::size_t>(phase)];
}

void RunPhases(std::initializer_list<Phase> phases) {
    for (const Phase phase : phases) {
        // By index: a step may bring a new system to life.
        const std::vector<SystemStep>& steps = StepsOf(phase);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The steps do not own their system, and those of one that is gone are skipped.
            if (const System* system = steps[i].system.Get())
                Guarded(system, steps[i].run);
        }
    }
}

template <class... Args>
void Broadcast(Lifecycle::HookName<Args...> hook, Args... args) {
    // All listeners are gathered before the first hook runs, so a hook that changes the scenes
    // does not disturb the walk.
    std::vector<Component*> listeners;
    for (const SceneObject* object : SceneSet::Get().ActiveObjects())
        Lifecycle::AddListeners(*object, hook, listeners);
    Lifecycle::Send(std::move(listeners), hook, args...);
}

std::vector<const Member*> StartMethods() {
    std::vector<const Member*> methods;
    for (const Type* type : Type::All()) {
        for (const Member& member : type->declaredMembers()) {
            if (member.attributes.Find<RunAtStart>())
                methods.push_back(&member);
        }
    }
    // Lower orders run first, and equal ones keep the order in which they were found: A, B, C with
    // 0, -1, 0 run as B, A, C.
    std::ranges::stable_sort(methods, {},
                             [](const Member* method) { return method->attributes.Find<RunAtStart>()->order; });
    return methods;
}

void DestroySystems() {
    // The newest system goes first, so it can still use older ones. Each leaves the list before it
    // is destroyed, and the loop also catches systems added meanwhile.
    while (!State().systems.empty()) {
        const Own<System> latest = std::move(State().systems.back());
        State().systems.pop_back();
    }
    State().steps = {};
}

} // namespace

DESCRIBE(System) {}

void System::RunIn(Phase phase, Action<> step) {
    // Within a phase, steps run in the order in which they were registered.
    StepsOf(phase).push_back({this, std::move(step)});
}

void Detail::AdoptSystem(Own<System> system) {
    State().systems.push_back(std::move(system));
}

void Frame::SetClock(std::function<double()> now) {
    FrameClock::SetSource(std::move(now));
}

void Frame::Start() {
    State().isQuitRequested = false;
    State().isQuitting = false;
    State().fault.clear();
    FrameClock::Start();
    Scenes::keepAlive();
    for (const Member* method : StartMethods())
        Guarded(nullptr, [method] { method->Invoke({}); });
}

void Frame::Run() {
    Updates& updates = Updates::Get();
    Scheduler& scheduler = Scheduler::Get();
    FrameClock::BeginFrame();
    RunPhases({Phase::Input, Phase::Gestures, Phase::UiEvents});

    // Runs as often as the clock has fixed steps due, which may be not at all or several times in
    // one frame.
    while (FrameClock::NextFixedStep()) {
        updates.Run(UpdateKind::Fixed);
        RunPhases({Phase::FixedAnimators, Phase::Physics});
        scheduler.ResumeAll(YieldKind::FixedStep);
    }

    updates.Run(UpdateKind::Plain);
    RunPhases({Phase::Completions});
    SceneSet::Get().Step();
    Tasks::RunPosted();
    scheduler.ResumeDue();
    RunPhases({Phase::Tweens, Phase::Timelines, Phase::Animators});
    // Comes after tweens, timelines and animators, so late updates see this frame's animation and
    // can override it before layout and drawing.
    updates.Run(UpdateKind::Late);

    RunPhases({Phase::Audio, Phase::Video, Phase::Particles, Phase::Layout, Phase::Drawing});
    scheduler.ResumeAll(YieldKind::EndOfFrame);
    RunPhases({Phase::EndOfFrame});
    // Comes after the last phase and the last routines, so that what they leave to be destroyed
    // goes in the same frame.
    Lifetime::DestroyPending();
    Lifetime::FreeDestroyed();
}

void Frame::SetPaused(bool isPaused) {
    // The new state is stored before the hooks run, so they read it from isPaused. Setting the
    // same state again sends nothing.
    if (std::exchange(State().isPaused, isPaused) != isPaused)
        Broadcast(&ComponentHooks::OnApplicationPause, isPaused);
}

void Frame::SetFocused(bool isFocused) {
    if (std::exchange(State().isFocused, isFocused) != isFocused)
        Broadcast(&ComponentHooks::OnApplicationFocus, isFocused);
}

bool Frame::isPaused() {
    return State().isPaused;
}

bool Frame::isFocused() {
    return State().isFocused;
}

void Frame::RequestQuit() {
    State().isQuitRequested = true;
}

bool Frame::isQuitRequested() {
    return State().isQuitRequested;
}

void Frame::RequestQuitForFault(std::string reason) {
    // The first reason is kept, as later faults may only follow from it.
    if (State().fault.empty())
        State().fault = std::move(reason);
    RequestQuit();
}

const std::string& Frame::fault() {
    return State().fault;
}

bool Frame::isQuitting() {
    return State().isQuitting;
}

void Frame::Shutdown() {
    // Set before the broadcast, so that the quit hooks and all later clean-up can see it.
    State().isQuitting = true;
    Broadcast(&ComponentHooks::OnApplicationQuit);
    // What the requests' answers start, the workers finish.
    Http::Shutdown();
    Tasks::Shutdown();
    Lifetime::DestroyPending();
    // Scenes close before the systems go, because components may still need a system when they are
    // disabled, as Volume does.
    SceneSet::Get().CloseAll();
    DestroySystems();
    Assets::Shutdown();

    // Clean-up code may have made an object, and with it a system, once more.
    SceneSet::Get().CloseAll();
    DestroySystems();
    Scheduler::Get().ForgetEnded();
    // Takes what the second round of closing left waiting, and only then is the memory of
    // destroyed objects freed.
    Lifetime::DestroyPending();
    Lifetime::FreeDestroyed();
}

} // namespace Engine
