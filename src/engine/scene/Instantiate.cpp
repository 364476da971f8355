/*
 * Copies object trees and puts the copies into the world. `Instantiate` goes through `Clone`,
 * which has `TreeCopier` build a detached tree and remembers the counterpart of the requested
 * component. The pose is set while the tree is still detached, and `Detached::Place` comes last,
 * because joining an active parent or a scene is what can wake components.
 */
#include "engine/scene/Instantiate.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"

namespace Engine {

/// Copies one tree in two passes: first every object and component, so that the second can point references at them.
/// What is waiting to be destroyed below the root is left out.
class TreeCopier {
public:
    Own<SceneObject> Copy(const SceneObject& original) {
        Own<SceneObject> root = CopyStructure(original);
        // Only targets that were copied are in the map; any other reference keeps pointing at what
        // the original uses.
        const Serialization::Remap remap = [this](Object& target) { return _copies.GetOr(&target, &target); };
        for (const auto& [from, to] : _components)
            Serialization::CopyFields(*from, *to, remap);
        return root;
    }

    Component& CopyOf(const Component& original) const {
        // Anything the first pass skipped has no entry, so asking for it ends in the exception.
        if (Object* copy = _copies.GetOr(&original))
            return static_cast<Component&>(*copy);
        throw InvalidArgument(Format("{0} is being destroyed and cannot be instantiated.", original));
    }

private:
    Own<SceneObject> CopyStructure(const SceneObject& original) {
        Own<SceneObject> copy = Detached::Create(original._name);
        copy->_tag = original._tag;
        copy->_layer = original._layer;
        // Written straight to the field: the copy has no scene yet, so there is no activity to
        // refresh.
        copy->_activeSelf = original._activeSelf;
        _copies[&original] = &*copy;
        CopyTransform(original.transform(), copy->transform());

        for (const Own<Component>& component : original._components) {
            // The copy already has a transform, which `CopyTransform` has filled, so the
            // original's is not attached again.
            if (component == original._transform || component->isBeingDestroyed())
                continue;
            Component& made = copy->Attach(component->runtimeType());
            _copies[&*component] = &made;
            _components.emplace_back(&*component, &made);
        }
        // Placing a child under the detached copy wakes nothing, and the default `Keep::LocalPose`
        // leaves its copied local pose alone.
        for (const Ref<Transform>& child : original.transform().children()) {
            if (!child->sceneObject().isBeingDestroyed())
                Detached::Place(CopyStructure(child->sceneObject()), &copy->transform());
        }
        return copy;
    }

    void CopyTransform(const Transform& from, Transform& to) {
        to.setLocalPosition(from.localPosition());
        to.setLocalRotation(from.localRotation());
        to.setLocalScale(from.localScale());
        _copies[&from] = &to;
    }

    OrderedMap<const Object*, Object*> _copies;
    std::vector<std::pair<const Component*, Component*>> _components;
};

namespace {

/// A copy on its way into the world, with the counterpart of one of the original's components.
struct Clone {
    explicit Clone(const Component& original) {
        TreeCopier copier;
        root = copier.Copy(original.sceneObject());
        root->setName(root->name() + "(Clone)");
        counterpart = &copier.CopyOf(original);
    }

    Own<SceneObject> root;
    Component* counterpart;
};

} // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent, Keep keep) {
    return Detail::InstantiateOwnerOf(original.transform(), parent, keep).sceneObject();
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return Detail::InstantiateOwnerOf(original.transform(), position, rotation, parent).sceneObject();
}

Component& Detail::InstantiateOwnerOf(const Component& original, Transform* parent, Keep keep) {
    Clone clone(original);
    // A detached root has no parent, so its local values are its world values. An original at x 2
    // under an unrotated, unscaled parent at x 10 gives the clone x 12, which `Place` is then told
    // to keep.
    if (keep == Keep::WorldPose) {
        clone.root->transform().SetPose(original.transform().position(), original.transform().rotation());
        clone.root->transform().setLocalScale(original.transform().worldScale());
    }
    Detached::Place(std::move(clone.root), parent, keep);
    return *clone.counterpart;
}

Component& Detail::InstantiateOwnerOf(const Component& original, Vector3 position, Quaternion rotation,
                                      Transform* parent) {
    Clone clone(original);
    // `Place` keeps the local pose here, so the world pose is first turned into the parent's
    // space. With an unrotated, unscaled parent at x 10, a wanted x of 12 becomes 2.
    if (parent) {
        position = parent->InverseTransformPoint(position);
        rotation = Quaternion::Inverse(parent->rotation()) * rotation;
    }
    clone.root->transform().SetPose(position, rotation);
    Detached::Place(std::move(clone.root), parent);
    return *clone.counterpart;
}

Own<SceneObject> Detached::Create(std::string name) {
    Own<SceneObject> object = Make<SceneObject>();
    object->setName(std::move(name));
    return object;
}

Own<SceneObject> Detached::Copy(const SceneObject& original) {
    return TreeCopier().Copy(original);
}

SceneObject& Detached::Place(Own<SceneObject> root, Transform* parent, Keep keep) {
    // Checked before `Release`, so that `root` still owns the tree when this throws.
    if (parent && parent->handle().IsDestroyed())
        throw InvalidArgument(Format("{0} cannot be put under {1}, which has been destroyed.", root, parent->name()));
    SceneObject& object = *root.Release();
    if (parent)
        object.transform().SetParent(parent, keep);
    else
        Scenes::Move(object, Scenes::active());
    return object;
}

} // namespace Engine
