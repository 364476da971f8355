// The script nodes that show, hide and zoom the picture in picture over the island, plain or glitchy.

#include "engine/render/Sprite.h"
#include "framework/core/NodeAttributes.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"
#include "game/ui/UIManager.h"
#include "game/ui/pip/PipFrameManager.h"
#include "game/ui/pip/PipPanels.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

// Looks the manager up on each call, so the nodes hold no reference to it between runs. The
// manager must be registered before one of them runs.
PipFrameManager& pip() {
    return *ServiceLocator::Get<PipFrameManager>();
}

// Needs a registered UI manager, just as `pip()` needs its own manager.
UIManager& ui() {
    return *ServiceLocator::Get<UIManager>();
}

constexpr std::string_view kZoomDescription =
    "normalized zoom level should be between 0 to 1, where 0 is most zoomed in";
// Shared by the two nodes that show a frame and wait for it, the plain and the glitchy one.
constexpr std::string_view kAsyncDescription =
    "Just like its non-async counterpart, but has a Complete output for when it finishes its animation.";

} // namespace

// Starts the opening and ends without waiting for the animation. The tracker becomes the camera's
// target; an empty one leaves the camera where it is.
class ShowPipFrameNode final : public ExecutionAction<Ref<SceneObject>> {
    REFLECTED(ShowPipFrameNode, ExecutionAction);

public:
    ShowPipFrameNode() : ExecutionAction("tracker") {}

    void Execute(Execution*, Ref<SceneObject> tracker) override { pip().EnablePip(tracker); }
};

DESCRIBE(ShowPipFrameNode) {
    type.Attribute(NodeNameAttribute{"Show PiP"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Show PiP"});
    type.Attribute(TypeIdentifierAttribute{"trn_pip_show"});
    type.Attribute(DepreciatedNodeAttribute{});
}

// Makes the same call as `ShowPipFrameNode`, but stays running while the panel plays its open
// animation.
class ShowPipFrameNodeAsync final : public IEExecutionAction<Ref<SceneObject>> {
    REFLECTED(ShowPipFrameNodeAsync, IEExecutionAction);

public:
    ShowPipFrameNodeAsync() : IEExecutionAction("tracker") {}

    std::string_view nodeDescription() const override { return kAsyncDescription; }

    // The parameters are taken by value, so the routine keeps its own copies over the frames it
    // waits.
    Routine IEExecute(Shared<Execution>, Ref<SceneObject> tracker) override {
        pip().EnablePip(tracker);
        // The wait has to follow the call that shows the panel, because a panel that is not
        // animating ends it at once.
        co_yield IEWhileAnimating(ui().GetPanel<PipCameraUIPanel>(), true);
    }
};

DESCRIBE(ShowPipFrameNodeAsync) {
    type.Attribute(NodeNameAttribute{"Show PiP Async"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Show PiP Async"});
    type.Attribute(TypeIdentifierAttribute{"qmb-pip-show-async"});
}

/// Taps on the picture reach its world once the frame has opened.
class EnablePipInputPassthrough final : public ExecutionAction<bool> {
    REFLECTED(EnablePipInputPassthrough, ExecutionAction);

public:
    EnablePipInputPassthrough() : ExecutionAction("enable") {}

    // Only sets the panel's flag, which the panel reads when its open animation completes. So the
    // node has to run before that moment, and again for each showing, as hiding clears the flag.
    void Execute(Execution*, bool enable) override {
        if (const Ref<PipCameraUIPanel> panel = ui().GetPanel<PipCameraUIPanel>())
            panel->setInputPassthroughEnabled(enable);
    }
};

DESCRIBE(EnablePipInputPassthrough) {
    type.Attribute(NodeNameAttribute{"Enable PiP Input Passthrough"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Enable Pip Input Passthrough"});
    type.Attribute(TypeIdentifierAttribute{"qmb-pip-passthru"});
}

// Ends without waiting for the panel to close. Hiding also forgets the tracked object and goes
// back to the default render mask.
class HidePipFrameNode final : public ExecutionAction<> {
    REFLECTED(HidePipFrameNode, ExecutionAction);

public:
    void Execute(Execution*) override { pip().DisablePip(); }
};

DESCRIBE(HidePipFrameNode) {
    type.Attribute(NodeNameAttribute{"Hide PiP"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Hide PiP"});
    type.Attribute(TypeIdentifierAttribute{"trn_pip_hide"});
}

// Acts on the camera that both frames share, so it zooms whichever one is open. Showing a frame
// sets the zoom to its default, so this node belongs after the one that shows it.
class SetPipZoomLevel final : public ExecutionAction<float, float> {
    REFLECTED(SetPipZoomLevel, ExecutionAction);

public:
    SetPipZoomLevel() : ExecutionAction("normalizedZoomLevel", "zoomDuration") {}

    std::string_view nodeDescription() const override { return kZoomDescription; }

    // Ends at once, while the zoom goes on for `zoomDuration` seconds. A new call stops a zoom
    // that is still running. The level is not clamped on its way to the camera, so the script has
    // to keep it between 0 and 1.
    void Execute(Execution*, float normalizedZoomLevel, float zoomDuration) override {
        pip().SetPipZoomLevel(normalizedZoomLevel, zoomDuration);
    }
};

DESCRIBE(SetPipZoomLevel) {
    type.Attribute(NodeNameAttribute{"Set PiP Zoom Level"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Set PiP Zoom Level"});
    type.Attribute(TypeIdentifierAttribute{"qmb-pip-zoom"});
}

// Switches the shared camera between its two culling masks. `DisablePip` goes back to the default
// mask, while `DisableGlitchPip` leaves the chosen one in place.
class EnablePipItemHiding final : public ExecutionAction<bool> {
    REFLECTED(EnablePipItemHiding, ExecutionAction);

public:
    EnablePipItemHiding() : ExecutionAction("enable") {}

    std::string_view nodeDescription() const override { return "when enabled, world objects wont render in pip"; }

    void Execute(Execution*, bool enable) override { pip().EnableRenderingLayerFilter(enable); }
};

DESCRIBE(EnablePipItemHiding) {
    type.Attribute(NodeNameAttribute{"Enable Pip Item Hiding"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Enable Pip Item Hiding"});
    type.Attribute(TypeIdentifierAttribute{"trn_pip_item_hide"});
}

// For scripts that may go on only after the frame has finished closing, which `HidePipFrameNode`
// does not wait for.
class HidePipFrameNodeAsync final : public IEExecutionAction<> {
    REFLECTED(HidePipFrameNodeAsync, IEExecutionAction);

public:
    Routine IEExecute(Shared<Execution>) override {
        pip().DisablePip();
        // `false` selects the close animation. The camera is already off by now, so only the panel
        // is waited for.
        co_yield IEWhileAnimating(ui().GetPanel<PipCameraUIPanel>(), false);
    }
};

DESCRIBE(HidePipFrameNodeAsync) {
    type.Attribute(NodeNameAttribute{"Hide PiP Async"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Hide PiP Async"});
    type.Attribute(TypeIdentifierAttribute{"qmb-pip-hide"});
}

/// Does nothing; old scripts still name it.
class DoGlitchFlicker final : public ExecutionAction<Ref<Sprite>> {
    REFLECTED(DoGlitchFlicker, ExecutionAction);

public:
    DoGlitchFlicker() : ExecutionAction("newSprite") {}

    void Execute(Execution*, Ref<Sprite>) override {}
};

DESCRIBE(DoGlitchFlicker) {
    type.Attribute(NodeNameAttribute{"Do Glitch Flicker"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/DoGlitchFlicker"});
    type.Attribute(TypeIdentifierAttribute{"trn_do_glitch_flick"});
}

// Uses the same camera and texture as the plain frame with another panel, so its tracker replaces
// a target set for the plain one.
class ShowGlitchyPipFrameNodeAsync final : public IEExecutionAction<Ref<SceneObject>> {
    REFLECTED(ShowGlitchyPipFrameNodeAsync, IEExecutionAction);

public:
    ShowGlitchyPipFrameNodeAsync() : IEExecutionAction("tracker") {}

    std::string_view nodeDescription() const override { return kAsyncDescription; }

    Routine IEExecute(Shared<Execution>, Ref<SceneObject> tracker) override {
        pip().EnableGlitchPip(tracker);
        // Panels are looked up by class, so asking for `PipCameraUIPanel` here would wait on the
        // plain frame instead.
        co_yield IEWhileAnimating(ui().GetPanel<GlitchyPipPanel>(), true);
    }
};

DESCRIBE(ShowGlitchyPipFrameNodeAsync) {
    type.Attribute(NodeNameAttribute{"Show Glitchy PiP Async"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Show Glitchy PiP Async"});
    type.Attribute(TypeIdentifierAttribute{"qmb-glitch-pip"});
}

// Turns off the camera that both frames share, so a plain frame that is still open gets no new
// picture either.
class HideGlitchyPipFrameNode final : public ExecutionAction<> {
    REFLECTED(HideGlitchyPipFrameNode, ExecutionAction);

public:
    void Execute(Execution*) override { pip().DisableGlitchPip(); }
};

DESCRIBE(HideGlitchyPipFrameNode) {
    type.Attribute(NodeNameAttribute{"Hide Glitchy PiP"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Hide Glitchy PiP"});
    type.Attribute(TypeIdentifierAttribute{"trn_glitch_pip_hide"});
}

} // namespace Tarn
