#pragma once

// Nodes that set and clear the override camera rig.

#include "framework/script/families/ExecutionAction.h"

namespace BrindleTools {

class CameraRig;

/// How `ActivateCameraRig` moves to its rig.
enum class CameraRigTransitionType { CUT, TRANSITION };

/// Holds the camera rig nodes.
class CameraBWNodes {
public:
    /// Makes a rig the override rig by a cut or a transition; without a rig, clears the override.
    class ActivateCameraRig final : public ExecutionAction<Ref<CameraRig>, CameraRigTransitionType> {
        REFLECTED(ActivateCameraRig, ExecutionAction);

    public:
        using TransitionType = CameraRigTransitionType;

        ActivateCameraRig() : ExecutionAction("rig", "transition") {}

        void Execute(Execution* execution, Ref<CameraRig> rig, TransitionType transition) override;
        std::string_view nodeDescription() const override;
        bool drawDataPortNames() const override { return false; }
    };

    class ClearOverrideCameraRig final : public ExecutionAction<> {
        REFLECTED(ClearOverrideCameraRig, ExecutionAction);

    public:
        void Execute(Execution* execution) override;
        std::string_view nodeDescription() const override;
        bool drawDataPortNames() const override { return false; }
    };
};

} // namespace BrindleTools
