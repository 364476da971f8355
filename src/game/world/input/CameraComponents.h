#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "framework/state/SharedVariableReference.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
class Collider;
} // namespace Engine

namespace Tarn {

class InputManager;
class UIManager;

/// Marks the volume that the middle of the view stays over. It has to reach the camera's height.
class WorldCameraConfiner final : public Component {
    REFLECTED(WorldCameraConfiner, Component);

public:
    Ref<Collider> boundsCollider;
};

/// Holds the audio listener in front of the camera, nearer the ground as it zooms in, and tells the audio the zoom.
class CameraAudioListenerController final : public Component {
    REFLECTED(CameraAudioListenerController, Component);

public:
    /// From 0, zoomed in, to 1. It is a half while a picture in picture is shown.
    float GetNormalizedZoom() const;
    /// From the camera to the listener.
    float GetDistance() const;

private:
    void Update();
    void PlaceListener() const;

    Ref<Camera> _camera;
    Ref<SceneObject> _audioListener;
    float _minDistance = 25;
    float _maxDistance = 35;
    bool _drawDebugLine = false;
    Ref<UIManager> _uiManager;
    Ref<InputManager> _inputManager;
};

/// Records in two shared bools whether the player has panned and zoomed since it started.
class CameraMovementDetection final : public BWBehaviour {
    REFLECTED(CameraMovementDetection, BWBehaviour);

    void BWStart();
    void BWOnDestroy();
    void SetHasZoomed();
    void SetHasPanned();

    SharedBoolReference _hasZoomed;
    SharedBoolReference _hasPanned;
    Ref<InputManager> _inputManager;
};

} // namespace Tarn
