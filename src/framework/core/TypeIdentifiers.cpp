#include "framework/core/TypeIdentifiers.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <unordered_map>

namespace BrindleTools {
namespace {

struct Identifiers {
    Identifiers() {
        for (const Type* type : Type::All()) {
            if (const auto* attribute = type->attributes().Find<TypeIdentifierAttribute>())
                AddDeclared(*type, attribute->id);
        }
        AddBuiltIn();
    }

    void AddDeclared(const Type& type, std::string_view id) {
        if (const auto first = typeHash.find(id); first != typeHash.end()) {
            Log::Error(
                Format("Two types have the same type identifier! {0} and {1}. FIX IMMEDIATELY, THIS CAN CAUSE PROBLEMS",
                       type, *first->second));
            return;
        }
        QuickAdd(type, id);
    }

    void AddBuiltIn() {
        QuickAdd(TypeOf<bool>(), "__bool");
        QuickAdd(TypeOf<int>(), "__int");
        QuickAdd(TypeOf<float>(), "__float");
        QuickAdd(TypeOf<std::uint32_t>(), "__uint");
        QuickAdd(TypeOf<std::string>(), "__str");
        QuickAdd(TypeOf<Vector2>(), "__v2");
        QuickAdd(TypeOf<Vector3>(), "__v3");
        QuickAdd(TypeOf<Vector4>(), "__v4");
        QuickAdd(TypeOf<SceneObject>(), "__go");
        QuickAdd(TypeOf<Transform>(), "__trns");
        QuickAdd(TypeOf<Color>(), "__col");
        QuickAdd(TypeOf<LogLevel>(), "__logtype");
        QuickAdd(TypeOf<Material>(), "__mat");
        QuickAdd(TypeOf<Sprite>(), "__sprt");
        QuickAdd(TypeOf<Animator>(), "__anim");
        // Every texture is a 2D one, so both ids are read, and the later one is written.
        QuickAdd(TypeOf<Texture>(), "__tex2d");
        QuickAdd(TypeOf<Texture>(), "__tex");
        QuickAdd(TypeOf<Collider>(), "__coll");
        QuickAdd(TypeOf<AudioSource>(), "__audsrc");
        QuickAdd(TypeOf<AudioClip>(), "__audclp");
        QuickAdd(TypeOf<AudioMixerSnapshot>(), "__audsnap");
    }

    void QuickAdd(const Type& type, std::string_view id) {
        typeHash[id] = &type;
        typeHashReverse[&type] = id;
    }

    std::unordered_map<std::string_view, const Type*> typeHash;
    std::unordered_map<const Type*, std::string_view> typeHashReverse;
};

const Identifiers& identifiers() {
    static const Identifiers identifiers;
    return identifiers;
}

} // namespace

std::string_view TypeIdentifiers::GetStringForType(const Type& type) {
    const auto found = identifiers().typeHashReverse.find(&type);
    return found == identifiers().typeHashReverse.end() ? type.fullName() : found->second;
}

const Type* TypeIdentifiers::GetType(std::string_view typeString) {
    const auto found = identifiers().typeHash.find(typeString);
    return found == identifiers().typeHash.end() ? Type::Find(typeString) : found->second;
}

} // namespace BrindleTools
