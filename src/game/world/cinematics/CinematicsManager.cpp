/*
 * Passes chorus commands on to the island script that is registered for a character. Islands enter
 * the map through `RegisterPipIsland`, and each command finds its island through `GetIsland`, so
 * an island has to register before anything is asked of it.
 */
#include "game/world/cinematics/CinematicsManager.h"

#include "engine/scene/Transform.h"
#include "game/world/cinematics/PipIslandHelperScript.h"

namespace Tarn {

DESCRIBE(CinematicsManager) {}

void CinematicsManager::RegisterPipIsland(PipIslandHelperScript& helperScript) {
    const CharacterReference& character = helperScript.speakingQuimble();
    const std::string& name = character.characterReferenceName();
    if (_islandHelperScripts.GetOr(character))
        return Log::Error("already have entry for " + name, &helperScript);

    // The map is keyed by the character reference; the name serves only to pick out the two
    // characters below, which other code can then pass back in as keys.
    _islandHelperScripts[character] = &helperScript;
    if (name == "QUIMBLE CHORUS")
        quimbleChorusCharacter = character;
    else if (name == "QUIMBLE CONSOLE")
        quimbleConsoleVoidCharacter = character;
}

void CinematicsManager::PlayQuimbleChorusAnimation(const CharacterReference& character, std::string newAnimation,
                                                   float offsetTime) {
    GetIsland(character).PlayQuimbleAnimationOnChorus(std::move(newAnimation), offsetTime);
}

RoutineHandle CinematicsManager::MoveFakeQuimble(const CharacterReference& character, const Transform& destination,
                                                 float speed) {
    return GetIsland(character).Move(destination.position(), speed);
}

Ref<Transform> CinematicsManager::GetIslandPipTracker(const CharacterReference& character) const {
    return GetIsland(character).pipIslandCameraTracker();
}

void CinematicsManager::SpawnNewQuimbleChorus(const CharacterReference& character, int count) {
    GetIsland(character).CreateNewQuimbleChorus(count);
}

void CinematicsManager::DeleteQuimbleChorus(const CharacterReference& character) {
    GetIsland(character).DeleteQuimbleChorus();
}

PipIslandHelperScript& CinematicsManager::GetIsland(const CharacterReference& character) const {
    const Ref<PipIslandHelperScript> island = _islandHelperScripts.GetOr(character);
    // A character that never registered and one whose island is gone both end here, so callers get
    // a usable reference or an exception, never null.
    if (!island)
        throw InvalidArgument(Format("{0} has no stage island.", character.characterReferenceName()));
    return *island;
}

} // namespace Tarn
