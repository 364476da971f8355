/*
 * Builds meshes from content or from code and draws them, bent by blend shapes where a renderer
 * has weights for them. Content is checked and then goes through `Mesh::Add`, which keeps indices
 * and bounds in step with the vertices. A `SkinnedMeshRenderer` leaves the shared mesh untouched
 * and blends into a mesh of its own, which it works out again only when a weight or the number of
 * vertices has changed.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Serialization.h"
#include "engine/render/Batcher.h"
#include "engine/render/BuiltIns.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

struct MeshFile {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<VertexIndex> triangles;
};

DESCRIBE_VALUE(MeshFile) {
    type.PublicField("positions", &MeshFile::positions)
        .PublicField("uvs", &MeshFile::uvs)
        .PublicField("colors", &MeshFile::colors)
        .PublicField("triangles", &MeshFile::triangles);
}

bool AreTriangles(std::span<const VertexIndex> indices, std::size_t vertexCount) {
    // An empty list passes, so a mesh may have vertices without triangles.
    return indices.size() % 3 == 0 &&
           std::ranges::all_of(indices, [&](VertexIndex index) { return index < vertexCount; });
}

void ReadMesh(Mesh& mesh, const Json& json, FieldReader& reader) {
    auto file = reader.ReadAs<MeshFile>(json);
    const std::size_t count = file.positions.size();
    // Lists that are left out are filled in before the sizes are compared. Leaving out uvs or
    // colors is therefore fine, while a list that is too short or too long fails.
    if (file.uvs.empty())
        file.uvs.resize(count);
    if (file.colors.empty())
        file.colors.resize(count, Color::white);
    if (file.uvs.size() != count || file.colors.size() != count)
        reader.Fail("uvs and colors need an entry for each position");
    // `Add` makes the same test, but here the failure is reported through the reader of the
    // content.
    if (!AreTriangles(file.triangles, count))
        reader.Fail("triangles needs three indices of positions for each triangle");

    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < count; ++i)
        vertices.push_back({file.positions[i], file.uvs[i], file.colors[i]});
    mesh.Add(vertices, file.triangles);
}

} // namespace

DESCRIBE(Mesh) {
    type.Attribute(FileEnding{".mesh"}).Attribute(ShortForm(&ReadMesh));
}

void Mesh::Add(std::span<const Vertex> vertices, std::span<const VertexIndex> indices) {
    // This comes before any change, so a mesh that refuses its input stays as it was.
    if (!AreTriangles(indices, vertices.size()))
        throw InvalidArgument("A mesh needs three indices of its new vertices for each triangle.");

    const std::size_t first = _vertices.size();
    // The first vertex starts the bounds, or a mesh away from the origin would have the origin
    // included. Later calls only let them grow.
    if (first == 0 && !vertices.empty())
        _bounds = {vertices.front().position, {}};
    // The given indices count from the first new vertex. In a mesh that has 4 vertices already, 0,
    // 1, 2 are stored as 4, 5, 6.
    for (const VertexIndex index : indices)
        _indices.push_back(static_cast<VertexIndex>(first) + index);
    for (const Vertex& vertex : vertices) {
        _vertices.push_back(vertex);
        _bounds.Encapsulate(vertex.position);
    }
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
    // Of several shapes with the same name the first is found. The -1 for none can be passed on:
    // `SetBlendShapeWeight` ignores it and `GetBlendShapeWeight` gives 0 for it.
    for (size_t i = 0; i < _blendShapes.size(); ++i) {
        if (_blendShapes[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

void Mesh::AddBlendShape(std::string name, std::vector<Vector3> deltas) {
    // The deltas match the vertices by index. Vertices added afterwards have none in this shape,
    // and blending does not move them by it.
    if (deltas.size() != _vertices.size())
        throw InvalidArgument(
            Format("The blend shape {0} needs one delta for each of the {1} vertices.", name, _vertices.size()));
    _blendShapes.push_back({std::move(name), std::move(deltas)});
}

void Mesh::Replace(std::size_t first, std::span<const Vertex> vertices) {
    // Subtracting avoids a sum that could wrap round, and the first test keeps the subtraction
    // from going below 0. Of 10 vertices, at most 2 can be replaced from 8 on.
    if (first > _vertices.size() || vertices.size() > _vertices.size() - first)
        throw InvalidArgument("The mesh has no such vertices.");
    std::ranges::copy(vertices, _vertices.data() + first);
    _changedVertices.Include(first, vertices.size());
}

const Mesh& MeshOf(MeshShape shape) {
    // The shape's number is the index of its mesh, so the built-in meshes have to be in the order
    // of `MeshShape`.
    return *GetSystem<BuiltIns>().meshes.at(static_cast<std::size_t>(shape));
}

DESCRIBE_ENUM(MeshShape, Quad, Ground, Cube, Sphere);

DESCRIBE(MeshRenderer) {
    type.Field("mesh", &MeshRenderer::_mesh).Field("shape", &MeshRenderer::_shape);
}

std::optional<Bounds> MeshRenderer::Measure() const {
    return ToWorld(mesh().bounds());
}

void MeshRenderer::Draw(Batcher& batcher) {
    batcher.AddMesh(PaintWith(nullptr), mesh(), transform().localToWorld());
}

DESCRIBE(SkinnedMeshRenderer) {}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // `_weights` stays empty until a weight is first set, so a valid index may have no entry yet.
    // It counts as 0.
    return index >= 0 && index < static_cast<int>(_weights.size()) ? _weights[static_cast<size_t>(index)] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= mesh().blendShapeCount())
        return;
    // The list only grows. Weights that were set before are kept, and new entries start at 0.
    if (_weights.size() < static_cast<size_t>(mesh().blendShapeCount()))
        _weights.resize(static_cast<size_t>(mesh().blendShapeCount()));
    // Setting the same weight in every frame thus costs no blending.
    if (_weights[static_cast<size_t>(index)] != weight) {
        _weights[static_cast<size_t>(index)] = weight;
        _isBlendedStale = true;
    }
}

void SkinnedMeshRenderer::Draw(Batcher& batcher) {
    const Mesh& base = mesh();
    // This holds for an empty list too. Without any weight the shared mesh is drawn as it is, and
    // a stale blend stays marked for when it is needed again.
    if (std::ranges::all_of(_weights, [](float weight) { return weight == 0; }) || base.blendShapeCount() == 0) {
        MeshRenderer::Draw(batcher);
        return;
    }
    if (_isBlendedStale || !_blended || _blended->vertices().size() != base.vertices().size()) {
        // Each blend starts from the base, not from the last result, or the deltas would pile up.
        std::vector<Vertex> vertices(base.vertices().begin(), base.vertices().end());
        for (size_t shape = 0; shape < _weights.size() && shape < base.blendShapes().size(); ++shape) {
            // Weights are percentages: at 25, a delta of (0, 4, 0) moves its vertex by (0, 1, 0).
            // The moves of several shapes add up.
            const float amount = _weights[shape] / 100;
            const std::vector<Vector3>& deltas = base.blendShapes()[shape].deltas;
            for (size_t i = 0; i < vertices.size() && i < deltas.size(); ++i)
                vertices[i].position += deltas[i] * amount;
        }
        // `Add` appends, so another number of vertices needs a new mesh. With the same number only
        // the vertices are overwritten, and the indices stay.
        if (!_blended || _blended->vertices().size() != vertices.size()) {
            _blended = Make<Mesh>();
            _blended->Add(vertices, base.indices());
        } else {
            _blended->Replace(0, vertices);
        }
        _isBlendedStale = false;
    }
    batcher.AddMesh(PaintWith(nullptr), *_blended, transform().localToWorld());
}

} // namespace Engine
