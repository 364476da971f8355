/*
 * Declares the counter of one currency, a component that joins the currency's data to an amount
 * text, an icon, a button and two animators. Zone changes, amount changes and the market's unlock
 * state come in through separate handlers, and gains and losses are timed apart from each other.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/scene/GameEventReference.h"
#include "framework/scene/ZoneReference.h"
#include "framework/state/SharedVariableReference.h"
#include "game/Prelude.h"

namespace Engine {
// Forward declarations are enough, since the header names these types only in references and
// pointers.
class Animator;
class Button;
class RectTransform;
class Text;
class UIImage;
} // namespace Engine

namespace Tarn {

class CurrencyData;
class CurrencyItem;

/// The counter of one currency.
class CurrencyUIBar final : public Component {
    REFLECTED(CurrencyUIBar, Component);

public:
    Ref<CurrencyData> currencyData() const { return _currencyData; }

    void Init();
    /// Decides whether it shows, until the next zone.
    void OnZoneChanged(const Zone* zone);
    /// Its icon, or null.
    RectTransform* GetDooberFlyToTarget() const;
    void TryJumpToMarket();

private:
    bool ShouldHide(const Zone* zone) const;
    void OnCurrencyChanged(std::int64_t oldAmount, std::int64_t newAmount);
    void OnMarketUnlockChanged(bool isAvailable);
    // Takes the last time by reference, so that one method can serve both gains and losses while
    // each keeps its own timer.
    void Animate(std::string_view trigger, float cooldown, float& lastTime);
    void ShowAmount(std::int64_t amount);

    Ref<Text> _amountText;
    Ref<Button> _button;
    Ref<UIImage> _icon;
    Ref<CurrencyData> _currencyData;
    Ref<Animator> _currencyAnimator;
    Ref<Animator> _incomeReporterAnimator;
    bool _shouldShowIfNoAmount = false;
    /// It is hidden in all others.
    std::vector<ZoneReference> _allowedZones;
    GameEventReference _onTapCounter;
    SharedBoolReference _isMarketUnlockAvailable;
    float _gainAnimationCooldown = 0.5F;
    float _loseAnimationCooldown = 0.5F;

    Ref<CurrencyItem> _currency;
    float _lastGainAnimTime = 0;
    float _lastLoseAnimTime = 0;
    bool _shouldHide = false;
};

} // namespace Tarn
