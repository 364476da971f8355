#pragma once

#include "engine/core/Event.h"
#include "framework/instancing/Service.h"

namespace Engine {
class InputAction;
}

namespace BrindleTools {

namespace Debugging::Menus {
class DebugOverlay;
}

/// The way into the debug overlay. It does nothing in a release build.
class IDebugService : public virtual IService {
public:
    /// Has the overlay show the object's members that are marked for it.
    virtual void RegisterDebuggableObject(const Ref<Object>& object) = 0;
    virtual void UnregisterDebuggableObject(const Ref<Object>& object) = 0;
    virtual bool isDebugEnabled() const = 0;
};

/// Also has the keys that open the overlay and change the speed of time.
class DebugService : public Service, public IDebugService {
    REFLECTED(DebugService, Service, IDebugService);

public:
    static constexpr bool isDebugDisabledInEditor = false;
    static constexpr std::string_view BT_DEBUG_FORCE_ENABLED = "BT_DEBUG_FORCE_ENABLED";

    /// With whether the menu is visible now.
    Event<bool> onDebugMenuToggled;

    /// An action that is not given gets its default key.
    explicit DebugService(Ref<InputAction> toggleAction = {}, Ref<InputAction> fastForwardAction = {});

    void RegisterDebuggableObject(const Ref<Object>& object) override;
    void UnregisterDebuggableObject(const Ref<Object>& object) override;
    bool isDebugEnabled() const override;
    void Update(float dt) override;

    Ref<InputAction> toggleAction() const { return _toggleAction; }
    void setToggleAction(Ref<InputAction> action) { _toggleAction = action; }
    Ref<InputAction> fastForwardAction() const { return _fastForwardAction; }
    void setFastForwardAction(Ref<InputAction> action) { _fastForwardAction = action; }
    Ref<InputAction> superSpeedAction() const { return _superSpeedAction; }
    void setSuperSpeedAction(Ref<InputAction> action) { _superSpeedAction = action; }
    Ref<InputAction> sloMoAction() const { return _bulletTimeAction; }
    void setSloMoAction(Ref<InputAction> action) { _bulletTimeAction = action; }

    /// What to press, such as "Q"; empty without an action.
    std::string fastForwardKey() const;
    std::string superSpeedKey() const;
    std::string bulletTimeKey() const;

    void TriggerBulletTime();
    void TriggerNormalTime();
    void TriggerFastForwardTime();
    void TriggerSuperSpeedTime();
    void DebugQuit();

    /// Null before set-up, in a release build, and when its template is missing.
    Ref<Debugging::Menus::DebugOverlay> debugOverlay() const { return _debugOverlay; }

protected:
    void SetupInternal(Action<bool> onComplete) override;

    virtual void RegisterDefaultDebugObjectsInternal() {}
    virtual void RegisterDebuggableObjectInternal(const Ref<Object>& object);
    virtual void UnregisterDebuggableObjectInternal(const Ref<Object>& object);
    virtual bool CheckAdditionalDebugEnabledConditions() const { return true; }

private:
    Ref<InputAction> MakeDefaultAction(std::string name, std::string bindingPath);
    void CreateOverlay();
    void StartTimeEffect(float timeScale);
    /// Ends whichever effect is on, or else starts this one.
    void ToggleTimeEffect(float timeScale);
    void OnApplicationQuit() { _isQuitting = true; }

    std::vector<Own<InputAction>> _defaultActions;
    bool _isQuitting = false;
    Ref<InputAction> _toggleAction;
    Ref<InputAction> _fastForwardAction;
    Ref<InputAction> _superSpeedAction;
    Ref<InputAction> _bulletTimeAction;
    bool _timeDebugActive = false;
    Ref<Debugging::Menus::DebugOverlay> _debugOverlay;
    /// The built-in objects of the overlay, which nothing else holds.
    std::vector<Own<Object>> _debugObjects;
};

} // namespace BrindleTools
