#include "sdk/common/VantleGamesSdkTicker.h"

#include "engine/core/Describe.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Vantle {

DESCRIBE(VantleGamesSdkTicker) {}

VantleGamesSdkTicker& VantleGamesSdkTicker::Create() {
    SceneObject& object = SceneObject::Create("VantleGamesSdk");
    auto& ticker = object.AddComponent<VantleGamesSdkTicker>();
    Scenes::Move(object, Scenes::keepAlive());
    return ticker;
}

} // namespace Vantle
