#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

struct Paint;

/// A drawable in the world, with a material. The cameras that show its object's layer and see its bounds draw it.
class Renderer : public Drawable {
    REFLECTED(Renderer, Drawable);

public:
    int sortingLayer() const { return _sortingLayer; }
    void setSortingLayer(int layer) { _sortingLayer = layer; }
    int sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int order) { _sortingOrder = order; }

    /// The one that it draws with, which others may use too.
    Material& sharedMaterial() const;
    /// Null goes back to its kind's default.
    void setSharedMaterial(Ref<Material> material);
    /// A copy of the material for this renderer alone, made on the first call.
    Material& material();

    /// Its own values for the shader.
    const Properties& properties() const { return _properties; }
    void setProperties(const Properties& properties);

    /// The box around it in the world; a point at its object when it has nothing to draw.
    Bounds bounds() const;

protected:
    /// The box around it in the world, unless it has nothing to draw.
    virtual std::optional<Bounds> Measure() const = 0;
    virtual Material& defaultMaterial() const { return Material::plain(); }
    virtual void OnPropertiesChanged() {}

    /// Its depth is that of its object.
    std::optional<SortKey> Place(const View& view) override;
    /// Its material and properties with `texture`.
    Paint PaintWith(const Texture* texture) const;
    /// The box in the world around one in its object's space.
    Bounds ToWorld(const Bounds& local) const;

private:
    Ref<Material> _material;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    Own<Material> _ownMaterial;
    Properties _properties;
};

} // namespace Engine
