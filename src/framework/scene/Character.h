#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/math/Color.h"
#include "framework/core/BWScriptableObject.h"
#include "framework/dialogue/LocalizationReference.h"

namespace BrindleTools {

/// One person of the story.
class Character : public BWScriptableObject<> {
    REFLECTED(Character, BWScriptableObject<>);

public:
    enum class Categorization { Other, Primary, Secondary };

    static constexpr Color kDefaultColor{0.5F, 0.5F, 0.5F, 1};

    /// Starts, and stops, keeping its name in the text language.
    void Setup();
    void Teardown();

    /// Empty until the first answer has arrived. Asking sets the character up.
    const std::string& localizedName();
    Color characterColor() const { return _characterColor; }
    Categorization characterCategorization() const { return _characterCategorization; }
    const TextLocalizationReference& localizedNameReference() const { return _localizedCharacterName; }
    void setLocalizedNameReference(TextLocalizationReference name) { _localizedCharacterName = std::move(name); }
    /// Names a template that has a `CharacterInstance`.
    const AssetReference& avatarPrefab() const { return _avatarPrefab; }

private:
    void RequestName();
    void OnTextLanguageChanged(const std::string&) { RequestName(); }
    void OnLocalizationLoaded(const std::string& localized) { _cachedCharacterName = localized; }

    TextLocalizationReference _localizedCharacterName;
    Categorization _characterCategorization = Categorization::Other;
    Color _characterColor = kDefaultColor;
    AssetReference _avatarPrefab;
    bool _isSetup = false;
    std::string _cachedCharacterName;
};

} // namespace BrindleTools
