#pragma once

#include "engine/navigation/GridNode.h"
#include "game/Prelude.h"

#include <string>
#include <string_view>

namespace Tarn {

class IWorldInteractable;
class QuimbleDefaultCharacteristics;

/// A place at which a creature could use something, and how far away it is.
struct WorldInteractablePathResult {
    Ref<IWorldInteractable> interactable;
    /// In the interactable's coordinator; -1 when it is none of its positions.
    int interactionPositionIndex = -1;
    GridNode interactionPosition;
    bool isReachable = false;
    /// In steps.
    int distance = 0;

    /// The weighted sum of the three below, each of which runs from 0 to 1.
    float cachedScore = 0;
    float cachedPriorityScore = 0;
    float cachedDistanceScore = 0;
    float cachedFullnessScore = 0;
    /// Why it was passed over.
    std::string_view debugFilterReason{};
    bool isFiltered = false;

    void CalculateScore(const QuimbleDefaultCharacteristics& config);
    float GetPriorityScore(const QuimbleDefaultCharacteristics& config) const;
    float GetDistanceScore(const QuimbleDefaultCharacteristics& config) const;
    float GetFullnessScore(const QuimbleDefaultCharacteristics& config) const;

    /// The reason must be a literal. An empty one clears the mark.
    void DebugLogFiltered(std::string_view reason);
    std::string ToString() const;
};

} // namespace Tarn
