/*
 * Implements the node that plays a stage direction on a character. It looks up the character's
 * instance through the running game's manager, starts the stage direction as a separate gameplay
 * coroutine and then waits on it frame by frame. A missing input, manager or instance ends the
 * node at once, without an error.
 */
#include "framework/script/library/StageDirectionNodes.h"

#include "engine/animation/Animator.h"
#include "framework/core/SerializableGraph.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/scene/CharacterInstanceManager.h"
#include "framework/scene/StageDirection.h"
#include "framework/script/Execution.h"

namespace BrindleTools {

DESCRIBE(PlayStageDirection) {
    type.Attribute(NodeNameAttribute{"Play Stage Direction"});
    type.Attribute(NodeCategoryAttribute{"Stage Directions/Play"});
    type.Attribute(TypeIdentifierAttribute{"_n_playsd"});
}

Routine PlayStageDirection::IEExecute(Shared<Execution> execution, CharacterReference character,
                                      Ref<StageDirection> stageDirection) {
    if (!character.isValid() || !stageDirection)
        co_return;
    const Ref<CharacterInstanceManager> characters = RunningGame::FindManager<CharacterInstanceManager>();
    const Ref<CharacterInstance> instance = characters ? characters->GetCharacterInstance(character) : nullptr;
    if (!instance)
        co_return;
    const Shared<BWCoroutine> playing = AsyncHelper::StartBWCoroutine(
        stageDirection->IEPlay({instance->GetComponentInChildren<Animator>(), 0, 0}), CoroutineType::Gameplay);
    // A null execution, as when a timeline clip runs the node, leaves only the coroutine's own end
    // to finish the wait. Otherwise any state but Running finishes it too.
    while (playing && playing->isRunning() &&
           (!execution ||
            (execution->executionState() == ExecutionState::Running && !execution->IsNodeInterrupted(_node))))
        co_yield NextFrame{};
}

} // namespace BrindleTools
