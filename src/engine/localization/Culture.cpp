/*
 * Answers questions about languages from ICU's data: which ones there are, what they are called,
 * how text sorts and how dates are written. Listing and finding both end in `ToCulture`, which
 * turns an ICU locale into plain strings, so callers handle no ICU types. ICU calls do nothing
 * once the status passed to them holds a failure, so several may share one status that is tested
 * later.
 */
#include "engine/localization/Culture.h"

#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <span>

namespace Engine {
namespace {

// Views the array that ICU itself owns, so there is nothing to free.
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
    // Only a tag with a region is filled in: a bare language would gain a region too, as "en"
    // becomes "en-Latn-US".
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
    // Built from the parsed locale, so the tag comes back in its usual case: "PT-br" gives
    // "pt-BR".
    return U_SUCCESS(status) && IsKnown(locale) ? std::optional(ToCulture(locale)) : std::nullopt;
}

int Culture::Compare(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    // Made by the first call and kept, since a collator is costly to build. The root locale keeps
    // the order independent of the device; without a collator, bytes are compared.
    static const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return collator ? collator->compareUTF8(a, b, status) : a.compare(b);
}

std::optional<std::string> Culture::FormatShortDateTime(DateTime dateTime) const {
    // Taken as UTC and written as UTC, the reading stays what it is.
    const auto moment = static_cast<UDate>(DateTime(dateTime.ticks(), DateTimeKind::Utc).ToUnixMilliseconds());
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    icu::UnicodeString written;
    // "jm" takes the locale's own 12 or 24 hour clock. Each pass appends to `written`, so English
    // gives "7/4/2024 3:05 PM " and the last space is trimmed below.
    for (const char16_t* fields : {u"yMd", u"jm"}) {
        const std::unique_ptr<icu::DateFormat> format(
            icu::DateFormat::createInstanceForSkeleton(fields, locale, status));
        // Catches a bad tag as well, and must come before `format` is used, which is null after a
        // failure.
        if (U_FAILURE(status))
            return std::nullopt;
        // Otherwise the device's time zone would shift the hour.
        format->setTimeZone(*icu::TimeZone::getGMT());
        format->format(moment, written).append(u' ');
    }
    std::string text;
    // Few fonts have the narrow space that stands before "PM".
    return written.findAndReplace(u"\u202F", u" ").trim().toUTF8String(text);
}

} // namespace Engine
