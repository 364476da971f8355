#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/ActivityRecord.h"
#include "game/world/utility/Dictionaries.h"

#include <vector>

namespace Tarn {

class BaseStatConfig;
class QuimbleBaseAction;
class QuimbleBaseEvaluator;

/// An activity that a creature starts by itself when it passes the evaluator.
struct QuimblePassiveAction {
    REFLECTED(QuimblePassiveAction);

    Ref<QuimbleBaseAction> action;
    Ref<QuimbleBaseEvaluator> evaluator;
    /// These two are for a group activity: how much it draws others, and how many take part, the host included.
    int priority = 0;
    int activityMaxParticipantCount = 0;
};

/// What all creatures of one kind have in common.
class QuimbleDefaultCharacteristics final : public Asset {
    REFLECTED(QuimbleDefaultCharacteristics, Asset);

public:
    /// Units per second.
    float sickSpeed = 1;
    float panicSpeed = 3;
    /// The shortest and the longest time that it stands about.
    Vector2 idleTimerSeconds{3, 3};
    float wanderMaxDistance = 5;
    float timeToDieFromFireSeconds = 5;
    float panicTimeSeconds = 20;
    int eggHatchQuimblePointsUntilMitosis = 100;
    int eggHatchQuimbleCleanPoints = 100;

    ActivityRecordConfigDictionary activityRecordConfigs;
    /// Tried in order: the first before it looks round for something to use, the second after.
    std::vector<QuimblePassiveAction> passiveActionListHighPri;
    std::vector<QuimblePassiveAction> passiveActionListLowPri;
    std::vector<Ref<BaseStatConfig>> statConfigs;

    Ref<SceneObject> deathVfxTemplate;
    Ref<SceneObject> becomeSickVfxTemplate;
    /// What those do who see one of this kind die.
    Ref<QuimbleBaseAction> onDeathReaction;
    Ref<QuimbleBaseAction> speakAction;
    float deathEventBroadcastRange = 0;
    int deathEventMaxReactions = 5;

    bool interactsWithWorldInteractables = true;
    /// Without stats it has no moods, and neither grows nor starves.
    bool hasStats = true;

    /// How it scores what it could use.
    float maxDistanceValue = 50;
    float interactableDistanceWeightFactor = 1;
    float maxPriorityValue = 100;
    float interactablePriorityWeightFactor = 1;
    float interactableFullnessWeightFactor = 1;
};

} // namespace Tarn
