#pragma once

#include "engine/core/Event.h"
#include "engine/math/Matrix.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// What re-parenting leaves as it is.
enum class Keep : bool { LocalPose, WorldPose };

/// An object's place in space and in the hierarchy. The world pose is worked out when it is asked for.
class Transform final : public Component {
    REFLECTED(Transform, Component);

public:
    Vector3 localPosition() const { return _localPosition; }
    void setLocalPosition(Vector3 position);
    Quaternion localRotation() const { return _localRotation; }
    void setLocalRotation(Quaternion rotation);
    /// Degrees, each in [0, 360).
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return _localScale; }
    void setLocalScale(Vector3 scale);

    Vector3 position() const;
    void setPosition(Vector3 position);
    Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    Vector3 eulerAngles() const;
    void setEulerAngles(Vector3 degrees);
    /// Exact unless an ancestor's uneven scale skews it.
    Vector3 worldScale() const;
    void SetPose(Vector3 position, Quaternion rotation);

    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;
    void setForward(Vector3 direction);
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up);

    const Matrix4& localToWorld() const;
    Matrix4 worldToLocal() const;
    /// A point is moved, turned and scaled; a vector turned and scaled; a direction only turned.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;

    /// Differs from its last reading whenever the world pose may have changed since. For caches.
    std::uint32_t poseVersion() const;

    /// Fired when the world pose may have changed for the first time since it was last read, also through an ancestor.
    /// Listeners only take note (they mark something as stale): they neither read nor move any transform.
    Event<> onPoseInvalidated;
    /// Fired after the local position was set by any means, for a component that derives it from data of its own.
    Event<> onLocalPositionSet;

    Transform* parent() const { return _parent.Get(); }
    Transform& root();
    /// Moves the subtree into the parent's scene. A parent inside the subtree is refused with an error.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(_children.size()); }
    /// Throws `InvalidArgument` when there is no such child.
    Transform& GetChild(int index) const;
    /// The list itself: copy it before doing anything that may change the hierarchy.
    const std::vector<Ref<Transform>>& children() const { return _children; }
    /// A descendant, active or not, by names with slashes between; "." and ".." work as in a file's path.
    Transform* Find(std::string_view path) const;

    /// Among its parent's children, or its scene's roots.
    int siblingIndex() const;
    /// Clamped.
    void setSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

private:
    friend class SceneObject;
    friend class SceneSet;

    /// Destroying a transform destroys its object.
    void TearDown() override;

    void UpdateWorldPose() const;
    void InvalidateWorldPose();
    Vector3 FromParentSpace(Vector3 vector) const;

    /// The list that holds it; null for the root of a template.
    std::vector<Ref<Transform>>* siblings() const;
    bool CanMoveUnder(const Transform* parent) const;
    /// These two change the hierarchy and call no hook.
    void Relink(Transform* parent, Scene scene);
    void LeaveSiblings();
    void RelinkKeepingWorldPose(Transform* parent, Scene scene);

    Vector3 _localPosition;
    Quaternion _localRotation = Quaternion::identity;
    Vector3 _localScale = Vector3::one;
    Ref<Transform> _parent;
    std::vector<Ref<Transform>> _children;

    mutable Matrix4 _localToWorld;
    mutable Quaternion _worldRotation;
    /// When it is set, so is that of every descendant.
    mutable bool _isWorldPoseStale = true;
    std::uint32_t _poseVersion = 1;
};

} // namespace Engine
