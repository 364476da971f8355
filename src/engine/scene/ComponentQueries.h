#pragma once

#include "engine/core/Describe.h"

#include <vector>

namespace Engine {

class Component;
class SceneObject;

/// Whether a search also looks at objects that are not active in the hierarchy (in a template: by their own flags).
/// The object that it begins at is always looked at.
enum class Inactive : bool { Skip, Include };

namespace Detail {

enum class Reach { Self, Parents, Children };

/// Each answers the components' addresses as `type`.
void* FindComponent(const SceneObject& from, const Type& type, Reach reach, Inactive inactive);
std::vector<void*> FindComponents(const SceneObject& from, const Type& type, Reach reach, Inactive inactive);
std::vector<void*> FindComponentsInScenes(const Type& type, Inactive inactive);

template <class T>
std::vector<Ref<T>> AsRefs(const std::vector<void*>& addresses) {
    std::vector<Ref<T>> refs;
    refs.reserve(addresses.size());
    for (void* address : addresses)
        refs.emplace_back(static_cast<T*>(address));
    return refs;
}

} // namespace Detail

/// The look-ups that scene objects and components share. `T` is a class, a base or an interface. Searches begin at
/// the object itself, go in hierarchy order, and pass over components that are waiting to be destroyed.
template <class Self>
class ComponentQueries {
public:
    template <class T>
    T* GetComponent() const {
        return First<T>(Detail::Reach::Self, Inactive::Include);
    }
    template <class T>
    T* GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return First<T>(Detail::Reach::Parents, inactive);
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Detail::Reach::Children, inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Detail::Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Detail::Reach::Children, inactive);
    }

private:
    const SceneObject& origin() const {
        if constexpr (std::is_same_v<Self, SceneObject>)
            return static_cast<const Self&>(*this);
        else
            return static_cast<const Self&>(*this).sceneObject();
    }

    template <class T>
    T* First(Detail::Reach reach, Inactive inactive) const {
        return static_cast<T*>(Detail::FindComponent(origin(), TypeOf<T>(), reach, inactive));
    }

    template <class T>
    std::vector<Ref<T>> All(Detail::Reach reach, Inactive inactive) const {
        return Detail::AsRefs<T>(Detail::FindComponents(origin(), TypeOf<T>(), reach, inactive));
    }
};

/// Every `T` in the open scenes, in hierarchy order.
template <class T>
std::vector<Ref<T>> FindAllInScenes(Inactive inactive = Inactive::Skip) {
    return Detail::AsRefs<T>(Detail::FindComponentsInScenes(TypeOf<T>(), inactive));
}

template <class T>
T* FindInScenes(Inactive inactive = Inactive::Skip) {
    const std::vector<void*> found = Detail::FindComponentsInScenes(TypeOf<T>(), inactive);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

} // namespace Engine
