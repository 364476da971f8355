/*
 * Mirrors the leaderboard answers as plain data, with a status next to the content. Some names
 * match those in ILeaderboardsApi.h, but the nested namespace makes them separate types, so a
 * value has to be converted member by member to go from one to the other.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantle {

enum class LeaderboardStatus {
    Ok = 0,
    ErrorUnknown = -1,
    // The same number as `ErrorUnknown`, so the two cannot be told apart, and a `switch` with a
    // case for both does not compile.
    ErrorInternal = -1,
    ErrorPlatformNotInitialized = -2,
    ErrorUserProfileNotSelected = -3,
    ErrorInterruptedByProfileSwitch = -4,
    ErrorIO = -5,
    ErrorTimedOut = -6,
    ErrorNetwork = -7,
    ErrorUnknownLeaderboard = -4001,
    ErrorValidation = -4002,
    ErrorEntryNotFound = -4003,
    ErrorNonRecurring = -4004,
    ErrorVersionNotFound = -4005,
};

/// Leaderboard answers in the shape of the service's JSON.
namespace SerializableLeaderboardsModels {

struct PageInfo {
    bool hasNextPage = false;
    bool hasPrevPage = false;
    std::string startCursor;
    std::string endCursor;
};

struct LeaderboardProfile {
    std::string profileId;
    std::string handle;
};

struct LeaderboardEntry {
    int position = 0;
    int rank = 0;
    std::int64_t score = 0;
    LeaderboardProfile profile;
};

struct LeaderboardEntryPage {
    std::string startCursor;
    std::string endCursor;
    bool hasMoreBeforeStart = false;
    bool hasMoreAfterEnd = false;
    std::vector<LeaderboardEntry> leaderboardEntries;
};

struct LeaderboardInfo {
    int count = 0;
    std::string name;
};

// A default result reads as `Ok` with an empty page, so a failure has to set the status.
struct LeaderboardEntriesResult {
    LeaderboardStatus status = LeaderboardStatus::Ok;
    LeaderboardEntryPage page;
};

struct LeaderboardEntryResult {
    LeaderboardStatus status = LeaderboardStatus::Ok;
    LeaderboardEntry entry;
};

struct LeaderboardInfoResult {
    LeaderboardStatus status = LeaderboardStatus::Ok;
    LeaderboardInfo leaderboardInfo;
};

} // namespace SerializableLeaderboardsModels

} // namespace Vantle
