#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "sdk/api/IBlobStoreApi.h"
#include "sdk/local/LocalServices.h"

#include <algorithm>
#include <filesystem>

namespace Vantle::Local {
namespace {

using namespace ErrorCodes::BlobStore;

constexpr const char* kFolder = "blobs";
constexpr const char* kLocalEnding = ".blob";
constexpr const char* kRemoteEnding = ".remote";
/// Leaves room for the endings within the 255 bytes of a file name.
constexpr std::size_t kMaxNameBytes = 200;

bool IsValidName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '/' || c == '\\'; };
    return !name.empty() && name.size() <= kMaxNameBytes && name.front() != '.' &&
           std::ranges::none_of(name, isForbidden);
}

/// The files of one slot. It is in conflict for as long as the remote one exists.
struct Slot {
    explicit Slot(const std::string& name) {
        if (!IsValidName(name))
            throw Refusal(BlobNameInvalid, "That is not a valid slot name.");
        const std::string stem = PathOf(Format("{0}/{1}", kFolder, name));
        local = stem + kLocalEnding;
        remote = stem + kRemoteEnding;
    }

    std::string local;
    std::string remote;
};

[[noreturn]] void ThrowNotFound() {
    throw Refusal(BlobNameNotFound, "There is no such slot.");
}

/// Null when there is no such file.
ForeignValue ReadContainer(const std::string& path) {
    const std::optional<std::string> bytes = Files::ReadIfExists(path);
    if (!bytes)
        return nullptr;
    return Java::Record("BlobContainer", {{"serverSyncTimestamp", nullptr},
                                          {"base64String", Strings::ToBase64(Strings::AsBytes(*bytes))}});
}

/// Null when there is no conflict.
ForeignValue ReadConflict(const Slot& slot) {
    const ForeignValue remote = ReadContainer(slot.remote);
    if (remote.isNull())
        return nullptr;
    return Java::Record("Conflict", {{"local", ReadContainer(slot.local)}, {"remote", remote}});
}

ForeignValue GetBlobs(const ForeignArguments&) {
    std::vector<ForeignValue> names;
    try {
        for (const std::filesystem::path file : Files::List(PathOf(kFolder))) {
            if (file.extension() == kLocalEnding)
                names.emplace_back(file.stem().string());
        }
    } catch (const FileError& error) {
        if (error.reason != FileError::Reason::Missing)
            throw;
    }
    return Java::List(std::move(names));
}

ForeignValue WriteBlob(const ForeignArguments& arguments) {
    const Slot slot(arguments.at(0).AsString());
    if (arguments.at(1).isNull())
        throw Refusal(BlobEmpty, "There is no blob to write.");
    try {
        Files::Write(slot.local, Strings::AsText(Strings::FromBase64(arguments[1].AsString()).value()));
    } catch (const FileError& error) {
        // A device without room is, to the game, a player whose storage is used up: both need space to be freed.
        if (error.reason == FileError::Reason::Full)
            throw Refusal(BlobLimitExceeded, error.what());
        throw;
    }
    return Java::Record("WriteBlobResult", {{"conflict", ReadConflict(slot)}});
}

ForeignValue ReadBlob(const ForeignArguments& arguments) {
    const Slot slot(arguments.at(0).AsString());
    const ForeignValue conflict = ReadConflict(slot);
    const ForeignValue container = conflict.isNull() ? ReadContainer(slot.local) : nullptr;
    if (conflict.isNull() && container.isNull())
        ThrowNotFound();
    return Java::Record("ReadBlobResult", {{"conflict", conflict}, {"blobContainer", container}});
}

ForeignValue DeleteBlob(const ForeignArguments& arguments) {
    const Slot slot(arguments.at(0).AsString());
    const ForeignValue conflict = ReadConflict(slot);
    if (conflict.isNull() && !Files::Delete(slot.local))
        ThrowNotFound();
    return Java::Record("DeleteBlobResult", {{"conflict", conflict}});
}

ForeignValue ResolveConflict(const ForeignArguments& arguments) {
    const Slot slot(arguments.at(0).AsString());
    const auto resolution = static_cast<ConflictResolution>(arguments.at(1).AsInt());
    if (resolution == ConflictResolution::KeepLocal)
        Files::Delete(slot.remote);
    else if (Files::ReadIfExists(slot.remote))
        Files::Move(slot.remote, slot.local);
    return nullptr;
}

} // namespace

Operations BlobOperations() {
    using enum Operation::Kind;
    return {
        {"getBlobs", Request, GetBlobs},
        {"writeBlob", Request, WriteBlob},
        {"readBlob", Request, ReadBlob},
        {"deleteBlob", Request, DeleteBlob},
        {"resolveConflict", Request, ResolveConflict},
    };
}

void DeleteUnfinishedBlobWrites() {
    const auto isSlotFile = [](std::string_view name) {
        const std::filesystem::path file(name);
        return (file.extension() == kLocalEnding || file.extension() == kRemoteEnding) &&
               IsValidName(file.stem().string());
    };
    try {
        Files::DeleteUnfinishedWrites(PathOf(kFolder), isSlotFile);
    } catch (const FileError& error) {
        Log::Warning(error.what());
    }
}

void WriteRemoteBlob(const std::string& slot, std::string_view bytes) {
    Files::Write(Slot(slot).remote, bytes);
}

} // namespace Vantle::Local
