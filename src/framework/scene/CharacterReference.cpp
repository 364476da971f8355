/*
 * Turns character ids into database entries and names, and names back into ids. `characterId()`
 * combines the id in `_nid` with the older text in `_characterId`, and the name is only a cache
 * over the database. Content may write a reference as null, as an entry's name or as an object
 * with fields.
 */
#include "framework/scene/CharacterReference.h"

#include "engine/assets/Serialization.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/scene/CharacterDatabase.h"

namespace BrindleTools {
namespace {

std::string NameOf(BTID id) {
    const CharacterEntry* entry = id.isValid() ? SingletonCharacterDatabase::FindEntry(id) : nullptr;
    return entry ? entry->entryName() : "[UNKNOWN CHARACTER]";
}

// Null resets the whole reference, cached name included. A string has to match an entry; otherwise
// the read fails and `reference` keeps what it had.
void ReadShortForm(CharacterReference& reference, const Json& json, FieldReader& reader) {
    if (json.isNull())
        reference = {};
    else if (!json.isString())
        reader.ReadFields(json, Instance::Of(reference));
    else if (const CharacterEntry* entry = SingletonCharacterDatabase::FindEntry(json.AsString()))
        reference = CharacterReference(entry->id());
    else
        reader.Fail(Format("there is no character {0}", json));
}

} // namespace

DESCRIBE(CharacterReference) {
    type.Attribute(TypeIdentifierAttribute{"chrref"}).Attribute(ShortForm(&ReadShortForm));
    type.Field("_characterId", &CharacterReference::_characterId).Field("_nid", &CharacterReference::_nid);
}

void CharacterReference::setCharacterId(BTID value) {
    _nid = value;
    // `characterId()` is worked out from both forms, so a leftover text could compete with the new
    // id.
    _characterId.clear();
    _characterReferenceName = NameOf(value);
}

const std::string& CharacterReference::characterReferenceName() const {
    // The placeholder for an unknown id is cached as well, so an entry that turns up later goes
    // unnoticed until the id is set again or the reference is deserialized.
    if (_characterReferenceName.empty())
        _characterReferenceName = NameOf(characterId());
    return _characterReferenceName;
}

void CharacterReference::setCharacterReferenceName(std::string_view value) {
    if (const CharacterEntry* entry = SingletonCharacterDatabase::FindEntry(value))
        setCharacterId(entry->id());
}

Character* CharacterReference::FindCharacter() const {
    const CharacterEntry* entry = SingletonCharacterDatabase::FindEntry(characterId());
    return entry ? entry->characterProfile() : nullptr;
}

} // namespace BrindleTools
