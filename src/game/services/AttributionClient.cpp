/*
 * Stands in for the attribution service on the desktop and parses the deep link that opened the
 * game. OpenLink stores the link in a slot shared by all clients and guarded by a lock. StartSdk
 * empties that slot, has ReadLink split the address into parameters, and posts the result to the
 * subscribers. InitSdk must come before StartSdk, since it sets whether links are passed on at
 * all. The other calls only log what a real service would be told.
 */
#include "game/services/AttributionClient.h"

#include "engine/core/Describe.h"
#include "engine/core/Strings.h"
#include "engine/core/Tasks.h"

#include <mutex>

namespace Tarn {

DESCRIBE(IAttributionClient) {}
DESCRIBE(DesktopAttributionClient) {}
DESCRIBE_ENUM(DeepLinkStatus, Found, NotFound, Error);

DESCRIBE(AppsFlyerConfiguration) {
    using Self = AppsFlyerConfiguration;
    type.Field("devKey", &Self::devKey)
        .Field("appleAppID", &Self::appleAppID)
        .Field("googleAppID", &Self::googleAppID)
        .Field("enableDebug", &Self::enableDebug)
        .Field("useDeepLinking", &Self::useDeepLinking)
        .Field("hostName", &Self::hostName)
        .Field("uriScheme", &Self::uriScheme);
}

namespace {

// Guards openedLink, which is static and so outlives any one client.
std::mutex openedLinkLock;
std::optional<std::string> openedLink;

// Returns 0 to 15, or -1 for a character that is no hexadecimal digit, which Unescape takes as a
// broken escape.
int HexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

/// Percent escapes and "+" decoded; nothing for a broken escape.
std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            plain += ' ';
        } else if (text[i] != '%') {
            plain += text[i];
        } else {
            // An escape needs two characters after the percent sign: "%41" passes with i + 2 = 2
            // and size 3, while "%4" has size 2 and fails.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // "%2F" gives 2 * 16 + 15 = 47, the slash. Escapes are decoded byte by byte, so a
            // multi-byte character is put together from several of them.
            plain += static_cast<char>(high * 16 + low);
            // Skips the two digits; the loop's own step then passes the percent sign.
            i += 2;
        }
    }
    return plain;
}

// A scheme starts with a letter and goes on with letters, digits, "+", "-" or ".". The casts
// matter because the character functions are undefined for negative values.
bool IsScheme(std::string_view scheme) {
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0])))
        return false;
    return std::ranges::all_of(
        scheme, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; });
}

} // namespace

void DesktopAttributionClient::OpenLink(std::optional<std::string> url) {
    const std::lock_guard lock(openedLinkLock);
    openedLink = std::move(url);
}

DeepLinkEventsArgs DesktopAttributionClient::ReadLink(std::string_view url) {
    DeepLinkEventsArgs args{.status = DeepLinkStatus::Error};
    const size_t schemeEnd = url.find("://");
    // Spaces and control characters must arrive escaped. The cast keeps bytes above 127 from
    // counting as negative and being refused with them.
    if (schemeEnd == std::string_view::npos || !IsScheme(url.substr(0, schemeEnd)) ||
        std::ranges::any_of(url, [](char c) { return static_cast<unsigned char>(c) <= ' '; }))
        return args;
    const std::string_view rest = url.substr(schemeEnd + 3);
    const size_t queryStart = rest.find('?');
    if (rest.empty() || queryStart == 0)
        return args;
    OrderedMap<std::string, std::string> parameters;
    if (queryStart != std::string_view::npos) {
        std::string_view query = rest.substr(queryStart + 1);
        // Drops a fragment, so "a=1#top" reads as "a=1"; with no "#" the whole query is kept.
        query = query.substr(0, query.find('#'));
        for (const std::string& pair : Strings::Split(query, '&')) {
            if (pair.empty())
                continue;
            // Only the first "=" divides, so "a=b=c" is the name "a" with the value "b=c".
            const size_t equals = pair.find('=');
            const std::optional<std::string> name = Unescape(std::string_view(pair).substr(0, equals));
            const std::optional<std::string> value =
                equals == std::string::npos ? std::string() : Unescape(std::string_view(pair).substr(equals + 1));
            // One unreadable parameter rejects the whole link: args still has the status Error and
            // no dictionary.
            if (!name || !value || name->empty())
                return args;
            // When a name is repeated, the last value stays.
            parameters[*name] = *value;
        }
    }
    args.status = DeepLinkStatus::Found;
    if (const auto found = parameters.find("deep_link_value"); found != parameters.end())
        args.deepLinkValue = found->second;
    // Set even when the link had no query, so a Found link has a dictionary, if perhaps an empty
    // one. isDeferred stays false, which makes it a direct link.
    args.deepLinkParamsDictionary = std::move(parameters);
    return args;
}

void DesktopAttributionClient::SetIsDebug(bool isDebug) {
    Log::Info(Format("Attribution: would set debug logging {0}", isDebug ? "on" : "off"));
}

void DesktopAttributionClient::InitSdk(const std::string& devKey, const std::string& appId, bool hasCallbackReceiver) {
    _hasCallbackReceiver = hasCallbackReceiver;
    Log::Info(Format("Attribution: would start {0} and {1}, {2} a receiver of deep links",
                     appId.empty() ? "without an app id" : "with the app id",
                     devKey.empty() ? "without a key" : "with its key", hasCallbackReceiver ? "with" : "without"));
}

void DesktopAttributionClient::StartSdk() {
    Log::Info("Attribution: would report the start of a session");
    std::optional<std::string> url;
    {
        const std::lock_guard lock(openedLinkLock);
        // Taking the link and emptying the slot under one lock means that a link is handed out
        // once, even if a client starts again.
        url = std::exchange(openedLink, std::nullopt);
    }
    if (!url)
        return;
    if (!_hasCallbackReceiver)
        return Log::Info("Attribution: deep links are not received, so the link that opened the game is left alone");
    // As a real client would, later and on the main thread, once the game has subscribed.
    Tasks::Post([self = Ref<DesktopAttributionClient>(this), args = ReadLink(*url)] {
        if (self)
            self->onDeepLinkReceived.Fire(args);
    });
}

void DesktopAttributionClient::SetCustomerUserId(const std::optional<std::string>& id) {
    Log::Info(Format("Attribution: would name {0}", id ? "the player" : "nobody"));
}

} // namespace Tarn
