#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Slider;
class Sprite;
class UIImage;
} // namespace Engine

namespace Tarn {

/// How far a structure has been built, and of what.
class StructureConstructableUI final : public Component {
    REFLECTED(StructureConstructableUI, Component);

public:
    void SetResourceIcon(Ref<Sprite> sprite);
    void UpdateProgress(int current, int max);

private:
    Ref<Slider> _progressBar;
    Ref<UIImage> _resourceNeedIcon;
};

/// A dial that fills in eighths.
class StructureTimerUI final : public Component {
    REFLECTED(StructureTimerUI, Component);

public:
    /// Of 0..1. An eighth shows as soon as it has begun.
    void SetFill(float percent);
    void SetVisible(bool isVisible);

private:
    Ref<UIImage> _fill;
};

} // namespace Tarn
