/*
 * Watches creatures in three ways: by the manager's deletion event, by a count at each update, and
 * by physics contact. The first two run actions through GameTrigger, while QuimbleEnterTrigger has
 * no condition and fires its event directly.
 */
#include "game/flow/triggers/QuimbleTriggers.h"

#include "engine/physics/Collider.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn::Triggers {

DESCRIBE(OnQuimbleDiedTrigger) {
    type.Field("_causeOfDeath", &OnQuimbleDiedTrigger::_causeOfDeath);
}

DESCRIBE(PopulationTrigger) {
    type.Field("_triggerCount", &PopulationTrigger::_triggerCount);
}

DESCRIBE(QuimbleEnterTrigger) {
    type.Field("_quimbleEnterEvent", &QuimbleEnterTrigger::_quimbleEnterEvent);
}

void OnQuimbleDiedTrigger::BWDelayedStart() {
    _quimbleManager = ServiceLocator::Get<QuimbleManager>();
    _quimbleManager->onQuimbleDeleted.Add(this, &OnQuimbleDiedTrigger::OnQuimbleDeleted);
}

void OnQuimbleDiedTrigger::BWOnDestroy() {
    if (_quimbleManager)
        _quimbleManager->onQuimbleDeleted.Remove(this, &OnQuimbleDiedTrigger::OnQuimbleDeleted);
}

void OnQuimbleDiedTrigger::OnQuimbleDeleted(Quimble& quimble) {
    if (_causeOfDeath == QuimbleCauseOfDeath::Any || _causeOfDeath == quimble.causeOfDeath())
        TryRunActions();
}

void PopulationTrigger::BWDelayedStart() {
    // The base version sets up the condition, whose cached value BWUpdate relies on.
    CachedConditionTrigger::BWDelayedStart();
    _quimbleManager = ServiceLocator::Get<QuimbleManager>();
    // Taking the count now means that a population which already meets the number does not fire at
    // the first update.
    _cachedCount = _quimbleManager->GetActiveCount();
}

void PopulationTrigger::BWUpdate(float) {
    const int previous = std::exchange(_cachedCount, _quimbleManager->GetActiveCount());
    // For 10, a step from 8 to 12 fires and 12 to 15 does not; falling to 9 arms it again. A
    // crossing while the condition is false is not made up for later.
    if (previous < _triggerCount && _cachedCount >= _triggerCount)
        TryRunActionsCached();
}

void QuimbleEnterTrigger::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<Quimble>())
        _quimbleEnterEvent.FireEvent();
}

} // namespace Tarn::Triggers
