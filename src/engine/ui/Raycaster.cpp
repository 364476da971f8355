/*
 * Finds the raycast targets under a screen point by walking the shown canvases in their drawing
 * order. CanvasesFromTop sorts the canvases topmost first, and a HitWalk over each reports its
 * hits from back to front, so All and Topmost have to turn that order round. All goes through the
 * whole list, while Topmost stops at the first canvas with a hit. The list is one static vector,
 * rebuilt by each call.
 */
#include "engine/ui/Raycaster.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

/// Reports the hits of one canvas from the back to the front.
template <class Report>
class HitWalk final : public CanvasWalk {
public:
    HitWalk(const Canvas& canvas, Vector2 screenPoint, Report report)
        : CanvasWalk(canvas), _screenPoint(screenPoint), _camera(canvas.eventCamera()), _report(report) {}

private:
    void Visit(Graphic& graphic, const Context& context) override {
        if (!graphic.isRaycastTarget() || !context.blocksRaycasts || !HasRaycaster(*context.canvas))
            return;
        if (graphic.rectTransform().ContainsScreenPoint(_screenPoint, _camera) && !IsMasked(context))
            _report(UIHit{graphic.sceneObject(), _camera});
    }

    static bool HasRaycaster(const Canvas& canvas) {
        const auto* raycaster = canvas.GetComponent<GraphicRaycaster>();
        return raycaster && raycaster->enabled();
    }

    bool IsMasked(const Context& context) const {
        if (!context.clip)
            return false;
        // The clip is tested in the space of the walked canvas, not in that of the graphic. A
        // point that misses the canvas plane counts as masked.
        const std::optional<Vector2> point = canvas().rectTransform().ScreenToLocal(_screenPoint, _camera);
        return !point || !context.clip->Contains(*point);
    }

    Vector2 _screenPoint;
    Camera* _camera;
    Report _report;
};

bool IsOnScreen(const Canvas& canvas) {
    if (canvas.isOverlay())
        return true;
    const Camera* camera = canvas.eventCamera();
    return camera && camera->isActiveAndEnabled() && !camera->targetTexture();
}

} // namespace

std::vector<UIHit> Raycaster::All(Vector2 screenPoint) {
    std::vector<UIHit> hits;
    for (const Canvas* canvas : CanvasesFromTop()) {
        const std::ptrdiff_t first = std::ssize(hits);
        // Inserting at this canvas's first slot reverses the walk: hits reported as A, B, C end as
        // C, B, A, behind those of the canvases above.
        HitWalk(*canvas, screenPoint, [&](const UIHit& hit) { hits.insert(hits.begin() + first, hit); }).Run();
    }
    return hits;
}

std::optional<UIHit> Raycaster::Topmost(Vector2 screenPoint) {
    std::optional<UIHit> topmost;
    for (const Canvas* canvas : CanvasesFromTop()) {
        // Each hit overwrites the one behind it, so the frontmost is left.
        HitWalk(*canvas, screenPoint, [&](const UIHit& hit) { topmost = hit; }).Run();
        if (topmost)
            break;
    }
    return topmost;
}

const std::vector<const Canvas*>& Raycaster::CanvasesFromTop() {
    static std::vector<const Canvas*> sorted;
    sorted.clear();
    for (const Ref<Canvas>& canvas : GetSystem<CanvasSystem>().canvases) {
        if (!canvas->isSortedApart() || !canvas->isShown() || !IsOnScreen(*canvas))
            continue;
        const auto isAbove = [&](const Canvas* other) { return IsDrawnBefore(*canvas, *other); };
        // It goes in after the canvases that are drawn later. Between equals, the later one in the
        // system's list comes first.
        sorted.insert(std::ranges::partition_point(sorted, isAbove), canvas.Get());
    }
    return sorted;
}

bool Raycaster::IsDrawnBefore(const Canvas& a, const Canvas& b) {
    const auto rankOf = [](const Canvas& canvas) {
        const Camera* camera = canvas.eventCamera();
        const Transform& eye = camera ? camera->transform() : canvas.transform();
        const SortKey key = canvas.SortKeyFrom(eye.position(), eye.forward());
        // Compared from left to right, the higher rank being on top: no camera beats any camera,
        // then an overlay camera beats others. Depth is negated because the farther canvas is
        // drawn first.
        return std::tuple(!camera, camera && camera->isOverlay(), camera ? camera->priority() : 0, key.layer, key.order,
                          -key.depth);
    };
    return rankOf(a) < rankOf(b);
}

} // namespace Engine
