#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/Timer.h"
#include "game/ui/TarnTextAnimator.h"

namespace Murmel {
class AudioAsset;
}

namespace Tarn {

/// One line in the console. It types its text, and then blinks its cursor until it is tapped or advances by itself.
class ConsoleTextBoxLine final : public Component {
    REFLECTED(ConsoleTextBoxLine, Component);

public:
    Event<> onComplete;

    /// From `Show` until it is complete.
    bool isActive() const { return _isActive; }
    /// While it types.
    bool animating() const { return _animating; }

    /// `textSpeed` is in characters a second.
    void Show(std::string_view text, bool animate, float textSpeed, bool autoAdvance);
    /// Finishes the typing, or else completes the line. A tap right after either has begun is ignored.
    void OnTap();
    /// Only the first call counts.
    void Complete();
    /// Dims it, as a line of the past.
    void Fade();

private:
    static constexpr float CURSOR_DURATION = 0.5F;
    static constexpr float TAP_AVAIL_DELAY = 0.2F;
    static constexpr float AUTO_ADVANCE_DELAY = 0.5F;

    void Update();
    void OnDestroy() { _textAnimator->Cancel(false); }

    void Blink();
    void OnTextAnimComplete();
    bool advancesByItself() const { return _autoAdvance || _textAnimator->autoadvance(); }
    void ShowSkipIndicator(bool show);

    Ref<Text> _text;
    /// Shown while it waits for a tap.
    Ref<SceneObject> _skipIndicator;
    /// Played when the typing ends.
    Ref<Murmel::AudioAsset> _textBoxTapSource;

    bool _isActive = false;
    bool _animating = false;
    bool _autoAdvance = false;
    bool _firstFrame = false;
    float _lastTapTime = 0;
    Own<TarnTextAnimator> _textAnimator = Make<TarnTextAnimator>();
    Timer _cursorBlinkTimer{CURSOR_DURATION};
    bool _cursorShown = false;
    float _autoAdvanceTimer = 0;
};

} // namespace Tarn
