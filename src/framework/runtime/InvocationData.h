#pragma once

// The records through which the registry calls hooks. Each binds one hook of one behaviour, logs what the hook throws,
// and does nothing once the behaviour is gone.

#include "framework/runtime/BWBehaviour.h"
#include "framework/runtime/BWCoroutine.h"

namespace BrindleTools {

template <class Result, class... Args>
class InvocationData {
public:
    /// Throws `InvalidCast` when the hook has another signature.
    InvocationData(BWBehaviour& bwBehaviour, const HookMethod& method)
        : _bwBehaviour(bwBehaviour), _invocation(method.As<Result, Args...>()), _instanceId(bwBehaviour.instanceId()) {}

    int instanceId() const { return _instanceId; }
    /// Null once it is destroyed.
    BWBehaviour* bwBehaviour() const { return _bwBehaviour.Get(); }

protected:
    void Call(Args... args) const {
        if (BWBehaviour* behaviour = bwBehaviour())
            Guarded(behaviour, [&] { _invocation(*behaviour, args...); });
    }

    Ref<BWBehaviour> _bwBehaviour;
    HookMethod::Function<Result, Args...> _invocation;
    int _instanceId;
};

/// A hook with nothing to do after it.
template <class... Args>
class PlainInvocationData : public InvocationData<void, Args...> {
public:
    using InvocationData<void, Args...>::InvocationData;

    void Invoke(Args... args) const { this->Call(args...); }
};

using AwakeInvocationData = PlainInvocationData<>;
using OnEnableInvocationData = PlainInvocationData<>;
using OnDisableInvocationData = PlainInvocationData<>;
using OnDestroyInvocationData = PlainInvocationData<>;
using FixedUpdateInvocationData = PlainInvocationData<>;
using DeltaTimeUpdateInvocationData = PlainInvocationData<float>;

/// An update hook that is also told whether this frame is one of its own.
template <class... Args>
class StaggeredInvocationData : public InvocationData<void, Args..., bool> {
public:
    StaggeredInvocationData(BWBehaviour& bwBehaviour, const HookMethod& method, int staggerOffset)
        : InvocationData<void, Args..., bool>(bwBehaviour, method),
          _staggerInterval(method.staggerInterval),
          _staggerOffset(staggerOffset % method.staggerInterval) {}

    /// `stagger` is the pass's frame counter.
    void Invoke(Args... args, int stagger) const {
        this->Call(args..., Math::SaturatingAdd(stagger, _staggerOffset) % _staggerInterval == 0);
    }

private:
    int _staggerInterval;
    int _staggerOffset;
};

using StaggeredDeltaTimeUpdateInvocationData = StaggeredInvocationData<float>;
using StaggeredFixedUpdateInvocationData = StaggeredInvocationData<>;

/// A hook after which the registry goes on with the behaviour, whose id it is given.
template <class Result, class... Args>
class ContinuedInvocationData : public InvocationData<Result, Args...> {
public:
    ContinuedInvocationData(BWBehaviour& bwBehaviour, const HookMethod& method, Action<int> onInvoke)
        : InvocationData<Result, Args...>(bwBehaviour, method), _onInvoke(std::move(onInvoke)) {}

protected:
    Action<int> _onInvoke;
};

class StartInvocationData : public ContinuedInvocationData<void> {
public:
    using ContinuedInvocationData::ContinuedInvocationData;

    /// Goes on also when the hook threw.
    void Invoke() const;
};

class IEStartInvocationData : public ContinuedInvocationData<Routine> {
public:
    using ContinuedInvocationData::ContinuedInvocationData;

    /// Starts the routine. When it ends, is stopped or cannot start, the registry goes on and then `callback` comes.
    void Invoke(Action<> callback);
    /// Stops the routine that this copy started, with its completion reported.
    void Stop();

private:
    Ref<BWCoroutine> _bwCoroutine;
};

class TimeSlicedDelayedStartStartInvocationData : public ContinuedInvocationData<bool, int> {
public:
    using ContinuedInvocationData::ContinuedInvocationData;

    /// Whether it has finished. One that threw has, but the registry does not go on with its behaviour.
    bool Invoke(int slice) const;
};

class BeginSceneInvocationData : public ContinuedInvocationData<void> {
public:
    using ContinuedInvocationData::ContinuedInvocationData;

    /// Passes over a behaviour that has begun.
    void Invoke() const;
};

class EndSceneInvocationData : public ContinuedInvocationData<void, bool> {
public:
    using ContinuedInvocationData::ContinuedInvocationData;

    /// Passes over a behaviour that has not begun. Goes on only when the scene stays loaded.
    void Invoke(bool unload) const;
};

} // namespace BrindleTools
