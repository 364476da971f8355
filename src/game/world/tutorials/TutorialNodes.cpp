// The script nodes that run the guided tutorials and set the player's next goal.

#include "framework/core/NodeAttributes.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"
#include "game/ui/tutorials/TutorialTargetType.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/tutorials/PlayerGoalObject.h"
#include "game/world/tutorials/TutorialManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

// Looks the manager up on each call, so no node keeps one from an earlier lookup. The nodes that
// show a tutorial test the result for null before they start anything.
Ref<TutorialManager> tutorials() {
    return ServiceLocator::Get<TutorialManager>();
}

/// Runs the tutorial as a routine of the game, which ends with the game instance, and waits for it. An interruption
/// ends the wait, and the tutorial runs on.
Routine IERunAsGameplay(Routine tutorial, Shared<Execution> execution, Ref<IBrindleScriptNode> node) {
    // The routine is moved into the coroutine, and only a handle stays here. That is why leaving
    // this function early does not take the tutorial down with it.
    const Shared<BWCoroutine> running = AsyncHelper::StartBWCoroutine(std::move(tutorial), CoroutineType::Gameplay);
    // The state is checked once a frame, so the tutorial's end or an interruption is noticed at
    // the next check. An empty handle skips the loop and ends the wait at once.
    while (running && running->isRunning() && !IsInterrupted(execution, node))
        co_yield NextFrame{};
}

} // namespace

// Waits for the manager's routine inside the node's own routine. Unlike the camera nodes it starts
// no gameplay coroutine, and it makes no check for an interruption itself.
class ShowWorldInteractableItemDataTutorialNode final
    : public IEExecutionAction<Ref<WorldInteractableItemData>, TutorialTargetType, bool> {
    REFLECTED(ShowWorldInteractableItemDataTutorialNode, IEExecutionAction);

public:
    // The names follow the order of the template arguments, and IEExecute takes its values in that
    // order too. A change to one of the three has to be made in all of them.
    ShowWorldInteractableItemDataTutorialNode() : IEExecutionAction("item", "targetType", "doNotPauseGame") {}

    Routine IEExecute(Shared<Execution>, Ref<WorldInteractableItemData> item, TutorialTargetType targetType,
                      bool doNotPauseGame) override {
        const Ref<TutorialManager> manager = tutorials();
        // True means that there is no manager; the node then finishes without showing anything or
        // pausing the game.
        if (CheckInputForNull(manager))
            co_return;
        // The pause flag is the last input of the node but the first argument of the manager. A
        // null item is not stopped here: IERunTutorial logs it and ends without a tutorial.
        co_yield manager->IEStartToolbarInteractableTutorial(doNotPauseGame, item, targetType);
    }
};

DESCRIBE(ShowWorldInteractableItemDataTutorialNode) {
    type.Attribute(NodeNameAttribute{"Show Toolbar Interactable Tutorial"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Show Toolbar Interactable Tutorial"});
    type.Attribute(TypeIdentifierAttribute{"qmb-show-tut-inttoolbar"});
    type.Attribute(NodeWidthAttribute{200});
}

// The counterpart for tools, which makes the manager look for the ToolbarToolTutorial panel. From
// there both kinds share IERunTutorial, and with it the same pausing and error handling.
class ShowWorldToolItemDataTutorialNode final
    : public IEExecutionAction<Ref<WorldToolItemData>, TutorialTargetType, bool> {
    REFLECTED(ShowWorldToolItemDataTutorialNode, IEExecutionAction);

public:
    ShowWorldToolItemDataTutorialNode() : IEExecutionAction("item", "targetType", "doNotPauseGame") {}

    Routine IEExecute(Shared<Execution>, Ref<WorldToolItemData> item, TutorialTargetType targetType,
                      bool doNotPauseGame) override {
        const Ref<TutorialManager> manager = tutorials();
        if (CheckInputForNull(manager))
            co_return;
        // If the tool panel is missing, this routine ends at once and logs nothing, so the script
        // simply moves on.
        co_yield manager->IEStartToolbarToolTutorial(doNotPauseGame, item, targetType);
    }
};

DESCRIBE(ShowWorldToolItemDataTutorialNode) {
    type.Attribute(NodeNameAttribute{"Show Toolbar Tool Tutorial"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Show Toolbar Tool Tutorial"});
    // Differs from the interactable node's identifier only by the missing "int", though the two
    // nodes take different types of item.
    type.Attribute(TypeIdentifierAttribute{"qmb-show-tut-toolbar"});
    type.Attribute(NodeWidthAttribute{200});
}

// Offers no input for keeping the game going, because the manager's camera tutorials pause the
// simulation whenever they run.
class ShowCameraPanTutorialNode final : public IEExecutionAction<> {
    REFLECTED(ShowCameraPanTutorialNode, IEExecutionAction);

public:
    Routine IEExecute(Shared<Execution> execution) override {
        const Ref<TutorialManager> manager = tutorials();
        if (CheckInputForNull(manager))
            co_return;
        // The tutorial has to outlast an interrupted script: if it were cut off halfway, the
        // manager's closing SetRunning(false, true) would not be reached and the simulation would
        // stay paused.
        co_yield IERunAsGameplay(manager->IEStartCameraPanTutorial(), execution, _node);
    }
};

DESCRIBE(ShowCameraPanTutorialNode) {
    type.Attribute(NodeNameAttribute{"Show Camera Pan Tutorial"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Show Camera Pan Tutorial"});
    type.Attribute(TypeIdentifierAttribute{"qmb-show-tut-pan"});
    type.Attribute(NodeWidthAttribute{200});
}

// Finishes within the one call. A show node that is still waiting goes on waiting, since hiding
// the panel does not end the tutorial's routine.
class HideCameraPanTutorialNode final : public ExecutionAction<> {
    REFLECTED(HideCameraPanTutorialNode, ExecutionAction);

public:
    void Execute(Execution*) override { tutorials()->StopCameraPanTutorial(); }
};

DESCRIBE(HideCameraPanTutorialNode) {
    type.Attribute(NodeNameAttribute{"Hide Camera Pan Tutorial"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Hide Camera Pan Tutorial"});
    type.Attribute(TypeIdentifierAttribute{"qmb-hide-tut-pan"});
    type.Attribute(NodeWidthAttribute{200});
}

class ShowCameraPinchTutorialNode final : public IEExecutionAction<> {
    REFLECTED(ShowCameraPinchTutorialNode, IEExecutionAction);

public:
    Routine IEExecute(Shared<Execution> execution) override {
        const Ref<TutorialManager> manager = tutorials();
        if (CheckInputForNull(manager))
            co_return;
        // With DISABLE_TUTORIALS set, the routine ends before it pauses anything, so this wait is
        // over almost as soon as it begins.
        co_yield IERunAsGameplay(manager->IEStartCameraPinchTutorial(), execution, _node);
    }
};

DESCRIBE(ShowCameraPinchTutorialNode) {
    type.Attribute(NodeNameAttribute{"Show Camera Pinch Tutorial"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Show Camera Pinch Tutorial"});
    type.Attribute(TypeIdentifierAttribute{"qmb-show-tut-pinch"});
    type.Attribute(NodeWidthAttribute{200});
}

class HideCameraPinchTutorialNode final : public ExecutionAction<> {
    REFLECTED(HideCameraPinchTutorialNode, ExecutionAction);

public:
    // Does nothing if the manager finds no pinch panel.
    void Execute(Execution*) override { tutorials()->StopCameraPinchTutorial(); }
};

DESCRIBE(HideCameraPinchTutorialNode) {
    type.Attribute(NodeNameAttribute{"Hide Camera Pinch Tutorial"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Hide Camera Pinch Tutorial"});
    type.Attribute(TypeIdentifierAttribute{"qmb-hide-tut-pinch"});
    type.Attribute(NodeWidthAttribute{200});
}

/// Does nothing; old scripts still name it.
class IncrementPlayerGoalNode final : public ExecutionAction<> {
    REFLECTED(IncrementPlayerGoalNode, ExecutionAction);

public:
    // The manager is looked up and dropped again, so no goal changes and no event fires.
    void Execute(Execution*) override { tutorials(); }
};

DESCRIBE(IncrementPlayerGoalNode) {
    type.Attribute(NodeNameAttribute{"Increment Player Goal"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/IncrementPlayerGoal"});
    type.Attribute(TypeIdentifierAttribute{"qmb-goal-increment"});
    type.Attribute(NodeWidthAttribute{200});
    type.Attribute(DepreciatedNodeAttribute{});
}

// Passes the goal on to the listeners of onSetPlayerGoal. The manager does not store it, so a
// listener that subscribes later is not told of a goal set before.
class SetPlayerGoalNode final : public ExecutionAction<Ref<PlayerGoalObject>> {
    REFLECTED(SetPlayerGoalNode, ExecutionAction);

public:
    SetPlayerGoalNode() : ExecutionAction("newGoal") {}

    void Execute(Execution*, Ref<PlayerGoalObject> newGoal) override { tutorials()->SetPlayerGoal(newGoal); }
};

DESCRIBE(SetPlayerGoalNode) {
    type.Attribute(NodeNameAttribute{"Set Player Goal"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/SetPlayerGoal"});
    type.Attribute(TypeIdentifierAttribute{"qmb-goal-set"});
    type.Attribute(NodeWidthAttribute{200});
}

} // namespace Tarn
