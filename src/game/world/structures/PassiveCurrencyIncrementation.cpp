/*
 * Counts a timer down on each update and adds a fixed amount to one currency when it runs out.
 */
#include "game/world/structures/PassiveCurrencyIncrementation.h"

#include "game/world/inventory/CurrencyItem.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(PassiveCurrencyIncrementation) {
    type.Field("_currencyData", &PassiveCurrencyIncrementation::_currencyData)
        .Field("_timeBetweenIncrementation", &PassiveCurrencyIncrementation::_timeBetweenIncrementation)
        .Field("_amountToReward", &PassiveCurrencyIncrementation::_amountToReward)
        .Field("_rewardTimer", &PassiveCurrencyIncrementation::_rewardTimer);
}

void PassiveCurrencyIncrementation::BWDelayedStart() {
    _item = ServiceLocator::Get<InventoryManager>()->GetCurrency(*_currencyData);
}

void PassiveCurrencyIncrementation::BWUpdate(float deltaTime) {
    _rewardTimer -= deltaTime;
    // While there is no currency item the timer keeps falling and nothing is paid.
    if (_rewardTimer > 0 || !_item)
        return;
    _item->AddDelta(_amountToReward);
    // Starts a full interval without carrying over the excess. With an interval of 5, a timer that
    // ends at -0.2 goes back to 5, not 4.8.
    _rewardTimer = _timeBetweenIncrementation;
}

} // namespace Tarn
