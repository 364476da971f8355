#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Matrix.h"
#include "engine/render/Graphics.h"
#include "engine/render/Program.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Frame.h"

#include <unordered_map>

namespace Engine {

class Mesh;
class RenderTexture;

/// All about a draw call but its triangles.
struct DrawCall {
    const Material& material;
    const Properties* properties = nullptr;
    /// By the vertices' slots.
    std::span<const Texture* const> textures;
    Matrix4 worldToClip;
    Matrix4 toWorld;
    /// In place of the material's.
    std::optional<Blend> blend;
};

/// Speaks OpenGL ES for the rest of the engine. It exists once the window has made a context.
///
/// Textures, meshes and shaders know nothing of it: it makes its copy of each on first use, keeps that up to date, and
/// frees it when the original is gone. What is left at shutdown goes with the context.
class Device final : public System {
    REFLECTED(Device, System);

public:
    Device();

    const DeviceInfo& info() const { return _info; }
    DrawStatistics statistics() const { return _statistics; }

    void BeginFrame();
    /// What follows goes into `target`, and is hidden by nothing that is there already.
    void BeginTarget(const RenderTexture& target, std::optional<Color> background);
    void Draw(const DrawCall& call, std::span<const Vertex> vertices, std::span<const VertexIndex> indices);
    void Draw(const DrawCall& call, const Mesh& mesh);

    /// Between textures of one size.
    void Copy(const RenderTexture& from, const RenderTexture& to);
    /// Scales `surface` into that area of the window, and makes the rest black.
    void Present(const RenderTexture& surface, const Rect& area);
    /// Waits for the drawing of a frame that is not presented, so that work cannot pile up.
    void Finish();
    Image ReadPixels(const RenderTexture& texture);
    /// Frees its copy now.
    void Forget(const Texture& texture);

private:
    struct TextureCopy {
        unsigned name = 0;
        unsigned framebuffer = 0;
        unsigned depthBuffer = 0;
        Vector2Int size;

        void Free() const;
    };

    struct Buffers {
        unsigned layout = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
        std::size_t vertexCount = 0;

        /// Makes them on the first call.
        void Bind();
        void Free() const;
    };

    struct Programs {
        /// For 1, 2, 4 and 8 main textures: a look-up costs more the more there are to choose from.
        std::array<std::optional<Program>, 4> variants;
        bool isFaulty = false;

        void Free() const;
    };

    /// Binds it to the active texture unit, and brings it up to date.
    TextureCopy& Bind(const Texture& texture);
    void BindToUnit(const Texture* texture, int unit);
    unsigned FramebufferOf(const RenderTexture& texture);
    const Program* ProgramFor(const DrawCall& call);
    void SetProperties(const Program& program, const DrawCall& call);
    void SetBlend(Blend blend);
    /// Draws from the bound buffers.
    void Submit(const DrawCall& call, std::size_t indexCount);

    DeviceInfo _info;
    DrawStatistics _statistics;
    std::unordered_map<Ref<const Texture>, TextureCopy> _textures;
    std::unordered_map<Ref<const Mesh>, Buffers> _meshes;
    std::unordered_map<Ref<const Shader>, Programs> _programs;
    Buffers _stream;
    unsigned _targetFramebuffer = 0;
    Vector2Int _targetSize;
    /// Depth is cleared and tested only once something opaque is drawn, which in most views is never.
    bool _hasDepth = false;
};

} // namespace Engine
