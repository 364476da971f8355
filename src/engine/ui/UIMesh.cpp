/*
 * Collects vertices and indices in drawing order, divided into parts of one texture and material
 * each. Indices count from the first vertex of their part, so `Draw` can hand each part's slices
 * to the batcher as they are. A part stores only where it begins; it ends where the next one
 * begins, or with the mesh.
 */
#include "engine/ui/UIMesh.h"

#include "engine/render/Batcher.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {

void UIMesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _parts.clear();
}

void UIMesh::Use(Texture* texture, Material* material) {
    // Asking for the same pair again continues the current part, so what follows is drawn together
    // with it.
    if (_parts.empty() || _parts.back().texture != texture || _parts.back().material != material)
        _parts.push_back({texture, material, static_cast<int>(_vertices.size()), static_cast<int>(_indices.size())});
}

int UIMesh::AddVertex(Vector2 position, Color32 color, Vector2 uv) {
    const int index = NextIndex();
    _vertices.push_back({Vector3(position), uv, color});
    return index;
}

void UIMesh::AddTriangle(int a, int b, int c) {
    const int count = NextIndex();
    // Checked against the current part alone: its indices run from 0 to `count` - 1.
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count)
        throw InvalidArgument("A triangle needs three vertices that have been added.");
    for (const int index : {a, b, c})
        _indices.push_back(index);
}

void UIMesh::AddPolygon(std::span<const Vertex> corners) {
    // Taken before the corners are added, while it is still the index of the first of them.
    const auto first = static_cast<VertexIndex>(NextIndex());
    // A text adds thousands of quads: one element at a time is quicker than the vectors' inserting of ranges.
    for (const Vertex& corner : corners)
        _vertices.push_back(corner);
    // A fan round the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3. Fewer
    // than three give none.
    for (VertexIndex i = 2; i < corners.size(); ++i) {
        _indices.push_back(first);
        _indices.push_back(first + i - 1);
        _indices.push_back(first + i);
    }
}

void UIMesh::AddQuad(const Rect& rect, Color32 color, const Rect& uv) {
    AddPolygon(QuadOf(rect, color, uv));
}

std::array<Vertex, 4> UIMesh::QuadOf(const Rect& rect, Color32 color, const Rect& uv) {
    return {{{{rect.xMin(), rect.yMin(), 0}, {uv.xMin(), uv.yMin()}, color},
             {{rect.xMin(), rect.yMax(), 0}, {uv.xMin(), uv.yMax()}, color},
             {{rect.xMax(), rect.yMax(), 0}, {uv.xMax(), uv.yMax()}, color},
             {{rect.xMax(), rect.yMin(), 0}, {uv.xMax(), uv.yMin()}, color}}};
}

void UIMesh::SetTransformed(const UIMesh& source, const Matrix4& matrix) {
    *this = source;
    // Indices and parts hold as copied, since only positions change.
    for (Vertex& vertex : _vertices)
        vertex.position = matrix.MultiplyAffine(vertex.position);
}

void UIMesh::Draw(Batcher& batcher, const Material* material, const Placement& placement) const {
    // Stands in as the part after the last one, so that the last one's lengths come out like the
    // others'.
    const Part end{{}, {}, static_cast<int>(_vertices.size()), static_cast<int>(_indices.size())};
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const Part& part = _parts[i];
        const Part& next = i + 1 < _parts.size() ? _parts[i + 1] : end;
        batcher.AddTriangles({part.texture.Get(), part.material ? part.material.Get() : material},
                             std::span(_vertices).subspan(part.firstVertex, next.firstVertex - part.firstVertex),
                             std::span(_indices).subspan(part.firstIndex, next.firstIndex - part.firstIndex),
                             placement);
    }
}

int UIMesh::NextIndex() {
    // Something added before the first `Use` gets a part without texture or material.
    if (_parts.empty())
        _parts.emplace_back();
    // With 10 vertices and a part that begins at 6, the next index is 4.
    return static_cast<int>(_vertices.size()) - _parts.back().firstVertex;
}

} // namespace Engine
