/*
 * Reads materials from content and hands out the shared built-in ones. The JSON first becomes a
 * `MaterialFile`, each property going through `ReadPropertyValue`, and `ReadMaterial` then finds
 * the shader and moves everything into the material. A shader or texture that cannot be loaded
 * ends the reading with an exception.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Serialization.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/BuiltIns.h"

namespace Engine {
namespace {

/// A number, up to four of them, a "#colour" or the key of a texture.
struct PropertyValue {
    Vector4 numbers;
    Ref<Texture> texture;
};

struct MaterialFile {
    std::string shader = "Plain";
    Blend blend = Blend::Alpha;
    OrderedMap<std::string, PropertyValue> properties;
};

template <class T>
T& Require(const std::string& key, std::string_view kind) {
    // Callers get a reference and need no test for null, since a failed load does not return.
    // `kind` serves only the message.
    T* asset = Assets::Load<T>(key);
    if (!asset) {
        RepeatFaultOf(key);
        throw ContentError(Format("there is no {0} \"{1}\"", kind, key));
    }
    return *asset;
}

void ReadPropertyValue(PropertyValue& value, const Json& json, FieldReader& reader) {
    if (json.isNumber()) {
        value.numbers.x = json.AsFloat();
    } else if (json.isArray() && json.size() <= 4) {
        // The numbers fill the axes from x on, and those not given keep their defaults: [1, 2]
        // sets x and y.
        int axis = 0;
        for (const float number : reader.ReadAs<std::vector<float>>(json))
            value.numbers[axis++] = number;
    } else if (!json.isString()) {
        // Longer arrays end up here too, as do objects, booleans and null.
        reader.Fail("a property is a number, up to four of them, a colour or a texture");
    } else if (json.AsString().starts_with('#')) {
        // The "#" decides, so a texture whose key starts with it cannot be named here.
        value.numbers = reader.ReadAs<Color>(json).ToVector();
    } else {
        value.texture = Require<Texture>(json.AsString(), "texture");
    }
}

void ReadMaterial(Material& material, const Json& json, FieldReader& reader) {
    const auto file = reader.ReadAs<MaterialFile>(json);
    Shader* builtIn = Shader::FindBuiltIn(file.shader);
    // A built-in shader wins over an asset of the same name, which is then not even loaded.
    material.shader = builtIn ? *builtIn : Require<Shader>(file.shader, "shader");
    material.blend = file.blend;
    for (const auto& [name, value] : file.properties) {
        // Both are set whatever the file gave: a number also sets an empty texture under its name,
        // and a texture also sets the default numbers.
        material.SetVector(name, value.numbers);
        material.SetTexture(name, value.texture);
    }
}

DESCRIBE_VALUE(PropertyValue) {
    type.Attribute(ShortForm(&ReadPropertyValue));
}

DESCRIBE_VALUE(MaterialFile) {
    type.PublicField("shader", &MaterialFile::shader)
        .PublicField("blend", &MaterialFile::blend)
        .PublicField("properties", &MaterialFile::properties);
}

} // namespace

DESCRIBE_ENUM(Blend, Alpha, Additive, Opaque);

DESCRIBE(Material) {
    type.Attribute(FileEnding{".material"}).Attribute(ShortForm(&ReadMaterial));
}

Material::Material(Ref<Shader> shader, Blend blend) : shader(shader), blend(blend) {}

Material& Material::plain() {
    return *GetSystem<BuiltIns>().plainMaterial;
}

Material& Material::tinted() {
    return *GetSystem<BuiltIns>().tintedMaterial;
}

Material& Material::sprite() {
    return *GetSystem<BuiltIns>().spriteMaterial;
}

Own<Material> Material::Copy() const {
    Own<Material> copy = Make<Material>(shader, blend);
    copy->setName(name());
    // The cast assigns only the `Properties` part. Shader and blend went through the constructor
    // and the name was set above, so nothing else of the asset is carried over.
    static_cast<Properties&>(*copy) = *this;
    return copy;
}

} // namespace Engine
