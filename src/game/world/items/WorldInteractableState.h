#pragma once

#include "framework/state/Saveable.h"
#include "game/creatures/QuimbleCauseOfDeath.h"
#include "game/world/utility/ObservableData.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarn {

/// A saved record that goes by the name of its class.
class WorldRecord : public Object, public ISaveableData {
    REFLECTED(WorldRecord, Object, ISaveableData);

public:
    std::string key() const final;
    const Type& injectionType() const final { return runtimeType(); }
};

/// The record of an item's spawner.
class WorldInteractableSpawnerState final : public WorldRecord {
    REFLECTED(WorldInteractableSpawnerState, WorldRecord);

public:
    int spawnCountRemaining = 0;
    /// In seconds.
    float spawnTimer = 0;
    float spawnRate = 0;
    /// Of the item in each slot, if it has slots and the slot has one.
    std::optional<std::vector<std::optional<std::string>>> spawnUids;
};

/// The record of an item's spreader.
class WorldInteractableSpreaderState final : public WorldRecord {
    REFLECTED(WorldInteractableSpreaderState, WorldRecord);

public:
    float spawnTimer = 0;
    /// 0 for the first item, and one more for each copy, up to `numGenerations`.
    int generation = 0;
    bool hasFinishedSpread = false;
    int numGenerations = 0;
};

/// All that a save keeps of an item. A kind that needs more derives its own.
class WorldInteractableStateBase : public WorldRecord {
    REFLECTED(WorldInteractableStateBase, WorldRecord);

public:
    /// Where it last rested.
    Vector3 cachedPosition;
    /// The seconds that it has rested, towards its expiry.
    float killTimer = 0;
    std::string nameId;
    std::string uid;
    /// Whether the player has ever lifted it.
    BoolData hasMoved;
    /// A boost, and the seconds left of it.
    BoolData isJuiced;
    float juicedTimer = 0;
    BoolData isPolluted;
    /// Empty without such a component.
    Shared<WorldInteractableSpawnerState> spawnerComponentData;
    Shared<WorldInteractableSpreaderState> spreaderComponentData;
    /// Since it was polluted.
    int scrubTicks = 0;
};

class WorldInteractableBallState final : public WorldInteractableStateBase {
    REFLECTED(WorldInteractableBallState, WorldInteractableStateBase);

public:
    int kicksLeft = 0;
};

class WorldInteractableCorpseState final : public WorldInteractableStateBase {
    REFLECTED(WorldInteractableCorpseState, WorldInteractableStateBase);

public:
    QuimbleCauseOfDeath causeOfDeath = QuimbleCauseOfDeath::Unknown;
};

class WorldInteractableEggState final : public WorldInteractableStateBase {
    REFLECTED(WorldInteractableEggState, WorldInteractableStateBase);

public:
    int tapsLeft = 0;
};

class WorldInteractableFoodState final : public WorldInteractableStateBase {
    REFLECTED(WorldInteractableFoodState, WorldInteractableStateBase);

public:
    int bitesLeft = 0;
};

class WorldInteractablePollutionState final : public WorldInteractableStateBase {
    REFLECTED(WorldInteractablePollutionState, WorldInteractableStateBase);

public:
    int chargesLeft = 0;
};

} // namespace Tarn
