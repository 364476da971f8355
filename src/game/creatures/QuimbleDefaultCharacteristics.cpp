/*
 * Describes the settings shared by a kind of creature, and the entries of its passive action
 * lists, to the engine by name. The values themselves live in the header with their defaults.
 * QuimbleCharacteristics builds stats and cooldowns from them, and the death code takes its range,
 * limit and reaction from here.
 */
#include "game/creatures/QuimbleDefaultCharacteristics.h"

#include "engine/core/Describe.h"
#include "game/creatures/QuimbleBaseAction.h"
#include "game/creatures/QuimbleBaseEvaluator.h"
#include "game/creatures/QuimbleStat.h"

namespace Tarn {

// Both numbers start at zero, so a group activity has to set them itself.
DESCRIBE(QuimblePassiveAction) {
    type.PublicField("action", &QuimblePassiveAction::action)
        .PublicField("evaluator", &QuimblePassiveAction::evaluator)
        .PublicField("priority", &QuimblePassiveAction::priority)
        .PublicField("activityMaxParticipantCount", &QuimblePassiveAction::activityMaxParticipantCount);
}

// Every public field of the class is listed under its own name, and a new one needs a line here to
// be described as well.
DESCRIBE(QuimbleDefaultCharacteristics) {
    using Defaults = QuimbleDefaultCharacteristics;
    // The statConfigs list must hold no empty entries, since InitExisting reads the name of each.
    // A rule in activityRecordConfigs with a cooldown time of zero still lets its activity be
    // counted, but starts no cooldown. With hasStats off, CheckGrowth keeps mitosis from ticking.
    type.PublicField("sickSpeed", &Defaults::sickSpeed)
        .PublicField("panicSpeed", &Defaults::panicSpeed)
        .PublicField("idleTimerSeconds", &Defaults::idleTimerSeconds)
        .PublicField("wanderMaxDistance", &Defaults::wanderMaxDistance)
        .PublicField("timeToDieFromFireSeconds", &Defaults::timeToDieFromFireSeconds)
        .PublicField("panicTimeSeconds", &Defaults::panicTimeSeconds)
        .PublicField("eggHatchQuimblePointsUntilMitosis", &Defaults::eggHatchQuimblePointsUntilMitosis)
        .PublicField("eggHatchQuimbleCleanPoints", &Defaults::eggHatchQuimbleCleanPoints)
        .PublicField("activityRecordConfigs", &Defaults::activityRecordConfigs)
        .PublicField("passiveActionListHighPri", &Defaults::passiveActionListHighPri)
        .PublicField("passiveActionListLowPri", &Defaults::passiveActionListLowPri)
        .PublicField("statConfigs", &Defaults::statConfigs)
        .PublicField("deathVfxTemplate", &Defaults::deathVfxTemplate)
        .PublicField("becomeSickVfxTemplate", &Defaults::becomeSickVfxTemplate)
        .PublicField("onDeathReaction", &Defaults::onDeathReaction)
        .PublicField("speakAction", &Defaults::speakAction)
        .PublicField("deathEventBroadcastRange", &Defaults::deathEventBroadcastRange)
        .PublicField("deathEventMaxReactions", &Defaults::deathEventMaxReactions)
        .PublicField("interactsWithWorldInteractables", &Defaults::interactsWithWorldInteractables)
        .PublicField("hasStats", &Defaults::hasStats)
        .PublicField("maxDistanceValue", &Defaults::maxDistanceValue)
        .PublicField("interactableDistanceWeightFactor", &Defaults::interactableDistanceWeightFactor)
        .PublicField("maxPriorityValue", &Defaults::maxPriorityValue)
        .PublicField("interactablePriorityWeightFactor", &Defaults::interactablePriorityWeightFactor)
        .PublicField("interactableFullnessWeightFactor", &Defaults::interactableFullnessWeightFactor);
}

} // namespace Tarn
