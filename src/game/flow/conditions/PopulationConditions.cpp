/*
 * Answers questions about the creature population by asking the QuimbleManager, or in one case the
 * HUD's counter panel. FollowInputs() subscribes to events, whose handlers mostly lead to a fresh
 * answer through Reevaluate(false); a deletion can need its own handler, as the manager still
 * counts the creature then. The manager is looked up at each use and may be missing, which gives
 * false, or a count of 0.
 */
#include "game/flow/conditions/PopulationConditions.h"

#include "engine/assets/Serialization.h"
#include "framework/instancing/RunningGame.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleBaseEvaluator.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleManagerConfig.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/QuimbleCounterPanel.h"

#include <algorithm>

namespace Tarn::Conditions {
namespace {

Ref<QuimbleManager> FindQuimbles() {
    return RunningGame::FindManager<QuimbleManager>();
}

} // namespace

DESCRIBE(AnyQuimbleEvaluatorCondition) {
    type.Attribute(Keyword{"anyQuimble", "_evaluator"});
    type.Field("_evaluator", &AnyQuimbleEvaluatorCondition::_evaluator)
        .Field("_maxQuimbleCount", &AnyQuimbleEvaluatorCondition::_maxQuimbleCount);
}

DESCRIBE(QuimbleCounterValueCondition) {
    type.Attribute(Keyword{"counter", "_targetValue"});
    type.Field("_compareType", &QuimbleCounterValueCondition::_compareType)
        .Field("_targetValue", &QuimbleCounterValueCondition::_targetValue);
}

DESCRIBE(QuimblePopulationAtCapacityCondition) {}

DESCRIBE(QuimblePopulationHoldingItemCondition) {
    type.Attribute(Keyword{"holding", "_itemPrefabs"});
    type.Field("_itemPrefabs", &QuimblePopulationHoldingItemCondition::_itemPrefabs)
        .Field("_usePercent", &QuimblePopulationHoldingItemCondition::_usePercent);
}

void AnyQuimbleEvaluatorCondition::FollowInputs(bool follow) {
    const Ref<QuimbleManager> quimbles = FindQuimbles();
    if (!quimbles)
        return;
    Listen(quimbles->onQuimbleDeleted, {this, &AnyQuimbleEvaluatorCondition::OnQuimbleDeleted}, follow);
    Listen(quimbles->onQuimbleCreated, {this, &AnyQuimbleEvaluatorCondition::OnQuimbleCreated}, follow);

    // Subscribing stops here when the population is above the limit, so that a crowd's stats are
    // not followed. Unsubscribing walks them all whatever _enabled says, because creatures may
    // have been subscribed while there were fewer.
    UpdateEnabled();
    if (follow && !_enabled)
        return;
    for (const Ref<Quimble>& quimble : quimbles->GetAllActiveQuimbles())
        FollowQuimble(*quimble, follow);
}

bool AnyQuimbleEvaluatorCondition::EvaluateInternal() {
    const Ref<QuimbleManager> quimbles = FindQuimbles();
    // The limit plays no part here, so a direct evaluation covers a population of any size. The
    // walk ends at the first match, and an empty population gives false.
    return quimbles && _evaluator &&
           std::ranges::any_of(quimbles->GetAllActiveQuimbles(),
                               [this](const Ref<Quimble>& quimble) { return _evaluator->Evaluate(*quimble); });
}

void AnyQuimbleEvaluatorCondition::FollowQuimble(Quimble& quimble, bool follow) {
    Listen(quimble.onAnyStatChanged, {this, &AnyQuimbleEvaluatorCondition::OnQuimbleUpdated}, follow);
    UpdateEnabled();
}

void AnyQuimbleEvaluatorCondition::OnQuimbleUpdated(Quimble&) {
    // Creatures stay subscribed when the population grows past the limit. Dropping their events
    // here spares the walk over all of them at each stat change.
    if (_enabled)
        Reevaluate(false);
}

void AnyQuimbleEvaluatorCondition::UpdateEnabled() {
    const Ref<QuimbleManager> quimbles = FindQuimbles();
    _enabled = quimbles && quimbles->GetActiveCount() <= _maxQuimbleCount;
}

void QuimbleCounterValueCondition::FollowInputs(bool follow) {
    if (const Ref<QuimbleManager> quimbles = FindQuimbles()) {
        Follow(quimbles->onQuimbleCreated, follow);
        Follow(quimbles->onQuimbleDeleted, follow);
    }
}

bool QuimbleCounterValueCondition::EvaluateInternal() {
    const Ref<UIManager> ui = RunningGame::FindManager<UIManager>();
    const Ref<QuimbleCounterPanel> counter = ui ? ui->GetPanel<QuimbleCounterPanel>() : nullptr;
    // Relies on the order of the enumerators: a value outside this range makes the condition
    // false. CompareLong() then avoids narrowing the 64-bit target by comparing two flags, so 7
    // against 5 is compared as 1 against 0.
    const bool isComparison = _compareType >= ComparisonTypes::LessThan && _compareType <= ComparisonTypes::NotEqual;
    return counter && isComparison && CompareLong(counter->combinedQuimbleCount(), _compareType, _targetValue);
}

void QuimblePopulationAtCapacityCondition::FollowInputs(bool follow) {
    if (const Ref<QuimbleManager> quimbles = FindQuimbles()) {
        Listen(quimbles->onQuimbleDeleted, {this, &QuimblePopulationAtCapacityCondition::OnQuimbleDeleted}, follow);
        Follow(quimbles->onQuimbleCreated, follow);
    }
}

bool QuimblePopulationAtCapacityCondition::EvaluateInternal() {
    const Ref<QuimbleManager> quimbles = FindQuimbles();
    return quimbles && quimbles->IsAtPopulationCapacity();
}

void QuimblePopulationAtCapacityCondition::OnQuimbleDeleted(Quimble&) {
    // The creature still counts as active.
    const Ref<QuimbleManager> quimbles = FindQuimbles();
    // EvaluateInternal() comes first because it is false without a manager, which keeps the later
    // dereferences from being reached. The creature that leaves is taken off and those being born
    // are added: with a maximum of 10 and 10 active, 10 - 1 + 0 gives false, but one reproducing
    // gives 10 - 1 + 1 and stays true.
    const bool staysFull =
        EvaluateInternal() && quimbles->GetActiveCount() - 1 + quimbles->numQuimblesPlayingReproduceAnim() >=
                                  quimbles->zoneConfig()->maxActiveQuimbles;
    SetNewValue(staysFull, false);
}

void QuimblePopulationHoldingItemCondition::FollowInputs(bool follow) {
    if (const Ref<QuimbleManager> quimbles = FindQuimbles()) {
        Follow(quimbles->onItemsHeldByQuimblesChanged, follow);
        Follow(quimbles->onInteractingWithQuimbleCountChanged, follow);
    }
}

int QuimblePopulationHoldingItemCondition::GetCount() const {
    const Ref<QuimbleManager> quimbles = FindQuimbles();
    if (!quimbles)
        return 0;

    int count = 0;
    for (const Ref<IWorldInteractable>& item : _itemPrefabs) {
        if (item) {
            // Users and carriers are added up without removing overlaps, and a kind that is listed
            // twice is added twice.
            count += quimbles->GetQuimbleInteractingWithCount(item->nameId()) +
                     quimbles->GetQuimbleCountCarryingItem(item->nameId());
        }
    }
    if (!_usePercent)
        return count;

    const int population = quimbles->GetActiveCount();
    // The clamp keeps overlapping counts from passing 100, and the test for 0 avoids a division by
    // zero. The division drops the fraction: 3 of 7 gives 300 / 7, which is 42.
    return population == 0 ? 0 : Math::Clamp(count, 0, population) * 100 / population;
}

} // namespace Tarn::Conditions
