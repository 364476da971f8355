#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

enum class CanvasMode {
    /// Over everything, with a world unit to the pixel.
    Overlay,
    /// Filling the view of its camera, which draws it. Without a camera it is an overlay.
    Camera,
    /// A flat thing in the world.
    World,
};

/// Draws the graphics on and below its object, in hierarchy order. Disabling it hides them, and those of the canvases
/// nested in it, at no further cost; their objects go on updating.
///
/// The mode, camera and scale are those of the root canvas, whichever canvas is asked.
class Canvas final : public Drawable {
    REFLECTED(Canvas, Drawable);

public:
    CanvasMode mode() const { return rootCanvas()._mode; }
    void setMode(CanvasMode mode);
    /// What draws a canvas in camera mode, and through which a world canvas is pointed at.
    Camera* worldCamera() const;
    void setWorldCamera(Camera* camera);
    /// What turns screen points into rays for this canvas: null for an overlay, the main camera for a world canvas
    /// that names none.
    Camera* eventCamera() const;

    /// Higher ones are drawn later and hit first. A nested canvas has its own only when it overrides sorting.
    int sortingLayer() const { return _sortingLayer; }
    void setSortingLayer(int layer) { _sortingLayer = layer; }
    int sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int order) { _sortingOrder = order; }
    bool overridesSorting() const { return _overridesSorting; }
    void setOverridesSorting(bool overrides) { _overridesSorting = overrides; }

    /// Pixels for each canvas unit; 1 in the world.
    float scaleFactor() const;
    /// The part of the screen, or of its camera's texture, that it covers.
    Rect pixelRect() const;

    bool isRootCanvas() const { return !parentCanvas(); }
    /// The nearest above it, enabled or not.
    Canvas* parentCanvas() const;
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;
    /// Whether it and every canvas above it is enabled and active.
    bool isShown() const;
    bool isOverlay() const;
    /// Whether it has its own place in the order of drawing, as against being drawn as a part of its parent.
    bool isSortedApart() const { return _overridesSorting || isRootCanvas(); }

    RectTransform& rectTransform() const;

private:
    friend class CanvasSystem;
    friend class Raycaster;

    void Awake();
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged();

    std::optional<SortKey> Place(const View& view) override;
    void Draw(Batcher& batcher) override;

    /// Gives a root canvas the size and pose that cover its screen.
    void FitToScreen();
    SortKey SortKeyFrom(Vector3 eye, Vector3 forward) const;

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    float _planeDistance = 1;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    bool _overridesSorting = false;
};

/// Lets pointers hit the graphics of the canvas on its object. A nested canvas needs one of its own.
class GraphicRaycaster final : public Component {
    REFLECTED(GraphicRaycaster, Component);
};

} // namespace Engine
