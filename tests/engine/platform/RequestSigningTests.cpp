/*
 * Signs requests with AWS Signature Version 4 and compares the headers with published results.
 * Keys and time are fixed, since both go into the signature and any change would alter it. Where
 * only the form of a URL matters, SignatureOf cuts out the signature, so that two spellings can be
 * compared without knowing the expected value. The last test signs the same request twice, because
 * signing changes the request in place.
 */
#include "engine/platform/RequestSigning.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace Engine;

// Without a session token, so requests signed with these keys as they stand must not get a token
// header.
const Http::SigningKeys kExampleKeys{.accessKeyId = "AKIDEXAMPLE",
                                     .secretKey = "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY"};

/// 30 August 2015, 12:36:00 UTC: the time of the published examples.
std::chrono::system_clock::time_point ExampleTime() {
    // Since C++20 system_clock counts from the start of 1970 in UTC, so the seconds can be used as
    // they are.
    return std::chrono::system_clock::time_point(std::chrono::seconds(1440938160));
}

// Compares names exactly, upper and lower case included, and returns the first match. The text
// "(none)" lets a test expect a header to be absent.
std::string Header(const Http::Request& request, std::string_view name) {
    for (const auto& [key, value] : request.headers) {
        if (key == name)
            return value;
    }
    return "(none)";
}

TEST(RequestSigningTest, MatchesThePublishedExamples) {
    struct Case {
        const char* method;
        const char* url;
        std::vector<std::pair<std::string, std::string>> headers;
        const char* region;
        const char* service;
        const char* authorization;
    };
    // The second request brings a header of its own, which has to join the signed names in lower
    // case and in alphabetical order. Neither request supplies a host or a date, yet both are
    // signed.
    const Case cases[] = {
        {"GET",
         "https://example.amazonaws.com/",
         {},
         "us-east-1",
         "service",
         "AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/service/aws4_request, "
         "SignedHeaders=host;x-amz-date, "
         "Signature=5fa00fa31553b73ebf1942676e86291e8372ff2a2260956d9b8aae1d763fbf31"},
        {"GET",
         "https://iam.amazonaws.com/?Version=2010-05-08&Action=ListUsers",
         {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}},
         "us-east-1",
         "iam",
         "AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/iam/aws4_request, "
         "SignedHeaders=content-type;host;x-amz-date, "
         "Signature=5d672d79c15b13162d9279b0855cfba6789a8edb4c82c400e06b5924a6f2b5d7"},
    };
    for (const Case& example : cases) {
        // A fresh copy for each case, because signing adds headers to it.
        Http::Request request{.method = example.method, .url = example.url, .headers = example.headers};
        Http::SignVersion4(request, kExampleKeys, example.region, example.service, ExampleTime());
        EXPECT_EQ(Header(request, "Authorization"), example.authorization) << example.url;
        EXPECT_EQ(Header(request, "X-Amz-Date"), "20150830T123600Z");
        EXPECT_EQ(Header(request, "X-Amz-Security-Token"), "(none)");
    }
}

/// The signature alone, of a GET of `url` at the time of the published examples.
std::string SignatureOf(const std::string& url) {
    Http::Request request{.method = "GET", .url = url};
    Http::SignVersion4(request, kExampleKeys, "us-east-1", "service", ExampleTime());
    const std::string authorization = Header(request, "Authorization");
    // The signature comes last and is written in hex digits, so the last "=" is the one before it.
    // Should the header be missing, rfind finds nothing, adding 1 wraps round to 0 and "(none)" is
    // returned whole.
    return authorization.substr(authorization.rfind('=') + 1);
}

TEST(RequestSigningTest, SignsThePathAndQueryInTheirCanonicalForm) {
    // The last path, /example/.., resolves to the root and so has the same signature as the plain
    // "/" request in the test above.
    const std::pair<const char*, const char*> published[] = {
        {"https://example.amazonaws.com/?Param2=value2&Param1=value1",
         "b97d918cfa904a5beff61c982a1b6f458b799221646efd99d3219ec94cdf2500"},
        {"https://example.amazonaws.com/?Param1=value2&Param1=Value1",
         "eedbc4e291e521cf13422ffca22be7d2eb8146eecf653089df300a15b2382bd1"},
        {"https://example.amazonaws.com/?-._~0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz="
         "-._~0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
         "9c3e54bfcdf0b19771a7f523ee5669cdf59bc7cc0884027167c21bb143a40197"},
        {"https://example.amazonaws.com/?\xE1\x88\xB4=bar",
         "2cdec8eed098649ff3a119c94853b13c643bcf08f8b0a1d91e12c9027818dd04"},
        {"https://example.amazonaws.com/\xE1\x88\xB4",
         "8318018e0b0f223aa2bbf98705b62bb787dc9c0e678f255a891fd03141be5d85"},
        {"https://example.amazonaws.com/example space/",
         "652487583200325589f1fba4c7e578f72c47cb61beeca81406b39ddec1366741"},
        {"https://example.amazonaws.com/example/..",
         "5fa00fa31553b73ebf1942676e86291e8372ff2a2260956d9b8aae1d763fbf31"},
    };
    for (const auto& [url, signature] : published)
        EXPECT_EQ(SignatureOf(url), signature) << url;

    // Sorted by name, then by value, not as whole "name=value" texts; and escapes read in any form.
    const std::pair<const char*, const char*> alike[] = {
        {"https://example.amazonaws.com/?b=2&a-b=1&a=2", "https://example.amazonaws.com/?a=2&a-b=1&b=2"},
        {"https://example.amazonaws.com/?a=x,y&c", "https://example.amazonaws.com/?c=&a=x%2cy"},
        {"https://example.amazonaws.com//a/./b/../c", "https://example.amazonaws.com/a/c"},
        {"https://example.amazonaws.com/?a=%zz%4", "https://example.amazonaws.com/?a=%25zz%254"},
    };
    for (const auto& [url, same] : alike)
        EXPECT_EQ(SignatureOf(url), SignatureOf(same)) << url;
    // The URL's own escapes are encoded once more, so they differ from what they stand for.
    EXPECT_NE(SignatureOf("https://example.amazonaws.com/a%20b"), SignatureOf("https://example.amazonaws.com/a b"));
}

TEST(RequestSigningTest, SignsTheSessionTokenAndReplacesAnEarlierSignature) {
    Http::SigningKeys keys = kExampleKeys;
    keys.sessionToken = "token";
    // The port is part of the address, and has to show up in the Host header below.
    Http::Request request{.url = "http://127.0.0.1:8000/", .body = "{}"};
    Http::SignVersion4(request, keys, "eu-west-1", "dynamodb", ExampleTime());
    // Kept before the second signing, which overwrites the header.
    const std::string first = Header(request, "Authorization");
    // One second later the date differs, and so must the signature. The request still carries the
    // headers of the first signing, which must be replaced and not added to.
    Http::SignVersion4(request, keys, "eu-west-1", "dynamodb", ExampleTime() + std::chrono::seconds(1));

    EXPECT_EQ(Header(request, "Host"), "127.0.0.1:8000");
    EXPECT_EQ(Header(request, "X-Amz-Security-Token"), "token");
    EXPECT_NE(Header(request, "Authorization"), first);
    // The token has to be among the signed names and not merely sent along. The comma at the end
    // shows that no further header follows it.
    EXPECT_NE(first.find("SignedHeaders=host;x-amz-date;x-amz-security-token,"), std::string::npos) << first;
    // Header stops at the first match, so a second Authorization would go unnoticed without this
    // count.
    EXPECT_EQ(
        std::ranges::count_if(request.headers, [](const auto& header) { return header.first == "Authorization"; }), 1);
}

} // namespace
