#pragma once

#include "engine/scene/Layers.h"
#include "framework/runtime/MessageForwarders.h"
#include "framework/scene/TriggerBehaviour.h"

namespace BrindleTools {

/// Runs its actions when a collider enters or leaves one of its triggers. Every message is judged by itself: it counts
/// no overlaps, and an exit runs only if the conditions hold then.
class TriggerVolume : public TriggerBehaviour, public ITriggerHandler {
    REFLECTED(TriggerVolume, TriggerBehaviour, ITriggerHandler);

public:
    /// Whether the triggers below its object count too.
    bool includeChildren() const { return _includeChildren; }
    /// The layers of the colliders that it answers.
    LayerMask triggerLayer() const { return _triggerLayer; }

protected:
    /// An override calls these.
    virtual void BWBeginScene();
    virtual void BWOnEnable();
    virtual void BWOnDisable();
    virtual void BWEndScene(bool) {}

    /// Asked last.
    virtual bool AreAdditionalConditionsSatisfied(Collider&) { return true; }
    /// After the actions.
    virtual void OnTriggerEnterInternal(Collider&) {}
    virtual void OnTriggerExitInternal(Collider&) {}

private:
    struct TriggerRequest {
        enum class Kind { Enter, Exit };

        Kind kind;
        Ref<Collider> collider;
    };

    void OnTriggerEnter(Collider& other) final;
    void OnTriggerExit(Collider& other) final;
    void Receive(const TriggerRequest& request);
    void Execute(const TriggerRequest& request);

    bool _includeChildren = false;
    bool _queueCollisionsBeforeStartAndProcessOnBeginScene = true;
    LayerMask _triggerLayer = LayerMask::Everything();
    std::vector<TriggerRequest> _queuedTriggerRequests;
    TriggerMessageForwarder::List _forwarders;
};

} // namespace BrindleTools
