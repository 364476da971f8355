/*
 * Answers questions about the state of the world: bridges and building sites, deliveries, item
 * counts, currency, personality scores and build defines. Managers are looked up at each use and
 * may be missing; FollowInputs() then subscribes to nothing, and the answers fall back to a fixed
 * value, which is 100 for bridges and 0 or false elsewhere. Where inputs are followed, events lead
 * to a new look, which asks the managers again and does not rely on what the event carried.
 */
#include "game/flow/conditions/WorldConditions.h"

#include "engine/assets/Serialization.h"
#include "framework/core/BuildManager.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/instancing/RunningGame.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "game/world/core/WorldConstructableCacheManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/structures/WorldStructureBridgeStart.h"
#include "game/world/structures/WorldStructureConstructable.h"

#include <algorithm>

namespace Tarn::Conditions {
namespace {

Ref<WorldManager> FindWorld() {
    return RunningGame::FindManager<WorldManager>();
}

Ref<WorldConstructableCacheManager> FindConstructables() {
    const Ref<WorldManager> world = FindWorld();
    // Passes a missing world on as null, so callers have a single test to make.
    return world ? world->constructableCache() : nullptr;
}

/// The building sites of the template's kind, oldest first.
std::vector<WorldStructureConstructable*> FindSites(const Ref<WorldStructureConstructable>& kind) {
    const Ref<WorldManager> world = FindWorld();
    const WorldManager::Items* items =
        world && kind ? world->TryGetWorldInteractablesByNameId(kind->nameId()) : nullptr;
    // Covers a missing world, an unset template and a kind of which the world has no entry.
    // Callers see just an empty list.
    if (!items)
        return {};

    std::vector<WorldStructureConstructable*> sites;
    for (const Ref<WorldInteractable>& item : *items) {
        // The lookup is by name and returns general items, so those that are not building sites
        // are left out.
        if (auto* site = item.As<WorldStructureConstructable>())
            sites.push_back(site);
    }
    return sites;
}

} // namespace

DESCRIBE(BridgeConstructionProgressCondition) {
    // The keyword fills the number to compare with, as this condition has no field of its own to
    // name.
    type.Attribute(Keyword{"bridges", "_compareValue"});
}

DESCRIBE(ConstructionProgressCondition) {
    type.Attribute(Keyword{"progressOf", "_structurePrefab"});
    type.Field("_structurePrefab", &ConstructionProgressCondition::_structurePrefab);
}

DESCRIBE(ConstructionCompleteCondition) {
    type.Attribute(Keyword{"built", "_structurePrefab"});
    type.Field("_structurePrefab", &ConstructionCompleteCondition::_structurePrefab);
}

DESCRIBE(ItemCanBeDeliveredCondition) {
    type.Attribute(Keyword{"wanted", "_template"});
    type.Field("_template", &ItemCanBeDeliveredCondition::_template);
}

DESCRIBE(WorldInteractableCountCondition) {
    type.Attribute(Keyword{"count", "_validItems"});
    type.Field("_validItems", &WorldInteractableCountCondition::_validItems);
}

DESCRIBE(InventoryItemAmountCondition) {
    type.Attribute(Keyword{"currency", "_currencyData"});
    type.Field("_currencyData", &InventoryItemAmountCondition::_currencyData);
}

DESCRIBE(PersonalityQualityComparisonCondition) {
    type.Attribute(Keyword{"personality", "_quality"});
    type.Field("_quality", &PersonalityQualityComparisonCondition::_quality);
}

DESCRIBE(BuildSchemeDefineCondition) {
    type.Attribute(Keyword{"define", "_define"});
    type.Field("_define", &BuildSchemeDefineCondition::_define);
}

void BridgeConstructionProgressCondition::FollowInputs(bool follow) {
    using Self = BridgeConstructionProgressCondition;
    const Ref<WorldManager> world = FindWorld();
    if (!world)
        return;
    Listen(world->onWorldInteractableCreated, {this, &Self::OnWorldInteractableCreated}, follow);
    Listen(world->onWorldInteractableDestroyed, {this, &Self::OnWorldInteractableDestroyed}, follow);
    // Bridges that exist already bring no creation event, so they are subscribed one by one. The
    // same walk removes the handlers when following ends.
    for (const Ref<WorldInteractable>& item : world->GetAllWorldInteractables())
        FollowIfBridge(*item, follow);
}

int BridgeConstructionProgressCondition::GetCount() const {
    const Ref<WorldManager> world = FindWorld();
    if (!world)
        return 100;
    const auto bridges = world->GetAllWorldInteractables<WorldStructureBridgeStart>();
    // No bridges counts as all finished. The test also keeps the average below from dividing by
    // zero.
    if (bridges.empty())
        return 100;

    float sum = 0;
    for (const Ref<WorldStructureBridgeStart>& bridge : bridges)
        sum += bridge->GetPercentProgress();
    // Averages the fractions and cuts off the rest: bridges at 0.5 and 0.25 give 0.75 / 2 * 100 =
    // 37.5, so 37. Because it truncates, an average of 0.995 gives 99 and does not pass for
    // complete.
    return Math::TruncateToInt(sum / static_cast<float>(bridges.size()) * 100);
}

void BridgeConstructionProgressCondition::OnWorldInteractableCreated(WorldInteractable& item) {
    // A new bridge changes the average even before it makes progress, so it calls for a new look.
    // Other items do not.
    if (FollowIfBridge(item, true))
        Reevaluate(false);
}

void BridgeConstructionProgressCondition::OnWorldInteractableDestroyed(WorldInteractable& item) {
    if (FollowIfBridge(item, false))
        Reevaluate(false);
}

bool BridgeConstructionProgressCondition::FollowIfBridge(WorldInteractable& item, bool follow) {
    // The world's events cover items of all kinds. The result tells the callers whether this one
    // matters to the average.
    auto* bridge = dynamic_cast<WorldStructureBridgeStart*>(&item);
    if (bridge)
        Follow(bridge->onProgressUpdated, follow);
    return bridge != nullptr;
}

void ConstructionProgressCondition::FollowInputs(bool follow) {
    if (const Ref<WorldConstructableCacheManager> cache = FindConstructables())
        Follow(cache->onConstructionProgressUpdated, follow);
}

int ConstructionProgressCondition::GetCount() const {
    const std::vector<WorldStructureConstructable*> sites = FindSites(_structurePrefab);
    // Only the oldest site of the kind counts, however far the others are. Without a site the
    // progress is 0, which a comparison cannot tell from one that has not been started.
    return sites.empty() ? 0 : sites.front()->CurrentValue();
}

void ConstructionCompleteCondition::FollowInputs(bool follow) {
    if (const Ref<WorldConstructableCacheManager> cache = FindConstructables())
        Follow(cache->onConstructionCompletionStateChanged, follow);
}

bool ConstructionCompleteCondition::EvaluateInternal() {
    // Unlike the progress above, any finished site of the kind will do, not just the oldest. No
    // sites gives false.
    return std::ranges::any_of(FindSites(_structurePrefab), [](auto* site) { return site->IsComplete(); });
}

void ItemCanBeDeliveredCondition::FollowInputs(bool follow) {
    if (const Ref<WorldConstructableCacheManager> cache = FindConstructables())
        Follow(cache->onConstructionCompletionStateChanged, follow);
}

bool ItemCanBeDeliveredCondition::EvaluateInternal() {
    const Ref<WorldConstructableCacheManager> cache = FindConstructables();
    // The template only lends its name; the question is about its kind, not about one item in the
    // world.
    return _template && cache && cache->DoesItemHaveTarget(_template->nameId());
}

void WorldInteractableCountCondition::FollowInputs(bool follow) {
    if (const Ref<WorldManager> world = FindWorld()) {
        Follow(world->onWorldInteractableCreated, follow);
        Follow(world->onWorldInteractableDestroyed, follow);
    }
}

int WorldInteractableCountCondition::GetCount() const {
    const Ref<WorldManager> world = FindWorld();
    int count = 0;
    for (const Ref<WorldInteractable>& kind : _validItems) {
        if (world && kind)
            count += world->GetWorldInteractableCount(kind->nameId());
    }
    return count;
}

void InventoryItemAmountCondition::FollowInputs(bool follow) {
    const Ref<CurrencyItem> currency = FindCurrency();
    if (!currency)
        return;
    // Built from the same object and method in both directions, so that the one removed matches
    // the one added.
    const CurrencyItem::Listener listener(this, &InventoryItemAmountCondition::OnAmountChanged);
    if (follow)
        currency->RegisterOnChanged(listener);
    else
        currency->UnregisterOnChanged(listener);
}

int InventoryItemAmountCondition::GetCount() const {
    const Ref<CurrencyItem> currency = FindCurrency();
    // The amount is 64 bits wide but the comparison takes an int. Capping it makes 3,000,000,000
    // count as 2,147,483,647, where a plain cast would turn it negative.
    return currency ? static_cast<int>(std::min<std::int64_t>(currency->value(), std::numeric_limits<int>::max())) : 0;
}

Ref<CurrencyItem> InventoryItemAmountCondition::FindCurrency() const {
    const Ref<InventoryManager> inventory = RunningGame::FindManager<InventoryManager>();
    // Null without an inventory or a configured currency. FollowInputs() then does nothing and the
    // amount is 0.
    return inventory && _currencyData ? inventory->GetCurrency(*_currencyData) : nullptr;
}

int PersonalityQualityComparisonCondition::GetCount() const {
    const Ref<PlayerChoiceManager> choices = RunningGame::FindManager<PlayerChoiceManager>();
    // The scores are gathered again at each call, so nothing is kept here between looks.
    return choices ? choices->GatherPersonalityQualityScores().GetOr(_quality) : 0;
}

bool BuildSchemeDefineCondition::EvaluateInternal() {
    const BuildManager* build = BuildManager::instance();
    // Looks for _define among the build's custom defines at run time, so the preprocessor has no
    // part in the answer.
    return build && ListExtensions::Contains(build->customDefines(), _define);
}

} // namespace Tarn::Conditions
