/*
 * Answers which languages the game supports, matches language codes to them and manages the fonts
 * that a language swaps in. LanguageSupportSettings searches its list in order and leaves the
 * comparison to each LanguageSupportInfo, which knows its code, its aliases and whether it takes
 * regional variants. Fonts follow a cycle: the load routine fills the replacement map and the
 * alternate font, the getters read them, and the release empties both. The lists are used without
 * null checks, so every entry must be set.
 */
#include "framework/dialogue/LanguageSupport.h"

#include "engine/core/Strings.h"
#include "engine/localization/Localization.h"
#include "engine/text/Font.h"
#include "framework/instancing/LocalizationService.h"
#include "framework/instancing/RunningGame.h"

#include <algorithm>

namespace BrindleTools {
namespace {

using Languages = LanguageSupportSettings::Languages;

Languages ThoseWith(Languages languages, bool (LanguageSupportInfo::*has)() const) {
    // The list came in by value, so erasing from it leaves the settings untouched.
    std::erase_if(languages, [has](const Ref<LanguageSupportInfo>& language) { return !(*language.*has)(); });
    return languages;
}

} // namespace

DESCRIBE(LanguageSupportTextAdjustment) {}

DESCRIBE_VALUE(ReplacementFontPair) {
    type.PublicField("baseFont", &ReplacementFontPair::baseFont);
    type.PublicField("replacementFontAsset", &ReplacementFontPair::replacementFontAsset);
}

DESCRIBE(LanguageSupportInfo) {
    type.Field("_hasTextLoc", &LanguageSupportInfo::_hasTextLoc);
    type.Field("_hasAudioLoc", &LanguageSupportInfo::_hasAudioLoc);
    type.Field("_locale", &LanguageSupportInfo::_locale);
    type.Field("_aliasLanguageCodes", &LanguageSupportInfo::_aliasLanguageCodes);
    type.Field("_checkGenericLanguage", &LanguageSupportInfo::_checkGenericLanguage);
    type.Field("_displayName", &LanguageSupportInfo::_displayName);
    type.Field("_rightToLeft", &LanguageSupportInfo::_rightToLeft);
    type.Field("_subtitleCharacterLimit", &LanguageSupportInfo::_subtitleCharacterLimit);
    type.Field("_textAdjustment", &LanguageSupportInfo::_textAdjustment);
    type.Field("_replacementFontPairs", &LanguageSupportInfo::_replacementFontPairs);
    type.Field("_alternateFontAsset", &LanguageSupportInfo::_alternateFontAsset);
}

const LanguageSupportInfo& LanguageSupportInfo::currentText() {
    const Ref<ILocalizationService> service = RunningGame::FindService<ILocalizationService>();
    if (const Ref<LanguageSupportInfo> language = service ? service->GetCurrentTextLanguageSupport() : nullptr)
        return *language;
    // Made on first need and then shared, so callers get a language even before a game runs or a
    // service has chosen one.
    static Ref<LanguageSupportInfo> defaults;
    if (!defaults)
        defaults = Assets::Create<LanguageSupportInfo>();
    return *defaults;
}

std::string LanguageSupportInfo::Adjusted(const std::string& text) const {
    return _textAdjustment ? _textAdjustment->GetAdjustedText(text) : text;
}

std::string LanguageSupportInfo::GetLanguageCode() const {
    return _locale ? _locale->code() : "";
}

// The generic check strips the region from the code asked for, not from its own. A language "en"
// that accepts generic codes matches "en-US", but a language "en-US" does not match "en" unless
// that is an alias.
bool LanguageSupportInfo::IsLanguageCodeMatch(std::string_view languageCode) const {
    return languageCode == GetLanguageCode() || std::ranges::count(_aliasLanguageCodes, languageCode) > 0 ||
           (_checkGenericLanguage && IsGenericLanguageCodeMatch(languageCode));
}

// Fonts load one after another, and the callback runs once at the end, even if some of them
// failed. Until then a lookup may miss a replacement that is still to come.
Routine LanguageSupportInfo::LoadFontAssetsForLanguage(Action<> onLoadComplete) {
    _replacementFontMap.clear();
    for (const ReplacementFontPair& pair : _replacementFontPairs) {
        const Shared<AssetLoad> load = pair.replacementFontAsset.LoadAsync<Font>();
        co_yield load;
        // A pair without a base font has no key to be found under, so it stays out of the map.
        if (pair.baseFont && load->hasSucceeded())
            _replacementFontMap.emplace(pair.baseFont->hashCode(), load->asset<Font>());
    }
    if (_alternateFontAsset.isSet()) {
        const Shared<AssetLoad> load = _alternateFontAsset.LoadAsync<Font>();
        co_yield load;
        _alternateFont = load->asset<Font>();
    }
    onLoadComplete();
}

void LanguageSupportInfo::ReleaseFontAssetsForLanguage() {
    // The exchange empties the map before its fonts are released, so lookups no longer find them
    // and a second call does not release them again.
    for (const auto& [baseFont, replacement] : std::exchange(_replacementFontMap, {}))
        Assets::Release(replacement);
    Assets::Release(std::exchange(_alternateFont, nullptr));
}

Font* LanguageSupportInfo::GetReplacementFontForLanguage(const Font& fontAsset) const {
    // The key must be computed as in the load routine. A font without a replacement gives null,
    // and the caller keeps the original.
    return _replacementFontMap.GetOr(fontAsset.hashCode()).Get();
}

std::string LanguageSupportInfo::GetGenericLanguageCode(std::string_view languageCode) {
    // "pt-BR" becomes "pt". Without a hyphen find gives npos, and the whole code is kept, in lower
    // case.
    return Strings::ToLower(languageCode.substr(0, languageCode.find('-')));
}

bool LanguageSupportInfo::IsGenericLanguageCodeMatch(std::string_view languageCode) const {
    // Its own code is not lowered, so one with capitals or a region cannot match here.
    return GetLanguageCode() == GetGenericLanguageCode(languageCode);
}

DESCRIBE(LanguageSupportSettings) {
    type.Field("_languages", &LanguageSupportSettings::_languages);
}

Languages LanguageSupportSettings::GetSupportedTextLanguages() const {
    return ThoseWith(_languages, &LanguageSupportInfo::hasTextLoc);
}

Languages LanguageSupportSettings::GetSupportedAudioLanguages() const {
    return ThoseWith(_languages, &LanguageSupportInfo::hasAudioLoc);
}

std::vector<std::string> LanguageSupportSettings::CodesOf(const Languages& languages) {
    std::vector<std::string> codes;
    // A language without a locale adds an empty code, which keeps the indices in line with the
    // list passed in.
    for (const Ref<LanguageSupportInfo>& language : languages)
        codes.push_back(language->GetLanguageCode());
    return codes;
}

LanguageSupportInfo* LanguageSupportSettings::GetLanguageAt(int index) const {
    // Any index is accepted: -1 or the size of the list gives null, and so does 0 on an empty
    // list, which defaultLanguage relies on.
    return index >= 0 && index < std::ssize(_languages) ? _languages[index].Get() : nullptr;
}

LanguageSupportInfo* LanguageSupportSettings::GetLanguageSupportInfo(std::string_view languageCode) const {
    const std::optional<int> index = IndexOf(languageCode);
    return index ? GetLanguageAt(*index) : nullptr;
}

std::optional<int> LanguageSupportSettings::IndexOf(std::string_view languageCode) const {
    // The first match wins, so order matters: a generic "en" placed before "en-GB" also takes
    // requests for "en-GB".
    for (int index = 0; index < std::ssize(_languages); ++index) {
        if (_languages[index]->IsLanguageCodeMatch(languageCode))
            return index;
    }
    return std::nullopt;
}

} // namespace BrindleTools
