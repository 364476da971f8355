/*
 * Sends blob requests to the Java library through the bridge and turns the answers into the API's
 * results. Each public method logs the request, names a Java method and, where data is expected,
 * hands over a parser that runs only on an answer without an error. A parser throws when it cannot
 * make sense of the data, and the bridge turns that into an error in the task's result, so callers
 * see no exception from it. A conflict is not an error: it travels inside a successful result.
 */
#include "sdk/android/AndroidBlobStore.h"

#include "engine/core/Describe.h"
#include "engine/core/Strings.h"
#include "sdk/common/VtLog.h"

namespace Vantle {
namespace {

/// The most characters of a payload that a log line shows.
constexpr std::size_t TEST_LOG_PAYLOAD_LEN = 100;

// A shorter payload comes back whole, since substr clamps the count. The view points into the
// payload and must not outlive it.
std::string_view Excerpt(std::string_view payload) {
    return payload.substr(0, TEST_LOG_PAYLOAD_LEN);
}

/// The length and the beginning of the bytes written as "00-FF-10".
std::string DescribeBytes(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    // Stops as soon as the text is long enough, so that a large save is not formatted in full for
    // one log line. After n bytes the text has 3n - 1 characters: 33 bytes give 98, the 34th gives
    // 101, and the excerpt cuts that to 100.
    for (std::size_t i = 0; i < bytes.size() && text.size() < TEST_LOG_PAYLOAD_LEN; ++i)
        text += Format(i == 0 ? "{0:X2}" : "-{0:X2}", bytes[i]);
    // The number in brackets is the length of the whole text, not of the excerpt: 3 bytes give 3 *
    // 3 - 1 = 8. No bytes are a case of their own, because 0 * 3 - 1 would wrap round in the
    // unsigned type.
    return Format("({0}) {1}", bytes.empty() ? 0 : bytes.size() * 3 - 1, Excerpt(text));
}

void LogPayload(std::string_view infoTag, std::string_view base64) {
    if (base64.empty())
        VtLog::LogF("\n {0}   : ", infoTag);
    else
        VtLog::LogF("\n {0}: ({1}) {2}", infoTag, base64.size(), Excerpt(base64));
}

void LogSide(std::string_view tag, const std::optional<BlobContainer>& side) {
    if (side)
        VtLog::LogF("\n {0}:: timestamp: {1}, {2}", tag, side->serverSyncTimestamp,
                    side->blob ? DescribeBytes(*side->blob) : "null");
    else
        VtLog::LogF("{0} slotInfo null", tag);
}

std::optional<BlobContainer> ParseBlobContainer(const ForeignValue& object, std::string_view infoTag) {
    if (object.isNull())
        return std::nullopt;

    BlobContainer container{.serverSyncTimestamp = object.Field("serverSyncTimestamp").AsOptionalString()};
    const ForeignValue base64 = object.Field("base64String");
    if (!base64.isNull()) {
        container.blob = Strings::FromBase64(base64.AsString());
        // Bytes that do not decode fail the whole answer. A container with an unset blob would
        // look like a slot that holds nothing.
        if (!container.blob)
            throw ForeignError(Format("The {0} is not valid Base64.", infoTag));
    }
    LogPayload(infoTag, base64.AsString());
    return container;
}

// Only a null object means that there is no conflict. Within a conflict either side may still be
// absent, when that copy has no slot.
std::optional<Conflict> ParseConflict(const ForeignValue& object) {
    if (object.isNull())
        return std::nullopt;

    Conflict conflict{ParseBlobContainer(object.Field("local"), "local_data"),
                      ParseBlobContainer(object.Field("remote"), "remote_data")};
    LogSide("Local", conflict.local);
    LogSide("Remote", conflict.remote);
    return conflict;
}

std::vector<std::string> ParseSlotIds(const ForeignValue& data) {
    std::vector<std::string> names;
    std::string line = "slotIds: ";
    for (const ForeignValue& name : data.AsList()) {
        names.push_back(name.AsString());
        line += names.back() + ", ";
    }
    VtLog::Log(line);
    return names;
}

// A conflict takes precedence: when the answer has both, the container is dropped. Both are parsed
// before the choice, so a malformed container fails the read even if there is a conflict. An
// answer with neither throws, as the result has to hold one of them.
ReadPlayerBlobResult ParseReadResult(const ForeignValue& data) {
    std::optional<Conflict> conflict = ParseConflict(data.Field("conflict"));
    std::optional<BlobContainer> container = ParseBlobContainer(data.Field("blobContainer"), "blob_container");
    if (conflict)
        return ReadPlayerBlobResult(std::move(*conflict));
    if (container)
        return ReadPlayerBlobResult(std::move(*container));
    throw ForeignError("Failed to parse ReadslotResult");
}

// Serves writes and deletes alike, whose answers differ only in the result type. A null "conflict"
// field gives a result without a conflict.
template <class Result>
Result ParseChangeResult(const ForeignValue& data) {
    return {ParseConflict(data.Field("conflict"))};
}

} // namespace

DESCRIBE(AndroidBlobStore) {}

Task<VantleResult<std::vector<std::string>>> AndroidBlobStore::GetPlayerBlobs() {
    VtLog::Log("GetBlobs:");
    return _vtgSdk.Request<std::vector<std::string>>("getBlobs", {}, ParseSlotIds);
}

Task<VantleResult<WritePlayerBlobResult>> AndroidBlobStore::WritePlayerBlob(const std::string& name,
                                                                            const BlobContainer& blobContainer) {
    VtLog::LogF("WriteBlob name: {0}", name);
    // The second argument stays null for a container without bytes, so the Java method gets both
    // arguments either way. The container's timestamp is not sent.
    ForeignArguments arguments{name, nullptr};
    if (blobContainer.blob) {
        arguments.back() = Strings::ToBase64(*blobContainer.blob);
        VtLog::LogF("  base64String :{0}", Excerpt(arguments.back().AsString()));
    }
    return _vtgSdk.Request<WritePlayerBlobResult>("writeBlob", std::move(arguments),
                                                  ParseChangeResult<WritePlayerBlobResult>);
}

Task<VantleResult<ReadPlayerBlobResult>> AndroidBlobStore::ReadPlayerBlob(const std::string& name) {
    VtLog::LogF("ReadBlob name: {0}", name);
    return _vtgSdk.Request<ReadPlayerBlobResult>("readBlob", {name}, ParseReadResult);
}

Task<VantleResult<DeletePlayerBlobResult>> AndroidBlobStore::DeletePlayerBlob(const std::string& name) {
    VtLog::LogF("DeleteBlob name: {0}", name);
    return _vtgSdk.Request<DeletePlayerBlobResult>("deleteBlob", {name}, ParseChangeResult<DeletePlayerBlobResult>);
}

// Uses the request form without a parser: the answer tells only whether there was an error, and
// brings no bytes of the chosen side.
Task<VantleResultBase> AndroidBlobStore::ResolveConflict(const std::string& name, ConflictResolution resolution) {
    VtLog::LogF("ResolveConflict name: {0}, resolution: {1}", name, resolution);
    return _vtgSdk.Request("resolveConflict", {name, resolution});
}

} // namespace Vantle
