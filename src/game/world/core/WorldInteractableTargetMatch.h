#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

#include <string_view>
#include <vector>

namespace Tarn {

class IWorldInteractable;
class WorldManager;

/// Kinds of item, named by their templates. A creature's template stands for every creature. Content may write it,
/// though not a subclass's fields, as the bare list.
class WorldInteractableTargetMatch {
    REFLECTED(WorldInteractableTargetMatch);

public:
    std::vector<Ref<SceneObject>> targets;

    bool HasTarget(const IWorldInteractable& instance) const;
    bool HasTarget(std::string_view nameId) const;
    /// Of the items among them, in order.
    void AppendNameIds(std::vector<std::string>& nameIds) const;
    /// A kind that is listed twice counts twice.
    int GetInstanceCountInWorld(const WorldManager& worldManager) const;
};

/// The most that there may be of those kinds together.
class WorldInteractableLimit : public WorldInteractableTargetMatch {
    REFLECTED(WorldInteractableLimit, WorldInteractableTargetMatch);

public:
    int limit() const { return _limit; }
    /// Never below 0.
    int GetRemainingCount(const WorldManager& worldManager) const;

private:
    int _limit = 0;
};

} // namespace Tarn
