/*
 * Small independent components that fit the interface to the screen: its aspect ratio, its safe
 * area and the width of a text. The scaler acts once in `Awake`, the safe area is compared in each
 * `Update`, and the text width follows change events.
 */
#include "game/ui/ScreenFitting.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/debug/TarnDebugCheats.h"

namespace Tarn {

DESCRIBE(TabletUIScaler) {
    using C = TabletUIScaler;
    type.PublicField("tabletReferenceHeight", &C::tabletReferenceHeight);
    type.PublicField("phoneReferenceHeight", &C::phoneReferenceHeight);
}

bool TabletUIScaler::IsTablet() {
    // Without the casts, 1600 by 1200 would give 1 instead of 1.33.
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) < TABLET_ASPECT_THRESHOLD;
}

void TabletUIScaler::Awake() {
    if (CanvasScaler* scaler = GetComponent<CanvasScaler>())
        scaler->referenceResolution.y = IsTablet() ? tabletReferenceHeight : phoneReferenceHeight;
}

DESCRIBE(SafeAreaHandler) {}

void SafeAreaHandler::Update() {
    const Rect area = Screen::safeArea();
    // Stores the new area and compares the old one, so the anchors are set only after a change.
    if (std::exchange(_lastSafeArea, area) == area)
        return;
    const Vector2 screen(Screen::size());
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    // Anchors are fractions of the screen: an area from 100 to 1900 on a width of 2000 gives 0.05
    // and 0.95.
    rect->SetAnchors(Horizontal, area.x / screen.x, (area.x + area.width) / screen.x);
    rect->SetAnchors(Vertical, area.y / screen.y, (area.y + area.height) / screen.y);
}

DESCRIBE(SafeAreaOverlay) {}

void SafeAreaOverlay::Show(bool isShown) {
    sceneObject().SetActive(isShown);
}

void SafeAreaOverlay::Start() {
    Show(TarnDebugCheats::SHOW_SAFE_AREA_OVERLAY);
}

DESCRIBE(TextMaxWidth) {
    using C = TextMaxWidth;
    type.Field("_maxWidth", &C::_maxWidth).Field("_layoutElement", &C::_layoutElement).Field("_text", &C::_text);
}

void TextMaxWidth::OnEnable() {
    Text::onAnyChanged().Add(this, &TextMaxWidth::OnTextChanged);
}

void TextMaxWidth::OnDisable() {
    Text::onAnyChanged().Remove(this, &TextMaxWidth::OnTextChanged);
}

void TextMaxWidth::OnTextChanged(Text& text) {
    // The event reports every text, so others are ignored. With a maximum of 300, a text of 180
    // keeps 180 and one of 420 gets 300.
    if (&text == _text.Get() && _layoutElement)
        _layoutElement->setPreferredWidth(Math::Min(_maxWidth, text.preferredWidth()));
}

} // namespace Tarn
