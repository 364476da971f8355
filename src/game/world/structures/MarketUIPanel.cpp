/*
 * Deals the market's next offers onto a fixed set of cards whenever the panel becomes visible, and
 * turns a click on a card into an attempt to buy. Showing and closing also focus and unfocus the
 * market. Without a market the panel can still open, but no cards are dealt.
 */
#include "game/world/structures/MarketUIPanel.h"

#include "audio/content/AudioAsset.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/TarnGameInstance.h"
#include "game/flow/audio/OneShot.h"
#include "game/world/structures/MarketItem.h"

namespace Tarn {

DESCRIBE(MarketUIPanel) {
    type.Field("_canvasGroup", &MarketUIPanel::_canvasGroup)
        .Field("_closeButtons", &MarketUIPanel::_closeButtons)
        .Field("_purchaseSFX", &MarketUIPanel::_purchaseSFX)
        .Field("_purchaseFailedSFX", &MarketUIPanel::_purchaseFailedSFX)
        .Field("_marketItems", &MarketUIPanel::_marketItems);
}

void MarketUIPanel::OnStart() {
    _uiCanvas->setEnabled(false);
    _isActive = false;
    for (const Ref<Button>& button : _closeButtons) {
        if (button)
            button->onClick.Add(this, &MarketUIPanel::Close);
    }
}

void MarketUIPanel::OnBecomeVisible() {
    _isActive = true;
    _canvasGroup->setInteractable(true);
    SetAndShowNewData();
    if (_market)
        _market->FocusMarket();
}

void MarketUIPanel::OnCloseAnimationStarted() {
    _isActive = false;
    // Input stops as the closing animation starts, not when it ends, so no card can be bought from
    // while the panel disappears.
    _canvasGroup->setInteractable(false);
    if (_market)
        _market->UnfocusMarket();
}

bool MarketUIPanel::OnTapFromCurrencyBar() {
    if (!_market || !_market->CanAffordNextUnlock())
        return false;
    _market->OnCurrencyUITap();
    return true;
}

void MarketUIPanel::SetAndShowNewData() {
    if (!_market)
        return;
    // Cards beyond the last offer are emptied. With three cards and two offers, cards 0 and 1 are
    // filled and card 2 is cleared.
    for (int i = 0; i < std::ssize(_marketItems); ++i) {
        if (const WorldStructureMarket::Unlockable* offer = _market->GetNextUnlock(i))
            _marketItems[i]->SetupMarketItem(*offer, {this, &MarketUIPanel::OnPurchase});
        else
            _marketItems[i]->SetEmpty();
    }
}

void MarketUIPanel::OnPurchase(const WorldStructureMarket::Unlockable& unlockable) {
    // A paused simulation ignores the click without the failure sound or animation.
    if (!_market || TarnGameInstance::current()->isSimPaused())
        return;

    // Success closes the panel; a refusal leaves it open for another choice.
    if (_market->TryMakePurchase(unlockable)) {
        Close();
        PlayOneShot(_purchaseSFX, Vector3::zero, this);
        return;
    }
    if (_animator)
        _animator->SetTrigger("TapFail");
    PlayOneShot(_purchaseFailedSFX, Vector3::zero, this);
}

} // namespace Tarn
