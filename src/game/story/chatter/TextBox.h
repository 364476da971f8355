#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "game/ui/TarnTextAnimator.h"

namespace Engine {
class LayoutElement;
}

namespace BrindleTools {
class FollowObject;
}

namespace Murmel {
class AudioAsset;
}

namespace Tarn {

class SpriteAnimator;
class WorldSpaceScaler;

/// The box over a creature in which a scripted line is typed. It stays until it is tapped away, and meanwhile counts
/// against the chatter's caps.
class TextBox final : public BWBehaviour {
    REFLECTED(TextBox, BWBehaviour);

public:
    bool shown() const { return _shown; }
    /// While it types.
    bool animating() const { return _animating; }
    /// May be empty.
    Ref<WorldSpaceScaler> worldSpaceScaler() const { return _worldSpaceScaler; }

    void Show(std::string_view text, bool animate);
    void Hide();
    /// The offset is along the camera's axes.
    void Follow(Transform* target, Vector3 offset);
    /// Finishes the typing, or else hides the box. A tap right after the last is ignored.
    void OnTap(Vector2 screenPos);

private:
    static constexpr int DEFAULT_TEXT_SPEED = 40;
    static constexpr float TAP_AVAIL_DELAY = 0.2F;

    void BWAwake();
    void BWOnDestroy() { Close(); }

    void Close();
    void OnTextAnimComplete();
    void setAnimating(bool animating);

    /// With one, the box is as narrow as its text allows.
    Ref<LayoutElement> _layoutElement;
    float _maxWidth = 200;
    Ref<Text> _text;
    /// It plays "Idle" during the typing and "Active" after it.
    Ref<SpriteAnimator> _spriteAnimator;
    Ref<SceneObject> _skipIndicator;
    Ref<WorldSpaceScaler> _worldSpaceScaler;
    /// Played when the typing ends.
    Ref<Murmel::AudioAsset> _textBoxTapSource;

    float _lastTapTime = 0;
    Ref<FollowObject> _follow;
    bool _shown = false;
    bool _animating = false;
    Own<TarnTextAnimator> _textAnimator = Make<TarnTextAnimator>();
};

} // namespace Tarn
