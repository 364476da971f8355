#pragma once

#include "engine/core/Describe.h"
#include "engine/scene/SceneObject.h"
#include "framework/runtime/BWBaseBehaviour.h"
#include "game/Prelude.h"

#include <mutex>

namespace Tarn {

/// The base of a component `T` of which one lives, across scene loads, until the program quits.
template <class T>
class ComponentSingleton : public Component {
    REFLECTED_TEMPLATE(ComponentSingleton, Component) {}

public:
    /// Found in the scenes, or else made now. Empty once it has been destroyed or the program quits.
    static Ref<T> instance() {
        if (_isQuitting)
            return nullptr;
        const std::lock_guard lock(_threadLock);
        if (!_instance)
            _instance = FindInScenes<T>();
        if (!_instance)
            SceneObject::Create(TypeOf<T>().fullName() + " (ComponentSingleton)").template AddComponent<T>();
        return _instance;
    }

    /// Also runs for a second component, which is destroyed as it wakes. An override calls this first.
    virtual void HandleDestroyed() {
        if (_instance == this)
            _isQuitting = true;
    }

protected:
    /// An override calls this first.
    virtual void Awake() {
        if (_instance && _instance != this) {
            Destroy(sceneObject());
            return;
        }
        _instance = static_cast<T*>(this);
        BWBaseBehaviour::DontDestroyObjectOnLoad(sceneObject(), false);
    }

    /// An override calls this too.
    virtual void OnApplicationQuit() { _isQuitting = true; }

private:
    void OnDestroy() { HandleDestroyed(); }

    /// Recursive, as the component wakes inside `instance`.
    static inline std::recursive_mutex _threadLock;
    static inline bool _isQuitting = false;
    static inline Ref<T> _instance;
};

} // namespace Tarn
