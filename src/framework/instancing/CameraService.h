#pragma once

#include "engine/core/Event.h"
#include "framework/instancing/Service.h"

namespace Engine {
class Camera;
class SceneObject;
class Transform;
} // namespace Engine

namespace BrindleTools {

/// Holds the one game camera, which is handed over once for the whole run.
class ICameraService : public virtual IService {
public:
    Event<Camera&> onSetMainCamera;

    /// That of the running game; empty while there is none.
    static Ref<Camera> FindMainCamera();

    /// The camera is the first in `object` or below it. Ignored once there is one.
    virtual void SetMainCamera(Ref<SceneObject> object) = 0;

    /// These are empty until there is a camera. The first two are of the object that was handed over.
    virtual Ref<SceneObject> mainCameraGameObject() const = 0;
    virtual Ref<Transform> mainCameraTransform() const = 0;
    virtual Ref<Camera> mainCamera() const = 0;
    virtual bool isInitialized() const = 0;
};

class CameraService : public Service, public ICameraService {
    REFLECTED(CameraService, Service, ICameraService);

public:
    void SetMainCamera(Ref<SceneObject> object) override;

    Ref<SceneObject> mainCameraGameObject() const override { return _mainCameraGameObject; }
    Ref<Transform> mainCameraTransform() const override;
    Ref<Camera> mainCamera() const override { return _mainCamera; }
    bool isInitialized() const override { return static_cast<bool>(_mainCamera); }

protected:
    /// Before `onSetMainCamera`.
    virtual void InitializeMainCameraInternal() {}

private:
    Ref<SceneObject> _mainCameraGameObject;
    Ref<Camera> _mainCamera;
};

} // namespace BrindleTools
