/*
 * Gives drawables their material, their place in the drawing order and their bounds. A private
 * material copy, once made, wins over the assigned one, and that wins over the default. Place asks
 * the subclass for its box through Measure, and no box means no drawing.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Batcher.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

DESCRIBE(Renderer) {
    type.Field("material", &Renderer::_material)
        .Field("sortingLayer", &Renderer::_sortingLayer)
        .Field("sortingOrder", &Renderer::_sortingOrder);
}

Material& Renderer::sharedMaterial() const {
    if (_ownMaterial)
        return *_ownMaterial;
    return _material ? *_material : defaultMaterial();
}

void Renderer::setSharedMaterial(Ref<Material> material) {
    // Handing back the renderer's own copy must not drop it below. Null gets past this test even
    // when there is no copy, so that it can still clear _material.
    if (material == _ownMaterial && material.IsSet())
        return;
    _material = material;
    _ownMaterial = nullptr;
}

Material& Renderer::material() {
    if (!_ownMaterial)
        _ownMaterial = sharedMaterial().Copy();
    return *_ownMaterial;
}

void Renderer::setProperties(const Properties& properties) {
    _properties = properties;
    OnPropertiesChanged();
}

Bounds Renderer::bounds() const {
    return Measure().value_or(Bounds(transform().position(), {}));
}

std::optional<SortKey> Renderer::Place(const View& view) {
    if (!view.ShowsLayer(sceneObject().layer()))
        return std::nullopt;
    const std::optional<Bounds> bounds = Measure();
    if (!bounds || !view.Sees(*bounds))
        return std::nullopt;

    // What is opaque goes before the rest of its layer and order, so that it can hide them.
    const bool isOpaque = sharedMaterial().blend == Blend::Opaque;
    const float depth = isOpaque ? Math::Infinity : view.DepthOf(transform().localToWorld().position());
    return SortKey{_sortingLayer, _sortingOrder, depth};
}

Paint Renderer::PaintWith(const Texture* texture) const {
    // Null stands for an empty set, so renderers without values of their own can give equal
    // paints.
    return {texture, &sharedMaterial(), _properties.entries().empty() ? nullptr : &_properties};
}

Bounds Renderer::ToWorld(const Bounds& local) const {
    const Matrix4& toWorld = transform().localToWorld();
    Bounds world(toWorld.MultiplyAffine(local.center), {});
    for (const int axis : {0, 1, 2}) {
        // Taking each axis without its sign keeps the box around a turned one: extents (2, 1, 0)
        // turned by 90 degrees about z become (1, 2, 0).
        const Vector3 reach = toWorld.columns[axis].xyz() * local.extents[axis];
        world.extents += Vector3(std::abs(reach.x), std::abs(reach.y), std::abs(reach.z));
    }
    return world;
}

} // namespace Engine
