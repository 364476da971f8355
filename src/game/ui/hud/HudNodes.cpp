// The script nodes that show and hide the parts of the HUD, and the toolbar's hint.

#include "framework/core/NodeAttributes.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/script/families/ExecutionAction.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/CurrencyHudPanel.h"
#include "game/ui/hud/PauseButtonOverlay.h"
#include "game/ui/hud/PollutionWarningPanel.h"
#include "game/ui/hud/QuimbleCounterPanel.h"
#include "game/ui/toolbar/MainToolbarPanel.h"
#include "game/ui/toolbar/ToolbarButtonPanel.h"
#include "game/ui/toolbar/ToolbarCategoryPanel.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

// Looks the manager up at each call and dereferences it unchecked, so a UIManager must be
// registered before one of these nodes runs.
UIManager& ui() {
    return *ServiceLocator::Get<UIManager>();
}

/// At once, without the animation.
template <class T>
void SetPanelVisible(bool visible) {
    // A panel that the manager doesn't have is skipped, so a script can run these nodes where that
    // part of the HUD is absent.
    if (const Ref<T> panel = ui().GetPanel<T>())
        panel->SetVisibleImmediate(visible);
}

} // namespace

// Lets the script choose the panel through a value, where the other nodes here are each tied to
// fixed panels. The UIManager resolves the type.
class ShowUICanvas final : public ExecutionAction<UIBasePanelType, bool> {
    REFLECTED(ShowUICanvas, ExecutionAction);

public:
    // The names stand in the order of the template arguments, which is also that of Execute's
    // parameters: the panel type first, then the flag.
    ShowUICanvas() : ExecutionAction("type", "isEnabled") {}

    void Execute(Execution*, UIBasePanelType type, bool isEnabled) override { ui().ToggleBaseUIPanel(type, isEnabled); }
};

DESCRIBE(ShowUICanvas) {
    type.Attribute(NodeNameAttribute{"Show Base UI Panel"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Show Base UI Panel"});
    type.Attribute(TypeIdentifierAttribute{"qmb-show-panel"});
}

// Goes through the currency panel, which owns the goal display. The panel's own visibility is not
// set here, so a script that has hidden the panel must show it separately.
class ShowGoalUINode final : public ExecutionAction<> {
    REFLECTED(ShowGoalUINode, ExecutionAction);

public:
    void Execute(Execution*) override {
        if (const Ref<CurrencyHudPanel> hud = ui().GetPanel<CurrencyHudPanel>())
            hud->ShowGoalUI();
    }
};

DESCRIBE(ShowGoalUINode) {
    type.Attribute(NodeNameAttribute{"Show Player Goal"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/ShowGoalUI"});
    type.Attribute(TypeIdentifierAttribute{"qmb-goal-show"});
    type.Attribute(NodeWidthAttribute{200});
}

// The counterpart of ShowGoalUINode. It addresses the goal alone and leaves the rest of the
// currency panel to EnableGemCounterNode.
class HideGoalUINode final : public ExecutionAction<> {
    REFLECTED(HideGoalUINode, ExecutionAction);

public:
    // Does nothing when there is no currency panel, like its counterpart.
    void Execute(Execution*) override {
        if (const Ref<CurrencyHudPanel> hud = ui().GetPanel<CurrencyHudPanel>())
            hud->HideGoalUI();
    }
};

DESCRIBE(HideGoalUINode) {
    type.Attribute(NodeNameAttribute{"Hide Player Goal"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/HideGoalUI"});
    type.Attribute(TypeIdentifierAttribute{"qmb-goal-hide"});
    type.Attribute(NodeWidthAttribute{200});
}

/// Activates the tap-the-toolbar hint, whatever `enable` holds.
class EnableToolbarTutorial final : public ExecutionAction<bool> {
    REFLECTED(EnableToolbarTutorial, ExecutionAction);

public:
    EnableToolbarTutorial() : ExecutionAction("enable") {}

    void Execute(Execution*, bool) override {
        // The panel runs the hint itself; this node merely starts it, and does nothing if the
        // toolbar's buttons have no panel.
        if (const Ref<ToolbarButtonPanel> toolbar = ui().GetPanel<ToolbarButtonPanel>())
            toolbar->EnableToolbarTutorial();
    }
};

DESCRIBE(EnableToolbarTutorial) {
    type.Attribute(NodeNameAttribute{"Enable Toolbar Tutorial"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Enable Toolbar Tutorial"});
    type.Attribute(TypeIdentifierAttribute{"qmb-toolbar-tut"});
}

/// Hides the whole HUD, or withdraws that request.
class EnableUIModalOverride final : public ExecutionAction<bool> {
    REFLECTED(EnableUIModalOverride, ExecutionAction);

public:
    EnableUIModalOverride() : ExecutionAction("enable") {}

    // True means that the override is on, so the HUD goes away, and false lets it return. That is
    // the reverse of the other nodes with an `enable` input, where true shows something.
    void Execute(Execution*, bool enable) override {
        // Both ways go through the manager's requests and not through single panels, so the
        // manager decides what becomes of the HUD as a whole.
        if (enable)
            ui().RequestHideHud(nullptr);
        else
            ui().RequestShowHud();
    }
};

DESCRIBE(EnableUIModalOverride) {
    type.Attribute(NodeNameAttribute{"Enable UI Modal Override"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Enable UI Modal Override"});
    type.Attribute(TypeIdentifierAttribute{"qmb-enable-ui"});
}

// Shows or hides the colony's counter. Only the panel's visibility is touched; the count itself is
// kept elsewhere.
class EnableQuimbleCounterNode final : public ExecutionAction<bool> {
    REFLECTED(EnableQuimbleCounterNode, ExecutionAction);

public:
    EnableQuimbleCounterNode() : ExecutionAction("enable") {}

    void Execute(Execution*, bool enable) override { SetPanelVisible<QuimbleCounterPanel>(enable); }
};

DESCRIBE(EnableQuimbleCounterNode) {
    type.Attribute(NodeNameAttribute{"Enable Quimble Counter"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Enable Quimble Counter"});
    type.Attribute(TypeIdentifierAttribute{"qmb-quimbry-UI"});
}

// Switches the whole CurrencyHudPanel, not a single counter in it. The goal nodes call the same
// panel, so keep both uses in mind when changing either.
class EnableGemCounterNode final : public ExecutionAction<bool> {
    REFLECTED(EnableGemCounterNode, ExecutionAction);

public:
    EnableGemCounterNode() : ExecutionAction("enable") {}

    void Execute(Execution*, bool enable) override { SetPanelVisible<CurrencyHudPanel>(enable); }
};

DESCRIBE(EnableGemCounterNode) {
    type.Attribute(NodeNameAttribute{"Enable Gem Counter"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Enable Gem Counter"});
    type.Attribute(TypeIdentifierAttribute{"qmb-gem-UI"});
}

// Sets the visibility of the pollution warning directly. The panel also sets its own whenever the
// number of polluted buildings changes, so a later change can overrule what the script chose here.
class EnablePollutionUINode final : public ExecutionAction<bool> {
    REFLECTED(EnablePollutionUINode, ExecutionAction);

public:
    EnablePollutionUINode() : ExecutionAction("enable") {}

    void Execute(Execution*, bool enable) override { SetPanelVisible<PollutionWarningPanel>(enable); }
};

DESCRIBE(EnablePollutionUINode) {
    type.Attribute(NodeNameAttribute{"Enable Pollution UI"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Enable Pollution UI"});
    type.Attribute(TypeIdentifierAttribute{"qmb-pollute-UI"});
}

/// The toolbar's buttons; hiding them also closes the toolbar and its categories.
class EnableToobarUINode final : public ExecutionAction<bool> {
    REFLECTED(EnableToobarUINode, ExecutionAction);

public:
    EnableToobarUINode() : ExecutionAction("enable") {}

    void Execute(Execution*, bool enable) override {
        // Showing stops at the buttons: the toolbar and its categories stay as they are, since it
        // is the buttons' panel alone that this node brings back.
        SetPanelVisible<ToolbarButtonPanel>(enable);
        // With false, three panels are hidden; with true, one is shown. Without this step an open
        // toolbar would stay on the screen after its buttons had gone.
        if (!enable) {
            SetPanelVisible<MainToolbarPanel>(false);
            SetPanelVisible<ToolbarCategoryPanel>(false);
        }
    }
};

DESCRIBE(EnableToobarUINode) {
    type.Attribute(NodeNameAttribute{"Enable Toolbar UI"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Enable Toolbar UI"});
    type.Attribute(TypeIdentifierAttribute{"qmb-toolbar-UI"});
}

/// The toolbar's buttons and its categories; hiding them also closes the toolbar.
class EnableToobarUINodeWithCategories final : public ExecutionAction<bool> {
    REFLECTED(EnableToobarUINodeWithCategories, ExecutionAction);

public:
    EnableToobarUINodeWithCategories() : ExecutionAction("enable") {}

    void Execute(Execution*, bool enable) override {
        // Unlike EnableToobarUINode, this one passes the flag on to the categories too, so true
        // shows two panels.
        SetPanelVisible<ToolbarButtonPanel>(enable);
        SetPanelVisible<ToolbarCategoryPanel>(enable);
        // The main toolbar is closed here but not opened in return. After false and then true, the
        // buttons and categories are back while the main toolbar remains hidden.
        if (!enable)
            SetPanelVisible<MainToolbarPanel>(false);
    }
};

// The name, category and identifier all differ from those of EnableToobarUINode, which keeps the
// two nodes apart in a script.
DESCRIBE(EnableToobarUINodeWithCategories) {
    type.Attribute(NodeNameAttribute{"Enable Toolbar UI With Categories"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Enable Toolbar UI With Categories"});
    type.Attribute(TypeIdentifierAttribute{"qmb-toolbar-cat-UI"});
}

// Shows or hides the pause button's overlay. It neither pauses the game nor opens the settings,
// which is left to the overlay's click handler.
class EnablePauseUINode final : public ExecutionAction<bool> {
    REFLECTED(EnablePauseUINode, ExecutionAction);

public:
    EnablePauseUINode() : ExecutionAction("enable") {}

    void Execute(Execution*, bool enable) override { SetPanelVisible<PauseButtonOverlay>(enable); }
};

DESCRIBE(EnablePauseUINode) {
    type.Attribute(NodeNameAttribute{"Enable Pause UI"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Enable Pause UI"});
    type.Attribute(TypeIdentifierAttribute{"qmb-pause-UI"});
}

} // namespace Tarn
