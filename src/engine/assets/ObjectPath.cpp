/*
 * Resolves written paths to scene objects or components, and builds such paths from live objects.
 * `Follow` splits off what comes after the last colon, lets `Walk` step through the names before
 * it, and then picks a component by selector or by the wanted type. `FromRoot` goes the opposite
 * way: it climbs the parents and adds a selector whose index is counted with the same class test
 * that `SelectComponent` uses, so the two must stay in step.
 */
#include "engine/assets/ObjectPath.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

/// In these, a null object is the level above a scene's roots.
SceneObject* ParentOf(SceneObject* object, const ObjectPath::Origin& origin) {
    // Without an `origin.root`, one ".." may still climb from a scene root to null, the level
    // above. The next ".." fails here.
    if (!object || object == origin.root)
        throw ContentError("it goes above the file's root");
    const Transform* parent = object->transform().parent();
    return parent ? &parent->sceneObject() : nullptr;
}

SceneObject& ChildOf(SceneObject* object, const std::string& name, const ObjectPath::Origin& origin) {
    if (!object) {
        // Among roots of one name, the first in `sceneRoots` wins.
        const auto found = std::ranges::find(origin.sceneRoots, name, [](const auto& root) { return root->name(); });
        if (found == origin.sceneRoots.end())
            throw ContentError(Format("there is no root object \"{0}\"", name));
        return **found;
    }
    const Transform* child = object->transform().Find(name);
    if (!child)
        throw ContentError(Format("{0} has no child \"{1}\"", object->name(), name));
    return child->sceneObject();
}

SceneObject& Walk(std::string_view path, const ObjectPath::Origin& origin) {
    SceneObject* object = path.starts_with('/') ? origin.root : origin.object;
    // Skipping empty parts lets "/Base" and "Base//Wheel" split into names alone. An empty path,
    // as in ":Animator", takes no step and stays at the origin's object.
    for (const std::string& name : Strings::Split(path, '/', Strings::EmptyParts::Skip)) {
        if (name == "..")
            object = ParentOf(object, origin);
        else if (name != ".")
            object = &ChildOf(object, name, origin);
    }
    // "/" without an `origin.root` ends here, as does a ".." from a scene root with nothing after
    // it.
    if (!object)
        throw ContentError("there is no object there");
    return *object;
}

bool HasClassNamed(const Component& component, std::string_view name) {
    for (const Type* type = &component.runtimeType(); type; type = type->base()) {
        if (type->name() == name || type->fullName() == name)
            return true;
    }
    return false;
}

/// `selector` is "Class" or "Class[index]".
Component& SelectComponent(const SceneObject& object, std::string_view selector) {
    const std::string_view name = selector.substr(0, selector.find('['));
    const std::string_view index = Strings::Trim(selector.substr(name.size()), "[]");
    // For "Collider[1]" the name is "Collider" and `toSkip` is 1: the first match lowers it to 0
    // and the second is returned. An index that is no number becomes -1, which matches nothing.
    int toSkip = index.empty() ? 0 : Strings::ParseInt(index).value_or(-1);
    for (const Ref<Component>& component : object.components()) {
        if (HasClassNamed(*component, name) && toSkip >= 0 && toSkip-- == 0)
            return *component;
    }
    throw ContentError(Format("{0} has no {1}", object.name(), selector));
}

std::string SelectorOf(const Component& component) {
    const std::string& name = component.runtimeType().name();
    const std::vector<Ref<Component>> all = component.sceneObject().components();
    const auto place = std::ranges::find_if(all, [&](const Ref<Component>& other) { return other == &component; });
    // Earlier components of derived classes count too, because a selector by class name matches
    // them as well. A Collider that follows one component of a Collider subclass is therefore
    // "Collider[1]".
    const auto index =
        std::count_if(all.begin(), place, [&](const auto& other) { return HasClassNamed(*other, name); });
    return index == 0 ? name : Format("{0}[{1}]", name, index);
}

const SceneObject* SceneObjectOf(const Object& object) {
    const auto* component = dynamic_cast<const Component*>(&object);
    return component ? &component->sceneObject() : dynamic_cast<const SceneObject*>(&object);
}

} // namespace

Object& ObjectPath::Follow(std::string_view path, const Origin& origin, const Type& wanted) {
    const std::size_t colon = path.rfind(':');
    SceneObject& object = Walk(path.substr(0, colon), origin);
    if (colon != std::string_view::npos) {
        Component& component = SelectComponent(object, path.substr(colon + 1));
        if (!Instance(component).As(wanted))
            throw ContentError(Format("a {0} is no {1}", component.runtimeType().name(), wanted.name()));
        return component;
    }
    // The object itself comes before its components, so a wanted base class of `SceneObject`
    // yields the object.
    if (TypeOf<SceneObject>().IsA(wanted))
        return object;
    if (Component* component = object.GetComponent(wanted))
        return *component;
    throw ContentError(Format("{0} has no {1}", object.name(), wanted.name()));
}

SceneObject* ObjectPath::RootOf(const Object& object) {
    const SceneObject* start = SceneObjectOf(object);
    return start ? &start->transform().root().sceneObject() : nullptr;
}

// `object` must be a scene object or a component. The loop stops at the transform without a
// parent, which leaves the root's name out: "Wheel" first, then "Base/Wheel".
std::string ObjectPath::FromRoot(const Object& object) {
    std::string path;
    for (const Transform* step = &SceneObjectOf(object)->transform(); step->parent(); step = step->parent())
        path = path.empty() ? step->name() : Format("{0}/{1}", step->name(), path);
    if (const auto* component = dynamic_cast<const Component*>(&object))
        path += ':' + SelectorOf(*component);
    return path;
}

} // namespace Engine
