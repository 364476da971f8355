#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tarn {

/// Animates its object's scale at each enable.
class SimpleTweenScript final : public Component {
    REFLECTED(SimpleTweenScript, Component);

    void OnEnable() { Tweens::Scale(transform(), _settings); }

    Vector3TweenSettings _settings;
};

} // namespace Tarn
