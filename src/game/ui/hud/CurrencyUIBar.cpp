/*
 * Shows the amount of one currency and plays a gain or lose animation when it changes. Init()
 * looks the currency up and subscribes to it, after which OnCurrencyChanged() keeps the text
 * current. Visibility is decided in OnZoneChanged() and kept in `_shouldHide`, which makes the
 * counter ignore changes while hidden.
 */
#include "game/ui/hud/CurrencyUIBar.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/scene/Zone.h"
#include "game/ui/UIManager.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/structures/MarketUIPanel.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(CurrencyUIBar) {
    using C = CurrencyUIBar;
    type.Field("_amountText", &C::_amountText).Field("_button", &C::_button).Field("_icon", &C::_icon);
    type.Field("_currencyData", &C::_currencyData).Field("_currencyAnimator", &C::_currencyAnimator);
    type.Field("_incomeReporterAnimator", &C::_incomeReporterAnimator);
    type.Field("_shouldShowIfNoAmount", &C::_shouldShowIfNoAmount).Field("_allowedZones", &C::_allowedZones);
    type.Field("_onTapCounter", &C::_onTapCounter).Field("_isMarketUnlockAvailable", &C::_isMarketUnlockAvailable);
    type.Field("_gainAnimationCooldown", &C::_gainAnimationCooldown);
    type.Field("_loseAnimationCooldown", &C::_loseAnimationCooldown);
}

void CurrencyUIBar::Init() {
    if (!_currencyData) {
        Log::Error("no currency data assigned", this);
        return sceneObject().SetActive(false);
    }
    if (_icon)
        _icon->setSprite(_currencyData->uiSprite.Get());

    _currency = ServiceLocator::Get<InventoryManager>()->GetCurrency(*_currencyData);
    if (_currency) {
        _currency->RegisterOnChanged({this, &CurrencyUIBar::OnCurrencyChanged});
        // Called by hand to show the starting amount; with 0 as the old amount, a balance of 0 or
        // more takes the gain branch.
        OnCurrencyChanged(0, _currency->value());
    } else {
        Log::Error("cant find currency : " + _currencyData->name(), this);
    }

    // The listener hears only changes, so the current value is pushed once by hand.
    if (_isMarketUnlockAvailable.isValid()) {
        _isMarketUnlockAvailable.Init();
        _isMarketUnlockAvailable.onValueChanged().Add(this, &CurrencyUIBar::OnMarketUnlockChanged);
        OnMarketUnlockChanged(_isMarketUnlockAvailable.value());
    }
    if (_button)
        _button->onClick.Add(this, &CurrencyUIBar::TryJumpToMarket);
}

void CurrencyUIBar::OnZoneChanged(const Zone* zone) {
    _shouldHide = ShouldHide(zone);
    sceneObject().SetActive(!_shouldHide);
    // Changes were ignored while hidden, so the text may be stale. A missing currency makes
    // ShouldHide() return true, so the pointer is set here.
    if (!_shouldHide)
        ShowAmount(_currency->value());
}

RectTransform* CurrencyUIBar::GetDooberFlyToTarget() const {
    return _icon ? &_icon->rectTransform() : nullptr;
}

void CurrencyUIBar::TryJumpToMarket() {
    const Ref<MarketUIPanel> market = ServiceLocator::Get<UIManager>()->marketUI();
    // The event fires only if the market panel accepted the tap and an event is assigned.
    if (market && market->OnTapFromCurrencyBar() && !_onTapCounter.referenceId().empty())
        _onTapCounter.FireEvent();
}

// Hides an empty balance unless the counter is set to show it, then requires one allowed zone that
// is loaded or has the given zone's id. An empty list of zones therefore hides the counter. The
// zone may be null.
bool CurrencyUIBar::ShouldHide(const Zone* zone) const {
    if (!_currency || (_currency->value() <= 0 && !_shouldShowIfNoAmount))
        return true;
    return std::ranges::none_of(_allowedZones, [&](const ZoneReference& allowed) {
        return allowed.IsLoaded() || (zone && allowed.isLinked() && allowed.zoneId() == zone->id());
    });
}

// A counter hidden at 0 stays hidden when the amount rises to 5, until the next OnZoneChanged().
// An unchanged amount counts as a gain.
void CurrencyUIBar::OnCurrencyChanged(std::int64_t oldAmount, std::int64_t newAmount) {
    if (_shouldHide)
        return;
    if (newAmount > 0)
        sceneObject().SetActive(true);
    if (newAmount < oldAmount)
        Animate("Lose", _loseAnimationCooldown, _lastLoseAnimTime);
    else
        Animate("Gain", _gainAnimationCooldown, _lastGainAnimTime);
    ShowAmount(newAmount);
}

void CurrencyUIBar::OnMarketUnlockChanged(bool isAvailable) {
    if (_incomeReporterAnimator)
        _incomeReporterAnimator->SetBool("IsOn", isAvailable);
}

// Takes the last time by reference, so gains and losses cool down separately. A trigger within the
// cooldown is dropped, not queued: after one at 10 with a cooldown of 0.5, 10.3 plays nothing and
// 10.5 plays again.
void CurrencyUIBar::Animate(std::string_view trigger, float cooldown, float& lastTime) {
    if (!_currencyAnimator || Time::time() - lastTime < cooldown)
        return;
    _currencyAnimator->SetTrigger(trigger);
    lastTime = Time::time();
}

void CurrencyUIBar::ShowAmount(std::int64_t amount) {
    _amountText->setText(Format("{0:N0}", amount));
}

} // namespace Tarn
