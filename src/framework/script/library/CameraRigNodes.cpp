/*
 * Lets scripts put an override camera rig in place and take it away again. Both nodes fetch the
 * ICameraRigService from the running game at the moment they execute and pass the request to it,
 * so they hold no rig state themselves. When no service is found, they do nothing.
 */
#include "framework/script/library/CameraRigNodes.h"

#include "framework/core/NodeAttributes.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/instancing/CameraRigService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/scene/CameraRig.h"
#include "framework/script/nodes/InternalNode.h"

namespace BrindleTools {

DESCRIBE_ENUM(CameraRigTransitionType, CUT, TRANSITION);

namespace {

// Looked up afresh on each call rather than cached, and may come back empty, so callers test the
// result before use.
Ref<ICameraRigService> RigService() {
    return RunningGame::FindService<ICameraRigService>();
}

} // namespace

DESCRIBE(CameraBWNodes::ActivateCameraRig) {
    type.Attribute(NodeNameAttribute{"Set Override Camera"});
    type.Attribute(NodeCategoryAttribute{"Camera/Set Override"});
    type.Attribute(TypeIdentifierAttribute{"_n_actvrig"});
    type.Attribute(TimelineNodeAttribute{});
}

void CameraBWNodes::ActivateCameraRig::Execute(Execution*, Ref<CameraRig> rig, TransitionType transition) {
    const Ref<ICameraRigService> rigs = RigService();
    if (!rigs)
        return;
    // An empty rig takes precedence over the transition type: even with CUT chosen it clears the
    // override, through the same call that ClearOverrideCameraRig makes. With a rig, CUT snaps and
    // any other value takes the transition path.
    if (!rig)
        rigs->ClearOverrideCameraRig();
    else if (transition == TransitionType::CUT)
        rigs->CutToOverrideCameraRig(rig);
    else
        rigs->TransitionToOverrideCameraRig(rig);
}

std::string_view CameraBWNodes::ActivateCameraRig::nodeDescription() const {
    return "Activates the target CameraRig with the specified transition type. A CUT transition will immediately snap "
           "the Camera to that rig, while a TRANSITION will move to the target CameraRig according to smoothing "
           "factors on the CameraRig.";
}

DESCRIBE(CameraBWNodes::ClearOverrideCameraRig) {
    type.Attribute(NodeNameAttribute{"Clear Override Camera"});
    type.Attribute(NodeCategoryAttribute{"Camera/Clear Override"});
    type.Attribute(TypeIdentifierAttribute{"_n_clrrig"});
    type.Attribute(TimelineNodeAttribute{});
}

void CameraBWNodes::ClearOverrideCameraRig::Execute(Execution*) {
    if (const Ref<ICameraRigService> rigs = RigService())
        rigs->ClearOverrideCameraRig();
}

std::string_view CameraBWNodes::ClearOverrideCameraRig::nodeDescription() const {
    return "Clears the current override CameraRig. This should be used after setting an override CameraRig.";
}

} // namespace BrindleTools
