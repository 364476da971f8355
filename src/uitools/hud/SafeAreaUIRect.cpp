/*
 * Maps the screen's safe area to the anchors of a rectangle, polled on enabling and at each
 * update. The last area applied is cached, so the layout is touched only on a change.
 */
#include "uitools/hud/SafeAreaUIRect.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace BT::Packages::UITools {

DESCRIBE(SafeAreaUIRect) {
    type.Field("_rect", &SafeAreaUIRect::_rect).Field("_canvas", &SafeAreaUIRect::_canvas);
}

void SafeAreaUIRect::UpdateScale() {
    const Rect safeArea = Screen::safeArea();
    if (safeArea == _cachedSafeArea || safeArea.width <= 1 || safeArea.height <= 1)
        return;
    _cachedSafeArea = safeArea;

    const Rect screen(Vector2::zero, _canvas ? _canvas->pixelRect().size() : Vector2::zero);
    // With a canvas 2000 pixels wide, a safe area from 100 to 1900 gives the anchors 0.05 and
    // 0.95.
    _rect->setAnchorMin(_canvas ? screen.PointToNormalized(safeArea.min()) : Vector2::zero);
    _rect->setAnchorMax(_canvas ? screen.PointToNormalized(safeArea.max()) : Vector2::one);
    _rect->SetOffsets(Vector2::zero, Vector2::zero);
}

void SafeAreaUIRect::Awake() {
    if (!_rect)
        _rect = GetComponent<RectTransform>();
    if (!_canvas)
        _canvas = GetComponent<Canvas>();
}

} // namespace BT::Packages::UITools
