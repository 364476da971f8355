#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/ChangedRange.h"
#include "engine/render/Renderer.h"
#include "engine/render/Vertex.h"

namespace Engine {

/// Triangles that stay on the device between frames. Content has them as ".mesh" files.
class Mesh final : public Asset {
    REFLECTED(Mesh, Asset);

public:
    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const VertexIndex> indices() const { return _indices; }
    /// Around the vertices as they were added.
    const Bounds& bounds() const { return _bounds; }

    /// Adds triangles, whose indices count from the first of `vertices`. Throws `InvalidArgument` when they are not
    /// whole or one is out of range.
    void Add(std::span<const Vertex> vertices, std::span<const VertexIndex> indices);
    /// Overwrites vertices from `first` on, and leaves the bounds as they are. Only they go to the device again.
    void Replace(std::size_t first, std::span<const Vertex> vertices);

private:
    friend class Device;

    std::vector<Vertex> _vertices;
    std::vector<VertexIndex> _indices;
    Bounds _bounds;
    mutable ChangedRange _changedVertices;
};

/// The built-in meshes. Each is one unit wide, around its origin.
enum class MeshShape {
    /// Upright, in the x-y plane.
    Quad,
    /// Lying in the x-z plane.
    Ground,
    Cube,
    Sphere,
};

const Mesh& MeshOf(MeshShape shape);

/// Draws a mesh, or else a built-in shape. The default material multiplies it by "_BaseColor".
class MeshRenderer : public Renderer {
    REFLECTED(MeshRenderer, Renderer);

public:
    const Mesh& mesh() const { return _mesh ? *_mesh : MeshOf(_shape); }
    void setMesh(Ref<Mesh> mesh) { _mesh = mesh; }
    void setShape(MeshShape shape) { _shape = shape; }

protected:
    std::optional<Bounds> Measure() const override;
    Material& defaultMaterial() const override { return Material::tinted(); }
    void Draw(Batcher& batcher) override;

private:
    Ref<Mesh> _mesh;
    MeshShape _shape = MeshShape::Quad;
};

} // namespace Engine
