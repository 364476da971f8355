#include "engine/platform/RequestSigning.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace Engine;

const Http::SigningKeys kExampleKeys{.accessKeyId = "AKIDEXAMPLE",
                                     .secretKey = "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY"};

/// 30 August 2015, 12:36:00 UTC: the time of the published examples.
std::chrono::system_clock::time_point ExampleTime() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1440938160));
}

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
        Http::Request request{.method = example.method, .url = example.url, .headers = example.headers};
        Http::SignVersion4(request, kExampleKeys, example.region, example.service, ExampleTime());
        EXPECT_EQ(Header(request, "Authorization"), example.authorization) << example.url;
        EXPECT_EQ(Header(request, "X-Amz-Date"), "20150830T123600Z");
        EXPECT_EQ(Header(request, "X-Amz-Security-Token"), "(none)");
    }
}

TEST(RequestSigningTest, SignsTheSessionTokenAndReplacesAnEarlierSignature) {
    Http::SigningKeys keys = kExampleKeys;
    keys.sessionToken = "token";
    Http::Request request{.url = "http://127.0.0.1:8000/", .body = "{}"};
    Http::SignVersion4(request, keys, "eu-west-1", "dynamodb", ExampleTime());
    const std::string first = Header(request, "Authorization");
    Http::SignVersion4(request, keys, "eu-west-1", "dynamodb", ExampleTime() + std::chrono::seconds(1));

    EXPECT_EQ(Header(request, "Host"), "127.0.0.1:8000");
    EXPECT_EQ(Header(request, "X-Amz-Security-Token"), "token");
    EXPECT_NE(Header(request, "Authorization"), first);
    EXPECT_NE(first.find("SignedHeaders=host;x-amz-date;x-amz-security-token,"), std::string::npos) << first;
    EXPECT_EQ(
        std::ranges::count_if(request.headers, [](const auto& header) { return header.first == "Authorization"; }), 1);
}

} // namespace
