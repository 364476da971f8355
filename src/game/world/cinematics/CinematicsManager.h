#pragma once

#include "engine/scene/Component.h"
#include "framework/scene/CharacterReference.h"
#include "game/world/utility/TarnManager.h"

namespace Tarn {

class PipIslandHelperScript;

/// Finds, for a speaking character, the stage island on which its chorus is filmed.
class CinematicsManager final : public TarnManager {
    REFLECTED(CinematicsManager, TarnManager);

public:
    /// Each is set when its island registers.
    CharacterReference quimbleChorusCharacter;
    CharacterReference quimbleConsoleVoidCharacter;

    /// A character that has an island already keeps that one, with an error, unless it has been destroyed.
    void RegisterPipIsland(PipIslandHelperScript& helperScript);

    /// These throw `InvalidArgument` for a character without an island.
    void PlayQuimbleChorusAnimation(const CharacterReference& character, std::string newAnimation, float offsetTime);
    RoutineHandle MoveFakeQuimble(const CharacterReference& character, const Transform& destination, float speed);
    Ref<Transform> GetIslandPipTracker(const CharacterReference& character) const;
    void SpawnNewQuimbleChorus(const CharacterReference& character, int count);
    void DeleteQuimbleChorus(const CharacterReference& character);

private:
    PipIslandHelperScript& GetIsland(const CharacterReference& character) const;

    OrderedMap<CharacterReference, Ref<PipIslandHelperScript>> _islandHelperScripts;
};

} // namespace Tarn
