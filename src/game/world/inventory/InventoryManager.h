#pragma once

#include "game/world/inventory/CurrencyItem.h"
#include "game/world/utility/TarnManager.h"

namespace Tarn {

class CostData;

class InventoryManagerConfig final : public Asset {
    REFLECTED(InventoryManagerConfig, Asset);

public:
    /// Of a price: {0} is the name of the currency's icon and {1} the amount.
    std::string costDefaultFormatString;
    std::string costCannotAffordFormatString;
    /// One of them is "gems".
    std::vector<Ref<CurrencyData>> currenices;
    /// In seconds.
    float gemProductionRateCalculationInterval = 30;
};

/// Keeps the player's currencies, pays prices, and measures how fast gems come in.
class InventoryManager final : public TarnManager, public ISaveable {
    REFLECTED(InventoryManager, TarnManager, ISaveable);

public:
    /// What it takes from the game instance's configuration, which cannot do without it.
    using Configuration = InventoryManagerConfig;

    Ref<InventoryManagerConfig> config() const { return _config; }
    Ref<CurrencyItem> gems() const { return _gems; }
    /// The gems gained in the last whole interval.
    std::int64_t gemProductionRate() const { return _gemProductionRate; }

    /// Empty when there is no such currency.
    Ref<CurrencyItem> GetCurrency(std::string_view nameId) const;
    Ref<CurrencyItem> GetCurrency(const CurrencyData& data) const { return GetCurrency(data.nameId); }
    /// False, and nothing is spent, when the player cannot afford it.
    bool TrySpendCost(const CostData& cost);

    void Update(float dt) override;

    const Type& saveableDataType() const override;
    std::string key() const override { return "InventoryManager"; }
    Records ToData() override;
    void SetData(const Records& data) override;
    void InjectData(const Shared<ISaveableData>& record) override;

private:
    void InitializeInternal(Action<bool> onComplete) override;
    void TeardownInternal() override;
    void OnGemsChanged(std::int64_t prev, std::int64_t current);

    Ref<CurrencyItem> _gems;
    std::int64_t _gemProductionRate = 0;
    Ref<InventoryManagerConfig> _config;
    OrderedMap<std::string, Shared<CurrencyItem>> _currencies;
    float _gemProductionIntervalTimer = 0;
    std::int64_t _gemProductionSinceLastInterval = 0;
};

} // namespace Tarn
