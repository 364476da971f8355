/*
 * Caches the mesh of a rectangle and works out its tint from the clock. `mesh()` rebuilds on
 * demand: when a change was marked, when the rectangle differs from that of the last build, or
 * when a subclass calls the mesh stale. The tint is kept apart from the mesh, so a fade costs no
 * rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace Engine {

DESCRIBE(Graphic) {
    type.Attribute(RequiresComponent{&TypeOf<RectTransform>()})
        .Field("color", &Graphic::_color)
        .Field("material", &Graphic::_material)
        .Field("raycastTarget", &Graphic::_isRaycastTarget)
        .Property("color", &Graphic::color, &Graphic::setColor)
        .Property("tint", &Graphic::tint, &Graphic::setTint);
}

void Graphic::setColor(Color color) {
    if (!std::exchange(_color, color).Equals(color))
        MarkMeshDirty();
}

Material* Graphic::material() const {
    return _material.Get();
}

void Graphic::setMaterial(Material* material) {
    _material = material;
}

double Graphic::Fade::now() const {
    return ignoresTimeScale ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

// A fade is read off the clock, so it needs no update and goes on while its canvas is hidden.
Color Graphic::tint() const {
    const auto elapsed = static_cast<float>(_fade.now() - _fade.start);
    // With 0 seconds the test fails at once, which gives the target and avoids a division by zero.
    // Half a second into a fade of two seconds gives a quarter of the way.
    return elapsed < _fade.seconds ? Color::Lerp(_fade.from, _fade.to, elapsed / _fade.seconds) : _fade.to;
}

void Graphic::CrossFadeTint(Color target, float seconds, bool ignoreTimeScale) {
    _fade = {.from = tint(), .to = target, .seconds = seconds, .ignoresTimeScale = ignoreTimeScale};
    // The start is read once the clock is chosen, since `now()` depends on `ignoresTimeScale`;
    // `from` was still taken from the old fade.
    _fade.start = _fade.now();
}

void Graphic::CrossFadeAlpha(float target, float seconds, bool ignoreTimeScale) {
    // Builds on the target, so a colour fade under way still ends at its colour.
    CrossFadeTint(_fade.to.WithAlpha(target), seconds, ignoreTimeScale);
}

RectTransform& Graphic::rectTransform() const {
    return *GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>(Inactive::Include);
}

const UIMesh& Graphic::mesh() {
    const Rect rect = rectTransform().rect();
    if (_isMeshDirty || rect != _meshRect || IsMeshStale()) {
        _isMeshDirty = false;
        _meshRect = rect;
        _mesh.Clear();
        BuildMesh(_mesh);
    }
    return _mesh;
}

void Graphic::OnEnable() {
    rectTransform()._parts.graphic = this;
    MarkContentDirty();
}

void Graphic::OnDisable() {
    MarkContentDirty();
}

void Graphic::MarkContentDirty() {
    MarkMeshDirty();
    if (auto* rect = GetComponent<RectTransform>())
        Layout::MarkDirty(*rect);
}

} // namespace Engine
