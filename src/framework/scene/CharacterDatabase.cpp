/*
 * Looks up entries of the main database, starts and stops the name upkeep of the characters in
 * them, and builds entries from characters written inline in the asset's JSON. Inline characters
 * are held in `_characters` and the entries made for them refer to those, so lookups by id and by
 * name find them like other entries.
 */
#include "framework/scene/CharacterDatabase.h"

#include "engine/assets/Serialization.h"

namespace BrindleTools {

DESCRIBE(CharacterEntry) {
    type.Field("_character", &CharacterEntry::_character);
}

DESCRIBE(CharacterDatabase) {}

DESCRIBE(SingletonCharacterDatabase) {
    type.Attribute(ShortForm(&ReadShortForm));
}

CharacterEntry* SingletonCharacterDatabase::FindEntry(BTID id) {
    return main() ? main()->database().GetEntryById(id) : nullptr;
}

CharacterEntry* SingletonCharacterDatabase::FindEntry(std::string_view characterName) {
    return main() ? main()->database().GetEntryByName(characterName) : nullptr;
}

void SingletonCharacterDatabase::Setup() {
    for (const Shared<CharacterEntry>& entry : database()) {
        if (Character* character = entry->characterProfile())
            character->Setup();
    }
}

void SingletonCharacterDatabase::Teardown() {
    for (const Shared<CharacterEntry>& entry : database()) {
        if (Character* character = entry->characterProfile())
            character->Teardown();
    }
}

void SingletonCharacterDatabase::ReadShortForm(SingletonCharacterDatabase& into, const Json& json,
                                               FieldReader& reader) {
    Json fields = json;
    // Taken out of a copy, so that the general field reader does not meet a key that is read
    // separately below.
    fields.Remove("characters");
    reader.ReadFields(fields, Instance(into));

    reader.Read(json["characters"], into._characters, "characters");
    for (const auto& [name, character] : into._characters) {
        const Shared<CharacterEntry> entry = MakeShared<CharacterEntry>();
        // The id comes from the name alone, so renaming a key gives its character another id. A
        // null character still gets an entry, whose profile is null.
        entry->setId(BTID::FromHashString(name));
        entry->setEntryName(name);
        entry->setCharacterProfile(character);
        into.database().AddEntry(entry);
        if (character)
            character->setName(name);
    }
}

} // namespace BrindleTools
