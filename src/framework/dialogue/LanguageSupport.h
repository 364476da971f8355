#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Action.h"
#include "engine/core/OrderedMap.h"
#include "framework/Prelude.h"

#include <optional>

namespace Engine {
class Font;
class Locale;
} // namespace Engine

namespace BrindleTools {

/// Something that a game does to every text of one language before it is shown.
class LanguageSupportTextAdjustment : public Asset {
    REFLECTED(LanguageSupportTextAdjustment, Asset);

public:
    virtual std::string GetAdjustedText(const std::string& text) const = 0;
};

/// A font of the content, and the one that stands in for it in a language.
struct ReplacementFontPair {
    Ref<Font> baseFont;
    AssetReference replacementFontAsset;
};

/// One language that the game supports.
class LanguageSupportInfo final : public Asset {
    REFLECTED(LanguageSupportInfo, Asset);

public:
    static constexpr int kDefaultSubtitleCharacterLimit = 42;

    /// The running game's text language; where there is none, one with the default settings.
    static const LanguageSupportInfo& currentText();

    bool hasTextLoc() const { return _hasTextLoc; }
    bool hasAudioLoc() const { return _hasAudioLoc; }
    Locale* locale() const { return _locale.Get(); }
    const std::string& displayName() const { return _displayName; }
    bool rightToLeft() const { return _rightToLeft; }
    /// Of one row.
    int subtitleCharacterLimit() const { return _subtitleCharacterLimit; }
    LanguageSupportTextAdjustment* textAdjustment() const { return _textAdjustment.Get(); }
    /// Through its adjustment, if it has one.
    std::string Adjusted(const std::string& text) const;

    /// Its locale's; empty without one.
    std::string GetLanguageCode() const;
    /// Whether that is its code, one of its aliases or, if it accepts those, its code with a region.
    bool IsLanguageCodeMatch(std::string_view languageCode) const;

    /// For the caller to run. A font that cannot be loaded is left out.
    Routine LoadFontAssetsForLanguage(Action<> onLoadComplete);
    void ReleaseFontAssetsForLanguage();
    /// Null unless there is one and it is loaded.
    Font* GetReplacementFontForLanguage(const Font& fontAsset) const;
    Font* GetAlternateFontAssetForLanguage() const { return _alternateFont.Get(); }

private:
    static std::string GetGenericLanguageCode(std::string_view languageCode);
    bool IsGenericLanguageCodeMatch(std::string_view languageCode) const;

    bool _hasTextLoc = false;
    bool _hasAudioLoc = false;
    Ref<Locale> _locale;
    std::vector<std::string> _aliasLanguageCodes;
    bool _checkGenericLanguage = false;
    std::string _displayName;
    bool _rightToLeft = false;
    int _subtitleCharacterLimit = kDefaultSubtitleCharacterLimit;
    Ref<LanguageSupportTextAdjustment> _textAdjustment;
    std::vector<ReplacementFontPair> _replacementFontPairs;
    AssetReference _alternateFontAsset;

    /// By the hash code of the base font.
    OrderedMap<int, Ref<Font>> _replacementFontMap;
    Ref<Font> _alternateFont;
};

/// The languages that the game supports, in the order of its menus. The first is the default.
class LanguageSupportSettings final : public Asset {
    REFLECTED(LanguageSupportSettings, Asset);

public:
    using Languages = std::vector<Ref<LanguageSupportInfo>>;

    const Languages& languages() const { return _languages; }
    const Languages& GetSupportedLanguages() const { return _languages; }
    Languages GetSupportedTextLanguages() const;
    Languages GetSupportedAudioLanguages() const;
    std::vector<std::string> GetSupportedLanguageCodes() const { return CodesOf(_languages); }
    static std::vector<std::string> CodesOf(const Languages& languages);

    /// These three answer null when there is none.
    LanguageSupportInfo* defaultLanguage() const { return GetLanguageAt(0); }
    LanguageSupportInfo* GetLanguageAt(int index) const;
    /// The first that matches.
    LanguageSupportInfo* GetLanguageSupportInfo(std::string_view languageCode) const;
    std::optional<int> IndexOf(std::string_view languageCode) const;

private:
    Languages _languages;
};

} // namespace BrindleTools
