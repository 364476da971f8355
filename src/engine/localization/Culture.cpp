#include "engine/localization/Culture.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <span>

namespace Engine {
namespace {

std::span<const icu::Locale> KnownLocales() {
    int count = 0;
    const icu::Locale* first = icu::Locale::getAvailableLocales(count);
    return {first, static_cast<std::size_t>(count)};
}

std::string TagOf(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    return locale.toLanguageTag<std::string>(status);
}

std::string NameOf(const icu::Locale& locale, const icu::Locale& inLanguage) {
    icu::UnicodeString name;
    std::string text;
    return locale.getDisplayName(inLanguage, name).toUTF8String(text);
}

Culture ToCulture(const icu::Locale& locale) {
    return {TagOf(locale), locale.getLanguage(), NameOf(locale, icu::Locale::getEnglish()), NameOf(locale, locale)};
}

/// "zh-TW" is listed only with its script, as "zh-Hant-TW".
bool IsKnown(const icu::Locale& locale) {
    icu::Locale withScript = locale;
    UErrorCode status = U_ZERO_ERROR;
    if (*locale.getCountry())
        withScript.addLikelySubtags(status);
    return std::ranges::any_of(KnownLocales(),
                               [&](const icu::Locale& known) { return known == locale || known == withScript; });
}

} // namespace

std::vector<Culture> Culture::All() {
    std::vector<Culture> cultures;
    for (const icu::Locale& locale : KnownLocales())
        cultures.push_back(ToCulture(locale));
    std::ranges::sort(cultures, {}, &Culture::tag);
    return cultures;
}

std::optional<Culture> Culture::Find(std::string_view tag) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(std::string(tag), status);
    return U_SUCCESS(status) && IsKnown(locale) ? std::optional(ToCulture(locale)) : std::nullopt;
}

} // namespace Engine
