#pragma once

#include "framework/runtime/BWBaseBehaviour.h"
#include "framework/runtime/BWHooks.h"

namespace BrindleTools {

class BWBehaviourRegistry;

/// The base of every scene component of the framework and the game. The behaviour registry calls the hooks that its
/// class, or else the nearest base, declares; they may be private or virtual, but not overloaded:
///
///     void BWAwake();                  at once, when it is first in an active object
///     void BWOnEnable(), BWOnDisable(), BWOnDestroy();          at once
///     void BWStart();                  in the next frame's update; may be a Routine
///     void BWDelayedStart();           instead of that, a few in each frame; may be a Routine, or
///     bool BWDelayedStart(int slice);  in every frame until it answers true
///     void BWBeginScene();             after its start, once its scene has begun
///     void BWEndScene(bool unload);
///     void BWUpdate(float deltaTime), BWLateUpdate(float deltaTime), BWFixedUpdate();   once started and begun
///
/// All but the first four wait for a game instance, unless `requiresGameInstance` says otherwise. The update hooks
/// may take a last `bool`: see `StaggeredUpdateAttribute`.
class BWBehaviour : public BWBaseBehaviour {
    REFLECTED(BWBehaviour, BWBaseBehaviour);

public:
    using HookFamilies = TypeList<Component, BWBehaviour>;

    ~BWBehaviour() override = 0;

    /// True after `BWAwake`, not yet inside it.
    bool awoken() const { return _awoken; }

private:
    void AwakeInternal() final;
    void OnEnableInternal() final;
    void OnDisableInternal() final;
    void OnDestroyInternal() final;

    /// Kept, as the game may be destroyed before its behaviours are.
    Ref<BWBehaviourRegistry> _behaviourRegistry;
    bool _awoken = false;
};

} // namespace BrindleTools
