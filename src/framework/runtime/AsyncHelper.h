#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "engine/scene/Time.h"
#include "framework/runtime/BWCoroutine.h"
#include "framework/runtime/BWSingletonBehaviour.h"
#include "framework/runtime/Seconds.h"

#include <deque>

namespace BrindleTools {

/// Runs the routines of the framework and the game, in groups that can be stopped together. Main thread only.
///
/// A start runs the first step at once, so a routine that never waits has completed before the start returns. The
/// answer is empty while the program quits, and for an empty routine; `onComplete` then never comes. Otherwise it is
/// told whether the routine was stopped.
class AsyncHelper final : public BWSingletonBehaviour<AsyncHelper> {
    REFLECTED(AsyncHelper, BWSingletonBehaviour<AsyncHelper>);

public:
    class AsyncHelperDebug;

    static constexpr std::string_view debugHeader = "[AsyncHelper]:";

    static constexpr EndOfFrame waitForEndOfFrame{};
    static constexpr FixedStep waitForFixedUpdate{};
    static constexpr Delay seconds_0_1{0.1F};
    static constexpr Delay seconds_0_2{0.2F};
    static constexpr Delay seconds_0_25{0.25F};
    static constexpr Delay seconds_0_3{0.3F};
    static constexpr Delay seconds_0_4{0.4F};
    static constexpr Delay seconds_0_5{0.5F};
    static constexpr Delay seconds_0_6{0.6F};
    static constexpr Delay seconds_0_7{0.7F};
    static constexpr Delay seconds_0_75{0.75F};
    static constexpr Delay seconds_0_8{0.8F};
    static constexpr Delay seconds_0_9{0.9F};
    static constexpr Delay seconds_1_0{1.0F};
    static constexpr Delay seconds_1_25{1.25F};
    static constexpr Delay seconds_1_5{1.5F};
    static constexpr Delay seconds_1_75{1.75F};
    static constexpr Delay seconds_2_0{2.0F};
    static constexpr Delay seconds_3_0{3.0F};
    static constexpr Delay seconds_4_0{4.0F};
    static constexpr Delay seconds_5_0{5.0F};

    static Shared<BWCoroutine> StartBWCoroutine(Routine enumerator, CoroutineType coroutineType,
                                                Action<bool> onComplete = {});
    static Shared<BWCoroutine> StartBWCoroutine(Routine enumerator, std::string_view tag, Action<bool> onComplete = {});

    /// A routine that only waits. It belongs to no object, so the condition of an `Until` captures `Ref`s, not `this`.
    static Shared<BWCoroutine> StartBWCoroutine(Yield wait, CoroutineType coroutineType, Action<bool> onComplete = {});
    static Shared<BWCoroutine> StartBWCoroutine(Yield wait, std::string_view tag, Action<bool> onComplete = {});

    /// Calls `callback` after that much scaled time, unless it is stopped.
    static Shared<BWCoroutine> Schedule(float seconds, Action<> callback, CoroutineType coroutineType);
    static Shared<BWCoroutine> Schedule(float seconds, Action<> callback, std::string_view tag);
    /// The same in real time.
    static Shared<BWCoroutine> ScheduleUnscaled(float seconds, Action<> callback, CoroutineType coroutineType);
    static Shared<BWCoroutine> ScheduleUnscaled(float seconds, Action<> callback, std::string_view tag);

    /// `triggerCallback` says whether what is stopped still reports its completion. An empty handle is ignored.
    static void StopBWCoroutine(const Ref<BWCoroutine>& bwCoroutine, bool triggerCallback);
    static void StopBWCoroutinesOfType(CoroutineType coroutineType, bool triggerCallback);
    static void StopBWCoroutinesWithTag(std::string_view tag, bool triggerCallback);
    static void StopAllBWCoroutines(bool triggerCallback);

    /// In scaled time; `S0_0` waits one frame.
    static Yield WaitSeconds(Seconds seconds);
    static RealDelay WaitRealSeconds(Seconds seconds) { return {SecondsToFloat(seconds)}; }
    static constexpr float SecondsToFloat(Seconds seconds) { return static_cast<float>(seconds) / 1000; }
    /// Waits one frame.
    static Routine IEYieldNull();

    Ref<CoroutineRunner> coroutineRunner() const { return _coroutineRunner; }
    bool requiresGameInstance() const override { return false; }

private:
    /// A running routine is kept by its driver, so one that has ended is freed although it is still listed.
    using Group = OrderedSet<Ref<BWCoroutine>>;

    static constexpr int _kCoroutinesToCleanUpPerFrame = 20;

    /// Null while the program quits.
    static AsyncHelper* Running();

    void InitializeInternal() override;
    void BWUpdate(float deltaTime);
    void OnCompleteInternalCoroutineType(bool stopped, BWCoroutine& bwCoroutine);
    void OnCompleteInternalTag(bool stopped, BWCoroutine& bwCoroutine);

    Ref<CoroutineRunner> _coroutineRunner;
    /// Those that have reported their end and are still in their group.
    std::deque<Shared<BWCoroutine>> _bwCoroutinesToStop;
    std::deque<Shared<BWCoroutine>> _taggedBWCoroutinesToStop;
    OrderedMap<CoroutineType, Group> _bwCoroutines;
    OrderedMap<std::string, Group> _taggedCoroutines;
};

/// The debug overlay's counts. They include routines that have ended and are yet to be cleaned up.
class AsyncHelper::AsyncHelperDebug final : public Object {
    REFLECTED(AsyncHelperDebug, Object);

public:
    int runningCoreCoroutines() const;
    int runningGameplayCoroutines() const;
    int runningTaggedCoroutines() const;
    int totalCoroutines() const;
};

} // namespace BrindleTools
