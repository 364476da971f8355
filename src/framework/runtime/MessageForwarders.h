#pragma once

// Behaviours that turn what the engine reports to one object into events that another can listen to.

#include "engine/physics/Contacts.h"
#include "engine/render/Drawable.h"
#include "framework/runtime/BWBehaviour.h"

namespace BrindleTools {

class TriggerMessageForwarder final : public BWBehaviour, public ITriggerHandler {
    REFLECTED(TriggerMessageForwarder, BWBehaviour, ITriggerHandler);

public:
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
