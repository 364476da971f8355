/*
 * Gives the framework's services their game-specific behaviour; the types described with an empty
 * body add no fields of their own. New-game checkpoint creation falls back to a placeholder when
 * the configuration cannot supply one. For dialogue, a missing speaker skips the line before it
 * plays, and ends the wait if it goes missing later.
 */
#include "game/flow/TarnServices.h"

#include "engine/core/Describe.h"
#include "engine/scene/Time.h"
#include "framework/dialogue/LoadedDialogue.h"
#include "framework/dialogue/Speaker.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/GameData.h"
#include "game/flow/TarnConfiguration.h"
#include "game/flow/TarnGameInstance.h"

namespace Tarn {
namespace {

/// In scaled seconds; it gives a speaker the time to begin.
constexpr float kShortestLine = 0.25F;

} // namespace

DESCRIBE(TarnSceneLoadingService) {}
DESCRIBE(TarnAssetService) {}
DESCRIBE(TarnDebugService) {}
DESCRIBE(TarnZoneService) {}
DESCRIBE(TarnCheckpointService) {}
DESCRIBE(TarnCheckpointBehaviour) {}
DESCRIBE(TarnDialogueService) {}

void TarnZoneService::InitializeInternal(Action<bool> onComplete) {
    // Set before the base call, so that the level already holds while the base initialises.
    _log->SetLevelLog();
    ZoneService::InitializeInternal(std::move(onComplete));
}

Shared<CheckpointService::CheckpointData> TarnCheckpointService::CreateNewGameCheckpointData() {
    const Ref<TarnGameInstanceConfiguration> configuration = GameExtentions::GameInstanceConfig(*Game::instance());
    if (configuration && configuration->newGameFirstCheckpoint())
        return CheckpointService::CreateNewGameCheckpointData();

    // Reached both without a configuration and with one that has no first checkpoint; the caller
    // still gets an entry that has been set up.
    Log::Error("GameInstanceConfiguration.newGameFirstCheckpoint not set");
    const Shared<CheckpointData> entry = MakeShared<CheckpointData>("NO_CONFIG_DEFINED", nullptr, nullptr);
    entry->Setup();
    return entry;
}

// True ends the wait. With a silent speaker and a start at 10.0, 10.2 gives false and 10.3 gives
// true; a missing speaker gives true at once.
bool TarnDialogueService::NormalWaitStrategy(float lineStartTime, const LoadedDialogueLine& loadedLine,
                                             const DialogueLineReference&, bool) {
    const Ref<Speaker> speaker = GetSpeaker(loadedLine.character().characterReferenceName());
    return !speaker || (Time::time() - lineStartTime >= kShortestLine && !speaker->isSpeaking());
}

Routine TarnDialogueService::IEPlayDialogue(Shared<LoadedDialogueLine> line, bool playWhilePaused,
                                            float timingAdjustment) {
    // A null line skips the speaker check and goes to the base routine as it is.
    if (line) {
        const std::string speakerName(line->character().characterReferenceName());
        if (!GetSpeaker(speakerName)) {
            _log->LogWarning("speaker not available " + speakerName);
            co_return;
        }
    }
    co_yield DialogueService::IEPlayDialogue(line, playWhilePaused, timingAdjustment);
}

} // namespace Tarn
