/*
 * Turns build progress and timer values into the fill of a bar and of a dial.
 */
#include "game/ui/readouts/ProgressReadouts.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"

namespace Tarn {

DESCRIBE(StructureConstructableUI) {
    using C = StructureConstructableUI;
    type.Field("_progressBar", &C::_progressBar).Field("_resourceNeedIcon", &C::_resourceNeedIcon);
}

void StructureConstructableUI::SetResourceIcon(Ref<Sprite> sprite) {
    if (_resourceNeedIcon)
        _resourceNeedIcon->setSprite(sprite.Get());
}

void StructureConstructableUI::UpdateProgress(int current, int max) {
    // A structure that needs nothing counts as complete, which also keeps the division from a
    // zero. The casts come before the division, as whole numbers would give 0 until the end: 3 of
    // 4 shows 0.75, and 5 of 4 is held at 1.
    _progressBar->setValue(max == 0 ? 1 : Math::Clamp01(static_cast<float>(current) / static_cast<float>(max)));
}

DESCRIBE(StructureTimerUI) {
    type.Field("_fill", &StructureTimerUI::_fill);
}

void StructureTimerUI::SetFill(float percent) {
    constexpr float kSteps = 8;
    // Rounds up to a whole step: 0.3 * 8 is 2.4, which becomes 3, so the dial shows 0.375. Exactly
    // 0 stays empty.
    _fill->setFillAmount(Math::Ceil(percent * kSteps) / kSteps);
}

void StructureTimerUI::SetVisible(bool isVisible) {
    sceneObject().SetActive(isVisible);
}

} // namespace Tarn
