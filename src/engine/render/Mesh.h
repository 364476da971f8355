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

    /// A named change of the vertices' positions, which a renderer lays over them by a weight from 0 to 100.
    struct BlendShape {
        std::string name;
        /// One for each vertex, at the full weight.
        std::vector<Vector3> deltas;
    };

    int blendShapeCount() const { return static_cast<int>(_blendShapes.size()); }
    std::span<const BlendShape> blendShapes() const { return _blendShapes; }
    /// -1 when it has none of that name.
    int GetBlendShapeIndex(std::string_view name) const;
    /// Throws `InvalidArgument` unless there is one delta for each vertex.
    void AddBlendShape(std::string name, std::vector<Vector3> deltas);

private:
    friend class Device;

    std::vector<BlendShape> _blendShapes;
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

/// Draws a mesh with its blend shapes laid over it, each by its own weight. There are no bones.
class SkinnedMeshRenderer final : public MeshRenderer {
    REFLECTED(SkinnedMeshRenderer, MeshRenderer);

public:
    /// 0 for an index that the mesh does not have.
    float GetBlendShapeWeight(int index) const;
    /// An index that the mesh does not have is ignored.
    void SetBlendShapeWeight(int index, float weight);

protected:
    void Draw(Batcher& batcher) override;

private:
    std::vector<float> _weights;
    /// The mesh with the weights applied, remade when one of them has changed.
    Own<Mesh> _blended;
    bool _isBlendedStale = true;
};

} // namespace Engine
