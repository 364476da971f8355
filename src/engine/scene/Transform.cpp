/*
 * Keeps each object's pose relative to its parent and derives the world pose on demand. Setters
 * for world values convert into the parent's space and end in the local setters, which mark the
 * transform and its descendants stale. The next reading works its way up to the nearest fresh
 * ancestor and caches what it computes on the way back down. A change of parent relinks the lists
 * first, and hooks run only when the links are complete.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Format.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneSet.h"

#include <algorithm>

namespace Engine {
namespace {

/// An axis that is scaled to nothing has no inverse; it reads as 0.
float Unscale(float value, float scale) {
    return scale != 0 ? value / scale : 0;
}

/// How far each of three axes reaches along the same axis of `rotation`.
Vector3 ScaleAlong(Quaternion rotation, Vector3 x, Vector3 y, Vector3 z) {
    // The dot product keeps the sign and drops whatever is skewed sideways: without rotation, an x
    // axis of (-2, 1, 0) counts as -2.
    return {Vector3::Dot(rotation * Vector3::right, x), Vector3::Dot(rotation * Vector3::up, y),
            Vector3::Dot(rotation * Vector3::forward, z)};
}

Transform* Step(const Transform& from, std::string_view name) {
    if (name == "..")
        return from.parent();
    const auto child = std::ranges::find_if(from.children(), [name](auto& child) { return child->name() == name; });
    return child == from.children().end() ? nullptr : child->Get();
}

} // namespace

DESCRIBE(Transform) {
    type.Property("localPosition", &Transform::localPosition, &Transform::setLocalPosition)
        .Property("localRotation", &Transform::localRotation, &Transform::setLocalRotation)
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles)
        .Property("localScale", &Transform::localScale, &Transform::setLocalScale)
        .Property("position", &Transform::position, &Transform::setPosition)
        .Property("rotation", &Transform::rotation, &Transform::setRotation)
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::setEulerAngles)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling);
}

void Transform::setLocalPosition(Vector3 position) {
    // The new value is stored in any case; an equal one only spares the subtree from being marked
    // stale.
    if (!std::exchange(_localPosition, position).Equals(position))
        InvalidateWorldPose();
    // Fires for an equal value too, and for `setPosition`, which ends here.
    onLocalPositionSet.Fire();
}

void Transform::setLocalRotation(Quaternion rotation) {
    rotation = rotation.normalized();
    if (!std::exchange(_localRotation, rotation).Equals(rotation))
        InvalidateWorldPose();
}

Vector3 Transform::localEulerAngles() const {
    return _localRotation.eulerAngles();
}

void Transform::setLocalEulerAngles(Vector3 degrees) {
    setLocalRotation(Quaternion::Euler(degrees));
}

void Transform::setLocalScale(Vector3 scale) {
    if (!std::exchange(_localScale, scale).Equals(scale))
        InvalidateWorldPose();
}

Vector3 Transform::position() const {
    return localToWorld().position();
}

void Transform::setPosition(Vector3 position) {
    // For a parent at (10, 0, 0) with a scale of 2 and no rotation, the world's (14, 0, 0) becomes
    // (2, 0, 0). Along an axis that the parent scales to nothing the result is 0.
    setLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    UpdateWorldPose();
    return _worldRotation;
}

void Transform::setRotation(Quaternion rotation) {
    setLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * rotation : rotation);
}

Vector3 Transform::eulerAngles() const {
    return rotation().eulerAngles();
}

void Transform::setEulerAngles(Vector3 degrees) {
    setRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::worldScale() const {
    if (!_parent)
        return _localScale;
    const auto& axes = localToWorld().columns;
    return ScaleAlong(rotation(), axes[0].xyz(), axes[1].xyz(), axes[2].xyz());
}

void Transform::SetPose(Vector3 position, Quaternion rotation) {
    setRotation(rotation);
    setPosition(position);
}

Vector3 Transform::right() const {
    return rotation() * Vector3::right;
}

Vector3 Transform::up() const {
    return rotation() * Vector3::up;
}

Vector3 Transform::forward() const {
    return rotation() * Vector3::forward;
}

void Transform::setForward(Vector3 direction) {
    setRotation(Quaternion::LookRotation(direction));
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    if (target != position())
        setRotation(Quaternion::LookRotation(target - position(), worldUp));
}

const Matrix4& Transform::localToWorld() const {
    UpdateWorldPose();
    return _localToWorld;
}

Matrix4 Transform::worldToLocal() const {
    // Built from where the axes and the origin land, not by inverting the matrix, so an axis
    // scaled to nothing gives zeros.
    return {{Vector4(InverseTransformVector(Vector3::right)), Vector4(InverseTransformVector(Vector3::up)),
             Vector4(InverseTransformVector(Vector3::forward)), Vector4(InverseTransformPoint(Vector3::zero), 1)}};
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return localToWorld().MultiplyAffine(point);
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    return localToWorld().MultiplyVector(vector);
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
    return rotation() * direction;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // The result comes from local values alone, but counts as a reading: unless the stale flag is
    // cleared, the next change neither raises the version nor fires `onPoseInvalidated`.
    UpdateWorldPose();
    return FromParentSpace((_parent ? _parent->InverseTransformPoint(point) : point) - _localPosition);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    UpdateWorldPose();
    return FromParentSpace(_parent ? _parent->InverseTransformVector(vector) : vector);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

std::uint32_t Transform::poseVersion() const {
    // A pose that is already stale no longer raises the version, so it is made fresh for the next
    // change to count.
    UpdateWorldPose();
    return _poseVersion;
}

void Transform::UpdateWorldPose() const {
    if (!std::exchange(_isWorldPoseStale, false))
        return;
    _localToWorld = Matrix4::TRS(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        // This also brings the parent's `_worldRotation` up to date, so the next line may read the
        // field directly. The rotation is kept apart because a scaled, skewed matrix does not
        // yield it.
        _localToWorld = _parent->localToWorld() * _localToWorld;
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
}

void Transform::InvalidateWorldPose() {
    // Descendants of a stale transform are stale already, so repeated changes between two readings
    // stop here.
    if (std::exchange(_isWorldPoseStale, true))
        return;
    ++_poseVersion;
    // Children come first, so when a listener runs, everything below its transform is marked.
    for (const Ref<Transform>& child : _children)
        child->InvalidateWorldPose();
    onPoseInvalidated.Fire();
}

Vector3 Transform::FromParentSpace(Vector3 vector) const {
    const Vector3 turned = Quaternion::Inverse(_localRotation) * vector;
    return {Unscale(turned.x, _localScale.x), Unscale(turned.y, _localScale.y), Unscale(turned.z, _localScale.z)};
}

Transform& Transform::root() {
    return _parent ? _parent->root() : *this;
}

void Transform::SetParent(Transform* parent, Keep keep) {
    Transform* const oldParent = _parent.Get();
    if (parent == oldParent || sceneObject()._isEnding)
        return;
    if (!CanMoveUnder(parent)) {
        Log::Error(Format("{0} cannot be put under {1}.", name(), parent ? parent->name() : "nothing"), this);
        return;
    }

    const Scene scene = (parent ? parent : this)->sceneObject().scene();
    if (keep == Keep::WorldPose)
        RelinkKeepingWorldPose(parent, scene);
    else
        Relink(parent, scene);

    // The subtree is walked to the end before any `OnParentChanged` is sent, since a hook may
    // change the hierarchy.
    std::vector<Component*> moved;
    ForEachInTree(sceneObject(), [&moved](const SceneObject& object) {
        Lifecycle::AddListeners(object, &ComponentHooks::OnParentChanged, moved);
    });
    Lifecycle::RefreshActivity(sceneObject());
    Lifecycle::Send(std::move(moved), &ComponentHooks::OnParentChanged);
    Lifecycle::SendChildrenChanged(oldParent);
    Lifecycle::SendChildrenChanged(parent);
}

bool Transform::CanMoveUnder(const Transform* parent) const {
    // Outside a scene nobody would own a new root.
    if (!parent)
        return sceneObject().scene().IsValid();
    // An object with a positive id may go under a parent that is in no scene, but not under one in
    // a valid scene.
    const bool leavesCatalogue = sceneObject().instanceId() > 0 && parent->sceneObject().scene().IsValid();
    // `IsChildOf` is true for the transform itself, so it cannot become its own parent either.
    return parent->handle().IsAlive() && !parent->IsChildOf(*this) && !leavesCatalogue;
}

void Transform::Relink(Transform* parent, Scene scene) {
    // `siblings()` goes by the parent and the scene, so the old list has to be left before either
    // changes, and the new one is looked up after both have.
    LeaveSiblings();
    _parent = parent;
    if (sceneObject().scene() != scene)
        ForEachInTree(sceneObject(), [scene](SceneObject& object) { object._scene = scene; });
    if (std::vector<Ref<Transform>>* list = siblings())
        list->emplace_back(this);
    // Keeps the rule that nothing below a stale transform is fresh, as the new parent may be
    // stale.
    InvalidateWorldPose();
}

void Transform::RelinkKeepingWorldPose(Transform* parent, Scene scene) {
    // A copy, because the cached matrix is rewritten once the transform has moved.
    const Matrix4 pose = localToWorld();
    const Quaternion worldRotation = rotation();
    const auto localAxis = [&](int axis) {
        return parent ? parent->InverseTransformVector(pose.columns[axis].xyz()) : pose.columns[axis].xyz();
    };
    Relink(parent, scene);
    // The rotation must come before the scale, which is measured along `_localRotation`. A world x
    // axis of (4, 0, 0) under an unrotated parent scaled by 2 reads (2, 0, 0), so the local scale
    // becomes 2.
    setRotation(worldRotation);
    setLocalScale(ScaleAlong(_localRotation, localAxis(0), localAxis(1), localAxis(2)));
    setPosition(pose.position());
}

void Transform::LeaveSiblings() {
    if (std::vector<Ref<Transform>>* list = siblings())
        std::erase(*list, Ref(this));
}

std::vector<Ref<Transform>>* Transform::siblings() const {
    if (_parent)
        return &_parent->_children;
    OpenScene* scene = SceneSet::Get().Find(sceneObject().scene());
    return scene ? &scene->roots : nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw InvalidArgument(Format("{0} has no child {1}.", name(), index));
    return *_children[index];
}

Transform* Transform::Find(std::string_view path) const {
    Transform* found = &transform();
    while (found && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, hence the minimum. "Arm//../Leg" gives the steps
        // "Arm", nothing, ".." and "Leg", so it finds the child "Leg" if there is an "Arm".
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (!step.empty() && step != ".")
            found = Step(*found, step);
    }
    return found;
}

int Transform::siblingIndex() const {
    const std::vector<Ref<Transform>>* list = siblings();
    return list ? static_cast<int>(std::find(list->begin(), list->end(), this) - list->begin()) : 0;
}

void Transform::setSiblingIndex(int index) {
    std::vector<Ref<Transform>>* list = siblings();
    if (!list || sceneObject()._isEnding)
        return;
    index = Math::Clamp(index, 0, static_cast<int>(list->size()) - 1);
    if ((*list)[index] == this)
        return;
    // The index counts places after the move: in A, B, C, D, moving A to 2 leaves B, C, D and then
    // gives B, C, A, D.
    LeaveSiblings();
    list->emplace(list->begin() + index, this);
    Lifecycle::SendChildrenChanged(parent());
}

void Transform::SetAsFirstSibling() {
    setSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    setSiblingIndex(Math::MaxInt);
}

void Transform::TearDown() {
    DestroyNow(sceneObject());
}

} // namespace Engine
