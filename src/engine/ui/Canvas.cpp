/*
 * Fits root canvases to their screens and draws each canvas by walking its graphics. `FitToScreen`
 * runs again when the mode, camera or parent changes, and `CanvasSystem` calls it for the enabled
 * canvases in each layout step. At drawing time `Place` gives a view the sort key, or nothing if
 * the canvas does not belong in it, and `Draw` runs a `DrawWalk`. Questions about camera, scale
 * and overlay go to the root canvas, whereas the setters write to the canvas itself.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

class DrawWalk final : public CanvasWalk {
public:
    DrawWalk(const Canvas& canvas, Batcher& batcher) : CanvasWalk(canvas), _batcher(batcher) {}

private:
    void Visit(Graphic& graphic, const Context& context) override {
        Color tint = graphic.tint();
        tint.a *= context.alpha;
        if (tint.a <= 0)
            return;
        // Without a mask the mesh can stay in its own space, and the graphic's matrix takes it
        // straight to the world.
        if (!context.clip)
            return graphic.mesh().Draw(_batcher, graphic.materialForRendering(),
                                       {graphic.transform().localToWorld(), tint});

        // The batcher clips before it transforms, so the mesh has to be in the mask's space.
        static UIMesh inCanvas;
        // One scratch mesh serves all masked graphics, and the next of them overwrites it.
        inCanvas.SetTransformed(graphic.mesh(), ToCanvas(graphic.transform()));
        // The vertices are in canvas space by now, so the matrix is the canvas's; the graphic's
        // own would apply its transform twice.
        inCanvas.Draw(_batcher, graphic.materialForRendering(),
                      {canvas().transform().localToWorld(), tint, context.clip});
    }

    Batcher& _batcher;
};

/// Leaves a transform that is in place alone, as each change makes everything below it work out its pose again.
void PutInPlace(Transform& transform, Vector3 position, Quaternion rotation, float scale) {
    if (transform.position() != position || transform.rotation() != rotation)
        transform.SetPose(position, rotation);
    if (!transform.localScale().Equals(Vector3::one * scale))
        transform.setLocalScale(Vector3::one * scale);
}

} // namespace

DESCRIBE_ENUM(CanvasMode, Overlay, Camera, World);

DESCRIBE(Canvas) {
    type.Attribute(ObjectKey{"canvas"})
        .Attribute(RequiresComponent{&TypeOf<RectTransform>()})
        .Attribute(ExecutionOrder{-1900})
        .Field("mode", &Canvas::_mode)
        .Field("camera", &Canvas::_camera)
        .Field("planeDistance", &Canvas::_planeDistance)
        .Field("sortingLayer", &Canvas::_sortingLayer)
        .Field("sortingOrder", &Canvas::_sortingOrder)
        .Field("overridesSorting", &Canvas::_overridesSorting);
}

DESCRIBE(GraphicRaycaster) {
    type.Attribute(ObjectKey{"raycaster"}).Attribute(RequiresComponent{&TypeOf<Canvas>()});
}

// On a nested canvas the value is only stored: `mode` goes on answering the root's until this
// canvas becomes a root itself.
void Canvas::setMode(CanvasMode mode) {
    _mode = mode;
    FitToScreen();
}

Camera* Canvas::worldCamera() const {
    return rootCanvas()._camera.Get();
}

void Canvas::setWorldCamera(Camera* camera) {
    _camera = camera;
    FitToScreen();
}

Camera* Canvas::eventCamera() const {
    const Canvas& root = rootCanvas();
    if (root._mode == CanvasMode::Overlay)
        return nullptr;
    // Only a world canvas falls back to the main camera. One in camera mode without a camera
    // answers null, as it counts as an overlay.
    return root._camera || root._mode == CanvasMode::Camera ? root._camera.Get() : Camera::main();
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    const auto* scaler = root.GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() && root._mode != CanvasMode::World ? scaler->ScaleFor(root.pixelRect().size())
                                                                          : 1;
}

Rect Canvas::pixelRect() const {
    const Camera* camera = eventCamera();
    return {Vector2::zero, Vector2(camera ? camera->pixelSize() : Screen::size())};
}

Canvas* Canvas::parentCanvas() const {
    // The search begins at the parent, so that the canvas does not find itself, and takes in
    // inactive objects, so that hiding a parent does not turn a nested canvas into a root.
    const Transform* parent = transform().parent();
    return parent ? parent->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* parent = parentCanvas();
    return parent ? parent->rootCanvas() : *this;
}

const Canvas& Canvas::rootCanvas() const {
    return const_cast<Canvas&>(*this).rootCanvas();
}

bool Canvas::isShown() const {
    if (!isActiveAndEnabled())
        return false;
    const Canvas* parent = parentCanvas();
    return !parent || parent->isShown();
}

bool Canvas::isOverlay() const {
    const Canvas& root = rootCanvas();
    return root._mode == CanvasMode::Overlay || (root._mode == CanvasMode::Camera && !root._camera);
}

RectTransform& Canvas::rectTransform() const {
    return *GetComponent<RectTransform>();
}

void Canvas::Awake() {
    // `CanvasWalk` reads nested canvases from here rather than searching each object for
    // components.
    rectTransform()._parts.canvas = this;
    FitToScreen();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    GetSystem<CanvasSystem>().canvases.emplace_back(this);
    // Fitted first, so that the size is set before the layouts below resume.
    FitToScreen();
    Layout::Resume(transform());
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(GetSystem<CanvasSystem>().canvases, Ref<Canvas>(this));
}

void Canvas::OnParentChanged() {
    // A move can turn a root into a nested canvas or the reverse, and the fitting handles both.
    FitToScreen();
}

void Canvas::FitToScreen() {
    RectTransform& rect = rectTransform();
    if (_mode == CanvasMode::World || !isRootCanvas()) {
        // A screen size is the mark of an earlier fitting. The pose is reset just once, when that
        // ends; after that, later calls leave alone whatever pose the canvas is given.
        if (rect._screenSize) {
            transform().setLocalScale(Vector3::one);
            transform().setLocalRotation(Quaternion::identity);
            transform().setLocalPosition(Vector3::zero);
            rect.SetScreenSize(std::nullopt);
        }
        return;
    }

    // At least one pixel each way, as the height is a divisor below.
    const Vector2 pixels = Vector2::Max(pixelRect().size(), Vector2::one);
    const float factor = scaleFactor();
    // With 1920x1080 pixels and a factor of 2 the canvas is 960x540 units, and the scale of 2
    // below makes it cover the screen again.
    rect.SetScreenSize(pixels / factor);
    if (isOverlay())
        return PutInPlace(transform(), Vector3(pixels / 2), Quaternion::identity, factor);
    // Only camera mode with a camera gets this far, so `_camera` is not null.
    const Transform& eye = _camera->transform();
    // The height of the view at the plane, shared out among the pixels: a half extent of 5.4 over
    // 1080 pixels gives 0.01 world units for each.
    const float unitsPerPixel = 2 * _camera->HalfExtentsAt(_planeDistance).y / pixels.y;
    PutInPlace(transform(), eye.position() + eye.forward() * _planeDistance, eye.rotation(), unitsPerPixel * factor);
}

SortKey Canvas::SortKeyFrom(Vector3 eye, Vector3 forward) const {
    // An overlay has no distance from the eye, so layer and order alone rank it.
    return {_sortingLayer, _sortingOrder, isOverlay() ? 0 : Vector3::Dot(transform().position() - eye, forward)};
}

std::optional<SortKey> Canvas::Place(const View& view) {
    // A nested canvas without its own sorting gets no key, because the walk of the canvas above
    // draws it.
    if (!isSortedApart() || !isShown())
        return std::nullopt;
    // A world canvas shows in any view that includes the layer of its root. The others belong to
    // one view: that of their camera, or for an overlay, whose event camera is null, the one
    // without a camera.
    const bool isInView = mode() == CanvasMode::World ? view.ShowsLayer(rootCanvas().sceneObject().layer())
                                                      : view.camera == eventCamera();
    return isInView ? std::optional(SortKeyFrom(view.position, view.forward)) : std::nullopt;
}

void Canvas::Draw(Batcher& batcher) {
    DrawWalk(*this, batcher).Run();
}

} // namespace Engine
