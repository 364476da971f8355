#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/CanvasScaler.h"

namespace Engine {

/// How the panel space of a document, whose origin is the top left, maps to the screen.
class PanelSettings final : public Asset {
    REFLECTED(PanelSettings, Asset);

public:
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float scale = 1;
    float referenceDpi = 96;
    Vector2Int referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float match = 0;
};

/// The data of a document-based panel. The engine draws canvases only.
class UIDocument final : public Component {
    REFLECTED(UIDocument, Component);

public:
    Ref<PanelSettings> panelSettings;
    /// Of its root element.
    bool isRootVisible = true;
};

} // namespace Engine
