#pragma once

#include "engine/scene/ComponentQueries.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

class Transform;
struct ComponentClass;

namespace Detail {

/// The engine's bookkeeping for one component.
struct ComponentLife {
    enum class Stage : std::uint8_t { Asleep, Waking, Awake, Ended };
    static constexpr int kUnlisted = -1;

    const ComponentClass* componentClass = nullptr;
    std::vector<Ref<RunningRoutine>> routines;
    /// Its places in the lists of fixed, plain and late updates.
    std::array<int, 3> updateSlots{kUnlisted, kUnlisted, kUnlisted};
    Stage stage = Stage::Asleep;
    bool hasStarted = false;
};

} // namespace Detail

/// Something that a scene object has or does. The engine calls the hooks that its class, or else the nearest base,
/// declares, with any access:
///
///     void Awake();              once, when it is first in an active object, enabled or not
///     void OnEnable();           whenever it becomes enabled in an active object
///     void Start();              before its first update, unless it is waiting to be destroyed; may be a Routine
///     void FixedUpdate(), Update(), LateUpdate();
///     void OnDisable();          also before it is destroyed
///     void OnDestroy();          if it was awake
///     void OnApplicationPause(bool), OnApplicationFocus(bool), OnApplicationQuit();
///     void OnParentChanged();    its object or an ancestor got a new parent
///     void OnChildrenChanged();  a direct child came, went or moved
///
/// A base whose subclasses need the same hook declares it virtual. Other news comes through interfaces.
class Component : public Object, public ComponentQueries<Component> {
    REFLECTED(Component, Object);

public:
    using HookFamilies = TypeList<Component>;

    /// Not in the constructor.
    SceneObject& sceneObject() const { return *_sceneObject; }
    Transform& transform() const;
    /// Of its object.
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// From `OnEnable` to `OnDisable`.
    bool isActiveAndEnabled() const { return _isActiveAndEnabled; }

    /// Runs the first step at once. The routine ends when the object is deactivated or this component destroyed, but
    /// not when it is disabled. On an inactive object it logs an error and answers an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    /// An empty handle is ignored.
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    /// "Lantern (Tarn.Beacon)".
    std::string ToString() const override;

protected:
    void TearDown() override;

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class Updates;
    friend struct Lifecycle;

    Ref<SceneObject> _sceneObject;
    Detail::ComponentLife _componentLife;
    bool _enabled = true;
    bool _isActiveAndEnabled = false;
};

/// Marks a component class that content may give as a key of its object: `"light": {...}` then stands for an entry of
/// "components". Not inherited.
struct ObjectKey {
    std::string_view key;
};

/// Marks a component class that needs another on its object, which is added before it when it is missing.
struct RequiresComponent {
    const Type* type = nullptr;
};

/// Marks a component class whose hooks run before (negative) or after those of others, in waking and in updates.
struct ExecutionOrder {
    int order = 0;
};

/// The hooks that one component class declares itself.
struct ComponentHooks {
    template <class... Args>
    using Hook = void (*)(Component&, Args...);

    Hook<> Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy;
    Hook<bool> OnApplicationPause, OnApplicationFocus;
    Hook<> OnApplicationQuit, OnParentChanged, OnChildrenChanged;
};

template <>
struct Hooks<Component> {
    template <class T>
    static void Collect(TypeBuilder<T>& type) {
        ComponentHooks hooks{};
#define ENGINE_COLLECT(Name)                                                                                           \
    if constexpr (requires { requires kDeclaredBy<T, decltype(&T::Name)>; })                                           \
        Store<T, &T::Name>(hooks.Name);
        ENGINE_COLLECT(Awake)
        ENGINE_COLLECT(OnEnable)
        ENGINE_COLLECT(Start)
        ENGINE_COLLECT(FixedUpdate)
        ENGINE_COLLECT(Update)
        ENGINE_COLLECT(LateUpdate)
        ENGINE_COLLECT(OnDisable)
        ENGINE_COLLECT(OnDestroy)
        ENGINE_COLLECT(OnApplicationPause)
        ENGINE_COLLECT(OnApplicationFocus)
        ENGINE_COLLECT(OnApplicationQuit)
        ENGINE_COLLECT(OnParentChanged)
        ENGINE_COLLECT(OnChildrenChanged)
#undef ENGINE_COLLECT
        type.Attribute(hooks);
    }

private:
    template <class T, auto Method, class... Args>
    static void Store(ComponentHooks::Hook<Args...>& hook) {
        static_assert(std::is_invocable_v<decltype(Method), T&, Args...>, "This hook has the wrong parameters.");
        hook = [](Component& component, Args... args) {
            if constexpr (std::is_invocable_r_v<Routine, decltype(Method), T&, Args...>)
                component.StartRoutine((static_cast<T&>(component).*Method)(args...));
            else
                (static_cast<T&>(component).*Method)(args...);
        };
    }
};

} // namespace Engine
