#pragma once

#include "engine/scene/Component.h"
#include "game/world/core/WorldInteractableTargetMatch.h"
#include "game/world/items/WorldInteractableState.h"

namespace Engine {
class GridNode;
}

namespace Tarn {

class WorldInteractable;

/// After a delay, copies its item onto the neighbouring nodes. Each copy does the same, up to a last generation.
class WorldInteractableSpreader final : public Component {
    REFLECTED(WorldInteractableSpreader, Component);

public:
    /// An empty record starts afresh.
    void InjectState(const Shared<WorldInteractableSpreaderState>& state);
    Shared<WorldInteractableSpreaderState> GetSaveableData() const { return _state; }

    void SetNumTotalGenerations(int numGens);
    bool IsDepleted() const { return _state->generation >= _state->numGenerations; }
    /// Makes it the generation after that one.
    void IncrementGeneration(int prevGeneration);

    /// Never onto a node that holds its own kind, or the kind `excludeNameId`. The second also works on a template.
    bool CanSpreadTo(const GridNode& node) const;
    bool CanSpreadTo(const GridNode& node, std::string_view excludeNameId) const;

private:
    void Start();
    void Update();

    bool CanSpawn() const;
    void TrySpawn();
    void Spawn(Vector3 position) const;

    Ref<WorldInteractable> _spawnableTemplate;
    /// Grid tags; none allow all.
    std::vector<int> _validSpreadTiles;
    WorldInteractableTargetMatch _excludeSpreadingToObjectList;
    float _spawnRateSeconds = 0.4F;
    float _spawnTimerStartValue = 0;
    int _numGenerations = 10;

    Ref<IWorldInteractable> _selfInteractable;
    Shared<WorldInteractableSpreaderState> _state;
};

} // namespace Tarn
