// The script nodes that film the chorus of creatures on its stage island, and on the console's void, and move and
// animate its creatures.

#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"
#include "game/ui/UIManager.h"
#include "game/ui/pip/PipFrameManager.h"
#include "game/ui/pip/PipPanels.h"
#include "game/world/cinematics/CinematicsManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn::Dialogue {

namespace {

// The manager is looked up again on every call, so a routine that calls this after a wait works
// with the one registered at that moment and keeps no reference across the pause.
CinematicsManager& cinematics() {
    return *ServiceLocator::Get<CinematicsManager>();
}

Ref<PipCameraUIPanel> pipFrame() {
    return ServiceLocator::Get<UIManager>()->GetPanel<PipCameraUIPanel>();
}

} // namespace

// Opens the picture-in-picture view on the chorus: it spawns the creatures, hands the camera what
// it has to track, then waits on the frame's routine before the script goes on. EndPipIsland is
// the counterpart that closes the frame and removes the creatures.
class StartPipIsland final : public IEExecutionAction<int> {
    REFLECTED(StartPipIsland, IEExecutionAction);

public:
    static constexpr int kMaxChorus = 5;

    StartPipIsland() : IEExecutionAction("quimbleCount") {}

    Routine IEExecute(Shared<Execution>, int quimbleCount) override {
        CinematicsManager& manager = cinematics();
        // The count from the script is forced into 1 to 5, so 0 or -2 gives one creature and 9
        // gives five. At least one is needed because the first creature is the one that speaks and
        // walks.
        manager.SpawnNewQuimbleChorus(manager.quimbleChorusCharacter, Math::Clamp(quimbleCount, 1, kMaxChorus));
        const Ref<Transform> tracker = manager.GetIslandPipTracker(manager.quimbleChorusCharacter);
        // The tracker may be empty, so it is tested before its scene object is taken. The frame is
        // enabled either way, with an empty target when there is none.
        ServiceLocator::Get<PipFrameManager>()->EnablePip(tracker ? Ref<SceneObject>(&tracker->sceneObject())
                                                                  : Ref<SceneObject>());
        co_yield IEWhileAnimating(pipFrame(), true);
    }
};

DESCRIBE(StartPipIsland) {
    type.Attribute(NodeNameAttribute{"Start Pip Island"});
    type.Attribute(NodeCategoryAttribute{"Tarn/PipIsland/Start Pip Island"});
}

// The order matters here: the camera goes off, the frame's routine runs to its end, and only then
// are the creatures deleted, so that they last as long as the frame is still animating.
class EndPipIsland final : public IEExecutionAction<> {
    REFLECTED(EndPipIsland, IEExecutionAction);

public:
    Routine IEExecute(Shared<Execution>) override {
        ServiceLocator::Get<PipFrameManager>()->DisablePip();
        co_yield IEWhileAnimating(pipFrame(), false);
        CinematicsManager& manager = cinematics();
        manager.DeleteQuimbleChorus(manager.quimbleChorusCharacter);
    }
};

DESCRIBE(EndPipIsland) {
    type.Attribute(NodeNameAttribute{"End Pip Island"});
    type.Attribute(NodeCategoryAttribute{"Tarn/PipIsland/End Pip Island"});
}

// Starts the animation and returns at once, without waiting for the creatures to join in. With an
// offset of 0.5 the third creature starts one second after the first. The island's helper stops a
// move when it plays an animation, so a script that wants the whole walk has to let the move node
// finish first.
class PlayChorusAnimation final : public ExecutionAction<std::string, float> {
    REFLECTED(PlayChorusAnimation, ExecutionAction);

public:
    PlayChorusAnimation() : ExecutionAction("animationName", "offsetTime") {}

    std::string_view nodeDescription() const override { return "Only to be used on Quimbles that are on Pip Island"; }

    void Execute(Execution*, std::string animationName, float offsetTime) override {
        CinematicsManager& manager = cinematics();
        manager.PlayQuimbleChorusAnimation(manager.quimbleChorusCharacter, std::move(animationName), offsetTime);
    }
};

DESCRIBE(PlayChorusAnimation) {
    type.Attribute(NodeNameAttribute{"Play Chorus Animation"});
    type.Attribute(NodeCategoryAttribute{"Tarn/PipIsland/Play Chorus Animation"});
}

// Works as PlayChorusAnimation does, but for the other character: the character passed to the
// manager is what selects the group of creatures.
class PlayConsoleVoidAnimation final : public ExecutionAction<std::string, float> {
    REFLECTED(PlayConsoleVoidAnimation, ExecutionAction);

public:
    PlayConsoleVoidAnimation() : ExecutionAction("animationName", "offsetTime") {}

    std::string_view nodeDescription() const override {
        return "Only to be used on Quimbles that in the console pip void";
    }

    void Execute(Execution*, std::string animationName, float offsetTime) override {
        CinematicsManager& manager = cinematics();
        manager.PlayQuimbleChorusAnimation(manager.quimbleConsoleVoidCharacter, std::move(animationName), offsetTime);
    }
};

DESCRIBE(PlayConsoleVoidAnimation) {
    type.Attribute(NodeNameAttribute{"Play Console Void Animation"});
    type.Attribute(NodeCategoryAttribute{"Tarn/PipIsland/Play Console Void Animation"});
}

namespace {

// Shared by both move nodes. The parameters are taken by value because a coroutine keeps them in
// its own frame, while a reference could outlive the caller's variable. An empty destination ends
// the routine at once, and the script carries on.
Routine IEMoveFakeQuimble(bool consoleVoid, Ref<Transform> destination, float speed) {
    if (!destination)
        co_return;
    CinematicsManager& manager = cinematics();
    const RoutineHandle move = manager.MoveFakeQuimble(
        consoleVoid ? manager.quimbleConsoleVoidCharacter : manager.quimbleChorusCharacter, *destination, speed);
    // The handle is empty when there is no creature to walk, and then there is nothing to wait
    // for. Otherwise the node lasts as long as the walk.
    if (move)
        co_yield move;
}

} // namespace

class MoveChorusQuimbleNode final : public IEExecutionAction<Ref<Transform>, float> {
    REFLECTED(MoveChorusQuimbleNode, IEExecutionAction);

public:
    MoveChorusQuimbleNode() : IEExecutionAction("destination", "speed") {}

    // Not a coroutine itself: it hands back the shared routine, which the script then runs
    // directly. The flag is the one difference from MoveConsoleQuimbleNode.
    Routine IEExecute(Shared<Execution>, Ref<Transform> destination, float speed) override {
        return IEMoveFakeQuimble(false, destination, speed);
    }
};

DESCRIBE(MoveChorusQuimbleNode) {
    type.Attribute(NodeNameAttribute{"Move Chorus Quimble"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Move Chorus Quimble"});
}

class MoveConsoleQuimbleNode final : public IEExecutionAction<Ref<Transform>, float> {
    REFLECTED(MoveConsoleQuimbleNode, IEExecutionAction);

public:
    MoveConsoleQuimbleNode() : IEExecutionAction("destination", "speed") {}

    Routine IEExecute(Shared<Execution>, Ref<Transform> destination, float speed) override {
        return IEMoveFakeQuimble(true, destination, speed);
    }
};

DESCRIBE(MoveConsoleQuimbleNode) {
    type.Attribute(NodeNameAttribute{"Move Console Quimble"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Move Console Quimble"});
}

} // namespace Tarn::Dialogue
