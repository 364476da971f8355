#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class LayoutElement;
class Text;
} // namespace Engine

namespace Tarn {

/// Gives the canvas scaler of its object a greater reference height on squarer screens.
class TabletUIScaler final : public Component {
    REFLECTED(TabletUIScaler, Component);

public:
    static constexpr float TABLET_ASPECT_THRESHOLD = 1.5F;

    float tabletReferenceHeight = 1440;
    float phoneReferenceHeight = 1080;

    static bool IsTablet();

private:
    void Awake();
};

/// Fits the rectangle of its object, whose parent fills the screen, into the safe area.
class SafeAreaHandler final : public Component {
    REFLECTED(SafeAreaHandler, Component);

    void Awake() { Update(); }
    void Update();

    Rect _lastSafeArea;
};

/// Shows the safe area to developers.
class SafeAreaOverlay final : public Component {
    REFLECTED(SafeAreaOverlay, Component);

public:
    void Show(bool isShown);

private:
    void Start();
};

/// Lets a text ask for its natural width, up to a limit.
class TextMaxWidth final : public Component {
    REFLECTED(TextMaxWidth, Component);

    void OnEnable();
    void OnDisable();

    void OnTextChanged(Text& text);

    float _maxWidth = 0;
    Ref<LayoutElement> _layoutElement;
    Ref<Text> _text;
};

} // namespace Tarn
