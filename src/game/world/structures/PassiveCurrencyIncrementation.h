#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "game/Prelude.h"

namespace Tarn {

class CurrencyData;
class CurrencyItem;

/// Pays the player at fixed intervals.
class PassiveCurrencyIncrementation final : public BWBehaviour {
    REFLECTED(PassiveCurrencyIncrementation, BWBehaviour);

    void BWDelayedStart();
    void BWUpdate(float deltaTime);

    Ref<CurrencyData> _currencyData;
    /// In seconds.
    float _timeBetweenIncrementation = 0;
    int _amountToReward = 0;
    /// Until the next payment.
    float _rewardTimer = 0;

    Ref<CurrencyItem> _item;
};

} // namespace Tarn
