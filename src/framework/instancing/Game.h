#pragma once

#include "engine/scene/Component.h"
#include "framework/runtime/BTLogger.h"

namespace BrindleTools {

class BWBehaviourRegistry;
class ProjectPreferences;

/// The one component through which the engine drives the whole game, and through which everything is reached.
class Game final : public Component {
    REFLECTED(Game, Component);

public:
    /// Made now if there is none. While the program quits none is made, so it may be empty.
    static Ref<Game> instance() {
        if (!_instance) [[unlikely]]
            CreateInstance();
        return _instance;
    }
    static bool doesInstanceExist() { return static_cast<bool>(_instance); }

    /// These are empty until it has finished waking.
    Ref<ProjectPreferences> projectPreferences() const { return _projectPreferences; }
    Ref<BWBehaviourRegistry> bwBehaviourRegistry() const { return _bwBehaviourRegistry; }
    BTLogger<Game>& log() const { return *_log; }

private:
    static void CreateInstance();

    void Awake();
    void FinishAwake();
    void Update();
    void LateUpdate();
    void FixedUpdate();
    void OnApplicationQuit();

    static constinit inline Ref<Game> _instance;
    static constinit inline bool _isQuitting = false;

    Own<BWBehaviourRegistry> _bwBehaviourRegistry;
    Ref<ProjectPreferences> _projectPreferences;
    Own<BTLogger<Game>> _log;
};

} // namespace BrindleTools
