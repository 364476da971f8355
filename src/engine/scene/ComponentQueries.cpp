#include "engine/scene/ComponentQueries.h"

#include "engine/core/Tasks.h"
#include "engine/scene/SceneSet.h"
#include "engine/scene/Transform.h"

#include <bit>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace Engine {
namespace {

/// `component` as a `type`, or null. A class is found on the registered type's own line of bases; an interface takes
/// the language's cast, which compares type names, so where it lies in each class is kept once found.
void* AsType(const Component& component, const Type& type) {
    const Instance whole(component);
    if (!type.operations().fromObject)
        return whole.As(type);

    struct Key {
        const std::type_info* dynamicClass;
        const Type* type;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.dynamicClass) * 31 + std::hash<const void*>()(key.type);
        }
    };
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    thread_local std::unordered_map<Key, std::ptrdiff_t, KeyHash> offsets;

    std::byte* const address = static_cast<std::byte*>(whole.address());
    const auto [found, isNew] = offsets.try_emplace(Key{&typeid(component), &type}, kNone);
    if (isNew) {
        if (void* const cast = whole.As(type))
            found->second = static_cast<std::byte*>(cast) - address;
    }
    return found->second == kNone ? nullptr : address + found->second;
}

} // namespace

/// A walk over objects that gathers the components of one type, or stops at the first.
class ComponentSearch {
public:
    /// Without `all`, the search is for the first match only.
    ComponentSearch(const Type& type, Inactive inactive, std::vector<void*>* all = nullptr)
        : _type(type), _inactive(inactive), _all(all) {}

    /// These answer the match that ended the search, or null.
    void* From(const SceneObject& origin, Detail::Reach reach) const {
        switch (reach) {
        case Detail::Reach::Parents: return InAncestry(origin);
        case Detail::Reach::Children: return InTree(origin);
        case Detail::Reach::Self: break;
        }
        return InObject(origin);
    }

    void* InTrees(const std::vector<Ref<Transform>>& roots) const {
        for (const Ref<Transform>& root : roots) {
            if (void* match = Admits(root->sceneObject()) ? InTree(root->sceneObject()) : nullptr)
                return match;
        }
        return nullptr;
    }

private:
    bool Admits(const SceneObject& object) const {
        const bool isInTemplate = object.scene() == Scene();
        return _inactive == Inactive::Include || (isInTemplate ? object.activeSelf() : object.activeInHierarchy());
    }

    void* InObject(const SceneObject& object) const {
        const std::vector<Own<Component>>& components = object._components;
        if (components.size() <= kMostRemembered && Tasks::IsMainThread()) {
            for (std::uint64_t left = Matches(object); left != 0; left &= left - 1) {
                const Component& component = *components[std::countr_zero(left)];
                if (void* const match = component.isBeingDestroyed() ? nullptr : AsType(component, _type))
                    if (Take(match))
                        return match;
            }
            return nullptr;
        }
        for (const Own<Component>& component : components) {
            if (void* const match = component->isBeingDestroyed() ? nullptr : AsType(*component, _type))
                if (Take(match))
                    return match;
        }
        return nullptr;
    }

    /// Whether the search ends at `match`.
    bool Take(void* match) const {
        if (!_all)
            return true;
        _all->push_back(match);
        return false;
    }

    /// The places of the object's components that are of the type, as bits; remembered in the object, since the
    /// game looks the same objects up over and over.
    std::uint64_t Matches(const SceneObject& object) const {
        for (const SceneObject::Search& search : object._searches) {
            if (search.type == &_type)
                return search.matches;
        }
        std::uint64_t matches = 0;
        for (std::size_t i = 0; i < object._components.size(); ++i) {
            if (AsType(*object._components[i], _type))
                matches |= std::uint64_t{1} << i;
        }
        object._searches.push_back({&_type, matches});
        return matches;
    }

    static constexpr std::size_t kMostRemembered = 64;

    void* InTree(const SceneObject& root) const {
        void* const match = InObject(root);
        return match ? match : InTrees(root.transform().children());
    }

    void* InAncestry(const SceneObject& origin) const {
        void* match = InObject(origin);
        for (const Transform* above = origin.transform().parent(); above && !match; above = above->parent()) {
            if (Admits(above->sceneObject()))
                match = InObject(above->sceneObject());
        }
        return match;
    }

    const Type& _type;
    Inactive _inactive;
    std::vector<void*>* _all;
};

void* Detail::FindComponent(const SceneObject& from, const Type& type, Reach reach, Inactive inactive) {
    return ComponentSearch(type, inactive).From(from, reach);
}

std::vector<void*> Detail::FindComponents(const SceneObject& from, const Type& type, Reach reach, Inactive inactive) {
    std::vector<void*> found;
    ComponentSearch(type, inactive, &found).From(from, reach);
    return found;
}

std::vector<void*> Detail::FindComponentsInScenes(const Type& type, Inactive inactive) {
    std::vector<void*> found;
    for (const auto& [scene, open] : SceneSet::Get().scenes())
        ComponentSearch(type, inactive, &found).InTrees(open.roots);
    return found;
}

} // namespace Engine
