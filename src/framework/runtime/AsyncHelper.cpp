/*
 * Starts and stops coroutines and keeps them in groups, by type or by tag. A start wraps the
 * routine, files it in its group and runs it. When it completes, an internal event puts it in a
 * queue, and `BWUpdate` later takes it out of its group, a limited number per frame. A group can
 * therefore still hold coroutines that have ended, and the debug counts include them until they
 * are removed.
 */
#include "framework/runtime/AsyncHelper.h"

#include "framework/debug/DebugAttributes.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/CoroutineRunner.h"

namespace BrindleTools {
namespace {

// `StopAllBWCoroutines` walks this list, so a type missing from it would keep running.
constexpr std::array kCoroutineTypes{CoroutineType::Core, CoroutineType::Gameplay};

// Turns a single wait into a routine, so that the overloads taking a `Yield` can share the path of
// those taking a `Routine`.
Routine IEYieldInstruction(Yield wait) {
    co_yield std::move(wait);
}

// Adapts a plain callback to the completion signature. One that is told it was stopped does
// nothing, so cancelling a schedule never runs its callback, even when the stop triggers
// callbacks.
Action<bool> UnlessStopped(Action<> callback) {
    return [callback](bool stopped) {
        if (!stopped)
            ActionHelper::FireAction(callback);
    };
}

// Works on a list copied from the group, because a completion callback may start coroutines and so
// change the group during the loop.
void StopEach(const std::vector<Ref<BWCoroutine>>& bwCoroutines, bool triggerCallback) {
    for (const Ref<BWCoroutine>& bwCoroutine : bwCoroutines)
        AsyncHelper::StopBWCoroutine(bwCoroutine, triggerCallback);
}

} // namespace

DESCRIBE(AsyncHelper) {}

DESCRIBE(AsyncHelper::AsyncHelperDebug) {
    type.Attribute(WidgetAttribute("System", "Async"));
    type.Property("runningCoreCoroutines", &AsyncHelperDebug::runningCoreCoroutines)
        .With(WidgetLabelAttribute("Core Coroutine Count"));
    type.Property("runningGameplayCoroutines", &AsyncHelperDebug::runningGameplayCoroutines)
        .With(WidgetLabelAttribute("Gameplay Coroutine Count"));
    type.Property("runningTaggedCoroutines", &AsyncHelperDebug::runningTaggedCoroutines)
        .With(WidgetLabelAttribute("Tagged Coroutine Count"));
    type.Property("totalCoroutines", &AsyncHelperDebug::totalCoroutines)
        .With(WidgetLabelAttribute("TOTAL Coroutine Count"));
}

DESCRIBE_ENUM(Seconds, S0_0, S0_1, S0_2, S0_25, S0_3, S0_4, S0_5, S0_6, S0_7, S0_75, S0_8, S0_9, S1_0, S1_25, S1_5,
              S1_75, S2_0, S3_0, S4_0, S5_0);

// Returns null while the application is quitting or if the start fails, so callers that keep the
// result must check it.
Shared<BWCoroutine> AsyncHelper::StartBWCoroutine(Routine enumerator, CoroutineType coroutineType,
                                                  Action<bool> onComplete) {
    AsyncHelper* helper = Running();
    if (!helper)
        return nullptr;

    // Read before the routine is moved away, for use in the error message.
    const std::string name = enumerator.ToString();
    Shared<BWCoroutine> bwCoroutine = MakeShared<BWCoroutine>();
    bwCoroutine->Initialize(std::move(enumerator), coroutineType);
    bwCoroutine->onCompleteInternal.Add(helper, &AsyncHelper::OnCompleteInternalCoroutineType);
    bwCoroutine->onComplete.Add(std::move(onComplete));
    // Filed before it starts, so that a stop of this type issued during the start already finds
    // it.
    helper->_bwCoroutines[coroutineType].insert(bwCoroutine);
    if (bwCoroutine->StartBWCoroutine())
        return bwCoroutine;
    Log::Error(Format("Could not start coroutine {0} of type {1}.", name, coroutineType));
    return nullptr;
}

Shared<BWCoroutine> AsyncHelper::StartBWCoroutine(Routine enumerator, std::string_view tag, Action<bool> onComplete) {
    AsyncHelper* helper = Running();
    if (!helper)
        return nullptr;
    if (tag.empty()) {
        Log::Info(Format("{0} No tag was "
                         "specified. Setting tag to \"default.\"",
                         debugHeader));
        // Coroutines started with an empty tag share one group with those tagged "default" and are
        // stopped along with them.
        tag = "default";
    }

    const std::string name = enumerator.ToString();
    Shared<BWCoroutine> bwCoroutine = MakeShared<BWCoroutine>();
    // The coroutine gets its own copy of the tag: the view may refer to text that is gone by the
    // time `BWUpdate` reads the tag.
    bwCoroutine->Initialize(std::move(enumerator), std::string(tag));
    bwCoroutine->onCompleteInternal.Add(helper, &AsyncHelper::OnCompleteInternalTag);
    bwCoroutine->onComplete.Add(std::move(onComplete));
    helper->_taggedCoroutines[tag].insert(bwCoroutine);
    if (bwCoroutine->StartBWCoroutine())
        return bwCoroutine;
    Log::Error(Format("Could not start coroutine {0} with tag {1}.", name, tag));
    return nullptr;
}

Shared<BWCoroutine> AsyncHelper::StartBWCoroutine(Yield wait, CoroutineType coroutineType, Action<bool> onComplete) {
    return StartBWCoroutine(IEYieldInstruction(std::move(wait)), coroutineType, std::move(onComplete));
}

Shared<BWCoroutine> AsyncHelper::StartBWCoroutine(Yield wait, std::string_view tag, Action<bool> onComplete) {
    return StartBWCoroutine(IEYieldInstruction(std::move(wait)), tag, std::move(onComplete));
}

Shared<BWCoroutine> AsyncHelper::Schedule(float seconds, Action<> callback, CoroutineType coroutineType) {
    return StartBWCoroutine(Delay{seconds}, coroutineType, UnlessStopped(std::move(callback)));
}

Shared<BWCoroutine> AsyncHelper::Schedule(float seconds, Action<> callback, std::string_view tag) {
    return StartBWCoroutine(Delay{seconds}, tag, UnlessStopped(std::move(callback)));
}

// Differs from `Schedule` only in waiting on a `RealDelay`.
Shared<BWCoroutine> AsyncHelper::ScheduleUnscaled(float seconds, Action<> callback, CoroutineType coroutineType) {
    return StartBWCoroutine(RealDelay{seconds}, coroutineType, UnlessStopped(std::move(callback)));
}

Shared<BWCoroutine> AsyncHelper::ScheduleUnscaled(float seconds, Action<> callback, std::string_view tag) {
    return StartBWCoroutine(RealDelay{seconds}, tag, UnlessStopped(std::move(callback)));
}

void AsyncHelper::StopBWCoroutine(const Ref<BWCoroutine>& bwCoroutine, bool triggerCallback) {
    if (bwCoroutine)
        bwCoroutine->StopBWCoroutine(triggerCallback);
}

void AsyncHelper::StopBWCoroutinesOfType(CoroutineType coroutineType, bool triggerCallback) {
    // The group is swapped for an empty one before anything is stopped. If stopping a starts c,
    // then c lands in the new group and keeps running.
    if (AsyncHelper* helper = Running())
        StopEach(std::exchange(helper->_bwCoroutines[coroutineType], {}).ToList(), triggerCallback);
}

void AsyncHelper::StopBWCoroutinesWithTag(std::string_view tag, bool triggerCallback) {
    const AsyncHelper* helper = Running();
    // `TryGet` avoids creating a group for an unknown tag. Unlike the groups by type, this one
    // stays in place and is emptied by `BWUpdate`.
    if (const Group* group = helper ? helper->_taggedCoroutines.TryGet(tag) : nullptr)
        StopEach(group->ToList(), triggerCallback);
}

void AsyncHelper::StopAllBWCoroutines(bool triggerCallback) {
    const AsyncHelper* helper = Running();
    if (!helper)
        return;
    // Order has an effect: a gameplay coroutine started by the callback of a stopped core one is
    // still caught, while a core one started by a gameplay callback is not.
    for (const CoroutineType coroutineType : kCoroutineTypes)
        StopBWCoroutinesOfType(coroutineType, triggerCallback);
    for (const std::string& tag : helper->_taggedCoroutines.Keys())
        StopBWCoroutinesWithTag(tag, triggerCallback);
}

Yield AsyncHelper::WaitSeconds(Seconds seconds) {
    // Zero becomes a wait for the next frame rather than a delay of no length.
    return seconds == Seconds::S0_0 ? Yield(NextFrame{}) : Yield(Delay{SecondsToFloat(seconds)});
}

Routine AsyncHelper::IEYieldNull() {
    co_yield NextFrame{};
}

AsyncHelper* AsyncHelper::Running() {
    // Quitting is tested first, so the instance is not requested during that time. Callers have to
    // handle null.
    return isQuitting() ? nullptr : instance().Get();
}

void AsyncHelper::InitializeInternal() {
    _coroutineRunner = GetOrAddComponent<CoroutineRunner>();
    // Must happen before the first coroutine starts, as this hands `BWCoroutine` the runner.
    BWCoroutine::Initialize(*_coroutineRunner);
    SetParent(&Game::instance()->transform());
}

// The two queues share one budget, and the typed queue goes first. If the budget were 10, with 7
// typed and 5 tagged entries, 7 and 3 would go now and 2 would wait for the next update.
void AsyncHelper::BWUpdate(float) {
    int budget = _kCoroutinesToCleanUpPerFrame;
    for (; budget > 0 && !_bwCoroutinesToStop.empty(); --budget, _bwCoroutinesToStop.pop_front()) {
        // Refers to the queue's front entry, so the entry is popped only after the erase, in the
        // loop's step.
        const Shared<BWCoroutine>& ended = _bwCoroutinesToStop.front();
        _bwCoroutines[ended->coroutineType()].erase(ended);
    }
    for (; budget > 0 && !_taggedBWCoroutinesToStop.empty(); --budget, _taggedBWCoroutinesToStop.pop_front()) {
        const Shared<BWCoroutine>& ended = _taggedBWCoroutinesToStop.front();
        _taggedCoroutines[ended->tag()].erase(ended);
    }
}

// Only queues the coroutine and leaves the group alone. The queue's reference keeps it alive until
// `BWUpdate` has read its type.
void AsyncHelper::OnCompleteInternalCoroutineType(bool, BWCoroutine& bwCoroutine) {
    _bwCoroutinesToStop.emplace_back(&bwCoroutine);
}

void AsyncHelper::OnCompleteInternalTag(bool, BWCoroutine& bwCoroutine) {
    _taggedBWCoroutinesToStop.emplace_back(&bwCoroutine);
}

int AsyncHelper::AsyncHelperDebug::runningCoreCoroutines() const {
    return static_cast<int>(instance()->_bwCoroutines[CoroutineType::Core].size());
}

int AsyncHelper::AsyncHelperDebug::runningGameplayCoroutines() const {
    return static_cast<int>(instance()->_bwCoroutines[CoroutineType::Gameplay].size());
}

// Adds up the groups: 2 under one tag and 1 under another give 3. A group that has been emptied
// stays in the map and adds 0.
int AsyncHelper::AsyncHelperDebug::runningTaggedCoroutines() const {
    int count = 0;
    for (const auto& [tag, group] : instance()->_taggedCoroutines)
        count += static_cast<int>(group.size());
    return count;
}

int AsyncHelper::AsyncHelperDebug::totalCoroutines() const {
    return runningCoreCoroutines() + runningGameplayCoroutines() + runningTaggedCoroutines();
}

} // namespace BrindleTools
