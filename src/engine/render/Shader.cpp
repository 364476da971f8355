/*
 * Holds a shader's GLSL text, either given to the constructor or read from the asset's file on
 * enabling. Compiling happens elsewhere, in Program::Build.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Serialization.h"
#include "engine/platform/Files.h"
#include "engine/render/BuiltIns.h"

namespace Engine {

DESCRIBE(Shader) {
    type.Attribute(FileEnding{".glsl"});
}

Shader::Shader(std::string name, std::string source) : _source(std::move(source)) {
    setName(std::move(name));
}

Shader* Shader::FindBuiltIn(std::string_view name) {
    const BuiltIns& builtIns = GetSystem<BuiltIns>();
    for (Shader* shader : {builtIns.plainShader.Get(), builtIns.tintedShader.Get(), builtIns.spriteShader.Get()}) {
        if (shader->name() == name)
            return shader;
    }
    return nullptr;
}

void Shader::OnEnable() {
    // Without a key there is no file to read, and the constructor's text stays.
    if (!key().empty())
        _source = Files::Read(Assets::PathOf(key()));
}

} // namespace Engine
