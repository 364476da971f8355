#pragma once

#include "framework/runtime/BWBehaviour.h"

namespace BrindleTools {

/// The part of a `BWSingletonBehaviour` that does not depend on its class.
class BWSingletonBehaviourBase : public BWBehaviour {
    REFLECTED(BWSingletonBehaviourBase, BWBehaviour);

public:
    ~BWSingletonBehaviourBase() override = 0;

protected:
    /// Once it has become the instance.
    virtual void InitializeInternal() {}
    /// As it is destroyed, also when it was a duplicate.
    virtual void DestroyInternal() {}
    virtual bool dontDestroyOnLoad() const { return true; }

    static void CreateInstance(const Type& type);
    void BecomeInstance(const Type& type);
    void DestroyAsDuplicate(const Type& type);
};

/// A behaviour of which there is one: `class Sky : public BWSingletonBehaviour<Sky>`. It takes `BWAwake` and
/// `BWOnDestroy` for itself; a subclass overrides `InitializeInternal` and `DestroyInternal`.
template <class T>
class BWSingletonBehaviour : public BWSingletonBehaviourBase {
    REFLECTED_TEMPLATE(BWSingletonBehaviour, BWSingletonBehaviourBase) {}

public:
    ~BWSingletonBehaviour() override = 0;

    /// The one instance, made now if need be. While the program quits none is made, so it may be empty.
    static Ref<T> instance() {
        if (!_instance && !_isQuitting)
            CreateInstance(TypeOf<T>());
        return _instance;
    }

    static bool doesInstanceExist() { return static_cast<bool>(_instance); }
    static bool isQuitting() { return _isQuitting; }

    /// Replaces the instance, if there is one, with a fresh one.
    static void ResetInstance() {
        if (!_instance)
            return;
        DestroyNow(_instance->sceneObject());
        instance();
    }

protected:
    virtual void OnApplicationQuit() { _isQuitting = true; }

private:
    void BWAwake() {
        if (_instance) {
            DestroyAsDuplicate(TypeOf<T>());
            return;
        }
        _instance = static_cast<T*>(this);
        BecomeInstance(TypeOf<T>());
    }

    void BWOnDestroy() {
        if (_instance == this)
            _instance = nullptr;
        DestroyInternal();
    }

    static constinit inline Ref<T> _instance;
    static constinit inline bool _isQuitting = false;
};

template <class T>
BWSingletonBehaviour<T>::~BWSingletonBehaviour() = default;

} // namespace BrindleTools
