#pragma once

// Behaviours that turn what the engine reports to one object into events that another can listen to.

#include "engine/physics/Contacts.h"
#include "engine/render/Drawable.h"
#include "framework/runtime/BWBehaviour.h"

namespace BrindleTools {

class TriggerMessageForwarder final : public BWBehaviour, public ITriggerHandler {
    REFLECTED(TriggerMessageForwarder, BWBehaviour, ITriggerHandler);

public:
    using List = std::vector<Ref<TriggerMessageForwarder>>;

    /// Has `listener` hear the triggers on the active objects below `root`, once for each of an object's triggers.
    static List ForwardChildTriggers(const SceneObject& root, ITriggerHandler& listener);
    static void StopForwarding(const List& forwarders, ITriggerHandler& listener);

    /// With the other collider.
    Event<Collider&> onTriggerEnter;
    Event<Collider&> onTriggerExit;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class VisibilityMessageForwarder final : public BWBehaviour, public IVisibilityListener {
    REFLECTED(VisibilityMessageForwarder, BWBehaviour, IVisibilityListener);

public:
    Event<> onBecameVisible;
    Event<> onBecameInvisible;

private:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

} // namespace BrindleTools
