#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class LineRenderer;
class Material;
} // namespace Engine

namespace Tarn {

class WorldTool;

/// A slowly turning ring whose radius eases towards a target.
class RadiusVisualizer : public Component {
    REFLECTED(RadiusVisualizer, Component);

protected:
    virtual void Awake();
    /// One frame's step.
    void Draw(Vector3 center);

    Ref<Material> _lrMaterial;
    Ref<LineRenderer> _lineRenderer;
    int _circleSegments = 30;
    float _radiusLerpSpeed = 5;

    /// The target.
    float _cachedRadius = 0;

private:
    float _visualRadius = 0;
};

/// Shows a tool's reach on the ground until the tool is let go.
class ToolRadiusVisualizer final : public RadiusVisualizer {
    REFLECTED(ToolRadiusVisualizer, RadiusVisualizer);

    void Awake() override;
    void LateUpdate() { Draw(_cachedPosition); }
    void OnDestroy();
    void UpdateRadialVisuals(Vector2 screenPos);
    void CleanupRadialVisuals();

    Ref<WorldTool> _toolOwner;

    Vector3 _cachedPosition;
    bool _isActive = true;
};

/// Shows a radius round its own object.
class ObjectRadiusVisualizer final : public RadiusVisualizer {
    REFLECTED(ObjectRadiusVisualizer, RadiusVisualizer);

public:
    void UpdateRadialVisuals(float radius);

private:
    void Update();
};

} // namespace Tarn
