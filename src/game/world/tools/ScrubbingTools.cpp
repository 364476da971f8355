/*
 * Turns dragging into cleaning: while the tool is held, the base class passes each new pointer
 * position in, and the distance since the last one becomes scrubbing for everything in reach.
 * Creatures go through a scrub state that gathers progress, and then into a clean state; other
 * targets take one scrub per update. Letting go merely ends the tool, so the success of a cleaned
 * creature is reported during the drag.
 */
#include "game/world/tools/ScrubbingTools.h"

#include "engine/math/Vector.h"
#include "engine/platform/Screen.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/activities/CleaningActivities.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/items/WorldObjectPollution.h"
#include "game/world/structures/IWorldStructure.h"
#include "game/world/structures/WorldStructureGapingMaw.h"
#include "game/world/utility/Feedback.h"

namespace Tarn {

DESCRIBE(WorldToolScrubber) {
    type.Field("_quimbleCleanAction", &WorldToolScrubber::_quimbleCleanAction)
        .Field("_quimbleScrubAction", &WorldToolScrubber::_quimbleScrubAction)
        .Field("_eventOnCleanedQuimble", &WorldToolScrubber::_eventOnCleanedQuimble);
}

void WorldToolScrubber::GetValidTargets(Vector2 screenPos, Targets& targets) {
    for (const Ref<IWorldInteractable>& candidate : GetObjectsInReach(screenPos)) {
        if (candidate.As<Quimble>() || CanScrub(candidate))
            targets.push_back(candidate);
    }
}

bool WorldToolScrubber::DoActionInternal(Vector2, Targets&) {
    // Release does no cleaning. Returning false keeps DoAction from counting the release itself as
    // a success.
    Complete(true);
    return false;
}

bool WorldToolScrubber::DoUpdateActionInternal(Vector2 screenPos, Targets& targets) {
    // A stroke across the whole screen counts as about 1.
    const Vector2 stroke = screenPos - _lastDragScreenPos;
    const Vector2 screen(Screen::size());
    // On a 1000 by 500 screen, a stroke of (100, 50) gives (0.1, 0.1), so about 0.14. Each
    // creature in reach gets the full amount; it is not shared out.
    const float amount = Vector2(stroke.x / screen.x, stroke.y / screen.y).magnitude();

    // The maw is a fallback, tried when nothing else in reach can be scrubbed.
    if (targets.empty())
        TryTargetMaw(screenPos, targets);
    for (const Ref<IWorldInteractable>& target : targets)
        Scrub(target, amount);
    return true;
}

void WorldToolScrubber::Scrub(const Ref<IWorldInteractable>& target, float amount) {
    if (auto* quimble = target.As<Quimble>())
        ScrubQuimble(*quimble, amount);
    else if (auto* maw = target.As<WorldStructureGapingMaw>())
        maw->ApplyScrubAndTriggerUse(*this);
    else if (auto* structure = target.As<IWorldStructure>())
        structure->ApplyScrubAndRemoveIfClean();
    else if (auto* pollution = target.As<WorldObjectPollution>())
        pollution->ApplyScrubAndRemoveIfClean();
}

void WorldToolScrubber::ScrubQuimble(Quimble& quimble, float amount) {
    if (!_quimbleScrubAction || !quimble.CanInterruptCurrentState())
        return;
    if (_quimbleCleanAction && quimble.IsInState(_quimbleCleanAction->stateId()))
        return;

    // The first touch just enters the scrub state and its amount is dropped; later strokes add to
    // the progress held by that state.
    if (!quimble.IsInState(_quimbleScrubAction->stateId())) {
        quimble.ChangeToState(*_quimbleScrubAction);
        return;
    }
    auto* state = quimble.GetCurrentState<QuimbleScrubCleanActionState>();
    if (state && state->ApplyScrubAndCheckIfClean(amount))
        FinishCleaning(quimble);
}

void WorldToolScrubber::FinishCleaning(Quimble& quimble) {
    if (_quimbleCleanAction)
        quimble.ChangeToState(*_quimbleCleanAction);
    // Set here because the drag has no result that DoAction would read. Completing with false asks
    // for the tool to be kept, so one drag can clean several creatures.
    _success = true;
    OnQuimbleCleaned();
    _eventOnCleanedQuimble.FireEvent();
    _eventOnToolUse.FireEvent();
    Complete(false);
}

DESCRIBE(WorldToolSponge) {}

DESCRIBE(WorldToolMop) {
    type.Field("_numQuimblesCleaned", &WorldToolMop::_numQuimblesCleaned);
}

bool WorldToolMop::CanScrub(const Ref<IWorldInteractable>& candidate) const {
    const auto* structure = candidate.As<IWorldStructure>();
    // Pollution always qualifies, but a structure does so only while polluted, which keeps clean
    // buildings out of the targets.
    return candidate.As<WorldObjectPollution>() || (structure && structure->IsPolluted());
}

void WorldToolMop::OnQuimbleCleaned() {
    Feedback::Increment(_numQuimblesCleaned);
}

} // namespace Tarn
