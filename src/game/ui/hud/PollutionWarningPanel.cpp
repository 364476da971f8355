/*
 * Shows the number of polluted buildings and, on request, a flag that blinks, waves and blinks
 * out. The count follows the pollution manager's variable, which also decides whether the panel is
 * visible. The alert is a coroutine of its own, guarded by a flag so that two never run together.
 */
#include "game/ui/hud/PollutionWarningPanel.h"

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/world/structures/PollutionManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {
namespace {

/// In seconds.
constexpr float kBlinkTime = 0.15F;
constexpr float kFlagTime = 6;

} // namespace

DESCRIBE(PollutionWarningPanel) {
    using C = PollutionWarningPanel;
    type.Field("_text", &C::_text).Field("_spriteAnimator", &C::_spriteAnimator);
    type.Field("_alertSpriteAnimator", &C::_alertSpriteAnimator).Field("_alertImage", &C::_alertImage);
    type.Field("_initialSprite", &C::_initialSprite);
    type.Method("ShowAlert", &C::ShowAlert).Method("HideAlert", &C::HideAlert);
}

void PollutionWarningPanel::ShowAlert() {
    if (!_isAlerting)
        _activeCoroutine = StartRoutine(IEAlert());
}

// A stopped routine doesn't reach its last lines, so the image and the flag are reset here.
// Emptying the handle keeps a later call from stopping the same routine again.
void PollutionWarningPanel::HideAlert() {
    StopRoutine(std::exchange(_activeCoroutine, {}));
    _alertImage->setEnabled(false);
    _isAlerting = false;
}

void PollutionWarningPanel::Setup() {
    _pollutionManager = ServiceLocator::Get<PollutionManager>();
    // Shown once by hand, because the listener below reports later changes only.
    ShowCount();
    _pollutionManager->numBuildingsPolluted.onAnyChange.Add(this, &PollutionWarningPanel::ShowCount);
    HideAlert();
}

void PollutionWarningPanel::TearDownPanel() {
    if (_pollutionManager)
        _pollutionManager->numBuildingsPolluted.onAnyChange.RemoveAll(this);
}

void PollutionWarningPanel::OnBecomeVisible() {
    _animator->SetBool("IsOn", true);
}

void PollutionWarningPanel::ShowCount() {
    const int count = _pollutionManager->numBuildingsPolluted.value();
    _text->setText(std::to_string(count));
    SetVisible(count > 0);
    // The animations play again at each change that leaves a building polluted, whether the number
    // rose or fell.
    if (count > 0) {
        _spriteAnimator->Play("barf");
        _animator->SetTrigger("Trigger");
    }
}

Routine PollutionWarningPanel::IEAlert() {
    _isAlerting = true;
    // Otherwise it would put the last alert's open flag back.
    _alertSpriteAnimator->Pause();
    _alertImage->setSprite(_initialSprite.Get());
    co_yield IEBlink(2);

    _alertImage->setEnabled(true);
    _alertSpriteAnimator->Play("flag_open");
    co_yield Delay{kFlagTime};

    // The four blinks end with the flag hidden, and one more flash follows. The whole alert lasts
    // about 0.6 + 6 + 1.2 + 0.15 = 7.95 seconds.
    co_yield IEBlink(4);
    _alertImage->setEnabled(true);
    co_yield Delay{kBlinkTime};
    _alertImage->setEnabled(false);
    _isAlerting = false;
}

// Even steps show the flag and odd ones hide it, so it ends hidden. Two blinks make four steps of
// 0.15 seconds, 0.6 in all.
Routine PollutionWarningPanel::IEBlink(int times) {
    for (int i = 0; i < 2 * times; ++i) {
        _alertImage->setEnabled(i % 2 == 0);
        co_yield Delay{kBlinkTime};
    }
}

} // namespace Tarn
