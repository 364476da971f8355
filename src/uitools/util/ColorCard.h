#pragma once

#include "engine/math/Color.h"
#include "framework/runtime/BWCoroutine.h"
#include "framework/runtime/BWSingletonBehaviour.h"
#include "uitools/Prelude.h"

namespace Engine {
class Canvas;
class UIImage;
} // namespace Engine

namespace BT::Packages::UITools::Util {

/// One colour over the whole screen, for fades. It is opaque black from its first use, and blocks no input.
///
/// Fades run in real time, and the latest one takes the card over. A routine may yield the answer to wait for the end.
/// The callback comes once, whether the fade has arrived, been taken over or been stopped. While the program quits no
/// fade starts: the answer is then empty and the callback never comes.
class ColorCard final : public BWSingletonBehaviour<ColorCard> {
    REFLECTED(ColorCard, BWSingletonBehaviour<ColorCard>);

public:
    /// Before each kind of fade, and after its callback.
    static inline Event<> onBeginFadeToBlack;
    static inline Event<> onCompleteFadeToBlack;
    static inline Event<> onBeginFadeToColor;
    static inline Event<> onCompleteFadeToColor;
    static inline Event<> onBeginFadeToPicture;
    static inline Event<> onCompleteFadeToPicture;

    static Shared<BWCoroutine> FadeToBlack(float duration, Action<> callback = {});
    static Shared<BWCoroutine> FadeToColor(Color color, float duration, Action<> callback = {});
    /// Makes the card transparent, keeping its hue. The delay is in scaled time.
    static Shared<BWCoroutine> FadeToPicture(float duration, float delay = 0, Action<> callback = {});

    Color currentColor() const { return _color; }
    bool requiresGameInstance() const override { return false; }

private:
    void InitializeInternal() override;

    static Shared<BWCoroutine> StartFade(Color color, float duration, float delay, Action<> callback,
                                         const Event<>& onBegin, const Event<>& onComplete);
    Routine FadeTo(Color color, float duration, float delay);
    /// Also switches the canvas off while nothing of it can be seen.
    void SetColor(Color color);

    Ref<Canvas> _canvas;
    Ref<UIImage> _image;
    bool _offscreen = false;
    /// The number of the newest fade.
    unsigned _currentId = 0;
    Color _color = Color::black;
};

} // namespace BT::Packages::UITools::Util
