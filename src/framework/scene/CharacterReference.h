#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BTID.h"

#include <string>

namespace BrindleTools {

class Character;

/// Names an entry of the main character database. Content writes the entry's name.
class CharacterReference {
    REFLECTED(CharacterReference);

public:
    CharacterReference() = default;
    explicit CharacterReference(BTID charId) : _nid(charId) {}

    BTID characterId() const { return BTID::ConvertLegacyId(_characterId, _nid); }
    void setCharacterId(BTID value);
    bool isValid() const { return characterId().isValid(); }

    /// The entry's name, or "[UNKNOWN CHARACTER]". It is looked up once.
    const std::string& characterReferenceName() const;
    /// A name that the database lacks changes nothing.
    void setCharacterReferenceName(std::string_view value);

    /// Null when there is none, or it is no `T`.
    template <class T = Character>
    T* GetCharacter() const {
        return dynamic_cast<T*>(FindCharacter());
    }

    bool operator==(const CharacterReference& other) const { return characterId() == other.characterId(); }

private:
    Character* FindCharacter() const;
    void OnAfterDeserialize() { _characterReferenceName.clear(); }

    /// The older form of the id, a text to hash.
    mutable std::string _characterId;
    mutable BTID _nid = BTID::invalid;
    mutable std::string _characterReferenceName;
};

} // namespace BrindleTools

template <>
struct std::hash<BrindleTools::CharacterReference> {
    std::size_t operator()(const BrindleTools::CharacterReference& reference) const noexcept {
        return std::hash<BrindleTools::BTID>{}(reference.characterId());
    }
};
