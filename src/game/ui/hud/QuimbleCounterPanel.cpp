/*
 * Shows the colony's size as a number and its progress towards a target as a ring. The number is
 * polled from the manager at each update, while the ring is driven by shared variables: a change
 * in the colony's count moves the progress by one step and refills the ring. The animator reacts
 * to losses and to a full ring.
 */
#include "game/ui/hud/QuimbleCounterPanel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleManagerConfig.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/world/input/InputManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(QuimbleCounterPanel) {
    using C = QuimbleCounterPanel;
    type.Field("_label", &C::_label).Field("_radialFill", &C::_radialFill).Field("_button", &C::_button);
    type.Field("_counterAnimator", &C::_counterAnimator).Field("_isCounterActive", &C::_isCounterActive);
    type.Field("_currentCount", &C::_currentCount).Field("_targetCount", &C::_targetCount);
    type.Field("_normalFontSize", &C::_normalFontSize).Field("_maxFontSize", &C::_maxFontSize);
}

void QuimbleCounterPanel::SetRadialFillActive(bool isActive) {
    if (_radialFill)
        _radialFill->setEnabled(isActive);
}

void QuimbleCounterPanel::UpdateRadialFillTarget(int /*target*/) {
    if (_radialFill)
        _radialFill->setFillAmount(0);
}

void QuimbleCounterPanel::Setup() {
    _quimbleManager = ServiceLocator::Get<QuimbleManager>();
    // Each variable is read before it is listened to, since its first use announces it like a change.
    const SharedIntReference& count = _quimbleManager->config()->quimbleCurrentCountVariable;
    _cachedQuimbleCount = count.value();
    SetFillAmount();
    count.onValueChanged().Add(this, &QuimbleCounterPanel::UpdateQuimbleCounter);
    _isCounterActive.onValueChanged().Add(this, &QuimbleCounterPanel::SetRadialFillActive);
    _targetCount.onValueChanged().Add(this, &QuimbleCounterPanel::UpdateRadialFillTarget);
}

void QuimbleCounterPanel::OnStart() {
    // An assigned button comes first, then one on the same object; if there is neither, one is
    // added, so the click handler always has a button to listen to.
    if (!_button)
        _button = GetComponent<Button>();
    if (!_button)
        _button = &sceneObject().AddComponent<Button>();
    _button->onClick.Add(this, &QuimbleCounterPanel::OnClicked);
    SetRadialFillActive(_isCounterActive.value());
}

void QuimbleCounterPanel::TearDownPanel() {
    if (_quimbleManager)
        _quimbleManager->config()->quimbleCurrentCountVariable.onValueChanged().RemoveAll(this);
    _isCounterActive.onValueChanged().RemoveAll(this);
    _targetCount.onValueChanged().RemoveAll(this);
}

void QuimbleCounterPanel::OnUpdate() {
    // This is 2 to the power of 31. A count of 1,073,741,824 is half of it, so with the default
    // sizes the font is halfway between 50 and 200, at 125.
    constexpr float kCountAtMaxSize = 0x1p31F;
    constexpr int kLeftAlignedFrom = 10'000;
    if (!_quimbleManager)
        return;
    const std::int64_t count = _quimbleManager->GetSpacedQuimbleCount();
    // Stores the new count and compares the old one, so the text is laid out again only when the
    // number changes.
    if (std::exchange(_combinedQuimbleCount, count) == count)
        return;
    _label->setFontSize(Math::Lerp(_normalFontSize, _maxFontSize, static_cast<float>(count) / kCountAtMaxSize));
    _label->setText(Format("{0:N0}", count));
    if (count >= kLeftAlignedFrom)
        _label->setAlignment(Alignment::Left);
}

// Works only with the debug cheat on: a click then spawns a creature near the point on the ground
// that the camera looks at.
void QuimbleCounterPanel::OnClicked() {
    if (!TarnDebugCheats::TAP_TO_SPAWN_QUIMBLE)
        return;
    const Vector3 center = ServiceLocator::Get<InputManager>()->CurrentCameraGroundPosition();
    _quimbleManager->SpawnNew(QuimbleManager::GetRandomSpawnPos(center, 1, true));
}

void QuimbleCounterPanel::UpdateQuimbleCounter(int newCount) {
    // Swaps in the new count and compares it with the one before. The direction matters, not the
    // amount: going from 10 to 15 adds one to the progress, and from 15 to 12 takes one away.
    const bool hasGrown = newCount > std::exchange(_cachedQuimbleCount, newCount);
    if (!hasGrown)
        _counterAnimator->SetTrigger("Sad");
    _currentCount.setValue(Math::SaturatingAdd(_currentCount.value(), hasGrown ? 1 : -1));
    SetFillAmount();
}

void QuimbleCounterPanel::SetFillAmount() {
    if (!_radialFill)
        return;
    const int target = _targetCount.value();
    // A target of zero gives an empty ring instead of a division by zero. With 3 of 12 the ring is
    // a quarter full, and at 12 of 12 the animator is triggered.
    const float fill = target == 0 ? 0 : static_cast<float>(_currentCount.value()) / static_cast<float>(target);
    _radialFill->setFillAmount(fill);
    if (fill >= 1)
        _counterAnimator->SetTrigger("Happy");
}

} // namespace Tarn
