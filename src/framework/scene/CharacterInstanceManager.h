#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/instancing/Manager.h"
#include "framework/scene/CharacterInstance.h"

namespace BrindleTools {

/// Finds the objects that stand for characters, and loads, spawns and despawns their avatars. Of a character's
/// instances one is the primary one, at first the earliest, and look-ups answer that or an empty `Ref`.
class CharacterInstanceManager : public Manager {
    REFLECTED(CharacterInstanceManager, Manager);

public:
    Event<CharacterInstance&> onCharacterSpawned;
    /// Before it is destroyed.
    Event<CharacterInstance&> onCharacterDespawned;

    Ref<CharacterInstance> GetCharacterInstance(const CharacterReference& characterReference) const;
    Ref<CharacterInstance> GetCharacterInstance(BTID characterId) const;
    /// These two take an invalid id for an error.
    Ref<CharacterInstance> GetActiveCharacterInstance(BTID characterId);
    bool IsCharacterActive(BTID characterId);
    /// The case does not count.
    Ref<CharacterInstance> GetCharacterInstanceByName(std::string_view characterName) const;
    /// Any instance of the character; `scene` chooses among several.
    Ref<CharacterInstance> GetRegisteredCharacter(BTID actorId, Scene scene);
    std::vector<Ref<CharacterInstance>> allCharacterInstances() const;

    void SetPrimaryCharacterInstance(CharacterInstance& characterInstance);
    /// Answers whether it was the primary one. It stays registered.
    bool ClearPrimaryActor(Ref<CharacterInstance> character);
    void ClearPrimaryActor(BTID characterId);

    /// Loads the character's avatar, which spawning needs. Run it as a `Gameplay` routine.
    Routine IELoadCharacter(CharacterReference characterRef);
    /// What has been spawned stays.
    void UnloadCharacter(const CharacterReference& characterRef);
    /// A character that is present is moved instead. A new one lasts until the game instance ends.
    Ref<CharacterInstance> SpawnCharacter(const CharacterReference& characterReference, Vector3 position,
                                          Quaternion rotation = Quaternion::identity);
    /// Destroys the primary instance's object at the end of the frame.
    void DespawnCharacter(const CharacterReference& characterReference);

protected:
    void TeardownInternal() override { _registeredCharacters.clear(); }

private:
    friend class CharacterInstance;

    struct CharacterInstanceData {
        /// One of `instances`, or empty.
        Ref<CharacterInstance> primaryInstance;
        std::vector<Ref<CharacterInstance>> instances;

        void Add(CharacterInstance& instance);
        void Remove(CharacterInstance& instance);
    };

    void RegisterCharacter(CharacterInstance& characterInstance);
    void UnregisterCharacter(CharacterInstance& characterInstance);

    /// Null when there is none, with an error for an invalid id.
    CharacterInstanceData* FindChecked(BTID characterId);
    Ref<CharacterInstance> PrimaryOf(BTID characterId) const;
    Ref<CharacterInstance> ChooseInScene(BTID actorId, const CharacterInstanceData& data, Scene scene) const;
    void ForgetDespawned(BTID characterId);

    OrderedMap<BTID, CharacterInstanceData> _registeredCharacters;
    OrderedMap<BTID, Ref<CharacterInstance>> _loadedPrefabs;
    /// Those that wait for the end of the frame to be destroyed.
    std::vector<Ref<CharacterInstance>> _despawned;
};

} // namespace BrindleTools
