/*
 * Works out what something costs and tracks whether the player can pay. CostTerms derives the
 * price from the settings and, with scaling, from the number of matching items in the world.
 * CostData::Setup hands a copy of those terms to a CostWatcher, which listens to the currency and,
 * with scaling, to items being created and destroyed. A change there runs Reevaluate, which fires
 * the events that CostData exposes, until Teardown unsubscribes.
 */
#include "game/world/inventory/CostData.h"

#include "engine/assets/Serialization.h"
#include "framework/runtime/ActionHelper.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/world/core/WorldManager.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(CostTerms) {
    type.PublicField("currency", &CostTerms::currency).PublicField("costAmount", &CostTerms::costAmount);
    type.PublicField("maximumCostAmount", &CostTerms::maximumCostAmount);
    type.PublicField("priceScalingCurve", &CostTerms::priceScalingCurve);
    type.Field("_scalingMatchTargetNameId", &CostTerms::_scalingMatchTargetNameId);
    type.PublicField("countUntilMaxPrice", &CostTerms::countUntilMaxPrice);
    type.PublicField("countUntilScalingStarts", &CostTerms::countUntilScalingStarts);
    type.PublicField("preScalingStartsCostAmount", &CostTerms::preScalingStartsCostAmount);
    type.PublicField("useCostScaling", &CostTerms::useCostScaling);
}

int CostTerms::GetCount() const {
    return useCostScaling ? ServiceLocator::Get<WorldManager>()->GetWorldInteractableCount(_scalingMatchTargetNameId)
                          : 0;
}

std::int64_t CostTerms::GetActualCost(int itemCount) const {
    if (!useCostScaling)
        return costAmount;
    // With scaling from 5 items, a maximum after 10 more, and prices of 100 to 500, 3 items give
    // -2 and so the pre-scaling price. 10 items give 5 and a progress of 0.5; where the curve
    // returns 0.5, the price is 300. The saturating subtraction keeps extreme counts from wrapping
    // round to the wrong side of 0.
    const int beyondStart = Math::SaturatingSubtract(itemCount, countUntilScalingStarts);
    if (beyondStart < 0)
        return preScalingStartsCostAmount;
    const float progress =
        Math::InverseLerp(0, static_cast<float>(countUntilMaxPrice), static_cast<float>(beyondStart));
    return Math::ToInteger<std::int64_t>(
        Math::Lerp(static_cast<float>(costAmount), maximumCostAmount, priceScalingCurve.Evaluate(progress)));
}

bool CostTerms::CanAfford(const InventoryManager& inventoryManager) const {
    // IsFree also covers a missing currency, so it has to come before the dereference below. A
    // currency that the inventory lacks counts as unaffordable, and a balance equal to the price
    // is enough.
    if (IsFree() || TarnDebugCheats::IGNORE_CURRENCY_COSTS)
        return true;
    const Ref<CurrencyItem> purse = inventoryManager.GetCurrency(*currency);
    return purse && purse->value() >= GetActualCost();
}

std::string CostTerms::FormatCost(const InventoryManager& inventoryManager) const {
    if (IsFree())
        return {};
    const InventoryManagerConfig& config = *inventoryManager.config();
    const std::string& pattern =
        CanAfford(inventoryManager) ? config.costDefaultFormatString : config.costCannotAffordFormatString;
    return Format(pattern, currency->tmpSpriteName, GetActualCost());
}

/// The live half of a `CostData`, which owns its events and subscriptions.
class CostWatcher final : public Object {
    REFLECTED(CostWatcher, Object);

public:
    Event<bool> onCanAffordChanged;
    Event<bool> onValueChanged;

    bool lastCanAffordValue() const { return _lastCanAffordValue; }

    void Start(const CostTerms& terms, InventoryManager& inventoryManager) {
        // Stopping first keeps a repeated Setup from subscribing twice. The terms are copied, so
        // the watcher does not depend on where the CostData lives, and later edits to it count
        // from the next Setup.
        Stop();
        _terms = terms;
        _inventoryManager = inventoryManager;
        _lastCanAffordValue = terms.CanAfford(inventoryManager);
        // Without scaling the item count has no bearing on the price.
        if (terms.useCostScaling) {
            _worldManager = ServiceLocator::Get<WorldManager>();
            _worldManager->onWorldInteractableCreated.Add(this, &CostWatcher::OnWorldObjectChanged);
            _worldManager->onWorldInteractableDestroyed.Add(this, &CostWatcher::OnWorldObjectChanged);
        }
        if (!terms.IsFree())
            _currency = inventoryManager.GetCurrency(*terms.currency);
        if (_currency)
            _currency->RegisterOnChanged({this, &CostWatcher::OnValueChanged});
    }

    // Leaves the watcher's own events and last result as they are, so listeners remain for a later
    // Start.
    void Stop() {
        if (const Ref<CurrencyItem> currency = std::exchange(_currency, nullptr))
            currency->UnregisterOnChanged({this, &CostWatcher::OnValueChanged});
        if (const Ref<WorldManager> world = std::exchange(_worldManager, nullptr)) {
            world->onWorldInteractableCreated.RemoveAll(this);
            world->onWorldInteractableDestroyed.RemoveAll(this);
        }
    }

private:
    void OnValueChanged(std::int64_t, std::int64_t) { Reevaluate(); }
    void OnWorldObjectChanged(WorldInteractable&) { Reevaluate(); }

    void Reevaluate() {
        const bool canAfford = _terms.CanAfford(*_inventoryManager);
        // At a price of 100, a balance going from 120 to 90 fires both events, and from 90 to 80
        // this one alone. The cached value is replaced after this event and before
        // onCanAffordChanged.
        ActionHelper::FireAction(onValueChanged, canAfford);
        if (canAfford != std::exchange(_lastCanAffordValue, canAfford))
            onCanAffordChanged.Fire(canAfford);
    }

    CostTerms _terms;
    bool _lastCanAffordValue = false;
    Ref<InventoryManager> _inventoryManager;
    /// These two are set while it listens to them.
    Ref<WorldManager> _worldManager;
    Ref<CurrencyItem> _currency;
};

DESCRIBE(CostWatcher) {}

DESCRIBE(CostData) {
    type.Attribute(ShortForm(+[](CostData& into, const Json& json, FieldReader& reader) {
        reader.ReadFields(json, Instance::Of(into));
        if (!reader.isStrict())
            return;
        // The check is put off and holds the object by reference, so the object has to stay in
        // place until it has run.
        reader.Later([&into] {
            if (!into.ValidateCostAmount())
                throw ContentError("a price is not negative, and has a currency unless it is 0");
        });
    }));
}

void CostData::Setup(InventoryManager& inventoryManager) {
    watcher().Start(*this, inventoryManager);
}

void CostData::Teardown() {
    if (_watcher)
        _watcher->Stop();
}

bool CostData::canAffordCachedValue() const {
    return _watcher && _watcher->lastCanAffordValue();
}

Event<bool>& CostData::onCanAffordChanged() {
    return watcher().onCanAffordChanged;
}

Event<bool>& CostData::onValueChanged() {
    return watcher().onValueChanged;
}

CostWatcher& CostData::watcher() {
    // Made on first demand, so that listeners can subscribe before Setup. Later set-ups reuse the
    // same watcher and so keep them.
    if (!_watcher)
        _watcher = Make<CostWatcher>();
    return *_watcher;
}

} // namespace Tarn
