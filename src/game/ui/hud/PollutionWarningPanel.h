#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Engine {
class Sprite;
class Text;
class UIImage;
} // namespace Engine

namespace Tarn {

class PollutionManager;
class SpriteAnimator;

/// Shows how many buildings are polluted, while any is.
class PollutionWarningPanel final : public BaseUIPanel {
    REFLECTED(PollutionWarningPanel, BaseUIPanel);

public:
    /// Waves a flag for some seconds, unless it is doing so.
    void ShowAlert();
    void HideAlert();

private:
    void Setup() override;
    void OnStart() override {}
    void TearDownPanel() override;
    void OnBecomeVisible() override;

    void ShowCount();
    Routine IEAlert();
    /// Shows and hides the flag that often.
    Routine IEBlink(int times);

    Ref<Text> _text;
    Ref<SpriteAnimator> _spriteAnimator;
    Ref<SpriteAnimator> _alertSpriteAnimator;
    Ref<UIImage> _alertImage;
    Ref<Sprite> _initialSprite;

    bool _isAlerting = false;
    Ref<PollutionManager> _pollutionManager;
    RoutineHandle _activeCoroutine;
};

} // namespace Tarn
