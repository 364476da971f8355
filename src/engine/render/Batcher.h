#pragma once

#include "engine/render/Vertex.h"
#include "engine/render/View.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Device;
class Material;
class Mesh;
class Properties;
class Texture;

/// What triangles are filled with. Neighbours with the same material and properties share a draw call, whatever their
/// textures.
struct Paint {
    /// Null is the material's "_MainTex", or else white.
    const Texture* texture = nullptr;
    /// Null is `Material::plain()`.
    const Material* material = nullptr;
    /// They go before the material's, and must stay as they are until the view is drawn.
    const Properties* properties = nullptr;
};

/// What happens to vertices on their way into a batch.
struct Placement {
    /// Into the world, or into screen pixels for the overlay.
    Matrix4 toWorld;
    /// Multiplies their colours.
    Color color = Color::white;
    /// Cuts off what lies outside, by x and y before `toWorld`. It does not break the batch.
    std::optional<Rect> clip;
};

/// Takes a view's triangles from back to front, and draws them in that order with as few calls as it can. It copies
/// what it is given, and allocates nothing once it has grown.
class Batcher {
public:
    /// How many textures one draw call can have.
    static constexpr std::size_t kTextureSlots = 8;

    explicit Batcher(Device& device) : _device(device) {}

    const View& view() const { return _view; }

    /// Every index must be that of one of `vertices`.
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                      const Placement& placement = {});
    /// Each four vertices go round one quad.
    void AddQuads(const Paint& paint, std::span<const Vertex> vertices, const Placement& placement = {});
    /// Adds one quad and answers its corners, to be set in world space before anything else is added.
    std::span<Vertex, 4> AddQuad(const Paint& paint);

    /// Flat colours in world space.
    void AddQuad(const std::array<Vector3, 4>& corners, Color color);
    void AddLine(Vector3 from, Vector3 to, Color color, float pixelsWide = 1);

    /// Draws a mesh that stays on the device. It takes a call of its own, and no copying.
    void AddMesh(const Paint& paint, const Mesh& mesh, const Matrix4& toWorld);

    /// For the pipeline: `Flush` draws what has been added since `Begin`.
    void Begin(const View& view);
    void Flush();

private:
    /// Starts a new batch unless `paint` fits this one, and answers its texture's slot.
    std::uint8_t Admit(const Paint& paint);
    /// Answers the index of the first.
    VertexIndex Append(std::span<const Vertex> vertices, const Placement& placement, std::uint8_t slot);
    void AppendIndices(std::span<const VertexIndex> indices, VertexIndex offset);
    void AppendClipped(const std::array<Vertex, 3>& triangle, const Placement& placement, std::uint8_t slot);

    Device& _device;
    View _view;
    const Material* _material = nullptr;
    const Properties* _properties = nullptr;
    std::vector<const Texture*> _textures;
    std::vector<Vertex> _vertices;
    std::vector<VertexIndex> _indices;
};

} // namespace Engine
