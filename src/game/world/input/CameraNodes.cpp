// The script nodes with which the story moves, zooms and locks the world camera.

#include "engine/render/Camera.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"
#include "game/ui/UIManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/utility/CameraUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

/// Switches a cinematic camera on or off, with or without the UI over its picture.
class EnableCinematicCameraNode final : public ExecutionAction<Ref<Camera>, bool, bool> {
    REFLECTED(EnableCinematicCameraNode, ExecutionAction);

public:
    EnableCinematicCameraNode() : ExecutionAction("newCamera", "isEnabled", "showUI") {}

    // What happens to the UI hangs on `showUI` alone, whichever way the camera is switched.
    // Without the UI the HUD is asked to hide and the camera's stack stays as it is.
    void Execute(Execution*, Ref<Camera> newCamera, bool isEnabled, bool showUI) override {
        newCamera->setEnabled(isEnabled);
        const Ref<UIManager> uiManager = ServiceLocator::Get<UIManager>();
        if (!showUI) {
            uiManager->RequestHideHud(nullptr);
            return;
        }
        // The UI camera is taken to be the first one stacked on the main camera, so that stack
        // must not be empty and its order matters here.
        const Ref<Camera> uiCamera = CameraUtility::mainCamera()->stack().at(0);
        // The node may run more than once for the same camera, and nothing here takes the UI
        // camera off the stack again. Without the search a second run would list it twice.
        if (std::ranges::find(newCamera->stack(), uiCamera) == newCamera->stack().end())
            newCamera->stack().push_back(uiCamera);
        uiManager->ForceShowCinematicPanels();
    }
};

DESCRIBE(EnableCinematicCameraNode) {
    type.Attribute(NodeNameAttribute{"Enable Cinematic Camera"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Cameras/EnableCinematicCamera"});
    type.Attribute(TypeIdentifierAttribute{"trn_camera_enable_cine"});
}

/// Has the world camera look at a place at once.
class SetCameraGroundPosNode final : public ExecutionAction<Ref<Transform>> {
    REFLECTED(SetCameraGroundPosNode, ExecutionAction);

public:
    SetCameraGroundPosNode() : ExecutionAction("location") {}

    void Execute(Execution*, Ref<Transform> location) override {
        // The duration is left at its default of 0, which makes this a jump. The place is read
        // once, so the camera does not follow the transform afterwards.
        ServiceLocator::Get<InputManager>()->MoveCameraTo(location->position());
    }
};

DESCRIBE(SetCameraGroundPosNode) {
    type.Attribute(NodeNameAttribute{"Set Camera Ground Pos"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Cameras/Set Camera Ground Pos"});
    type.Attribute(TypeIdentifierAttribute{"trn_set_cam_pos"});
}

/// Lets the player pan, zoom and pick things up, or stops that.
class EnableCameraUserInput final : public ExecutionAction<bool> {
    REFLECTED(EnableCameraUserInput, ExecutionAction);

public:
    EnableCameraUserInput() : ExecutionAction("enable") {}

    void Execute(Execution*, bool enable) override {
        // This flag holds until it is set again, so a script that locks the camera has to unlock
        // it later. Short taps have a flag of their own, which stays untouched.
        ServiceLocator::Get<InputManager>()->setCameraUserControlEnabled(enable);
    }
};

DESCRIBE(EnableCameraUserInput) {
    type.Attribute(NodeNameAttribute{"Enable Camera User Input"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Cameras/Enable Camera User Input"});
}

// Moves the world camera's view to a place and keeps its routine running until the move is over.
class MoveMainCamera final : public IEExecutionAction<Ref<Transform>, float, Ease> {
    REFLECTED(MoveMainCamera, IEExecutionAction);

public:
    MoveMainCamera() : IEExecutionAction("target", "duration", "ease") {}

    std::string_view nodeDescription() const override {
        return "animate the camera's position. target transform should have a Y position of 0. if duration is set to "
               "0, camera will instantly warp there.";
    }

    Routine IEExecute(Shared<Execution>, Ref<Transform> target, float duration, Ease ease) override {
        // A missing target ends the routine before anything has moved.
        if (CheckInputForNull(target))
            co_return;
        const Ref<InputManager> input = ServiceLocator::Get<InputManager>();
        input->MoveCameraTo(target->position(), duration, ease);
        // With a duration of 0 the routine ends without waiting a single frame. Otherwise it looks
        // once a frame whether the position tween is alive, so stopping the tween early, as the
        // manager's teardown does, also ends the wait. The manager is tested again each time
        // because it may be gone after a yield.
        while (duration > 0 && input && input->cameraIsAnimatingPosition())
            co_yield NextFrame{};
    }
};

DESCRIBE(MoveMainCamera) {
    type.Attribute(NodeNameAttribute{"Move Main Camera"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Cameras/Move Main Camera"});
    type.Attribute(TypeIdentifierAttribute{"trn_camera_move"});
}

// Brings the world camera to an orthographic size, not to a normalized zoom, and is not held to
// the range that the player may zoom through.
class ZoomMainCamera final : public IEExecutionAction<float, float, Ease> {
    REFLECTED(ZoomMainCamera, IEExecutionAction);

public:
    ZoomMainCamera() : IEExecutionAction("cameraZoom", "duration", "ease") {}

    std::string_view nodeDescription() const override {
        return "animate the camera's orthographic size. typical numbers are around 5-30. if duration is 0, the camera "
               "will instant warp to that zoom";
    }

    Routine IEExecute(Shared<Execution>, float cameraZoom, float duration, Ease ease) override {
        const Ref<InputManager> input = ServiceLocator::Get<InputManager>();
        input->AnimateZoom(cameraZoom, duration, ease);
        // Only the zoom tween is watched, so a move of the camera that is still under way does not
        // prolong this wait.
        while (duration > 0 && input && input->cameraIsAnimatingZoom())
            co_yield NextFrame{};
    }
};

DESCRIBE(ZoomMainCamera) {
    type.Attribute(NodeNameAttribute{"Zoom Main Camera"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Cameras/Zoom Main Camera"});
    type.Attribute(TypeIdentifierAttribute{"trn_camera_zoom"});
}

} // namespace Tarn
