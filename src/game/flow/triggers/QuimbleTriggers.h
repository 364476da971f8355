#pragma once

#include "engine/physics/Contacts.h"
#include "framework/scene/GameEventReference.h"
#include "game/creatures/QuimbleCauseOfDeath.h"
#include "game/flow/triggers/GameTrigger.h"

namespace Tarn {
class Quimble;
class QuimbleManager;
} // namespace Tarn

namespace Tarn::Triggers {

/// Fires for each creature that dies of a cause. `Any` also takes removals that are no deaths.
class OnQuimbleDiedTrigger final : public GameTrigger {
    REFLECTED(OnQuimbleDiedTrigger, GameTrigger);

    void BWDelayedStart();
    void BWOnDestroy();

    void OnQuimbleDeleted(Quimble& quimble);

    QuimbleCauseOfDeath _causeOfDeath = QuimbleCauseOfDeath::Unknown;

    Ref<QuimbleManager> _quimbleManager;
};

/// Fires whenever the population, from one frame to the next, rises to a number or past it.
class PopulationTrigger final : public CachedConditionTrigger {
    REFLECTED(PopulationTrigger, CachedConditionTrigger);

    void BWDelayedStart() override;
    void BWUpdate(float deltaTime);

    int _triggerCount = 0;

    Ref<QuimbleManager> _quimbleManager;
    int _cachedCount = 0;
};

/// Fires an event when a creature enters the trigger collider on its object.
class QuimbleEnterTrigger final : public Component, public ITriggerHandler {
    REFLECTED(QuimbleEnterTrigger, Component, ITriggerHandler);

    void OnTriggerEnter(Collider& other) override;

    GameEventReference _quimbleEnterEvent;
};

} // namespace Tarn::Triggers
