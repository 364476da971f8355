#pragma once

#include "engine/scene/Component.h"
#include "game/world/items/WorldInteractableSpawnInfo.h"
#include "game/world/items/WorldInteractableState.h"

namespace Tarn {

class IWorldInteractable;

/// Makes items on a timer: into slots that hold one each, or else round itself. On an item, it is saved with that.
class WorldInteractableSpawner final : public Component {
    REFLECTED(WorldInteractableSpawner, Component);

public:
    Event<> onDepletedEvent;
    Event<> onRejuvinatedEvent;
    /// With the item's slot, or -1.
    Event<WorldInteractable&, int> onSpawnedEvent;

    /// An empty record starts afresh.
    void InjectState(const Shared<WorldInteractableSpawnerState>& state);
    Shared<WorldInteractableSpawnerState> GetSaveableData();

    /// How many more it may make.
    void SetSpawnCount(int count);
    bool IsDepleted() const;
    int GetInitMaxLifetimeSpawnCount() const { return _maxLifetimeSpawnCount; }
    float GetInitSpawnRateSeconds() const { return _spawnRateSeconds; }
    void SetCurrSpawnRateSeconds(float seconds);

private:
    void Start();
    void Update();

    Shared<WorldInteractableSpawnerState> CreateState() const;
    void ResolveDataLinks();
    bool CanSpawn() const;
    void TrySpawn();
    void FillSlots();
    void OnSpawn(const Ref<WorldInteractable>& item, int index);

    WorldInteractableSpawnInfo _spawnInfo;
    float _spawnRateSeconds = 0.4F;
    float _spawnTimerStartingValue = 0;
    int _maxLifetimeSpawnCount = 10;
    bool _spawnInfinite = false;
    std::vector<Ref<Transform>> _spawnSlots;

    /// By slot.
    std::vector<Ref<WorldInteractable>> _currentSpawnedInstances;
    Ref<IWorldInteractable> _selfInteractable;
    Shared<WorldInteractableSpawnerState> _state;
};

} // namespace Tarn
