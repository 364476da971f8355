#include "engine/scene/ComponentQueries.h"

#include "engine/scene/SceneSet.h"
#include "engine/scene/Transform.h"

namespace Engine {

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
        for (const Own<Component>& component : object._components) {
            void* const match = component->isBeingDestroyed() ? nullptr : Instance(*component).As(_type);
            if (match && !_all)
                return match;
            if (match)
                _all->push_back(match);
        }
        return nullptr;
    }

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
