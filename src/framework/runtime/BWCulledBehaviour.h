#pragma once

#include "framework/runtime/MessageForwarders.h"
#include "framework/scene/GenericCondition.h"

namespace BrindleTools {

/// What decides whether a culled behaviour is on.
enum class CullingType {
    /// Some camera sees it.
    Visibility,
    /// Something is inside its trigger.
    Trigger,
    Condition,
    /// A subclass says.
    Custom,
};

/// Wires the reports of one kind of culling to handlers, which hear also while the behaviour is disabled.
class BWCulledBehaviourBase : public BWBehaviour, public IVisibilityListener, public ITriggerHandler {
    REFLECTED(BWCulledBehaviourBase, BWBehaviour, IVisibilityListener, ITriggerHandler);

public:
    static constexpr std::string_view debugHeader = "[BWCuledBehaviourBase]";

    CullingType cullingType() const { return _cullingType; }
    void setCullingType(CullingType cullingType) { _cullingType = cullingType; }
    bool includeChildren() const { return _includeChildren; }
    void setIncludeChildren(bool includeChildren) { _includeChildren = includeChildren; }
    /// While it is set, every report is ignored.
    bool cullOverride() const { return _cullOverride; }
    void setCullOverride(bool cullOverride) { _cullOverride = cullOverride; }

    bool IsCullingTypeEnabled(CullingType cullingType) const { return !_cullOverride && cullingType == _cullingType; }

protected:
    virtual void BWAwake();
    virtual void BWOnDestroy();
    /// Where a subclass with `Custom` culling sets up its own sources, and takes them down.
    virtual void AwakeForCustom() {}
    virtual void DestroyForCustom() {}

    void OnTriggerEnter(Collider& other) override = 0;
    void OnTriggerExit(Collider& other) override = 0;
    virtual void OnConditionSatisfied() = 0;
    virtual void OnConditionUnsatistied() = 0;
    virtual void OnCustomSatisfied() = 0;
    virtual void OnCustomUnsatisfied() = 0;

private:
    void ListenToChildRenderers();
    void OnConditionChanged(bool isSatisfied);

    /// The kind of culling used to determine whether or not this behaviour is enabled.
    CullingType _cullingType = CullingType::Visibility;
    Shared<GenericCondition> _condition = MakeShared<GenericCondition>();
    /// Whether or not to include children for the selected culling type.
    bool _includeChildren = false;
    bool _cullOverride = false;
    std::vector<Ref<VisibilityMessageForwarder>> _visibilityForwarders;
    TriggerMessageForwarder::List _triggerForwarders;
};

/// Switches itself, and perhaps a list of other behaviours, on and off by its culling rule. With `Visibility` it starts
/// switched off.
class BWCulledBehaviour : public BWCulledBehaviourBase {
    REFLECTED(BWCulledBehaviour, BWCulledBehaviourBase);

public:
    bool forwardCulling() const { return _forwardCulling; }
    void setForwardCulling(bool forwardCulling) { _forwardCulling = forwardCulling; }
    const std::vector<Ref<BWBaseBehaviour>>& trackedBehaviours() const { return _trackedBehaviours; }

protected:
    void BWAwake() override;

    void OnBecameVisible() final;
    void OnBecameInvisible() final;
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerExit(Collider& other) final;
    void OnConditionSatisfied() final;
    void OnConditionUnsatistied() final;
    void OnCustomSatisfied() final;
    void OnCustomUnsatisfied() final;

    /// Each comes after the switch: for the first renderer or collider that comes, and the last that goes.
    virtual void OnBecameVisibleInternal() {}
    virtual void OnBecameInvisibleInternal() {}
    virtual void OnTriggerEnterInternal(Collider&) {}
    virtual void OnTriggerExitInternal(Collider&) {}
    virtual void OnConditionSatisfiedInternal() {}
    virtual void OnConditionUnsatisfiedInternal() {}
    virtual void OnCustomSatisfiedInternal() {}
    virtual void OnCustomUnsatisfiedInternal() {}

    virtual bool DoesColliderSatisfyTrigger(Collider&) { return true; }

private:
    void Switch(bool isOn);

    /// Whether or not to forward culling messages to a separate list of behaviours.
    bool _forwardCulling = false;
    /// The list of behaviours that will be enabled/disabled as the culling conditions are satisfied.
    std::vector<Ref<BWBaseBehaviour>> _trackedBehaviours;
    int _visibilityCount = 0;
    int _triggerCount = 0;
};

} // namespace BrindleTools
