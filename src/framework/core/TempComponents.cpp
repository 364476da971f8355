#include "framework/core/TempComponents.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace BrindleTools {

DESCRIBE(TempCamera) {}

DESCRIBE(TempAudioListener) {
    type.Field("_maxFramesToCheck", &TempAudioListener::_maxFramesToCheck);
}

void TempCamera::Update() {
    if (Camera::main())
        Destroy(sceneObject());
}

void TempAudioListener::Start() {
    if (!FindInScenes<AudioListener>())
        sceneObject().AddComponent<AudioListener>();
}

void TempAudioListener::LateUpdate() {
    if (Time::frameCount() <= _maxFramesToCheck && FindAllInScenes<AudioListener>().size() < 2)
        return;
    Destroy(GetComponent<AudioListener>());
    Destroy(this);
}

} // namespace BrindleTools
