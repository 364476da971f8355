#include "framework/runtime/BWSingletonBehaviour.h"

#include "engine/scene/Frame.h"

namespace BrindleTools {

DESCRIBE(BWSingletonBehaviourBase) {}

BWSingletonBehaviourBase::~BWSingletonBehaviourBase() = default;

void BWSingletonBehaviourBase::CreateInstance(const Type& type) {
    // A singleton that did not exist when the program began to quit has not heard of it.
    if (!Frame::isQuitting())
        SceneObject::Create(type.name()).AddComponent(type);
}

void BWSingletonBehaviourBase::BecomeInstance(const Type& type) {
    sceneObject().setName(type.name() + "Singleton");
    if (dontDestroyOnLoad()) {
        SetParent(nullptr);
        DontDestroyOnLoad(false);
    }
    InitializeInternal();
}

void BWSingletonBehaviourBase::DestroyAsDuplicate(const Type& type) {
    Log::Error(Format("A singleton of type {0} already exists. Destroying duplicate instance.", type.fullName()));
    DestroyNow(sceneObject());
}

} // namespace BrindleTools
