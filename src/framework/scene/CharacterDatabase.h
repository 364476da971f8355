#pragma once

#include "framework/core/DatabaseAsset.h"
#include "framework/scene/Character.h"

namespace Engine {
class FieldReader;
class Json;
} // namespace Engine

namespace BrindleTools {

class CharacterEntry final : public DatabaseEntry {
    REFLECTED(CharacterEntry, DatabaseEntry);

public:
    Character* characterProfile() const { return _character.Get(); }
    void setCharacterProfile(Ref<Character> character) { _character = character; }

private:
    Ref<Character> _character;
};

class CharacterDatabase final : public Database<CharacterEntry> {
    REFLECTED(CharacterDatabase, Database<CharacterEntry>);
};

/// Every character of the game.
class SingletonCharacterDatabase final : public SingletonDatabase<CharacterDatabase, CharacterEntry> {
    using Base = SingletonDatabase<CharacterDatabase, CharacterEntry>;
    REFLECTED(SingletonCharacterDatabase, Base);

public:
    /// Null in a game without one.
    static SingletonCharacterDatabase* main() { return getMain(_main); }
    /// An entry of the main database, or null.
    static CharacterEntry* FindEntry(BTID id);
    static CharacterEntry* FindEntry(std::string_view characterName);

    /// Of every character.
    void Setup();
    void Teardown();

    /// Null when there is none, or it is no `T`.
    template <class T = Character>
    T* GetCharacter(BTID id) const {
        return ProfileOf<T>(database().GetEntryById(id));
    }
    template <class T = Character>
    T* GetCharacterByName(std::string_view characterName) const {
        return ProfileOf<T>(database().GetEntryByName(characterName));
    }

    std::vector<BTID> GetAllCharacterIds() const { return database().GetEntryIds(); }
    std::vector<std::string> GetAllCharacterNames() const { return database().GetEntryNames(); }

private:
    template <class T>
    static T* ProfileOf(const CharacterEntry* entry) {
        return entry ? dynamic_cast<T*>(entry->characterProfile()) : nullptr;
    }

    static void ReadShortForm(SingletonCharacterDatabase& into, const Json& json, FieldReader& reader);

    static inline Ref<SingletonCharacterDatabase> _main;

    /// Those that are written inside its own file.
    OrderedMap<std::string, Own<Character>> _characters;
};

} // namespace BrindleTools
