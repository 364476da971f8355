#pragma once

// Playing stage directions on characters.

#include "framework/scene/CharacterReference.h"
#include "framework/script/families/IEExecutionAction.h"

namespace BrindleTools {

class StageDirection;

/// Plays a stage direction on a character's animator and waits for it. An interruption or a stop ends the wait, and
/// the stage direction plays on.
class PlayStageDirection final : public IEExecutionAction<CharacterReference, Ref<StageDirection>> {
    REFLECTED(PlayStageDirection, IEExecutionAction);

public:
    PlayStageDirection() : IEExecutionAction("character", "stageDirection") {}

    Routine IEExecute(Shared<Execution> execution, CharacterReference character,
                      Ref<StageDirection> stageDirection) override;
};

} // namespace BrindleTools
