// The script nodes with which the story moves between chapters, ends the game, plays films and pauses the island.

#include "engine/physics/Physics.h"
#include "engine/video/VideoPlayer.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"
#include "framework/state/Checkpoint.h"
#include "game/flow/HeldSimulationPause.h"
#include "game/flow/TarnGameController.h"
#include "game/flow/TarnGameInstance.h"
#include "game/ui/BaseUIPanel.h"

namespace Tarn::BrindleScriptSupport {

class BeginGameTransition final : public ExecutionAction<Ref<Checkpoint>> {
    REFLECTED(BeginGameTransition, ExecutionAction);

public:
    BeginGameTransition() : ExecutionAction("checkpoint") {}

    std::string_view nodeDescription() const override {
        return "Loads a checkpoint's zone and then resumes the game from that checkpoint.";
    }

    // A plain action, not a routine: the node's part is over once the controller's call returns.
    // The checkpoint is passed on as it came, also when it is empty.
    void Execute(Execution*, Ref<Checkpoint> checkpoint) override {
        TarnGameController::current()->HandleGameTransition(checkpoint);
    }
};

DESCRIBE(BeginGameTransition) {
    type.Attribute(NodeNameAttribute{"Begin Game Transition"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Transitions/Begin Game Transition"});
}

class EndGameAndDeleteNode final : public ExecutionAction<> {
    REFLECTED(EndGameAndDeleteNode, ExecutionAction);

public:
    // Takes no input; a game controller must be current when the node runs.
    void Execute(Execution*) override { TarnGameController::current()->EndGameAndDelete(); }
};

DESCRIBE(EndGameAndDeleteNode) {
    type.Attribute(NodeNameAttribute{"End Game And Delete"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Transitions/End Game And Delete"});
}

/// Shows a film over everything while the island stands still.
class PlayVideoClip final : public IEExecutionAction<Ref<VideoPlayer>> {
    REFLECTED(PlayVideoClip, IEExecutionAction);

public:
    PlayVideoClip() : IEExecutionAction("videoPlayer") {}

    Routine IEExecute(Shared<Execution> execution, Ref<VideoPlayer> videoPlayer) override {
        // A missing player ends the node here, before the simulation is paused or an object is
        // switched on.
        if (CheckInputForNull(videoPlayer))
            co_return;
        // The lambda keeps its own copy of the shared execution and asks anew at each call, so
        // both loops below notice an interruption in the frame after it happens.
        const auto interrupted = [this, execution] { return IsInterrupted(execution, _node); };
        // Lives in the routine's frame, so the pause is also given back when the routine is
        // destroyed while it waits at a yield.
        HeldSimulationPause pause;
        videoPlayer->sceneObject().SetActive(true);
        videoPlayer->Prepare();
        bool failed = false;
        // The player is tested again on each pass, because it may be destroyed while the routine
        // waits for the next frame. The loop ends when the film is ready, has failed or is
        // interrupted, or when the player is gone.
        while (videoPlayer && !videoPlayer->isPrepared() && !interrupted()) {
            if (videoPlayer->hasFailed()) {
                // Needed after the loop: a failed player still exists and nothing was interrupted,
                // so without this flag Play would be called on it.
                failed = true;
                Log::Error(Format("the video of {0} could not be prepared", videoPlayer->sceneObject().name()),
                           videoPlayer.Get());
                break;
            }
            co_yield NextFrame{};
            // Asks again in each frame that finds the player neither ready nor failed. A failure
            // is left to the top of the loop, which logs it once and stops waiting.
            if (videoPlayer && !videoPlayer->isPrepared() && !videoPlayer->hasFailed())
                videoPlayer->Prepare();
        }
        if (videoPlayer && !failed && !interrupted()) {
            videoPlayer->Play();
            while (videoPlayer && videoPlayer->isPlaying() && !interrupted())
                co_yield NextFrame{};
        }
        // Reached after a full showing, a failure and an interruption alike, so the film's object
        // does not stay over the game.
        if (videoPlayer)
            videoPlayer->sceneObject().SetActive(false);
        // Resumes the simulation now instead of when the routine's frame is destroyed. The
        // destructor then finds nothing left to give back.
        pause.Release();
    }
};

DESCRIBE(PlayVideoClip) {
    // The node's given name differs from the class's, so a search for one does not find the other.
    type.Attribute(NodeNameAttribute{"Play Video File"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Transitions/Play Video"});
}

class ShowStandaloneBaseUIPanel final : public ExecutionAction<Ref<BaseUIPanel>> {
    REFLECTED(ShowStandaloneBaseUIPanel, ExecutionAction);

public:
    ShowStandaloneBaseUIPanel() : ExecutionAction("baseUIPanel") {}

    void Execute(Execution*, Ref<BaseUIPanel> baseUIPanel) override {
        // An empty panel is passed over without a log entry. The node only shows the panel; hiding
        // it is left to others.
        if (baseUIPanel)
            baseUIPanel->SetVisible(true);
    }
};

DESCRIBE(ShowStandaloneBaseUIPanel) {
    type.Attribute(NodeNameAttribute{"Show Standalone BaseUI Panel"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Transitions/Show BaseUI Panel"});
}

/// Pauses are counted: each one needs its resume.
class PauseSimulation final : public ExecutionAction<bool> {
    REFLECTED(PauseSimulation, ExecutionAction);

public:
    PauseSimulation() : ExecutionAction("pause") {}

    // Two runs with true and one with false leave one pause standing, so the simulation stays
    // still until a second false.
    void Execute(Execution*, bool pause) override { TarnGameInstance::current()->PauseSimulation(pause); }
};

DESCRIBE(PauseSimulation) {
    type.Attribute(NodeNameAttribute{"Pause Simulation"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Pause Simulation"});
}

class UnlockVideoData final : public ExecutionAction<std::string> {
    REFLECTED(UnlockVideoData, ExecutionAction);

public:
    UnlockVideoData() : ExecutionAction("videoId") {}

    void Execute(Execution*, std::string videoId) override {
        TarnGameController::current()->UnlockVideoInLibrary(videoId);
    }
};

DESCRIBE(UnlockVideoData) {
    type.Attribute(NodeNameAttribute{"Unlock Video Data"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Unlock Video Data"});
}

} // namespace Tarn::BrindleScriptSupport

namespace Tarn {

/// Cutscenes stop the physics; this lets the fixed steps run it again, or stops it.
class EnablePhysicsNode final : public ExecutionAction<bool> {
    REFLECTED(EnablePhysicsNode, ExecutionAction);

public:
    EnablePhysicsNode() : ExecutionAction("enable") {}

    std::string_view nodeDescription() const override {
        return "Re-enables physics, which normally gets disabled for cutscenes.";
    }

    // Unlike the counted simulation pause, this is one global setting where the last call wins:
    // after two runs with false, a single true brings the physics back.
    void Execute(Execution*, bool enable) override {
        Physics::setSimulationMode(enable ? SimulationMode::FixedUpdate : SimulationMode::Script);
    }
};

DESCRIBE(EnablePhysicsNode) {
    type.Attribute(NodeNameAttribute{"Enable Physics"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Enable Physics"});
    // Of the nodes here, only this one is given an explicit type identifier, which is independent
    // of the class's name and the node's name.
    type.Attribute(TypeIdentifierAttribute{"qmb-enable-phys"});
}

} // namespace Tarn
