// The script nodes that show and hide the console's picture in picture of the void, with its one creature.

#include "framework/core/TypeIdentifiers.h"
#include "framework/script/families/ExecutionAction.h"
#include "game/world/cinematics/CinematicsManager.h"
#include "game/world/cinematics/ConsolePipManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

// Looked up at each use, so the nodes hold on to no manager. The service has to be registered
// before a node executes, as the result is dereferenced unchecked.
ConsolePipManager& consolePip() {
    return *ServiceLocator::Get<ConsolePipManager>();
}

/// The void's chorus is exactly one creature while the console pip shows.
void ReplaceVoidChorus() {
    // The void's island must have registered by now, or the spawn throws `InvalidArgument` and the
    // node ends before it shows the window.
    CinematicsManager& cinematics = *ServiceLocator::Get<CinematicsManager>();
    // Spawning deletes the earlier chorus first, so two show nodes in a row still leave one
    // creature, not two.
    cinematics.SpawnNewQuimbleChorus(cinematics.quimbleConsoleVoidCharacter, 1);
}

} // namespace

// Places the window by position and width. The creature is replaced before the window opens, so
// the camera has it to film from the start.
class ShowConsolePipNode final : public ExecutionAction<Ref<SceneObject>, Vector2, float> {
    REFLECTED(ShowConsolePipNode, ExecutionAction);

public:
    // The names label the inputs in the order of the template arguments and of the parameters of
    // `Execute`; all three have to change together.
    ShowConsolePipNode() : ExecutionAction("tracker", "panelPosition", "panelWidth") {}

    std::string_view nodeDescription() const override {
        return "Panel position is the distance of the panel's bottom-left corner from the bottom-left corner of the "
               "screen. At (0, 0) the window keeps the position that it was given in the editor.\n\n"
               "Panel width is in pixels. The height follows from the width, since the panel keeps its aspect ratio.";
    }

    void Execute(Execution*, Ref<SceneObject> tracker, Vector2 panelPosition, float panelWidth) override {
        ReplaceVoidChorus();
        consolePip().EnablePip(tracker, panelPosition, panelWidth);
    }
};

DESCRIBE(ShowConsolePipNode) {
    type.Attribute(NodeNameAttribute{"Show Console PiP"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Show Console PiP"});
    type.Attribute(TypeIdentifierAttribute{"trn_console_pip_show"});
}

// Needs no position or width, since `EnablePipFullScreen` asks the panel for both. Otherwise it
// works as `ShowConsolePipNode` does.
class ShowConsolePipFullScreenNode final : public ExecutionAction<Ref<SceneObject>> {
    REFLECTED(ShowConsolePipFullScreenNode, ExecutionAction);

public:
    ShowConsolePipFullScreenNode() : ExecutionAction("tracker") {}

    void Execute(Execution*, Ref<SceneObject> tracker) override {
        ReplaceVoidChorus();
        consolePip().EnablePipFullScreen(tracker);
    }
};

DESCRIBE(ShowConsolePipFullScreenNode) {
    type.Attribute(NodeNameAttribute{"Show Console PiP FullScreen"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Show Console PiP FullScreen"});
    type.Attribute(TypeIdentifierAttribute{"qmb-console-pip-full"});
}

// Undoes either show node: it removes the creature along with its running animations and movement,
// then hides the window. Like them it needs the void's island, because the deletion looks it up
// first and throws without one.
class HideConsolePipNode final : public ExecutionAction<> {
    REFLECTED(HideConsolePipNode, ExecutionAction);

public:
    void Execute(Execution*) override {
        CinematicsManager& cinematics = *ServiceLocator::Get<CinematicsManager>();
        cinematics.DeleteQuimbleChorus(cinematics.quimbleConsoleVoidCharacter);
        consolePip().DisablePip();
    }
};

DESCRIBE(HideConsolePipNode) {
    type.Attribute(NodeNameAttribute{"Hide Console PiP"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Hide Console PiP"});
    type.Attribute(TypeIdentifierAttribute{"trn_console_pip_hide"});
}

// Changes the zoom alone. Window and chorus stay as they are, so it can run between a show node
// and the hide node.
class SetConsolePipZoomLevel final : public ExecutionAction<float, float> {
    REFLECTED(SetConsolePipZoomLevel, ExecutionAction);

public:
    SetConsolePipZoomLevel() : ExecutionAction("normalizedZoomLevel", "zoomDuration") {}

    std::string_view nodeDescription() const override {
        return "normalized zoom level should be between 0 to 1, where 0 is most zoomed in";
    }

    void Execute(Execution*, float normalizedZoomLevel, float zoomDuration) override {
        // Both values are handed on as they come, and the manager carries out the change.
        consolePip().SetPipZoomLevel(normalizedZoomLevel, zoomDuration);
    }
};

DESCRIBE(SetConsolePipZoomLevel) {
    type.Attribute(NodeNameAttribute{"Set Console PiP Zoom Level"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Set Console PiP Zoom Level"});
    type.Attribute(TypeIdentifierAttribute{"qmb-console-pip-zoom"});
}

} // namespace Tarn
