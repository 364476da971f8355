/*
 * Works out a rectangle from its parent's by anchors, pivot and size, and keeps it in step with
 * the transform's local x and y. A setter first takes over an outside move of the transform with
 * FollowTransform, then writes its field and calls Refresh, which places the transform, stores
 * `_rect` and goes on to the child rectangles. The readers at the top turn the short JSON form
 * into the same stored fields without refreshing.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Serialization.h"
#include "engine/render/Camera.h"
#include "engine/text/Alignment.h"
#include "engine/ui/Insets.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

struct Anchors {
    Vector2 min;
    Vector2 max;
};

/// A name, a point, or [xMin, yMin, xMax, yMax].
void ReadAnchors(Anchors& anchors, const Json& json, FieldReader& reader) {
    if (json.isString() && json.AsString() == "Fill") {
        anchors = {Vector2::zero, Vector2::one};
    } else if (json.size() == 4) {
        const auto corners = reader.ReadAs<Vector4>(json);
        anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
    } else {
        anchors.min = anchors.max =
            json.isString() ? FractionsOf(reader.ReadAs<Alignment>(json)) : reader.ReadAs<Vector2>(json);
    }
}

DESCRIBE_VALUE(Anchors) {
    type.Attribute(ShortForm(&ReadAnchors));
}

/// Takes the short keys out of a rectangle's JSON, leaving the fields.
class ShortKeys {
public:
    ShortKeys(const Json& json, FieldReader& reader) : _rest(json), _reader(reader) {}

    template <class T>
    std::optional<T> Take(std::string_view key) {
        const Json* json = _rest.Find(key);
        if (!json)
            return std::nullopt;
        const T value = _reader.ReadAs<T>(*json, key);
        _rest.Remove(key);
        return value;
    }

    const Json& rest() const { return _rest; }

private:
    Json _rest;
    FieldReader& _reader;
};

void ReadInsets(Insets& insets, const Json& json, FieldReader& reader) {
    if (json.isObject()) {
        reader.ReadFields(json, Instance::Of(insets));
    } else if (json.isNumber()) {
        insets = {json.AsFloat(), json.AsFloat(), json.AsFloat(), json.AsFloat()};
    } else if (json.size() == 2) {
        const auto sides = reader.ReadAs<Vector2>(json);
        insets = {sides.x, sides.y, sides.x, sides.y};
    } else {
        const auto edges = reader.ReadAs<Vector4>(json);
        insets = {edges.x, edges.y, edges.z, edges.w};
    }
}

// Objects without a rectangle add nothing but are still searched through, and an inactive child is
// left out with all below it. The starting object isn't tested for being active.
void Encapsulate(std::optional<Bounds>& bounds, const Transform& object, const Matrix4& worldToOther) {
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        for (const Vector3 corner : rect->worldCorners()) {
            const Vector3 point = worldToOther.MultiplyAffine(corner);
            // Starting from an empty box would pull in the origin: corners at 5 and 9 give 5 to 9,
            // not 0 to 9.
            if (!bounds)
                bounds = Bounds(point, Vector3::zero);
            bounds->Encapsulate(point);
        }
    }
    for (const Ref<Transform>& child : object.children()) {
        if (child->sceneObject().activeSelf())
            Encapsulate(bounds, *child, worldToOther);
    }
}

} // namespace

DESCRIBE_VALUE(Insets) {
    type.Attribute(ShortForm(&ReadInsets))
        .PublicField("left", &Insets::left)
        .PublicField("bottom", &Insets::bottom)
        .PublicField("right", &Insets::right)
        .PublicField("top", &Insets::top);
}

DESCRIBE(RectTransform) {
    type.Attribute(ObjectKey{"rect"})
        .Attribute(ExecutionOrder{-2000})
        .Attribute(ShortForm(&ReadShortForm))
        .Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("pivot", &RectTransform::_pivot)
        .Field("anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("sizeDelta", &RectTransform::_sizeDelta)
        .Field("_placedAt", &RectTransform::_placedAt)
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::setPivot)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta);
}

// What is not mentioned stays, as the rectangle may be inherited.
void RectTransform::ReadShortForm(RectTransform& into, const Json& json, FieldReader& reader) {
    ShortKeys keys(json.isObject() ? json : Json::Object({{"size", json}}), reader);
    const std::optional<Anchors> anchors = keys.Take<Anchors>("anchor");
    const std::optional<Vector2> size = keys.Take<Vector2>("size");
    // A `size` wins over `width` and `height`, which are looked up only without it.
    const std::array<std::optional<float>, 2> sides{size ? size->x : keys.Take<float>("width"),
                                                    size ? size->y : keys.Take<float>("height")};
    const std::optional<Vector2> pivot = keys.Take<Vector2>("pivot");
    const std::optional<Insets> margin = keys.Take<Insets>("margin");
    const std::optional<Vector2> position = keys.Take<Vector2>("position");

    // The order matters. Anchor sets the pivot by which Fix joins the anchors, an explicit pivot
    // comes later so that it doesn't shift that point, and Inset needs the final pivot and
    // anchors.
    for (const Axis axis : {Horizontal, Vertical}) {
        if (anchors)
            into.Anchor(axis, anchors->min[axis], anchors->max[axis]);
        if (sides[axis])
            into.Fix(axis, *sides[axis]);
        if (pivot)
            into._pivot[axis] = (*pivot)[axis];
        // Starts from zero even for a margin alone, since Inset adds to what is here and would
        // pile up on an inherited offset.
        if (margin || position)
            into._anchoredPosition[axis] = position.value_or(Vector2::zero)[axis];
        if (margin)
            into.Inset(axis, *margin);
    }
    reader.ReadFields(keys.rest(), into);
}

// A single point also becomes the pivot. Given to a stretched side it changes nothing else, but a
// size that follows lets Fix join the anchors there: 0 and 1 with a point of 1 both become 1.
void RectTransform::Anchor(Axis axis, float min, float max) {
    _pivot[axis] = min == max ? min : 0.5f;
    // A side without a size goes on filling its parent.
    if (min == max && Stretches(axis))
        return;
    if (min != max && !Stretches(axis))
        _sizeDelta[axis] = 0;
    _anchorMin[axis] = min;
    _anchorMax[axis] = max;
}

// Joins the anchors at the spot between them that the pivot follows, so the anchor point stays
// put. Once they meet, the size delta is the size itself.
void RectTransform::Fix(Axis axis, float size) {
    _anchorMin[axis] = _anchorMax[axis] = Math::LerpUnclamped(_anchorMin[axis], _anchorMax[axis], _pivot[axis]);
    _sizeDelta[axis] = size;
}

// With 10 at the lower side, 30 at the upper and a pivot of 0.5, the position shifts by -10 and a
// stretched side gets a delta of -40. In a parent of 200 it then runs from 10 to 170. A side of
// fixed size is only moved.
void RectTransform::Inset(Axis axis, const Insets& margin) {
    _anchoredPosition[axis] += Math::LerpUnclamped(margin.lower()[axis], -margin.upper()[axis], _pivot[axis]);
    if (Stretches(axis))
        _sizeDelta[axis] = -margin.total()[axis];
}

void RectTransform::SetAnchors(Axis axis, float min, float max) {
    FollowTransform();
    _anchorMin[axis] = min;
    _anchorMax[axis] = max;
    Refresh();
}

Vector2 RectTransform::anchoredPosition() const {
    return WasTransformMoved() ? transform().localPosition().xy() - AnchorPoint(ParentArea()) : _anchoredPosition;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::offsetMax() const {
    return offsetMin() + _sizeDelta;
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    FollowTransform();
    _sizeDelta = max - min;
    _anchoredPosition = min + Vector2::Scale(_sizeDelta, _pivot);
    Refresh();
}

void RectTransform::SetSize(Axis axis, float size) {
    Vector2 delta = _sizeDelta;
    delta[axis] = size - ParentArea().size()[axis] * (_anchorMax - _anchorMin)[axis];
    setSizeDelta(delta);
}

void RectTransform::SetSpan(Axis axis, float inset, float size) {
    FollowTransform();
    const float parentSize = ParentArea().size()[axis];
    _sizeDelta[axis] = size - parentSize * (_anchorMax - _anchorMin)[axis];
    // In a parent of 200 with anchors 0 and 1, a pivot of 0.5, an inset of 10 and a size of 50,
    // the delta is -150 and the position 10 - 0 - 75 = -65. The pivot then lies 35 from the
    // parent's edge, so the rectangle begins at 10.
    _anchoredPosition[axis] = inset - parentSize * _anchorMin[axis] + _sizeDelta[axis] * _pivot[axis];
    Refresh();
}

Rect RectTransform::rect() const {
    // The stored rectangle serves only while this is active. Otherwise it is worked out anew, up
    // through the parents until one is active or there is none.
    return isActiveAndEnabled() ? _rect : RectInside(ParentArea());
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const Rect area = rect();
    const auto toWorld = [this](float x, float y) { return transform().TransformPoint({x, y, 0}); };
    return {toWorld(area.xMin(), area.yMin()), toWorld(area.xMin(), area.yMax()), toWorld(area.xMax(), area.yMax()),
            toWorld(area.xMax(), area.yMin())};
}

Bounds RectTransform::BoundsIn(const Transform& other) const {
    std::optional<Bounds> bounds;
    Encapsulate(bounds, transform(), other.worldToLocal());
    return bounds.value_or(Bounds());
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray(Vector3(screenPoint), Vector3::forward);
    const Matrix4& toWorld = transform().localToWorld();
    const Vector3 right = toWorld.columns[0].xyz();
    const Vector3 up = toWorld.columns[1].xyz();
    const Vector3 fromPivot = ray.origin - toWorld.position();

    // Cramer's rule for fromPivot + distance * direction = x * right + y * up. It needs no scale along z.
    const Vector3 normal = Vector3::Cross(right, up);
    const float determinant = Vector3::Dot(normal, ray.direction);
    // The determinant is zero if the ray runs along the plane or the rectangle is scaled flat, and
    // isnormal also turns down infinity and NaN. The second test drops planes behind the camera's
    // ray. Without a camera the plane may lie on either side, so a negative distance is accepted.
    if (!std::isnormal(determinant) || (camera && -Vector3::Dot(normal, fromPivot) / determinant < 0))
        return std::nullopt;
    return Vector2(Vector3::Dot(Vector3::Cross(fromPivot, up), ray.direction),
                   Vector3::Dot(Vector3::Cross(right, fromPivot), ray.direction)) /
           determinant;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector2> local = ScreenToLocal(screenPoint, camera);
    return local && rect().Contains(*local);
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Awake() {
    transform().onLocalPositionSet.Add(this, &RectTransform::OnTransformMoved);
}

void RectTransform::OnEnable() {
    Refresh();
    _needsLayout = false;
    Layout::MarkDirty(*this);
}

void RectTransform::OnDisable() {
    Layout::MarkDirty(*this);
}

void RectTransform::OnParentChanged() {
    Refresh();
    if (std::exchange(_needsLayout, false))
        Layout::MarkDirty(*this);
}

void RectTransform::OnChildrenChanged() {
    Layout::MarkDirty(*this);
}

// Under a new parent even the same local position can be another place between the anchors.
void RectTransform::OnTransformMoved() {
    _placedAt = transform().localPosition().xy();
    const Vector2 anchorPoint = AnchorPoint(ParentArea());
    // If the move comes from Refresh, the sum already matches, and the stored value is kept
    // instead of being worked out again with rounding.
    if (!_screenSize && !_placedAt.Equals(anchorPoint + _anchoredPosition))
        _anchoredPosition = _placedAt - anchorPoint;
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    // Following has to come first. After the write, a moved transform would be measured against
    // the new anchors, or would overwrite a new anchored position.
    FollowTransform();
    if (!std::exchange(field, value).Equals(value))
        Refresh();
}

void RectTransform::SetScreenSize(std::optional<Vector2> size) {
    if (std::exchange(_screenSize, size) == size)
        return;
    // Accepts the current place as its own, so that a position given for the screen isn't taken
    // for an outside move and turned into an anchored position.
    _placedAt = transform().localPosition().xy();
    Refresh();
}

void RectTransform::FollowTransform() {
    // anchoredPosition compares the transform with the old `_placedAt`, so that one is updated
    // last.
    _anchoredPosition = anchoredPosition();
    _placedAt = transform().localPosition().xy();
}

void RectTransform::Refresh() {
    FollowTransform();
    const Rect parentArea = ParentArea();
    const Vector2 position = AnchorPoint(parentArea) + _anchoredPosition;
    // `_placedAt` is written before the transform moves, so whatever runs during the move sees the
    // two agree.
    if (!_screenSize && !std::exchange(_placedAt, position).Equals(position))
        transform().setLocalPosition(Vector3(position, transform().localPosition().z));

    const Rect before = std::exchange(_rect, RectInside(parentArea));
    // Child rectangles are placed in this one's own space, so a mere move ends here.
    if (_rect == before)
        return;
    for (int i = 0; i < transform().childCount(); ++i) {
        if (auto* child = transform().GetChild(i).GetComponent<RectTransform>())
            child->Refresh();
    }
    // A new pivot shifts the rectangle about its origin and so reaches the children, but it isn't
    // a change of size.
    if (isActiveAndEnabled() && _rect.size() != before.size()) {
        Layout::MarkResized(*this);
        onSizeChanged.Fire();
    }
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect::zero;
}

Rect RectTransform::RectInside(const Rect& parentArea) const {
    if (_screenSize)
        return {-*_screenSize / 2, *_screenSize};
    const Vector2 size = Vector2::Scale(parentArea.size(), _anchorMax - _anchorMin) + _sizeDelta;
    return {-Vector2::Scale(size, _pivot), size};
}

Vector2 RectTransform::AnchorPoint(const Rect& parentArea) const {
    const Vector2 fraction = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentArea.min() + Vector2::Scale(parentArea.size(), fraction);
}

bool RectTransform::WasTransformMoved() const {
    // A resized parent moves the anchor point but not the transform, and must not look like an
    // outside move. With an anchor of 1 and a position of -10, a parent growing from 0-100 to
    // 0-200 leaves the transform at 90, equal to `_placedAt`, and Refresh then puts it at 190.
    return !_screenSize && !transform().localPosition().xy().Equals(_placedAt);
}

} // namespace Engine
