#pragma once

#include "engine/core/Describe.h"
#include "framework/Prelude.h"

#include <array>
#include <typeinfo>

namespace BrindleTools {

class BWBehaviour;

/// The hooks of a `BWBehaviour`, in the order in which they are looked for.
enum class BWHook {
    Awake,
    Start,
    DelayedStart,
    BeginScene,
    EndScene,
    Update,
    LateUpdate,
    FixedUpdate,
    OnDestroy,
    OnEnable,
    OnDisable,
};

constexpr std::size_t kBWHookCount = static_cast<std::size_t>(BWHook::OnDisable) + 1;

/// Marks an update hook that takes a last `bool`. It is still called in every frame, but the flag is true in only one
/// of `staggerInterval`, and the instances of a class take turns:
/// `type.Method("BWUpdate", &Actor::BWUpdate, "deltaTime", "stagger").With(StaggeredUpdateAttribute(30));`.
class StaggeredUpdateAttribute {
public:
    explicit StaggeredUpdateAttribute(int staggerInterval) : _staggerInterval(std::max(staggerInterval, 2)) {}

    int staggerInterval() const { return _staggerInterval; }

private:
    int _staggerInterval;
};

/// A hook that can be called on any behaviour of its class. It is empty for a hook that the class lacks.
class HookMethod {
public:
    template <class Result, class... Args>
    using Function = Result (*)(BWBehaviour&, Args...);

    /// 0 unless it is marked as staggered.
    int staggerInterval = 0;

    HookMethod() = default;

    template <auto Method, class T, class Result, class... Args>
    static HookMethod Of(Result (T::*)(Args...)) {
        return HookMethod(&Call<Method, T, Result, Args...>);
    }
    template <auto Method, class T, class Result, class... Args>
    static HookMethod Of(Result (T::*)(Args...) const) {
        return HookMethod(&Call<Method, T, Result, Args...>);
    }

    explicit operator bool() const { return _function != nullptr; }

    template <class Result, class... Args>
    bool Is() const {
        return _function && *_signature == typeid(Result(Args...));
    }

    /// Throws `InvalidCast` when the hook has another signature.
    template <class Result, class... Args>
    Function<Result, Args...> As() const {
        if (!Is<Result, Args...>())
            ThrowMismatch();
        return reinterpret_cast<Function<Result, Args...>>(_function);
    }

private:
    template <class Result, class... Args>
    explicit HookMethod(Function<Result, Args...> function)
        : _function(reinterpret_cast<void (*)()>(function)), _signature(&typeid(Result(Args...))) {}

    template <auto Method, class T, class Result, class... Args>
    static Result Call(BWBehaviour& behaviour, Args... args) {
        return (static_cast<T&>(behaviour).*Method)(args...);
    }

    [[noreturn]] static void ThrowMismatch();

    void (*_function)() = nullptr;
    const std::type_info* _signature = nullptr;
};

/// One method for each hook. As an attribute of a class, it has those that the class declares itself.
class HookTable {
public:
    HookMethod& operator[](BWHook hook) { return _methods[static_cast<std::size_t>(hook)]; }
    const HookMethod& operator[](BWHook hook) const { return _methods[static_cast<std::size_t>(hook)]; }

private:
    std::array<HookMethod, kBWHookCount> _methods;
};

/// The table as a mark for its class. Out of line, so that not every behaviour's source file compiles that.
Value AsAttribute(const HookTable& hooks);

} // namespace BrindleTools

template <>
struct Engine::Hooks<BrindleTools::BWBehaviour> {
    template <class T>
    static void Collect(TypeBuilder<T>& type) {
        using BrindleTools::BWHook;
        BrindleTools::HookTable hooks;
#define BT_COLLECT(Name)                                                                                               \
    if constexpr (requires { requires kDeclaredBy<T, decltype(&T::BW##Name)>; })                                       \
        hooks[BWHook::Name] = BrindleTools::HookMethod::Of<&T::BW##Name>(&T::BW##Name);
        BT_COLLECT(Awake)
        BT_COLLECT(Start)
        BT_COLLECT(DelayedStart)
        BT_COLLECT(BeginScene)
        BT_COLLECT(EndScene)
        BT_COLLECT(Update)
        BT_COLLECT(LateUpdate)
        BT_COLLECT(FixedUpdate)
        BT_COLLECT(OnDestroy)
        BT_COLLECT(OnEnable)
        BT_COLLECT(OnDisable)
#undef BT_COLLECT
        type.Attribute(AsAttribute(hooks));
    }
};
