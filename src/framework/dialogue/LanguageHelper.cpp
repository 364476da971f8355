/*
 * Looks languages up in the platform's list of cultures, either by English name or by tag. The
 * lookup by name answers null when nothing matches, while the two by tag throw.
 */
#include "framework/dialogue/LanguageHelper.h"

#include "engine/core/Exception.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace BrindleTools {
namespace {

const std::vector<Culture>& allCultureInfo() {
    // Fetched once and kept for the whole run, so pointers into it that
    // SystemLanguageToCultureInfo hands out stay valid.
    static const std::vector<Culture> allCultures = Culture::All();
    return allCultures;
}

Culture CultureOf(std::string_view ietf) {
    const std::optional<Culture> culture = Culture::Find(ietf);
    if (!culture)
        throw InvalidArgument(Format("There is no culture \"{0}\".", ietf));
    return *culture;
}

} // namespace

std::string IsoCode::ToString() const {
    // "en" with "US" gives "en-US"; with a blank region no hyphen is added.
    return Strings::IsBlank(locale) ? iso : iso + '-' + locale;
}

bool IsoCode::IsValid() const {
    return Culture::Find(ToString()).has_value();
}

const Culture* LanguageHelper::SystemLanguageToCultureInfo(std::string_view language) {
    // The whole name has to match, including case: "french" does not find "French".
    const auto found = std::ranges::find(allCultureInfo(), language, &Culture::englishName);
    return found == allCultureInfo().end() ? nullptr : &*found;
}

std::string LanguageHelper::GetNativeDisplayName(std::string_view ietf) {
    return CultureOf(ietf).nativeName;
}

std::string LanguageHelper::GetEnglishName(std::string_view ietf) {
    return CultureOf(ietf).englishName;
}

} // namespace BrindleTools
