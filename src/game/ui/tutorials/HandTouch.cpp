/*
 * Shows, hides and swaps the picture at the fingertip; ToggleTouchEffect changes only the sprite,
 * so it takes ShowTouch to make a hidden picture visible.
 */
#include "game/ui/tutorials/HandTouch.h"

#include "engine/render/Sprite.h"
#include "engine/ui/UIImage.h"

namespace Tarn {

DESCRIBE(HandTouch) {
    using C = HandTouch;
    type.Field("_touchEffect", &C::_touchEffect);
    type.Field("_touchEffectOn", &C::_touchEffectOn).Field("_touchEffectOff", &C::_touchEffectOff);
}

void HandTouch::ShowTouch() {
    _touchEffect->setEnabled(true);
}

void HandTouch::HideTouch() {
    // HideHand may come here during teardown.
    if (_touchEffect)
        _touchEffect->setEnabled(false);
}

void HandTouch::ToggleTouchEffect(bool isTouching) {
    _touchEffect->setSprite((isTouching ? _touchEffectOn : _touchEffectOff).Get());
}

} // namespace Tarn
