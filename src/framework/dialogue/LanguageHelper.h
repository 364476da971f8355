#pragma once

#include "engine/localization/Culture.h"
#include "framework/Prelude.h"

namespace BrindleTools {

/// A language tag in its two halves.
struct IsoCode {
    /// Two letters each; the region may be blank.
    std::string iso;
    std::string locale;

    /// "en-US", or "en".
    std::string ToString() const;
    /// Whether the platform knows it.
    bool IsValid() const;
};

/// The platform's names for languages.
namespace LanguageHelper {

/// The culture with that English name, such as "French"; null when there is none.
const Culture* SystemLanguageToCultureInfo(std::string_view language);

/// Both throw `InvalidArgument` for a tag that the platform does not know.
std::string GetNativeDisplayName(std::string_view ietf);
std::string GetEnglishName(std::string_view ietf);

} // namespace LanguageHelper
} // namespace BrindleTools
