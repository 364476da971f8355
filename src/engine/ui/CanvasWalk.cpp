/*
 * Visits the graphics of one canvas depth first, a parent before its children, and hands each the
 * alpha, raycast blocking and clip gathered on the way down. `Run` starts with the groups above
 * the canvas, and `Enter` then adds what each object contributes.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void CanvasWalk::Run() {
    Enter(_canvas.transform(), ContextBelow(_canvas.transform().parent()));
}

Matrix4 CanvasWalk::ToCanvas(const Transform& object) {
    // Worked out once for each walk, so the canvas must not move while it runs.
    if (!_worldToCanvas)
        _worldToCanvas = _canvas.transform().worldToLocal();
    return *_worldToCanvas * object.localToWorld();
}

// Groups reach into a canvas that is sorted apart. Masks do not: that is how a pop-up gets out of a scroll view.
CanvasWalk::Context CanvasWalk::ContextBelow(const Transform* object) {
    if (!object)
        return {};
    // The parents come first, so that groups apply from the outermost inwards.
    Context context = ContextBelow(object->parent());
    Apply(object->GetComponent<CanvasGroup>(), context);
    return context;
}

void CanvasWalk::Apply(const CanvasGroup* group, Context& context) {
    if (!group || !group->enabled())
        return;
    const bool inherits = !group->ignoresParentGroups();
    // A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 if it ignores its parents.
    context.alpha = group->alpha() * (inherits ? context.alpha : 1);
    context.blocksRaycasts = group->blocksRaycasts() && (context.blocksRaycasts || !inherits);
}

void CanvasWalk::Enter(const Transform& object, Context context) {
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const RectTransform::Parts& parts = rect->_parts;
        if (const Canvas* nested = parts.canvas.Get()) {
            // A disabled canvas hides its whole branch, and one that overrides sorting is drawn in
            // its own turn.
            if (nested != &_canvas && (!nested->enabled() || nested->overridesSorting()))
                return;
            context.canvas = nested;
        }
        // Group and mask come before the graphic, so they also affect the one on their own object.
        Apply(parts.group.Get(), context);
        if (parts.mask && parts.mask->enabled())
            Clip(*rect, context);
        if (parts.graphic && parts.graphic->enabled())
            Visit(*parts.graphic, context);
    }
    for (const Ref<Transform>& child : object.children()) {
        // The context goes by value, so nothing that a child adds reaches its siblings.
        if (child->sceneObject().activeSelf())
            Enter(*child, context);
    }
}

void CanvasWalk::Clip(const RectTransform& mask, Context& context) {
    const Matrix4 toCanvas = ToCanvas(mask.transform());
    const Vector2 a = toCanvas.MultiplyAffine(Vector3(mask.rect().min())).xy();
    const Vector2 b = toCanvas.MultiplyAffine(Vector3(mask.rect().max())).xy();
    // A negative scale can swap the corners, so they are put in order again.
    const Rect area = Rect::FromMinMax(Vector2::Min(a, b), Vector2::Max(a, b));
    context.clip = context.clip ? context.clip->Intersection(area) : area;
}

} // namespace Engine
