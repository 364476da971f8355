/*
 * Draws a horizontal ring by rewriting the points of a line renderer each frame, while the shown
 * radius chases a target radius. Subclasses set the target and the centre and call Draw; one takes
 * both from a tool's events, the other from a caller and its own transform.
 */
#include "game/world/tools/RadiusVisualizers.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/world/input/InputManager.h"
#include "game/world/tools/WorldTool.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

/// In radians a second.
constexpr float kRingTurnSpeed = 0.5F;

DESCRIBE(RadiusVisualizer) {
    type.Field("_lrMaterial", &RadiusVisualizer::_lrMaterial)
        .Field("_lineRenderer", &RadiusVisualizer::_lineRenderer)
        .Field("_circleSegments", &RadiusVisualizer::_circleSegments)
        .Field("_radiusLerpSpeed", &RadiusVisualizer::_radiusLerpSpeed);
}

void RadiusVisualizer::Awake() {
    _lineRenderer->setSharedMaterial(_lrMaterial);
    // A negative count becomes an empty ring, and with no points the division by the count in Draw
    // is never reached.
    _lineRenderer->positions.resize(std::max(0, _circleSegments));
}

void RadiusVisualizer::Draw(Vector3 center) {
    // Closes a share of the remaining gap, so the change slows near the target: at speed 5, a 0.02
    // s frame covers a tenth of it.
    _visualRadius = Math::Lerp(_visualRadius, _cachedRadius, Time::deltaTime() * _radiusLerpSpeed);
    float angle = kRingTurnSpeed * Time::time();
    for (Vector3& point : _lineRenderer->positions) {
        point = center + Vector3(Math::Cos(angle), 0, Math::Sin(angle)) * _visualRadius;
        // With 30 segments the step is 12 degrees, and the last point stops one step short of the
        // first.
        angle += 2 * Math::Pi / static_cast<float>(_circleSegments);
    }
}

DESCRIBE(ToolRadiusVisualizer) {
    type.Field("_toolOwner", &ToolRadiusVisualizer::_toolOwner);
}

void ToolRadiusVisualizer::Awake() {
    RadiusVisualizer::Awake();
    _cachedRadius = _toolOwner->GetToolRadius();
    _toolOwner->onScreenUpdate.Add(this, &ToolRadiusVisualizer::UpdateRadialVisuals);
    _toolOwner->onDoAction.Add(this, &ToolRadiusVisualizer::CleanupRadialVisuals);
}

void ToolRadiusVisualizer::OnDestroy() {
    if (!_toolOwner)
        return;
    _toolOwner->onScreenUpdate.RemoveAll(this);
    _toolOwner->onDoAction.RemoveAll(this);
}

void ToolRadiusVisualizer::UpdateRadialVisuals(Vector2 screenPos) {
    _lineRenderer->setEnabled(true);
    if (_isActive)
        _cachedPosition = ServiceLocator::Get<InputManager>()->GetGroundPositionFromInputPosition(screenPos);
}

void ToolRadiusVisualizer::CleanupRadialVisuals() {
    // Freezes the centre where the tool was used, while LateUpdate goes on drawing, so the ring
    // shrinks to nothing there.
    _isActive = false;
    _cachedRadius = 0;
}

DESCRIBE(ObjectRadiusVisualizer) {}

void ObjectRadiusVisualizer::UpdateRadialVisuals(float radius) {
    _lineRenderer->setEnabled(true);
    _cachedRadius = radius;
}

void ObjectRadiusVisualizer::Update() {
    Draw(transform().position());
}

} // namespace Tarn
