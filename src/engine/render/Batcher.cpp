/*
 * Gathers triangles into shared vertex and index lists and hands them to the device in one draw,
 * until something forces a new batch. Additions to the lists first pass through `Admit`, which
 * flushes when the material or properties change or the texture slots run out, and answers the
 * slot to store in the vertices. Since that can empty the lists, positions in them are read only
 * afterwards. Triangles that cross a clip rectangle are cut here on the processor, so clipping
 * needs no device state.
 */
#include "engine/render/Batcher.h"

#include "engine/render/BuiltIns.h"
#include "engine/render/Device.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr PropertyId kMainTexture = "_MainTex";

/// A triangle that the four sides of a rectangle have cut. Each adds at most one corner.
struct Polygon {
    // Three corners and at most one more from each of four cuts: 3 + 4 = 7.
    std::array<Vertex, 7> corners;
    std::size_t count = 0;

    void Add(const Vertex& corner) {
        if (count < corners.size())
            corners[count++] = corner;
    }
};

// `extra` is not blended but taken from `a`. The texture slot is left out, because `Append` writes
// it later.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {.position = Vector3::Lerp(a.position, b.position, t),
            .uv = Vector2::Lerp(a.uv, b.uv, t),
            .color = Color32::Lerp(a.color, b.color, t),
            .uv2 = Vector2::Lerp(a.uv2, b.uv2, t),
            .extra = a.extra};
}

/// Keeps the side of `limit` along `axis` that `sign` points to.
Polygon Cut(const Polygon& polygon, int axis, float limit, float sign) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        // Distances are positive on the kept side: a `sign` of 1 keeps what is above the limit, -1
        // what is below.
        const float fromInside = (from.position[axis] - limit) * sign;
        const float toInside = (to.position[axis] - limit) * sign;
        if (fromInside >= 0)
            kept.Add(from);
        // Signs differ just when the edge truly crosses. A corner on the limit gives 0 and is kept
        // above, without a second copy here. From 4 to 16 with limit 10 and sign 1, the distances
        // are -6 and 6, so t is -6 / -12 = 0.5, which lands on 10.
        if (fromInside * toInside < 0)
            kept.Add(Between(from, to, fromInside / (fromInside - toInside)));
    }
    return kept;
}

// Corners on the edge count as inside. One corner outside sends the whole call down the slower
// path.
bool NeedsClipping(std::span<const Vertex> vertices, const std::optional<Rect>& clip) {
    return clip && std::ranges::any_of(vertices, [&](const Vertex& vertex) {
               const Vector3 at = vertex.position;
               return at.x < clip->xMin() || at.x > clip->xMax() || at.y < clip->yMin() || at.y > clip->yMax();
           });
}

const Material& MaterialOf(const Paint& paint) {
    return paint.material ? *paint.material : Material::plain();
}

const Texture* TextureOf(const Paint& paint) {
    if (paint.texture)
        return paint.texture;
    const Texture* own = paint.properties ? paint.properties->GetTexture(kMainTexture) : nullptr;
    const Texture* texture = own ? own : MaterialOf(paint).GetTexture(kMainTexture);
    // White leaves the vertex colour as it is when multiplied, so paint without a texture can
    // share the shader that samples one.
    return texture ? texture : GetSystem<BuiltIns>().whiteTexture.Get();
}

} // namespace

void Batcher::Begin(const View& view) {
    // The waiting triangles belong to the old view, and `Flush` reads its matrix from `_view`.
    Flush();
    _view = view;
}

void Batcher::AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                           const Placement& placement) {
    const std::uint8_t slot = Admit(paint);
    if (!NeedsClipping(vertices, placement.clip)) {
        AppendIndices(indices, Append(vertices, placement, slot));
        return;
    }
    // Indices left over after the last full triple are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        AppendClipped({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, placement, slot);
}

void Batcher::AddQuads(const Paint& paint, std::span<const Vertex> vertices, const Placement& placement) {
    // One call for each quad, so that clipping is decided quad by quad. Fewer than four vertices
    // at the end are ignored.
    for (; vertices.size() >= 4; vertices = vertices.subspan(4))
        AddTriangles(paint, vertices.first(4), kQuadIndices, placement);
}

std::span<Vertex, 4> Batcher::AddQuad(const Paint& paint) {
    const std::uint8_t slot = Admit(paint);
    const auto first = static_cast<VertexIndex>(_vertices.size());
    // Thousands of sprites come through here in a frame: each vector grows once, and is written in place.
    const std::size_t firstIndex = _indices.size();
    _indices.resize(firstIndex + kQuadIndices.size());
    for (std::size_t i = 0; i < kQuadIndices.size(); ++i)
        _indices[firstIndex + i] = first + kQuadIndices[i];
    // The slot is filled in here, so the caller must leave it alone when setting the corners.
    _vertices.resize(first + 4, Vertex{.textureSlot = slot});
    return std::span(_vertices).last<4>();
}

void Batcher::AddQuad(const std::array<Vector3, 4>& corners, Color color) {
    const std::span<Vertex, 4> quad = AddQuad(Paint{});
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].position = corners[i];
        quad[i].color = color;
    }
}

void Batcher::AddLine(Vector3 from, Vector3 to, Color color, float pixelsWide) {
    // Half the width goes to either side. It is scaled to world units at each end separately, so
    // that in perspective the far end keeps its width in pixels.
    const Vector3 across = _view.Across(from, to - from) * (pixelsWide / 2);
    const Vector3 atStart = across * _view.PixelSizeAt(from);
    const Vector3 atEnd = across * _view.PixelSizeAt(to);
    AddQuad({from - atStart, from + atStart, to + atEnd, to - atEnd}, color);
}

void Batcher::AddMesh(const Paint& paint, const Mesh& mesh, const Matrix4& toWorld) {
    // What was added earlier lies behind the mesh and must be drawn first.
    Flush();
    const Texture* texture = TextureOf(paint);
    _device.Draw({MaterialOf(paint), paint.properties, {&texture, 1}, _view.worldToClip, toWorld}, mesh);
}

void Batcher::Flush() {
    if (!_indices.empty())
        _device.Draw({*_material, _properties, _textures, _view.worldToClip}, _vertices, _indices);
    // Cleared even when nothing was drawn: triangles that were clipped away can leave a texture
    // without indices. Clearing keeps the capacity.
    _textures.clear();
    _vertices.clear();
    _indices.clear();
}

std::uint8_t Batcher::Admit(const Paint& paint) {
    const Material* material = &MaterialOf(paint);
    if (material != _material || paint.properties != _properties) {
        // Must come before the two assignments, since it draws with the old material and
        // properties.
        Flush();
        _material = material;
        _properties = paint.properties;
    }

    const Texture* texture = TextureOf(paint);
    if (const auto found = std::ranges::find(_textures, texture); found != _textures.end())
        return static_cast<std::uint8_t>(found - _textures.begin());
    // With eight textures in slots 0 to 7, a ninth draws the batch and takes slot 0 of the next.
    if (_textures.size() == kTextureSlots)
        Flush();
    _textures.push_back(texture);
    return static_cast<std::uint8_t>(_textures.size() - 1);
}

// Both copy a whole span first: growing a vector by one element at a time costs more than the rest of the work.
VertexIndex Batcher::Append(std::span<const Vertex> vertices, const Placement& placement, std::uint8_t slot) {
    const auto first = static_cast<VertexIndex>(_vertices.size());
    const bool isTinted = !placement.color.Equals(Color::white);
    // This can move the list, so the span over the new vertices is taken afterwards.
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    const std::span<Vertex> added = std::span(_vertices).subspan(first);
    const Matrix4& toWorld = placement.toWorld;
    // What a canvas on the screen draws is only scaled and moved: three products for a corner instead of nine.
    if (toWorld(1, 0) == 0 && toWorld(2, 0) == 0 && toWorld(0, 1) == 0 && toWorld(2, 1) == 0 && toWorld(0, 2) == 0 &&
        toWorld(1, 2) == 0) {
        const Vector3 scale(toWorld(0, 0), toWorld(1, 1), toWorld(2, 2));
        const Vector3 offset = toWorld.position();
        for (Vertex& vertex : added)
            vertex.position = Vector3::Scale(vertex.position, scale) + offset;
    } else {
        for (Vertex& vertex : added)
            vertex.position = toWorld.MultiplyAffine(vertex.position);
    }
    for (Vertex& vertex : added) {
        if (isTinted)
            vertex.color = placement.color * vertex.color;
        vertex.textureSlot = slot;
    }
    return first;
}

void Batcher::AppendIndices(std::span<const VertexIndex> indices, VertexIndex offset) {
    const std::size_t first = _indices.size();
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    // Indices count from the caller's first vertex: 0, 1, 2 with an offset of 8 become 8, 9, 10.
    for (VertexIndex& index : std::span(_indices).subspan(first))
        index += offset;
}

void Batcher::AppendClipped(const std::array<Vertex, 3>& triangle, const Placement& placement, std::uint8_t slot) {
    Polygon polygon{{triangle[0], triangle[1], triangle[2]}, 3};
    // Cuts by the low and then the high side of x, then of y. It works on untransformed corners,
    // in the space the clip is given in, and `Append` places them afterwards.
    for (const int axis : {0, 1})
        polygon = Cut(Cut(polygon, axis, placement.clip->min()[axis], 1), axis, placement.clip->max()[axis], -1);

    const VertexIndex first = Append(std::span(polygon.corners).first(polygon.count), placement, slot);
    // A fan around corner 0: five corners give 0 1 2, 0 2 3 and 0 3 4. Fewer than three, as when
    // all was cut away, give none.
    for (VertexIndex corner = 2; corner < polygon.count; ++corner)
        AppendIndices(std::array<VertexIndex, 3>{0, corner - 1, corner}, first);
}

} // namespace Engine
