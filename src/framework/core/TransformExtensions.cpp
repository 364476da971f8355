#include "framework/core/TransformExtensions.h"

#include "framework/core/GameObjectExtensions.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/BWBehaviourRegistry.h"

namespace BrindleTools::TransformExtensions {

TransformList GetAllChildren(const Transform& t) {
    TransformList allChildren;
    GetAllChildren(t, allChildren);
    return allChildren;
}

TransformList& GetAllChildren(const Transform& t, TransformList& allChildren) {
    for (const Ref<Transform>& child : t.children()) {
        allChildren.push_back(child);
        GetAllChildren(*child, allChildren);
    }
    return allChildren;
}

TransformList GetAllDirectChildren(const Transform& t) {
    return t.children();
}

TransformList& GetAllDirectChildren(const Transform& t, TransformList& allDirectChildren) {
    allDirectChildren.insert(allDirectChildren.end(), t.children().begin(), t.children().end());
    return allDirectChildren;
}

int ChildDepth(const Transform& t) {
    return t.parent() ? ChildDepth(*t.parent()) + 1 : 0;
}

Transform& FindHeadBone(Transform& character) {
    for (const Ref<Transform>& part : character.GetComponentsInChildren<Transform>(Inactive::Include)) {
        if (part->name() == "Head")
            return *part;
    }
    return character;
}

Transform& FindOrCreateChild(Transform& t, std::string_view childName, ComponentTypes components) {
    Transform* child = t.Find(childName);
    if (!child)
        return CreateChild(t, childName, components);
    for (const Type* type : components)
        GameObjectExtensions::GetOrAddComponent(*child, *type);
    return *child;
}

Transform& CreateChild(Transform& t, std::string_view childName, ComponentTypes components) {
    SceneObject& child = SceneObject::Create(std::string(childName));
    for (const Type* type : components)
        child.AddComponent(*type);
    SetParent(child.transform(), &t, Keep::LocalPose);
    return child.transform();
}

void SetParent(Transform& thisTransform, Transform* targetTransform, Keep keep) {
    if (&thisTransform == targetTransform || thisTransform.parent() == targetTransform)
        return;

    SceneObject& object = thisTransform.sceneObject();
    const Scene oldScene = object.scene();
    thisTransform.SetParent(targetTransform, keep);
    if (thisTransform.parent() != targetTransform) {
        Log::Warning(Format("The transform {0} could not have it's parent set, likely because it's being destroyed.",
                            object.name()),
                     &thisTransform);
        return;
    }

    if (object.scene() == oldScene || !Game::doesInstanceExist())
        return;
    if (const Ref<BWBehaviourRegistry> registry = Game::instance()->bwBehaviourRegistry())
        registry->MoveGameObjectToScene(object, object.scene());
}

void SetSameSceneAs(Transform& t, Transform& object) {
    SetParent(t, &object);
    SetParent(t, nullptr);
}

} // namespace BrindleTools::TransformExtensions
