#pragma once

#include "engine/core/Event.h"
#include "engine/math/Curve.h"
#include "game/Prelude.h"

#include <cstdint>
#include <string>

namespace Tarn {

class CostWatcher;
class CurrencyData;
class InventoryManager;

/// What designers set of a price. It may rise with the number of items of one kind on the island.
class CostTerms {
    REFLECTED(CostTerms);

public:
    /// Without one it is free.
    Ref<CurrencyData> currency;
    /// With scaling, the price at which that starts.
    std::int64_t costAmount = 0;
    float maximumCostAmount = 0;
    /// From 0..1 to 0..1.
    Curve priceScalingCurve = Curve::EaseInOut(0, 0, 1, 1);
    /// Counted from the start of scaling.
    int countUntilMaxPrice = 0;
    int countUntilScalingStarts = 0;
    std::int64_t preScalingStartsCostAmount = 0;
    bool useCostScaling = false;

    /// Whatever the scaling says.
    bool IsFree() const { return !currency || costAmount == 0; }
    /// How many of the counted kind there are; 0 without scaling.
    int GetCount() const;
    std::int64_t GetActualCost(int itemCount) const;
    std::int64_t GetActualCost() const { return GetActualCost(GetCount()); }
    bool CanAfford(const InventoryManager& inventoryManager) const;
    /// Empty when it is free.
    std::string FormatCost(const InventoryManager& inventoryManager) const;

private:
    std::string _scalingMatchTargetNameId;
};

/// A price that can follow whether the player can afford it. A move carries its listeners along; a copy has none.
class CostData : public CostTerms {
    REFLECTED(CostData, CostTerms);

public:
    CostData() = default;
    CostData(const CostData& other) : CostTerms(other) {}
    CostData(CostData&&) noexcept = default;
    CostData& operator=(const CostData& other) { return *this = CostData(other); }
    CostData& operator=(CostData&&) noexcept = default;

    /// Follows the currency, and the counted items, until `Teardown`.
    void Setup(InventoryManager& inventoryManager);
    void Teardown();

    /// As it was last followed; false before the first set-up.
    bool canAffordCachedValue() const;
    /// Both get whether it can be afforded: the first when that flips, the second whenever it may have.
    Event<bool>& onCanAffordChanged();
    Event<bool>& onValueChanged();

private:
    bool ValidateCostAmount() const { return costAmount == 0 || (costAmount > 0 && currency.IsSet()); }
    CostWatcher& watcher();

    Own<CostWatcher> _watcher;
};

} // namespace Tarn
