#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/runtime/BTLogger.h"

namespace BrindleTools {

/// A component that answers the engine's four life-cycle hooks.
class BWAbstractBehaviour : public Component {
    REFLECTED(BWAbstractBehaviour, Component);

protected:
    virtual void Awake() = 0;
    virtual void OnEnable() = 0;
    virtual void OnDisable() = 0;
    virtual void OnDestroy() = 0;
};

/// Seals the engine's life-cycle hooks, and has what every behaviour needs apart from the registry.
class BWBaseBehaviour : public BWAbstractBehaviour {
    REFLECTED(BWBaseBehaviour, BWAbstractBehaviour);

public:
    /// Whether its start, scene and update hooks wait while no game instance runs.
    virtual bool requiresGameInstance() const { return true; }
    virtual Color logColor() const { return Color::cyan; }

    /// Once its start hook has completed; without one, from its first enable on.
    bool hasStartBeenCalled() const { return _hasStartBeenCalled; }
    /// From its `BWBeginScene`, or without one from its start, until its scene ends.
    bool hasBeginSceneBeenCalled() const { return _hasBeginSceneBeenCalled; }
    bool hasQuitGame() const { return _hasQuitGame; }
    void setHasQuitGame(bool hasQuitGame) { _hasQuitGame = hasQuitGame; }

    /// Of its own object.
    void SetActive(bool active);
    /// Of the direct children.
    void SetChildrenActive(bool active);
    /// Tells the registry when this takes the object to another scene.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);

    template <std::derived_from<Component> T>
    T& AddComponent() {
        return sceneObject().AddComponent<T>();
    }

    template <std::derived_from<Component> T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// Keeps the object across scene loads: until the game instance ends, or else (a root only) until the program does.
    void DontDestroyOnLoad(bool gameInstance);
    static void DontDestroyObjectOnLoad(SceneObject& object, bool gameInstance);

protected:
    virtual void AwakeInternal() = 0;
    virtual void OnEnableInternal() = 0;
    virtual void OnDisableInternal() = 0;
    virtual void OnDestroyInternal() = 0;

    /// Empty until the behaviour wakes.
    Own<EngineObjectLogger> _log;

private:
    friend class BWBehaviourRegistry;

    void Awake() final;
    void OnEnable() final { OnEnableInternal(); }
    void OnDisable() final { OnDisableInternal(); }
    void OnDestroy() final { OnDestroyInternal(); }

    bool _hasStartBeenCalled = false;
    bool _hasBeginSceneBeenCalled = false;
    bool _hasQuitGame = false;
};

} // namespace BrindleTools
