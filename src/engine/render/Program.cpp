/*
 * Turns a shader's text into a linked GL program with a list of its uniforms. Build wraps the text
 * in generated declarations and a closing main, compiles it beside one vertex stage that all
 * programs share, links the two, then points the samplers at their texture units and looks up the
 * locations. A program can take several main textures: each vertex carries a slot number, and the
 * fragment stage picks the texture by it. Build calls GL throughout, so a context must be current.
 */
#include "engine/render/Program.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

#include <array>

namespace Engine {
namespace {

// The attribute locations 0 to 7 are fixed here, and the code that lays out the vertex arrays must
// use the same numbers. The slot arrives as a float and goes on as a flat int, since GLSL ES does
// not interpolate integers.
constexpr std::string_view kVertexSource = R"(#version 300 es
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inUv2;
layout(location = 4) in vec4 inExtra0;
layout(location = 5) in vec4 inExtra1;
layout(location = 6) in vec4 inExtra2;
layout(location = 7) in float inSlot;
uniform mat4 engineWorldToClip, engineToWorld;
out vec3 worldPosition;
out vec2 uv, uv2;
out vec4 color;
flat out vec4 extra0, extra1, extra2;
flat out int engineSlot;

void main() {
    vec4 world = engineToWorld * vec4(inPosition, 1.0);
    gl_Position = engineWorldToClip * world;
    worldPosition = world.xyz;
    uv = inUv;
    uv2 = inUv2;
    color = inColor;
    extra0 = inExtra0;
    extra1 = inExtra1;
    extra2 = inExtra2;
    engineSlot = int(inSlot);
})";

// The text begins right after the bracket because nothing may come before #version. _MainTex
// stands for the texture of slot 0, whatever slot the vertex has; MainTexture is what follows the
// slot.
constexpr std::string_view kFragmentStart = R"(#version 300 es
precision highp float;
in vec3 worldPosition;
in vec2 uv, uv2;
in vec4 color;
flat in vec4 extra0, extra1, extra2;
flat in int engineSlot;
out vec4 engineResult;
uniform vec4 engineFrame;
#define _Time engineFrame.x
#define _UnscaledTime engineFrame.y
#define _TargetSize engineFrame.zw
#define _MainTex engineTexture0
)";

constexpr std::string_view kFragmentEnd = "\nvoid main() { engineResult = Shade(); }\n";
// FindProperties leaves out uniforms whose names start with this, so a shader's own uniform must
// not.
constexpr std::string_view kReservedPrefix = "engine";

/// Samplers cannot be indexed by a variable, so a look-up is a chain of choices with `expression` for each.
std::string BySlot(std::string_view expression, std::size_t textureCount) {
    // With three textures and f({0}) the result is "engineSlot == 2 ? f(2) : engineSlot == 1 ?
    // f(1) : f(0)". Slot 0 is what remains, so it needs no test.
    std::string chain;
    // The count must be at least 1, as it is unsigned and 0 - 1 would wrap round.
    for (std::size_t slot = textureCount - 1; slot > 0; --slot)
        chain += Format("engineSlot == {0} ? {1} : ", slot, Format(expression, slot));
    return chain + Format(expression, 0);
}

std::string FragmentSource(const Shader& shader, std::size_t textureCount) {
    std::string source(kFragmentStart);
    for (std::size_t slot = 0; slot < textureCount; ++slot)
        source += Format("uniform sampler2D engineTexture{0};\n", slot);
    // The doubled braces come out as single ones. Naming level 0 avoids implicit derivatives,
    // which are undefined in branches that neighbouring pixels do not share.
    source += Format("vec4 MainTexture(vec2 at) {{ return {0}; }}\n",
                     BySlot("textureLod(engineTexture{0}, at, 0.0)", textureCount));
    source += Format("vec2 MainTextureSize() {{ return vec2({0}); }}\n",
                     BySlot("textureSize(engineTexture{0}, 0)", textureCount));
    // The line directive restarts the count, so that compiler messages give lines of the shader's
    // own text and not of the generated whole.
    return source.append("#line 1\n").append(shader.source()).append(kFragmentEnd);
}

/// Answers the compiler's complaint, if it has one.
std::string AttachStage(GLuint program, GLenum kind, std::string_view source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length goes along because a string_view need not end in a zero.
    glShaderSource(stage, 1, &text, &length);
    glCompileShader(stage);

    GLint isCompiled = GL_FALSE;
    std::array<char, 1024> log{};
    glGetShaderiv(stage, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
    // A stage that failed is attached all the same: the link then fails, and Build handles both
    // kinds of error in one place.
    glAttachShader(program, stage);
    // GL only marks an attached stage for deletion, and frees it once the program goes.
    glDeleteShader(stage);
    // The array starts out zeroed, so a stage that compiled gives an empty string.
    return log.data();
}

/// Answers the linker's complaint when it fails.
std::optional<std::string> Link(GLuint program) {
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked)
        return std::nullopt;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    return log.data();
}

std::optional<Program::Kind> KindOf(GLenum type) {
    switch (type) {
    case GL_FLOAT: return Program::Kind::Float;
    case GL_FLOAT_VEC2: return Program::Kind::Vector2;
    case GL_FLOAT_VEC3: return Program::Kind::Vector3;
    case GL_FLOAT_VEC4: return Program::Kind::Vector4;
    // GL sets a bool uniform through the integer calls as well, so both share a kind.
    case GL_INT:
    case GL_BOOL: return Program::Kind::Integer;
    case GL_SAMPLER_2D: return Program::Kind::Texture;
    default: return std::nullopt;
    }
}

std::vector<Program::Property> FindProperties(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<Program::Property> properties;
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 256> name{};
        GLint size = 0;
        GLenum type = GL_NONE;
        // Only uniforms that the linker kept are listed. GL reports an array once, as "name[0]",
        // and that whole text is what gets hashed into the id.
        glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
        const std::optional<Program::Kind> kind = KindOf(type);
        if (kind && !std::string_view(name.data()).starts_with(kReservedPrefix))
            properties.push_back({name.data(), *kind, glGetUniformLocation(program, name.data())});
    }
    return properties;
}

} // namespace

std::optional<Program> Program::Build(const Shader& shader, std::size_t textureCount) {
    const GLuint name = glCreateProgram();
    std::string complaints = AttachStage(name, GL_VERTEX_SHADER, kVertexSource);
    complaints += AttachStage(name, GL_FRAGMENT_SHADER, FragmentSource(shader, textureCount));
    // A stage's complaint is closer to the cause than the linker's, which is used only when both
    // stages had nothing to say.
    if (const std::optional<std::string> failure = Link(name)) {
        Log::Error(Format("The shader {0} does not compile: {1}", shader.key().empty() ? shader.name() : shader.key(),
                          Strings::Trim(complaints.empty() ? *failure : complaints)),
                   &shader);
        glDeleteProgram(name);
        return std::nullopt;
    }

    // glUniform1i writes to the program in use, so this must come first. The new program is still
    // in use on return.
    glUseProgram(name);
    for (int slot = 0; slot < static_cast<int>(textureCount); ++slot)
        glUniform1i(glGetUniformLocation(name, Format("engineTexture{0}", slot).c_str()), slot);
    return Program{name, glGetUniformLocation(name, "engineWorldToClip"), glGetUniformLocation(name, "engineToWorld"),
                   glGetUniformLocation(name, "engineFrame"), FindProperties(name)};
}

} // namespace Engine
