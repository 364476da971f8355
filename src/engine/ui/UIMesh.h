#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/math/Matrix.h"
#include "engine/render/Vertex.h"

#include <span>
#include <vector>

namespace Engine {

class Batcher;
class Material;
class Texture;
struct Placement;

/// The flat triangles of a graphic, in the order in which they are drawn.
class UIMesh {
public:
    /// A stretch of the mesh with one texture. Its indices count from its first vertex.
    struct Part {
        /// Empty for plain colour.
        Ref<Texture> texture;
        /// Empty for the graphic's.
        Ref<Material> material;
        int firstVertex = 0;
        int firstIndex = 0;
    };

    /// Keeps its memory.
    void Clear();
    /// What is added from now on is drawn with these. Until the first call it is plain colour.
    void Use(Texture* texture, Material* material = nullptr);

    /// Answers the vertex's index, which holds until the next `Use`.
    int AddVertex(Vector2 position, Color32 color, Vector2 uv = {});
    void AddTriangle(int a, int b, int c);
    /// A convex outline, in either direction.
    void AddPolygon(std::span<const Vertex> corners);
    void AddQuad(const Rect& rect, Color32 color, const Rect& uv = {0, 0, 1, 1});
    /// Lower left, upper left, upper right, lower right.
    static std::array<Vertex, 4> QuadOf(const Rect& rect, Color32 color, const Rect& uv);

    std::span<const Vertex> vertices() const { return _vertices; }
    int triangleCount() const { return static_cast<int>(_indices.size() / 3); }
    std::span<const Part> parts() const { return _parts; }

    /// Replaces it with `source` moved by `matrix`.
    void SetTransformed(const UIMesh& source, const Matrix4& matrix);
    /// `material` is for the parts that have none of their own.
    void Draw(Batcher& batcher, const Material* material, const Placement& placement) const;

private:
    int NextIndex();

    std::vector<Vertex> _vertices;
    std::vector<VertexIndex> _indices;
    std::vector<Part> _parts;
};

} // namespace Engine
