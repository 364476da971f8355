#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Sprite;
class UIImage;
} // namespace Engine

namespace Tarn {

/// The picture under the fingertip of a tutorial's hand.
class HandTouch final : public Component {
    REFLECTED(HandTouch, Component);

public:
    void ShowTouch();
    void HideTouch();
    void ToggleTouchEffect(bool isTouching);
    void SetOnSprite(Ref<Sprite> sprite) { _touchEffectOn = sprite; }

private:
    Ref<UIImage> _touchEffect;
    Ref<Sprite> _touchEffectOn;
    Ref<Sprite> _touchEffectOff;
};

} // namespace Tarn
