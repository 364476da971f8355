#pragma once

#include "engine/navigation/GridNode.h"
#include "game/Prelude.h"

namespace Tarn {

class IWorldInteractable;

/// A place at which a creature could use something, and how far away it is.
struct WorldInteractablePathResult {
    Ref<IWorldInteractable> interactable;
    /// In the interactable's coordinator; -1 when it is none of its positions.
    int interactionPositionIndex = -1;
    GridNode interactionPosition;
    bool isReachable = false;
    /// In steps.
    int distance = 0;
};

} // namespace Tarn
