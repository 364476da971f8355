#pragma once

#include "sdk/local/JavaObjects.h"

/// What the stand-in does behind each Java method. Its only state is its files.
namespace Vantle::Local {

/// The one player of the desktop. The id names stored slots, so it can never change.
inline constexpr const char* kPlayerId = "local-player";
inline constexpr const char* kHandle = "Player";

/// Ends a request with an error code of the SDK.
struct Refusal : Exception {
    Refusal(int code, std::string message) : Exception(std::move(message)), code(code) {}

    int code;
};

/// One method of the bridge object.
struct Operation {
    enum class Kind {
        /// Runs on the calling thread, and returns its value.
        Immediate,
        /// Runs on the service thread, and its value is the data of the result that the callback gets.
        Request,
        /// Has no arguments of its own: a request when it is given a callback, else immediate.
        Query,
        /// Runs on the service thread, and tells nobody.
        OneWay,
    };

    std::string name;
    Kind kind;
    /// May throw `Refusal` and `FileError`.
    Foreign::Method run;
};

using Operations = std::vector<Operation>;

/// A path in the stand-in's part of the data folder.
std::string PathOf(std::string_view name);

/// The player, as other players would see them.
ForeignValue PublicProfile();

Operations BlobOperations();
/// Profiles, friends and presence.
Operations PlayerOperations();
/// Achievements, statistics and leaderboards.
Operations ProgressionOperations();
/// Telemetry, messaging and diagnostics.
Operations ReportingOperations();

/// Deletes what the writes of slots that a kill or a power cut stopped left behind.
void DeleteUnfinishedBlobWrites();
/// Gives a slot a server's copy that disagrees with the device's.
void WriteRemoteBlob(const std::string& slot, std::string_view bytes);

} // namespace Vantle::Local
