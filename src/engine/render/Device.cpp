/*
 * Turns draw calls into OpenGL ES calls and keeps device copies of textures, meshes and programs,
 * keyed by their originals. `BeginFrame` resets the statistics and frees the copies whose
 * originals are gone, and `BeginTarget` chooses the framebuffer for the draws that follow. Both
 * `Draw` overloads fill their buffers and meet in `Submit`, which picks a program, binds textures,
 * sets uniforms and blending, and draws. Textures are uploaded when they are bound, so sampling,
 * drawing into and reading a texture all go through `Bind`.
 */
#include "engine/render/Device.h"

#include "engine/platform/Platform.h"
#include "engine/render/Batcher.h"
#include "engine/render/BuiltIns.h"
#include "engine/scene/Time.h"

#include <GLES3/gl3.h>

#include <bit>
#include <chrono>
#include <cstddef>

namespace Engine {
namespace {

/// Adds the time of its scope to the statistics.
class DriverTimer {
public:
    explicit DriverTimer(DrawStatistics& statistics) : _statistics(statistics) {}
    // A copy would add the same stretch of time twice.
    DriverTimer(const DriverTimer&) = delete;
    ~DriverTimer() {
        _statistics.driverSeconds += std::chrono::duration<double>(Clock::now() - _start).count();
        _statistics.driverThreadSeconds += Platform::threadSeconds() - _threadStart;
    }

private:
    using Clock = std::chrono::steady_clock;

    DrawStatistics& _statistics;
    Clock::time_point _start = Clock::now();
    double _threadStart = Platform::threadSeconds();
};

struct Attribute {
    GLint size;
    GLenum type;
    // When true, a byte of 255 reaches the shader as 1.0; when false, a byte of 3 arrives as 3.0.
    GLboolean isFraction;
    std::size_t offset;
};

/// By their locations in the vertex shader.
constexpr Attribute kAttributes[] = {
    {3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position)},
    {2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color)},
    {2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv2)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, extra)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, extra) + sizeof(Color32)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, extra) + 2 * sizeof(Color32)},
    {1, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, textureSlot)},
};

std::string TextOf(GLenum name) {
    return ToText(reinterpret_cast<const char*>(glGetString(name)));
}

void FreeOrphans(auto& copies) {
    // The entries hold bare GL names and have no destructor that frees them, so `Free` must run
    // before the entry is erased.
    std::erase_if(copies, [](const auto& entry) {
        if (!entry.first)
            entry.second.Free();
        return !entry.first;
    });
}

template <class T>
void Fill(GLenum buffer, std::span<const T> items, GLenum usage) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetSampling(const Texture& texture) {
    // GL keeps sampling with the texture object. Setting it at each binding to a unit lets a
    // changed filter or wrap take effect without an upload.
    const GLint filter = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Properties::Entry LookUp(PropertyId id, const DrawCall& call) {
    // The first source that has the property wins: the call's own, then the material's, then the
    // global ones. A call without properties of its own is passed over.
    for (const Properties* source :
         std::initializer_list<const Properties*>{call.properties, &call.material, &Properties::global()}) {
        if (const Properties::Entry* entry = source ? source->Find(id) : nullptr)
            return *entry;
    }
    return {};
}

} // namespace

DESCRIBE(Device) {}

Device::Device()
    : _info{TextOf(GL_RENDERER), TextOf(GL_VENDOR), TextOf(GL_VERSION), TextOf(GL_SHADING_LANGUAGE_VERSION)} {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_info.maxTextureSize);
    // Fragments at an equal depth pass, so of two opaque surfaces at the same depth the later one
    // shows.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Device::BeginFrame() {
    _statistics = {};
    const DriverTimer timer(_statistics);
    FreeOrphans(_textures);
    FreeOrphans(_meshes);
    FreeOrphans(_programs);
}

void Device::BeginTarget(const RenderTexture& target, std::optional<Color> background) {
    const DriverTimer timer(_statistics);
    // Asked for before the binding below, since making a new framebuffer binds that one.
    _targetFramebuffer = FramebufferOf(target);
    _targetSize = target.size();
    _hasDepth = false;
    glBindFramebuffer(GL_FRAMEBUFFER, _targetFramebuffer);
    glViewport(0, 0, _targetSize.x, _targetSize.y);
    // Stays off until `SetBlend` meets the first opaque draw for this target.
    glDisable(GL_DEPTH_TEST);
    if (background)
        ClearTo(*background);
}

void Device::Draw(const DrawCall& call, std::span<const Vertex> vertices, std::span<const VertexIndex> indices) {
    const DriverTimer timer(_statistics);
    // One set of buffers serves all loose triangles; both fills below replace its whole contents
    // on each call.
    _stream.Bind();
    Fill(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STREAM_DRAW);
    Submit(call, indices.size());
}

void Device::Draw(const DrawCall& call, const Mesh& mesh) {
    const DriverTimer timer(_statistics);
    Buffers& buffers = _meshes[mesh];
    buffers.Bind();
    // Taken and reset even when everything is uploaded below, so the next draw does not send the
    // same vertices again.
    const ChangedRange changed = std::exchange(mesh._changedVertices, {});
    // New buffers have a count of 0, so the first draw of a mesh with vertices uploads it whole.
    if (buffers.vertexCount != mesh.vertices().size()) {
        buffers.vertexCount = mesh.vertices().size();
        Fill(GL_ARRAY_BUFFER, mesh.vertices(), GL_DYNAMIC_DRAW);
        Fill(GL_ELEMENT_ARRAY_BUFFER, mesh.indices(), GL_STATIC_DRAW);
    } else if (changed.count() > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(changed.begin * sizeof(Vertex)),
                        static_cast<GLsizeiptr>(changed.count() * sizeof(Vertex)), &mesh.vertices()[changed.begin]);
    }
    Submit(call, mesh.indices().size());
}

void Device::Submit(const DrawCall& call, std::size_t indexCount) {
    const Program* program = ProgramFor(call);
    // Without a usable program the call is dropped and does not count in the statistics.
    if (!program)
        return;

    glUseProgram(program->name);
    // The matrices go up untransposed, so their data must lie column by column.
    glUniformMatrix4fv(program->worldToClip, 1, GL_FALSE, call.worldToClip.data());
    glUniformMatrix4fv(program->toWorld, 1, GL_FALSE, call.toWorld.data());
    const Vector2 size(_targetSize);
    glUniform4f(program->frame, Time::time(), Time::unscaledTime(), size.x, size.y);
    for (std::size_t slot = 0; slot < call.textures.size(); ++slot)
        BindToUnit(call.textures[slot], static_cast<int>(slot));
    SetProperties(*program, call);

    // Making the copy of a render texture, or reading one, has bound another.
    glBindFramebuffer(GL_FRAMEBUFFER, _targetFramebuffer);
    // Must come after the framebuffer is bound again, because the first opaque draw clears the
    // depth of whichever one is bound.
    SetBlend(call.blend.value_or(call.material.blend));
    // The null pointer is an offset of 0 into the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
    ++_statistics.drawCalls;
    _statistics.triangles += static_cast<int>(indexCount / 3);
}

const Program* Device::ProgramFor(const DrawCall& call) {
    const Shader& shader = call.material.shader ? *call.material.shader : *Material::plain().shader;
    Programs& programs = _programs[shader];
    // Rounds up to a power of two, whose exponent is the index: 3 textures give 4 and so variant
    // 2, and none give 1 and so variant 0. More than 8 make `at` throw.
    const std::size_t textureCount = std::bit_ceil(call.textures.size());
    std::optional<Program>& program = programs.variants.at(std::countr_zero(textureCount));
    // One failed build marks the whole shader, so it is not tried again in every draw. Variants
    // built earlier stay in use.
    if (!program && !programs.isFaulty) {
        program = Program::Build(shader, textureCount);
        programs.isFaulty = !program;
    }
    return program ? &*program : nullptr;
}

void Device::SetProperties(const Program& program, const DrawCall& call) {
    // The units below this belong to the call's main textures. Each texture property takes the
    // next one up.
    int unit = Batcher::kTextureSlots;
    for (const auto& [id, kind, location] : program.properties) {
        const Properties::Entry entry = LookUp(id, call);
        const auto [x, y, z, w] = entry.value;
        switch (kind) {
        case Program::Kind::Float: glUniform1f(location, x); break;
        case Program::Kind::Vector2: glUniform2f(location, x, y); break;
        case Program::Kind::Vector3: glUniform3f(location, x, y, z); break;
        case Program::Kind::Vector4: glUniform4f(location, x, y, z, w); break;
        // Integers are kept as floating-point values too, in x, and are rounded here.
        case Program::Kind::Integer: glUniform1i(location, Math::RoundToInt(x)); break;
        case Program::Kind::Texture:
            BindToUnit(entry.texture.Get(), unit);
            glUniform1i(location, unit++);
            break;
        }
    }
}

void Device::SetBlend(Blend blend) {
    const bool isOpaque = blend == Blend::Opaque;
    // Only opaque draws write depth; blended ones are at most tested against it. The mask also
    // applies to clearing, so it must be on before the depth is cleared below.
    glDepthMask(isOpaque);
    // The exchange runs only for opaque draws, so the first of them for a target clears the depth
    // and turns on the test, which then stays on for the blended draws that follow.
    if (isOpaque && !std::exchange(_hasDepth, true)) {
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
    }

    glEnable(GL_BLEND);
    switch (blend) {
    // Alpha has its own factors so that coverage builds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75.
    case Blend::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    // Adds the colour weighted by its alpha and leaves the target's alpha as it was.
    case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case Blend::Opaque: glDisable(GL_BLEND); break;
    }
}

void Device::BindToUnit(const Texture* texture, int unit) {
    // Chosen first, since `Bind` works on whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    const Texture& bound = texture ? *texture : *GetSystem<BuiltIns>().whiteTexture;
    // Makes sure that a render texture has its framebuffer, and with it the first clear, before
    // anything samples it. This may leave another framebuffer bound, which `Submit` puts right.
    if (const auto* target = dynamic_cast<const RenderTexture*>(&bound))
        FramebufferOf(*target);
    Bind(bound);
    SetSampling(bound);
}

Device::TextureCopy& Device::Bind(const Texture& texture) {
    texture.MarkUsed();
    // References into an unordered map outlive the adding of other entries, so callers may hold on
    // to this one until the entry itself is erased.
    TextureCopy& copy = _textures[texture];
    if (copy.name == 0)
        glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);

    const ChangedRange rows = std::exchange(texture._changedRows, {});
    // A new copy has no size yet, so first use and a change of size both send the whole picture.
    // Given a null pointer, GL only reserves the storage.
    if (copy.size != texture.size()) {
        copy.size = texture.size();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, copy.size.x, copy.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.pixels().pixels().data());
    } else if (rows.count() > 0) {
        const auto first = static_cast<GLint>(rows.begin);
        // Sends whole rows: a range from 4 to 6 replaces rows 4 and 5.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, copy.size.x, static_cast<GLsizei>(rows.count()), GL_RGBA,
                        GL_UNSIGNED_BYTE, texture.pixels().Row(first).data());
    }
    return copy;
}

// Makes the framebuffer on first use and leaves it bound then; later calls only bind the texture.
// Callers therefore bind the framebuffer they want afterwards.
unsigned Device::FramebufferOf(const RenderTexture& texture) {
    TextureCopy& copy = Bind(texture);
    if (copy.framebuffer != 0)
        return copy.framebuffer;

    glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    // The texture itself is the colour attachment, so what is drawn can be sampled without a copy.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
    if (texture.depthBits() > 0) {
        glGenRenderbuffers(1, &copy.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, copy.depthBuffer);
        const GLenum format = texture.depthBits() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
        glRenderbufferStorage(GL_RENDERBUFFER, format, copy.size.x, copy.size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, copy.depthBuffer);
    }
    // Storage reserved without pixels has undefined contents, so it is cleared once; uploaded
    // pixels are kept.
    if (texture.pixels().isEmpty())
        ClearTo(Color::clear);
    return copy.framebuffer;
}

void Device::Copy(const RenderTexture& from, const RenderTexture& to) {
    const DriverTimer timer(_statistics);
    // Both framebuffers are looked up before the read binding is made, since making either one
    // would replace that binding.
    const GLuint source = FramebufferOf(from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FramebufferOf(to));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    const auto [width, height] = from.size();
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Device::Present(const RenderTexture& surface, const Rect& area) {
    const DriverTimer timer(_statistics);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(surface));
    // Framebuffer 0 is the window. The clear that follows touches only the draw side, so the
    // surface keeps its picture.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    ClearTo(Color::black);
    const Vector2Int min = Vector2Int::RoundToInt(area.min());
    const Vector2Int max = Vector2Int::RoundToInt(area.max());
    // Pixels are copied one to one when the sizes match, and smoothed when the picture is scaled,
    // as from 1280x720 to 1920x1080.
    glBlitFramebuffer(0, 0, surface.width(), surface.height(), min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                      max - min == surface.size() ? GL_NEAREST : GL_LINEAR);
}

void Device::Finish() {
    const DriverTimer timer(_statistics);
    glFinish();
}

Image Device::ReadPixels(const RenderTexture& texture) {
    Image image(texture.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(texture));
    // Waits until the draws into the texture are done. Rows of four-byte pixels always fit GL's
    // default row alignment, so there is no padding to skip.
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

void Device::Forget(const Texture& texture) {
    // A texture without a copy gives an empty node, and nothing happens. Using a forgotten texture
    // again makes a new copy.
    if (const auto entry = _textures.extract(texture))
        entry.mapped().Free();
}

void Device::TextureCopy::Free() const {
    // GL ignores the name 0, so a copy that never had a framebuffer or depth buffer needs no
    // check.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
    glDeleteTextures(1, &name);
}

void Device::Buffers::Bind() {
    const bool isNew = layout == 0;
    if (isNew) {
        glGenVertexArrays(1, &layout);
        glGenBuffers(1, &vertices);
        glGenBuffers(1, &indices);
    }
    glBindVertexArray(layout);
    // The vertex array does not remember this binding, so it is made on each call for the uploads
    // that follow.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    if (!isNew)
        return;

    // The vertex array remembers the index buffer and the attributes, so they are set only once.
    // Each attribute also records the vertex buffer bound at that moment, which is why that one is
    // bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    for (GLuint location = 0; location < std::size(kAttributes); ++location) {
        const auto [size, type, isFraction, offset] = kAttributes[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, isFraction, sizeof(Vertex), std::bit_cast<const void*>(offset));
    }
}

void Device::Buffers::Free() const {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
}

void Device::Programs::Free() const {
    for (const std::optional<Program>& program : variants) {
        if (program)
            glDeleteProgram(program->name);
    }
}

} // namespace Engine
