/*
 * Moves a rectangle step by step toward the place and shape of a target, one property for each
 * flag that is set. BWAwake prepares the object and adopts the configured target; BWUpdate then
 * eases the transform first and the rectangle second. Every property but the rotation goes through
 * Approach and has a velocity of its own that lives on between frames.
 */
#include "uitools/hud/SmoothAdjustUI.h"

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace BT::Packages::UITools {
namespace {

// Compared with a squared length, so it stands for a distance of about 0.00000003 units.
constexpr float kLeastSqrDistance = 1e-15F;

// `velocity` is both read and written by SmoothDamp. It must be kept from frame to frame and not
// be shared between properties, or the motion of one would disturb another.
template <class Vector>
Vector Approach(Vector current, Vector target, Vector& velocity, float smoothTime, float deltaTime) {
    if ((target - current).sqrMagnitude() <= kLeastSqrDistance)
        return current;
    return Vector::SmoothDamp(current, target, velocity, smoothTime, Math::Infinity, deltaTime);
}

} // namespace

DESCRIBE_ENUM(SmoothFollowType, Position, Rotation, Scale, Anchor, Pivot, WidthAndHeight, All);

DESCRIBE(SmoothAdjustUI) {
    type.Attribute(RequiresComponent{&TypeOf<RectTransform>()})
        .Field("_targetRectTransform", &SmoothAdjustUI::_targetRectTransform)
        .Field("_smoothFollowType", &SmoothAdjustUI::_smoothFollowType)
        .Field("_smoothFollowPostion", &SmoothAdjustUI::_smoothFollowPostion)
        .Field("_smoothFollowRotation", &SmoothAdjustUI::_smoothFollowRotation)
        .Field("_smoothFollowScale", &SmoothAdjustUI::_smoothFollowScale)
        .Field("_smoothFollowAnchor", &SmoothAdjustUI::_smoothFollowAnchor)
        .Field("_smoothFollowPivot", &SmoothAdjustUI::_smoothFollowPivot)
        .Field("_smoothFollowWidthAndHeight", &SmoothAdjustUI::_smoothFollowWidthAndHeight);
}

void SmoothAdjustUI::SetTargetTransform(Ref<RectTransform> targetRectTransform) {
    if (!targetRectTransform)
        return;
    _targetRectTransform = targetRectTransform;
    // Local scale and anchored position are relative to the parent, so the two rectangles' values
    // can only be compared under the same one.
    SetParent(targetRectTransform->transform().parent());
}

bool SmoothAdjustUI::ShouldSmoothFollow(SmoothFollowType type) const {
    // With Position and Scale set the mask is 5: Scale (4) matches, Rotation (2) does not. All is
    // -1, which has every bit set.
    return (static_cast<int>(type) & static_cast<int>(_smoothFollowType)) != 0;
}

void SmoothAdjustUI::BWAwake() {
    _myRectTransform = GetComponent<RectTransform>();
    // The new parent may be a layout group, which would otherwise place this object itself and
    // work against the easing.
    GetOrAddComponent<LayoutElement>().setIgnoresLayout(true);
    // Passes the configured target through the setter, since the field alone would not change the
    // parent. An empty one leaves the parent as it is.
    SetTargetTransform(_targetRectTransform);
}

void SmoothAdjustUI::BWUpdate(float deltaTime) {
    if (!_targetRectTransform)
        return;
    FollowTransform(_targetRectTransform->transform(), deltaTime);
    FollowRectangle(*_targetRectTransform, deltaTime);
}

void SmoothAdjustUI::FollowTransform(const Transform& target, float deltaTime) {
    Transform& own = transform();
    if (ShouldSmoothFollow(SmoothFollowType::Position))
        own.setPosition(
            Approach(own.position(), target.position(), _positionVelocity, _smoothFollowPostion, deltaTime));
    // Turns at a steady rate instead of easing out: 90 degrees a second and a frame of 0.02
    // seconds allow at most 1.8 degrees.
    if (ShouldSmoothFollow(SmoothFollowType::Rotation))
        own.setRotation(
            Quaternion::RotateTowards(own.rotation(), target.rotation(), _smoothFollowRotation * deltaTime));
    if (ShouldSmoothFollow(SmoothFollowType::Scale))
        own.setLocalScale(
            Approach(own.localScale(), target.localScale(), _scaleVelocity, _smoothFollowScale, deltaTime));
}

void SmoothAdjustUI::FollowRectangle(const RectTransform& target, float deltaTime) {
    RectTransform& own = *_myRectTransform;
    if (ShouldSmoothFollow(SmoothFollowType::Anchor)) {
        own.setAnchoredPosition(Approach(own.anchoredPosition(), target.anchoredPosition(), _anchorVelocity,
                                         _smoothFollowAnchor, deltaTime));
    }
    if (ShouldSmoothFollow(SmoothFollowType::Pivot))
        own.setPivot(Approach(own.pivot(), target.pivot(), _pivotVelocity, _smoothFollowPivot, deltaTime));
    if (ShouldSmoothFollow(SmoothFollowType::WidthAndHeight)) {
        own.setSizeDelta(Approach(own.sizeDelta(), target.sizeDelta(), _widthAndHeightVelocity,
                                  _smoothFollowWidthAndHeight, deltaTime));
    }
}

} // namespace BT::Packages::UITools
