#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Sprite;
class Text;
class UIImage;
} // namespace Engine

namespace Tarn {

class SpriteAnimator;

/// Pops up what a factory has made.
class GemOutputUI final : public Component {
    REFLECTED(GemOutputUI, Component);

public:
    /// Hides it.
    void Setup();
    void ShowFactoryProductionAmount(std::int64_t amount);
    void DoProductionAmountPopup();

private:
    Ref<Text> _text;
    Ref<SpriteAnimator> _anim;
};

/// Pops up what has been delivered to a part of a bridge.
class BridgeDeliveryUI final : public Component {
    REFLECTED(BridgeDeliveryUI, Component);

public:
    void ShowBridgeProgress(std::int64_t amount, Ref<Sprite> image);
    void DoProductionAmountPopup();

private:
    void Start();

    Ref<Text> _text;
    Ref<UIImage> _image;
};

} // namespace Tarn
