/*
 * Carries out the small helpers that act on a behaviour's scene object, and fixes the order in
 * which a behaviour wakes. Most of the work is passed on to the transform helpers, the scene
 * service or the engine's scenes.
 */
#include "framework/runtime/BWBaseBehaviour.h"

#include "framework/core/TransformExtensions.h"
#include "framework/instancing/ISceneLoadingService.h"

namespace BrindleTools {

DESCRIBE(BWAbstractBehaviour) {}

DESCRIBE(BWBaseBehaviour) {
    type.Method("SetActive", &BWBaseBehaviour::SetActive, "active");
    type.Method("SetChildrenActive", &BWBaseBehaviour::SetChildrenActive, "active");
}

void BWBaseBehaviour::SetActive(bool active) {
    sceneObject().SetActive(active);
}

void BWBaseBehaviour::SetChildrenActive(bool active) {
    for (const Ref<Transform>& child : TransformExtensions::GetAllDirectChildren(transform())) {
        // Switching one child can run hooks that destroy a later one, so each reference is checked
        // when its turn comes.
        if (child)
            child->sceneObject().SetActive(active);
    }
}

void BWBaseBehaviour::SetParent(Transform* parent, Keep keep) {
    TransformExtensions::SetParent(transform(), parent, keep);
}

void BWBaseBehaviour::DontDestroyOnLoad(bool gameInstance) {
    DontDestroyObjectOnLoad(sceneObject(), gameInstance);
}

void BWBaseBehaviour::DontDestroyObjectOnLoad(SceneObject& object, bool gameInstance) {
    if (gameInstance) {
        // Here a child is detached first and so becomes a root, whereas the branch for the whole
        // program refuses a child with a warning.
        TransformExtensions::SetParent(object.transform(), nullptr);
        ISceneLoadingService& scenes = *ISceneLoadingService::current();
        scenes.MoveGameObjectToScene(object, scenes.gameInstanceDontDestroyOnLoadScene());
    } else if (object.transform().parent()) {
        Log::Warning(Format("{0} is no root, so it cannot be kept across scene loads.", object), &object);
    } else {
        Scenes::Move(object, Scenes::keepAlive());
    }
}

void BWBaseBehaviour::Awake() {
    // The logger has to exist before AwakeInternal, since the hooks that run from there may
    // already log.
    _log = Make<EngineObjectLogger>(this, logColor());
    AwakeInternal();
}

} // namespace BrindleTools
