#pragma once

#include "framework/state/SharedVariableReference.h"
#include "game/ui/BaseUIPanel.h"

namespace Engine {
class Button;
class Text;
class UIImage;
} // namespace Engine

namespace Tarn {

class QuimbleManager;

/// The size of the colony, in a ring that fills towards a target.
class QuimbleCounterPanel final : public BaseUIPanel {
    REFLECTED(QuimbleCounterPanel, BaseUIPanel);

public:
    /// The number that it shows: those on the island and those in space.
    std::int64_t combinedQuimbleCount() const { return _combinedQuimbleCount; }

    void SetRadialFillActive(bool isActive);
    /// Empties the ring.
    void UpdateRadialFillTarget(int target);

private:
    void Setup() override;
    void OnStart() override;
    void TearDownPanel() override;
    void OnUpdate() override;

    void OnClicked();
    void UpdateQuimbleCounter(int newCount);
    void SetFillAmount();

    Ref<Text> _label;
    Ref<UIImage> _radialFill;
    Ref<Animator> _counterAnimator;
    Ref<Button> _button;
    SharedBoolReference _isCounterActive;
    SharedIntReference _currentCount;
    SharedIntReference _targetCount;
    float _normalFontSize = 50;
    float _maxFontSize = 200;

    Ref<QuimbleManager> _quimbleManager;
    int _cachedQuimbleCount = 1;
    std::int64_t _combinedQuimbleCount = 0;
};

} // namespace Tarn
