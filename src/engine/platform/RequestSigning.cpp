/*
 * Signs a request by reducing it to one canonical text, hashing that, and running the hash through
 * a chain of keyed hashes that starts from the secret key. The URL is split first, then the
 * headers are replaced and gathered, and the path, query, headers and body hash are joined in a
 * fixed order. The receiver rebuilds the same text from what it gets, so a single differing byte
 * makes the signatures disagree. Signing must therefore be the last step: a later change to the
 * method, URL, signed headers or body invalidates the result.
 */
#include "engine/platform/RequestSigning.h"

#include "engine/core/Exception.h"
#include "engine/core/Strings.h"
#include "engine/platform/Crypto.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <map>
#include <vector>

namespace Engine::Http {
namespace {

// The parts of a URL as they are written in it, with their escapes left alone. The host keeps its
// port, the path is at least "/", and the query comes without its question mark.
struct Target {
    std::string host;
    std::string path;
    std::string query;
};

Target Split(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos)
        throw InvalidArgument("The URL has no scheme.");
    std::string_view rest = url.substr(scheme + 3);
    const std::size_t hostEnd = rest.find_first_of("/?#");
    Target target{.host = std::string(rest.substr(0, hostEnd))};
    // A user name or password before the host is refused too, since this text goes unchanged into
    // the Host header.
    if (target.host.empty() || target.host.find('@') != std::string::npos)
        throw InvalidArgument("The URL has no host.");
    rest = hostEnd == std::string_view::npos ? std::string_view() : rest.substr(hostEnd);
    // The fragment goes before the question mark is looked for, so that one inside the fragment
    // does not start a query. What follows the scheme in h:81/a?b=1#c gives the host h:81, the
    // path /a and the query b=1.
    rest = rest.substr(0, rest.find('#'));
    const std::size_t queryStart = rest.find('?');
    target.path = std::string(rest.substr(0, queryStart));
    if (target.path.empty())
        target.path = "/";
    if (queryStart != std::string_view::npos)
        target.query = std::string(rest.substr(queryStart + 1));
    return target;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// Without the spaces at the ends, and with each run of spaces inside as one.
std::string Trimmed(std::string_view value) {
    std::string trimmed;
    bool isSpace = false;
    for (const char c : value) {
        if (c == ' ' || c == '\t') {
            // A space is only remembered here and is written once another character follows, which
            // drops those at the end. Those at the start are dropped because nothing has been kept
            // yet. Tabs count as spaces, so a tab between two words becomes one space.
            isSpace = !trimmed.empty();
            continue;
        }
        if (isSpace)
            trimmed += ' ';
        isSpace = false;
        trimmed += c;
    }
    return trimmed;
}

/// Every byte but the unreserved ones as %XX, in capitals; '/' too unless `keepSlash`.
std::string UriEncode(std::string_view text, bool keepSlash) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be negative for bytes above 127, which `isalnum` does not accept and
        // which would give a wrong index into the digits. As an unsigned byte, '/' is 0x2F and
        // becomes %2F.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~' || (keepSlash && c == '/')) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kDigits[byte >> 4];
            encoded += kDigits[byte & 15];
        }
    }
    return encoded;
}

/// Its %XX escapes decoded; a broken one is kept as it stands.
std::string UriDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie within the text, so a "%4" at the very end stays as it is.
        const std::optional<uint64_t> byte =
            text[i] == '%' && i + 2 < text.size() ? Strings::ParseHex(text.substr(i + 1, 2)) : std::nullopt;
        if (!byte) {
            decoded += text[i];
            continue;
        }
        decoded += static_cast<char>(*byte);
        // Passes over the two digits; the loop's own step passes over the percent sign.
        i += 2;
    }
    return decoded;
}

/// The path without "." and ".." segments or repeated slashes, as the services read it, then encoded once more: the
/// URL's own escapes are encoded again.
std::string CanonicalPath(std::string_view path) {
    std::vector<std::string_view> segments;
    // Noted before the segments are taken apart, as they do not show whether a slash came last. A
    // final "." or ".." names a folder and counts as one.
    const bool endsInSlash = path.ends_with('/') || path.ends_with("/.") || path.ends_with("/..");
    while (!path.empty()) {
        const std::size_t end = path.find('/');
        const std::string_view segment = path.substr(0, end);
        // A ".." at the root has nothing to remove and is ignored. The path /a//b/../c%20d/ leaves
        // the segments a and c%20d and becomes /a/c%2520d/.
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        path = end == std::string_view::npos ? std::string_view() : path.substr(end + 1);
    }
    std::string canonical;
    for (const std::string_view segment : segments)
        canonical += '/' + UriEncode(segment, false);
    if (canonical.empty() || endsInSlash)
        canonical += '/';
    return canonical;
}

/// Each name and value decoded and encoded again, sorted by name and then by value.
std::string CanonicalQuery(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> parameters;
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view parameter = query.substr(0, end);
        if (!parameter.empty() && parameter != "=") {
            const std::size_t equals = parameter.find('=');
            // Decoding first brings different spellings to one form: %2f, %2F and a bare slash all
            // end as %2F. A plus sign is not read as a space and becomes %2B.
            parameters.emplace_back(UriEncode(UriDecode(parameter.substr(0, equals)), false),
                                    equals == std::string_view::npos
                                        ? std::string()
                                        : UriEncode(UriDecode(parameter.substr(equals + 1)), false));
        }
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
    }
    // Sorted after the encoding, because the order is that of the encoded text. The query
    // b=2&a=x%2fy&a becomes a=&a=x%2Fy&b=2.
    std::ranges::sort(parameters);
    std::string canonical;
    for (const auto& [name, value] : parameters)
        canonical += (canonical.empty() ? "" : "&") + name + '=' + value;
    return canonical;
}

std::string Utc(std::chrono::system_clock::time_point time, const char* format) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    // `strftime` returns the number of characters written, which sets the length of the string. It
    // is 0 when the result does not fit the buffer.
    return std::string(text, std::strftime(text, sizeof text, format, &parts));
}

Crypto::Bytes Hmac(const Crypto::Bytes& key, std::string_view data) {
    return Crypto::HmacSha256(key, data);
}

} // namespace

void SignVersion4(Request& request, const SigningKeys& keys, std::string_view region, std::string_view service,
                  std::chrono::system_clock::time_point time) {
    // Done before any header is touched, so a URL that is refused leaves the request unchanged.
    const Target target = Split(request.url);
    const std::string stamp = Utc(time, "%Y%m%dT%H%M%SZ");
    // The stamp has 16 characters, and the first 8 are the year, month and day. Cutting the day
    // from it keeps the two in agreement.
    const std::string day = stamp.substr(0, 8);

    // Headers left from an earlier signing are removed, whatever their case, so a request can be
    // signed again with a new time or new keys without carrying them twice.
    std::erase_if(request.headers, [](const auto& header) {
        const std::string name = Lower(header.first);
        return name == "host" || name == "x-amz-date" || name == "x-amz-security-token" || name == "authorization";
    });
    request.headers.emplace_back("Host", target.host);
    request.headers.emplace_back("X-Amz-Date", stamp);
    if (!keys.sessionToken.empty())
        request.headers.emplace_back("X-Amz-Security-Token", keys.sessionToken);

    // The map puts the lower-case names in order, as the canonical form requires, and brings
    // headers of the same name together, with their values joined by commas in the order they were
    // added.
    std::map<std::string, std::string> headers;
    for (const auto& [name, value] : request.headers) {
        std::string& joined = headers[Lower(name)];
        joined += (joined.empty() ? "" : ",") + Trimmed(value);
    }
    std::string canonicalHeaders;
    std::string signedHeaders;
    for (const auto& [name, value] : headers) {
        canonicalHeaders += name + ':' + value + '\n';
        signedHeaders += (signedHeaders.empty() ? "" : ";") + name;
    }

    // Each header line already ends in a line break, so the one added after them makes the empty
    // line that separates them from the list of names.
    const std::string canonicalRequest = request.method + '\n' + CanonicalPath(target.path) + '\n' +
                                         CanonicalQuery(target.query) + '\n' + canonicalHeaders + '\n' + signedHeaders +
                                         '\n' + Crypto::ToHex(Crypto::Sha256(request.body));
    const std::string scope = day + '/' + std::string(region) + '/' + std::string(service) + "/aws4_request";
    const std::string stringToSign =
        "AWS4-HMAC-SHA256\n" + stamp + '\n' + scope + '\n' + Crypto::ToHex(Crypto::Sha256(canonicalRequest));

    const std::string secret = "AWS4" + keys.secretKey;
    // Each result is the key of the next step, so the order of the steps matters and the final key
    // is good for one day, region and service only. They must be the same ones that the scope
    // names.
    Crypto::Bytes key = Crypto::HmacSha256(Strings::AsBytes(secret), day);
    key = Hmac(key, region);
    key = Hmac(key, service);
    key = Hmac(key, "aws4_request");
    const std::string signature = Crypto::ToHex(Hmac(key, stringToSign));

    // Added last, as the signature cannot cover the header that carries it.
    request.headers.emplace_back("Authorization", "AWS4-HMAC-SHA256 Credential=" + keys.accessKeyId + '/' + scope +
                                                      ", SignedHeaders=" + signedHeaders + ", Signature=" + signature);
}

} // namespace Engine::Http
