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
    return indices.size() % 3 == 0 &&
           std::ranges::all_of(indices, [&](VertexIndex index) { return index < vertexCount; });
}

void ReadMesh(Mesh& mesh, const Json& json, FieldReader& reader) {
    auto file = reader.ReadAs<MeshFile>(json);
    const std::size_t count = file.positions.size();
    if (file.uvs.empty())
        file.uvs.resize(count);
    if (file.colors.empty())
        file.colors.resize(count, Color::white);
    if (file.uvs.size() != count || file.colors.size() != count)
        reader.Fail("uvs and colors need an entry for each position");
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
    if (!AreTriangles(indices, vertices.size()))
        throw InvalidArgument("A mesh needs three indices of its new vertices for each triangle.");

    const std::size_t first = _vertices.size();
    if (first == 0 && !vertices.empty())
        _bounds = {vertices.front().position, {}};
    for (const VertexIndex index : indices)
        _indices.push_back(static_cast<VertexIndex>(first) + index);
    for (const Vertex& vertex : vertices) {
        _vertices.push_back(vertex);
        _bounds.Encapsulate(vertex.position);
    }
}

void Mesh::Replace(std::size_t first, std::span<const Vertex> vertices) {
    if (first > _vertices.size() || vertices.size() > _vertices.size() - first)
        throw InvalidArgument("The mesh has no such vertices.");
    std::ranges::copy(vertices, _vertices.data() + first);
    _changedVertices.Include(first, vertices.size());
}

const Mesh& MeshOf(MeshShape shape) {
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

} // namespace Engine
