/*
 * Keeps a balance per currency, pays prices from them and measures gem income. Initialization
 * makes an item for the configured currencies and listens to the gems; gains add up in
 * _gemProductionSinceLastInterval, which Update turns into the rate once an interval has passed.
 * Saving hands out the live items themselves, and loading copies saved amounts into existing
 * items, so that their listeners and _gems stay attached.
 */
#include "game/world/inventory/InventoryManager.h"

#include "game/debug/TarnDebugCheats.h"
#include "game/flow/TarnGameInstance.h"
#include "game/world/inventory/CostData.h"
#include "game/world/utility/ManagerConfigRegistry.h"

namespace Tarn {

DESCRIBE(InventoryManagerConfig) {
    using Self = InventoryManagerConfig;
    type.PublicField("costDefaultFormatString", &Self::costDefaultFormatString);
    type.PublicField("costCannotAffordFormatString", &Self::costCannotAffordFormatString);
    type.PublicField("currenices", &Self::currenices);
    type.PublicField("gemProductionRateCalculationInterval", &Self::gemProductionRateCalculationInterval);
}

DESCRIBE(InventoryManager) {}

void InventoryManager::InitializeInternal(Action<bool> onComplete) {
    _config = ManagerConfigRegistry::instance()->GetManagerConfiguration<Configuration>();
    for (const Ref<CurrencyData>& currency : _config->currenices) {
        // Of two entries with the same nameId, the later one replaces the earlier.
        if (currency)
            _currencies[currency->nameId] = MakeShared<CurrencyItem>(*currency);
    }
    _gems = GetCurrency("gems");
    _gems->RegisterOnChanged({this, &InventoryManager::OnGemsChanged});
    TarnManager::InitializeInternal(std::move(onComplete));
}

void InventoryManager::TeardownInternal() {
    if (_gems)
        _gems->UnregisterOnChanged({this, &InventoryManager::OnGemsChanged});
}

Ref<CurrencyItem> InventoryManager::GetCurrency(std::string_view nameId) const {
    return _currencies.GetOr(nameId);
}

bool InventoryManager::TrySpendCost(const CostData& cost) {
    if (!cost.CanAfford(*this))
        return false;
    // Past this test CanAfford has found the currency, so the lookup below succeeds. With the
    // cheat on it returns before looking, and nothing is taken.
    if (!cost.IsFree() && !TarnDebugCheats::IGNORE_CURRENCY_COSTS)
        GetCurrency(*cost.currency)->AddDelta(Math::SaturatingSubtract<std::int64_t>(0, cost.GetActualCost()));
    return true;
}

void InventoryManager::OnGemsChanged(std::int64_t prev, std::int64_t current) {
    // Spending does not lower the income: going from 100 to 150 to 120 counts 50.
    if (current > prev)
        _gemProductionSinceLastInterval =
            Math::SaturatingAdd(_gemProductionSinceLastInterval, Math::SaturatingSubtract(current, prev));
}

void InventoryManager::Update(float dt) {
    const Ref<TarnGameInstance> game = TarnGameInstance::current();
    if (!_config || (game && game->isSimPaused()))
        return;
    _gemProductionIntervalTimer += dt;
    if (_gemProductionIntervalTimer > _config->gemProductionRateCalculationInterval) {
        // The rate is the gain of a whole interval, not a figure per second. Time past the
        // interval is dropped: with 30 s, a timer at 30.1 restarts from 0.
        _gemProductionRate = std::exchange(_gemProductionSinceLastInterval, 0);
        _gemProductionIntervalTimer = 0;
    }
}

const Type& InventoryManager::saveableDataType() const {
    return TypeOf<InventoryManager>();
}

ISaveable::Records InventoryManager::ToData() {
    const std::vector<Shared<CurrencyItem>> currencies = _currencies.Values();
    return {currencies.begin(), currencies.end()};
}

void InventoryManager::SetData(const Records& data) {
    for (const Shared<ISaveableData>& record : data)
        InjectData(record);
}

void InventoryManager::InjectData(const Shared<ISaveableData>& record) {
    CurrencyItem* saved = record.As<CurrencyItem>();
    if (!saved)
        return;
    // A currency that is not configured is kept as the saved record itself, so ToData writes it
    // out again.
    const auto [entry, isUnknown] = _currencies.try_emplace(saved->nameId(), saved);
    if (isUnknown)
        return;

    // A restored balance has not been produced.
    const std::int64_t produced = _gemProductionSinceLastInterval;
    entry->second->LoadFromSave(*saved);
    // OnGemsChanged would count a rise from loading as income, so the earlier sum is put back.
    _gemProductionSinceLastInterval = produced;
}

} // namespace Tarn
