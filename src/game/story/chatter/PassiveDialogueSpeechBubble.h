#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class LayoutElement;
class Text;
} // namespace Engine

namespace BrindleTools {
class FollowObject;
}

namespace Tarn {

class WorldSpaceScaler;

/// A line of chatter over a creature. It is pooled, and hides by itself when its time is up.
class PassiveDialogueSpeechBubble final : public Component {
    REFLECTED(PassiveDialogueSpeechBubble, Component);

public:
    /// Its holder must forget it now, as it goes back to the pool. Listeners are dropped after they have heard this.
    Event<> onHidden;

    bool shown() const { return _shown; }

    /// While it is shown, this replaces its text and its time.
    void Show(std::string_view text, float autoAdvanceDuration);
    void Hide();
    /// Jumps there at once. The offset is along the camera's axes.
    void Follow(Transform* target, Vector3 offset);

private:
    static constexpr float TEMP_AUTO_ADVANCE_TIME = 3;

    void Awake();
    void Update();

    /// With one, the bubble is as narrow as its text allows.
    Ref<LayoutElement> _layoutElement;
    float _maxWidth = 200;
    Ref<Text> _text;
    Ref<WorldSpaceScaler> _worldSpaceScaler;

    Ref<FollowObject> _follow;
    float _autoAdvanceTimer = TEMP_AUTO_ADVANCE_TIME;
    bool _shown = false;
};

} // namespace Tarn
