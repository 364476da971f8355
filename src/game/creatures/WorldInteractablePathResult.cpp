/*
 * Rates a place that a creature could use by the priority, nearness and fullness of its
 * interactable, so that candidates can be compared by one number. CalculateScore fills the cached
 * figures, which ToString prints as they are, so it has to run first.
 */
#include "game/creatures/WorldInteractablePathResult.h"

#include "game/creatures/QuimbleDefaultCharacteristics.h"
#include "game/world/core/IWorldInteractable.h"

namespace Tarn {

void WorldInteractablePathResult::CalculateScore(const QuimbleDefaultCharacteristics& config) {
    cachedPriorityScore = GetPriorityScore(config);
    cachedDistanceScore = GetDistanceScore(config);
    cachedFullnessScore = GetFullnessScore(config);
    // The weights need not add up to 1, so the total can exceed 1: parts of 0.5, 0.75 and 1 with
    // weights 1, 2 and 1 give 3.
    cachedScore = cachedPriorityScore * config.interactablePriorityWeightFactor +
                  cachedDistanceScore * config.interactableDistanceWeightFactor +
                  cachedFullnessScore * config.interactableFullnessWeightFactor;
}

float WorldInteractablePathResult::GetPriorityScore(const QuimbleDefaultCharacteristics& config) const {
    const int priority = interactable ? interactable->GetInteractionPriority() : 0;
    return Math::InverseLerp(0, config.maxPriorityValue, static_cast<float>(priority));
}

float WorldInteractablePathResult::GetDistanceScore(const QuimbleDefaultCharacteristics& config) const {
    // Near is better: 5 steps of at most 20 give 0.75. An unreachable place gets 0 here but keeps
    // its other two parts, so its total alone does not rule it out.
    return isReachable ? 1 - Math::InverseLerp(0, config.maxDistanceValue, static_cast<float>(distance)) : 0;
}

float WorldInteractablePathResult::GetFullnessScore(const QuimbleDefaultCharacteristics&) const {
    return interactable ? interactable->GetFullnessScore() : 0;
}

void WorldInteractablePathResult::DebugLogFiltered(std::string_view reason) {
    debugFilterReason = reason;
    isFiltered = !reason.empty();
}

// The bracket lists distance before priority, unlike the order in which they are calculated.
std::string WorldInteractablePathResult::ToString() const {
    return Format("{0} [{1}] score {2:F2}: [{3:F2}, {4:F2}, {5:F2}] // {6} {7}",
                  interactable ? interactable->nameId() : std::string(), interactionPositionIndex, cachedScore,
                  cachedDistanceScore, cachedPriorityScore, cachedFullnessScore,
                  std::string_view(isReachable ? "" : "unreachable"), debugFilterReason);
}

} // namespace Tarn
