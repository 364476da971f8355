/*
 * Finds the sizes and places of interface rectangles, and puts the work off until it is due. A
 * change climbs from its rectangle through the groups directly above, and the topmost is queued in
 * CanvasSystem with `_needsLayout` set. RebuildDirty later works through that queue. A rebuild
 * walks the tree twice, for widths and then heights; at an object it runs the fitter, then the
 * group, then goes on to the children, because each step reads sizes that the one before may have
 * set.
 */
#include "engine/ui/Layout.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/LayoutGroups.h"

namespace Engine {
namespace {

template <class T>
T* FindEnabled(const Component& beside) {
    // T may be an interface that does not derive from Component, so the enabled state is reached
    // by a cross cast.
    T* found = beside.GetComponent<T>();
    return found && dynamic_cast<const Component*>(found)->enabled() ? found : nullptr;
}

RectTransform* GroupAbove(const RectTransform& rect) {
    RectTransform* parent = rect.parentRect();
    return parent && FindEnabled<LayoutGroup>(*parent) ? parent : nullptr;
}

/// A group's children count before the picture behind them.
LayoutSize MeasureContent(const RectTransform& rect, Axis axis) {
    ILayoutContent* content = FindEnabled<LayoutGroup>(rect);
    if (!content)
        content = FindEnabled<ILayoutContent>(rect);
    return content ? content->MeasureContent(axis) : LayoutSize();
}

bool IsHidden(const RectTransform& rect) {
    const auto* canvas = rect.GetComponentInParent<Canvas>(Inactive::Include);
    return !rect.sceneObject().activeInHierarchy() || (canvas && !canvas->isShown());
}

// A root counts as 1 and its child as 2. An empty reference gets 0 and sorts to the front, where
// RebuildDirty skips it.
int DepthOf(const Ref<RectTransform>& rect) {
    int depth = 0;
    for (const Transform* above = rect ? &rect->transform() : nullptr; above; above = above->parent())
        ++depth;
    return depth;
}

void ReadContentFitter(ContentFitter& fitter, const Json& json, FieldReader& reader) {
    reader.ReadFields(json.isString() ? Json::Object({{"axes", json}}) : json, fitter);
}

void ReadAspectFitter(AspectFitter& fitter, const Json& json, FieldReader& reader) {
    reader.ReadFields(json.isNumber() ? Json::Object({{"ratio", json}}) : json, fitter);
}

} // namespace

void Layout::MarkDirty(RectTransform& rect) {
    RectTransform* top = &rect;
    // The climb ends at the first parent without an enabled group: a label in a row in a column
    // marks the column, since its new size can move everything there.
    while (RectTransform* group = GroupAbove(*top))
        top = group;
    // A flagged rectangle is queued already, or waits for Resume, so it is not added twice.
    if (!top->sceneObject().activeInHierarchy() || top->_needsLayout)
        return;
    if (FindEnabled<LayoutGroup>(*top) || FindEnabled<ILayoutFitter>(*top)) {
        top->_needsLayout = true;
        GetSystem<CanvasSystem>().dirtyLayouts.emplace_back(top);
    }
}

void Layout::RebuildNow(RectTransform& rect) {
    Rebuild(rect);
    if (RectTransform* group = GroupAbove(rect))
        MarkDirty(*group);
}

void Layout::Flush() {
    GetSystem<CanvasSystem>().Flush();
}

LayoutSize Layout::Measure(const RectTransform& rect, Axis axis) {
    const auto* element = FindEnabled<LayoutElement>(rect);
    const auto* fitter = FindEnabled<ContentFitter>(rect);
    const bool isFitted = fitter && fitter->Fits(axis);
    // The present size counts only if nothing else decides it: a stretched one comes from the
    // parent, a fitted one from the content. An element that gives just a minimum leaves it in
    // force.
    const bool hasOwnSize = !rect.Stretches(axis) && !isFitted && !(element && element->Sizes(axis));

    const float ownSize = rect.rect().size()[axis];
    LayoutSize size = hasOwnSize ? LayoutSize{ownSize, ownSize} : MeasureContent(rect, axis);
    size.isExplicit = hasOwnSize || isFitted;
    return element ? element->Override(size, axis) : size;
}

bool Layout::IsInGroup(const RectTransform& rect) {
    const auto* element = FindEnabled<LayoutElement>(rect);
    // The object's own active flag is tested, not its ancestors', so that RebuildNow also works
    // below a hidden parent.
    return rect.sceneObject().activeSelf() && !(element && element->ignoresLayout()) && GroupAbove(rect);
}

int Layout::rebuildCount() {
    return GetSystem<CanvasSystem>().rebuildCount;
}

void Layout::MarkResized(RectTransform& rect) {
    // A layout that is running reaches everything that it resizes.
    const Ref<RectTransform>& rebuilding = GetSystem<CanvasSystem>().rebuilding;
    if (!rebuilding || !rect.transform().IsChildOf(rebuilding->transform()))
        MarkDirty(rect);
}

void Layout::Resume(const Transform& root) {
    // The flag has to be cleared first, as MarkDirty passes over a flagged rectangle.
    if (auto* rect = root.GetComponent<RectTransform>(); rect && std::exchange(rect->_needsLayout, false))
        MarkDirty(*rect);
    for (const Ref<Transform>& child : root.children())
        Resume(*child);
}

void Layout::RebuildDirty() {
    std::vector<Ref<RectTransform>>& dirty = GetSystem<CanvasSystem>().dirtyLayouts;
    // Outer ones go first, and take those inside them along.
    std::ranges::sort(dirty, {}, DepthOf);
    // Rebuilding may append to this very vector. The fixed count leaves newcomers for the next
    // call, and indices stay valid where iterators might not.
    const std::ptrdiff_t count = std::ssize(dirty);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        RectTransform* rect = dirty[i].Get();
        // A cleared flag means that an outer rebuild has covered this one. A hidden one leaves the
        // queue with its flag still set, by which Resume finds it.
        if (rect && rect->_needsLayout && !IsHidden(*rect))
            Rebuild(*rect);
    }
    dirty.erase(dirty.begin(), dirty.begin() + count);
}

void Layout::Rebuild(RectTransform& root) {
    CanvasSystem& system = GetSystem<CanvasSystem>();
    ++system.rebuildCount;
    const Ref<RectTransform> outer = std::exchange(system.rebuilding, &root);
    Guarded(&root, [&root] {
        Arrange(root.transform(), Horizontal);
        Arrange(root.transform(), Vertical);
    });
    system.rebuilding = outer;
}

void Layout::Arrange(const Transform& object, Axis axis) {
    // Cleared in the first pass only, so that a mark made while the layout runs is not wiped out
    // by the second.
    if (auto* rect = object.GetComponent<RectTransform>(); rect && axis == Horizontal)
        rect->_needsLayout = false;
    if (auto* fitter = FindEnabled<ILayoutFitter>(object))
        fitter->Fit(axis);
    if (auto* group = FindEnabled<LayoutGroup>(object))
        group->PlaceChildren(axis);
    for (int i = 0; i < object.childCount(); ++i) {
        if (const Transform& child = object.GetChild(i); child.sceneObject().activeSelf())
            Arrange(child, axis);
    }
}

DESCRIBE(LayoutComponent) {
    type.Attribute(RequiresComponent{&TypeOf<RectTransform>()});
}

void LayoutComponent::MarkDirty() const {
    if (auto* rect = GetComponent<RectTransform>())
        Layout::MarkDirty(*rect);
}

DESCRIBE(LayoutElement) {
    type.Attribute(ObjectKey{"element"})
        .Field("ignoreLayout", &LayoutElement::_ignoresLayout)
        .Field("minWidth", &LayoutElement::_minWidth)
        .Field("minHeight", &LayoutElement::_minHeight)
        .Field("preferredWidth", &LayoutElement::_preferredWidth)
        .Field("preferredHeight", &LayoutElement::_preferredHeight)
        .Field("flexibleWidth", &LayoutElement::_flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::_flexibleHeight)
        .Property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::setPreferredWidth)
        .Property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::setPreferredHeight);
}

bool LayoutElement::Sizes(Axis axis) const {
    return axis == Horizontal ? _preferredWidth >= 0 || _flexibleWidth >= 0
                              : _preferredHeight >= 0 || _flexibleHeight >= 0;
}

LayoutSize LayoutElement::Override(LayoutSize size, Axis axis) const {
    const float min = axis == Horizontal ? _minWidth : _minHeight;
    const float preferred = axis == Horizontal ? _preferredWidth : _preferredHeight;
    const float flexible = axis == Horizontal ? _flexibleWidth : _flexibleHeight;
    // A preferred size also caps the content's minimum: {120, 200} with 80 preferred becomes {80,
    // 80}. The assignment resets `isExplicit` too, which is worked out again below.
    if (preferred >= 0)
        size = {Math::Min(size.min, preferred), preferred};
    if (min >= 0)
        size.min = min;
    if (flexible >= 0)
        size.flexible = flexible;
    size.preferred = Math::Max(size.preferred, size.min);
    size.isExplicit |= Sizes(axis);
    return size;
}

DESCRIBE_ENUM(FitAxes, Both, Width, Height);

DESCRIBE(ContentFitter) {
    type.Attribute(ObjectKey{"fit"}).Attribute(ShortForm(&ReadContentFitter)).Field("axes", &ContentFitter::_axes);
}

// Measure finds this same fitter and therefore asks the content, not the size that the last fit
// left behind.
void ContentFitter::Fit(Axis axis) {
    // A group has asked for the content's size already, and has the last word.
    if (Fits(axis) && !Layout::IsInGroup(rectTransform()))
        rectTransform().SetSize(axis, Layout::Measure(rectTransform(), axis).preferred);
}

DESCRIBE_ENUM(AspectMode, FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth);

DESCRIBE(AspectFitter) {
    type.Attribute(ObjectKey{"aspect"})
        .Attribute(ShortForm(&ReadAspectFitter))
        .Field("mode", &AspectFitter::_mode)
        .Field("ratio", &AspectFitter::_ratio);
}

// The axis is not looked at: both passes do the whole job, and the second sees a height changed
// since the first.
void AspectFitter::Fit(Axis) {
    RectTransform& rect = rectTransform();
    const RectTransform* parent = rect.parentRect();
    // Written so that NaN is turned away along with zero and negative ratios, before anything
    // divides by it.
    if (!(_ratio > 0))
        return;
    if (_mode == AspectMode::WidthControlsHeight) {
        rect.SetSize(Vertical, rect.rect().width / _ratio);
    } else if (_mode == AspectMode::HeightControlsWidth) {
        rect.SetSize(Horizontal, rect.rect().height * _ratio);
    } else if (parent) {
        const Vector2 room = parent->rect().size();
        // In a room of 400 by 300, a ratio of 2 would need a width of 600 for the full height.
        // FitInParent therefore takes the width and gets 400 by 200; EnvelopeParent takes the
        // height and gets 600 by 300.
        const bool takesWidth = (room.x < room.y * _ratio) == (_mode == AspectMode::FitInParent);
        const float width = takesWidth ? room.x : room.y * _ratio;
        // Stretching is what tells it when the parent is resized.
        rect.SetAnchors(Horizontal, 0, 1);
        rect.SetAnchors(Vertical, 0, 1);
        // Between stretched anchors the size is a difference from the parent's: 400 by 200 in that
        // room is (0, -100).
        rect.setSizeDelta(Vector2(width, width / _ratio) - room);
    }
}

} // namespace Engine
