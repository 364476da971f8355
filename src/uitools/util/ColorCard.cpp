#include "uitools/util/ColorCard.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"

namespace BT::Packages::UITools::Util {
namespace {

constexpr int kSortingOrder = 100;
constexpr float kLeastVisibleAlpha = 0.001F;
/// A fade that is no longer than this is a cut.
constexpr float kCutSeconds = 0.01F;

} // namespace

DESCRIBE(ColorCard) {}

Shared<BWCoroutine> ColorCard::FadeToBlack(float duration, Action<> callback) {
    return StartFade(Color::black, duration, 0, std::move(callback), onBeginFadeToBlack, onCompleteFadeToBlack);
}

Shared<BWCoroutine> ColorCard::FadeToColor(Color color, float duration, Action<> callback) {
    return StartFade(color, duration, 0, std::move(callback), onBeginFadeToColor, onCompleteFadeToColor);
}

Shared<BWCoroutine> ColorCard::FadeToPicture(float duration, float delay, Action<> callback) {
    const Ref<ColorCard> card = instance();
    const Color transparent = card ? card->_color.WithAlpha(0) : Color::clear;
    return StartFade(transparent, duration, delay, std::move(callback), onBeginFadeToPicture, onCompleteFadeToPicture);
}

void ColorCard::InitializeInternal() {
    // A new canvas is an overlay, and a new rectangle fills the screen.
    _canvas = GetOrAddComponent<Canvas>();
    _canvas->setSortingOrder(kSortingOrder);
    _image = GetOrAddComponent<UIImage>();
    _image->setColor(_color);
}

Shared<BWCoroutine> ColorCard::StartFade(Color color, float duration, float delay, Action<> callback,
                                         const Event<>& onBegin, const Event<>& onComplete) {
    ActionHelper::FireAction(onBegin);
    const Ref<ColorCard> card = instance();
    if (!card)
        return nullptr;

    const auto finish = [card, color, callback, onComplete = &onComplete](bool wasStopped) {
        if (wasStopped && card)
            card->SetColor(color);
        ActionHelper::FireAction(callback);
        ActionHelper::FireAction(*onComplete);
    };
    return AsyncHelper::StartBWCoroutine(card->FadeTo(color, duration, delay), CoroutineType::Core, finish);
}

Routine ColorCard::FadeTo(Color color, float duration, float delay) {
    if (delay > 0)
        co_yield Delay{delay};

    _canvas->setEnabled(true);
    const unsigned myId = ++_currentId;
    const double startTime = Time::realTime();
    const Color startColor = _color;
    while (myId == _currentId && _color != color) {
        const auto elapsed = static_cast<float>(Time::realTime() - startTime);
        SetColor(Color::Lerp(startColor, color, duration > kCutSeconds ? elapsed / duration : 1));
        co_yield NextFrame{};
    }
}

void ColorCard::SetColor(Color color) {
    _color = color;
    _image->setColor(color);
    if (_offscreen ? color.a > kLeastVisibleAlpha : color.a < kLeastVisibleAlpha) {
        _offscreen = !_offscreen;
        _canvas->setEnabled(!_offscreen);
    }
}

} // namespace BT::Packages::UITools::Util
