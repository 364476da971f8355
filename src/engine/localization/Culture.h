#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A language, perhaps of one region, as the platform knows it.
struct Culture {
    /// "pt-BR".
    std::string tag;
    /// "pt".
    std::string language;
    /// "Portuguese (Brazil)".
    std::string englishName;
    /// "português (Brasil)".
    std::string nativeName;

    /// In the order of their tags.
    static std::vector<Culture> All();
    /// Case does not count. None for a tag that the platform does not know.
    static std::optional<Culture> Find(std::string_view tag);

    /// Negative, zero or positive, as a dictionary orders the two, whatever the device's language.
    static int Compare(std::string_view a, std::string_view b);

    /// The date in numbers, a space, and the time to the minute, as its people write them. None when that fails.
    std::optional<std::string> FormatShortDateTime(DateTime dateTime) const;
};

} // namespace Engine
