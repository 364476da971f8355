/*
 * Describes to the reflection system the fields of the records in which items, their spawners and
 * their spreaders are saved. The item record holds the other two as nested records, and the kinds
 * of item each add a field of their own to it.
 */
#include "game/world/items/WorldInteractableState.h"

#include "engine/core/Describe.h"

namespace Tarn {

DESCRIBE(WorldRecord) {}

// Takes the runtime type, so a record held through a base pointer still gives the name of its own
// class. Renaming a record class therefore changes its key.
std::string WorldRecord::key() const {
    return runtimeType().name();
}

DESCRIBE(WorldInteractableSpawnerState) {
    using Self = WorldInteractableSpawnerState;
    type.PublicField("spawnCountRemaining", &Self::spawnCountRemaining).PublicField("spawnTimer", &Self::spawnTimer);
    type.PublicField("spawnRate", &Self::spawnRate).PublicField("spawnUids", &Self::spawnUids);
}

DESCRIBE(WorldInteractableSpreaderState) {
    using Self = WorldInteractableSpreaderState;
    type.PublicField("spawnTimer", &Self::spawnTimer).PublicField("generation", &Self::generation);
    type.PublicField("hasFinishedSpread", &Self::hasFinishedSpread)
        .PublicField("numGenerations", &Self::numGenerations);
}

// What all kinds of item share. The derived records below describe just what they add, so a field
// that every kind needs belongs here.
DESCRIBE(WorldInteractableStateBase) {
    using Self = WorldInteractableStateBase;
    type.PublicField("cachedPosition", &Self::cachedPosition).PublicField("killTimer", &Self::killTimer);
    type.PublicField("nameId", &Self::nameId).PublicField("uid", &Self::uid).PublicField("hasMoved", &Self::hasMoved);
    type.PublicField("isJuiced", &Self::isJuiced).PublicField("juicedTimer", &Self::juicedTimer);
    type.PublicField("isPolluted", &Self::isPolluted);
    type.PublicField("spawnerComponentData", &Self::spawnerComponentData);
    type.PublicField("spreaderComponentData", &Self::spreaderComponentData);
    type.PublicField("scrubTicks", &Self::scrubTicks);
}

DESCRIBE(WorldInteractableBallState) {
    type.PublicField("kicksLeft", &WorldInteractableBallState::kicksLeft);
}

DESCRIBE(WorldInteractableCorpseState) {
    type.PublicField("causeOfDeath", &WorldInteractableCorpseState::causeOfDeath);
}

DESCRIBE(WorldInteractableEggState) {
    type.PublicField("tapsLeft", &WorldInteractableEggState::tapsLeft);
}

DESCRIBE(WorldInteractableFoodState) {
    type.PublicField("bitesLeft", &WorldInteractableFoodState::bitesLeft);
}

DESCRIBE(WorldInteractablePollutionState) {
    type.PublicField("chargesLeft", &WorldInteractablePollutionState::chargesLeft);
}

} // namespace Tarn
