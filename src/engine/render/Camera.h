#pragma once

#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Draws what lies along its object's forward axis, onto the screen or into a texture.
///
/// Screen points are pixels of its target and viewport points fractions of it, both from the bottom left; the z of
/// either is the depth in front of the camera, in units.
class Camera final : public Component {
    REFLECTED(Camera, Component);

public:
    static constexpr std::string_view kMainTag = "MainCamera";

    /// The first enabled one whose object has the tag "MainCamera", or null.
    static Camera* main();
    /// The enabled ones, in the order in which they were enabled.
    static const std::vector<Ref<Camera>>& all();

    bool isOrthographic() const { return _isOrthographic; }
    void setIsOrthographic(bool isOrthographic) { _isOrthographic = isOrthographic; }
    /// Half the height that it shows, in units.
    float orthographicSize() const { return _orthographicSize; }
    void setOrthographicSize(float size) { _orthographicSize = size; }
    /// From bottom to top, in degrees.
    float fieldOfView() const { return _fieldOfView; }
    void setFieldOfView(float degrees) { _fieldOfView = degrees; }
    float nearPlane() const { return _nearPlane; }
    float farPlane() const { return _farPlane; }

    /// The layers of the objects that it draws.
    LayerMask cullingMask() const { return _cullingMask; }
    void setCullingMask(LayerMask mask) { _cullingMask = mask; }
    Color backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(Color color) { _backgroundColor = color; }
    /// Whether full-screen passes work on the picture once this camera has drawn.
    bool hasPostProcessing() const { return _hasPostProcessing; }
    void setHasPostProcessing(bool has) { _hasPostProcessing = has; }

    /// Cameras with a target texture draw first; otherwise a higher priority draws later.
    int priority() const { return _priority; }
    void setPriority(int priority) { _priority = priority; }
    /// Null for the screen.
    RenderTexture* targetTexture() const { return _targetTexture.Get(); }
    void setTargetTexture(Ref<RenderTexture> texture) { _targetTexture = texture; }

    /// An overlay camera draws only as a part of another's stack, over its picture and into its target.
    bool isOverlay() const { return _isOverlay; }
    void setIsOverlay(bool isOverlay) { _isOverlay = isOverlay; }
    /// The overlay cameras that draw after this one, in order. Disabled and destroyed ones are passed over.
    std::vector<Ref<Camera>>& stack() { return _stack; }
    const std::vector<Ref<Camera>>& stack() const { return _stack; }

    /// Of its target.
    Vector2Int pixelSize() const;
    int pixelWidth() const { return pixelSize().x; }
    int pixelHeight() const { return pixelSize().y; }
    float aspect() const;

    /// None of these throws. With a pose that is no number, or a size of 0, their answers may be no numbers either.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    /// They start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    /// Half the width and height that it shows at that depth, in units.
    Vector2 HalfExtentsAt(float depth) const;
    FrustumPlanes frustumPlanes() const;
    /// What it sees when it draws into a target of that size; nothing when its pose or lens is unusable.
    std::optional<View> MakeView(Vector2Int targetSize);

private:
    void OnEnable();
    void OnDisable();

    float HalfHeightAt(float depth) const;
    FrustumPlanes FrustumFor(float aspect) const;
    bool isUsable() const;

    bool _isOrthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _nearPlane = 0.3F;
    float _farPlane = 1000;
    LayerMask _cullingMask = LayerMask::Everything();
    Color _backgroundColor = Color::black;
    bool _hasPostProcessing = false;
    int _priority = 0;
    Ref<RenderTexture> _targetTexture;
    bool _isOverlay = false;
    std::vector<Ref<Camera>> _stack;
};

} // namespace Engine
