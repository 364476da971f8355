/*
 * Describes paged access to ranked scores. A caller starts with the top entries or with those
 * around the player, gets a page with two cursors, and hands one of them back to fetch the
 * neighbouring page. The calls are tasks whose result can also be an error, and each names the
 * board and the period anew.
 */
#pragma once

#include "engine/core/Tasks.h"
#include "sdk/api/Profile.h"

#include <cstdint>

namespace Vantle {

/// Which period of a recurring board.
enum class LeaderboardOption { Current = 0, Previous = 1 };
enum class FetchDirection { Before = 0, After = 1 };

struct LeaderboardEntry {
    int position = 0;
    int rank = 0;
    std::int64_t score = 0;
    Profile profile;

    // Compares position, rank, score and profile, so the same player with a new score is a
    // different entry.
    bool operator==(const LeaderboardEntry&) const = default;
};

/// Some neighbouring entries. The cursors mean something only to `GetMoreLeaderboardEntries`.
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

/// Reads the publisher's leaderboards.
class ILeaderboardsApi {
public:
    using PageTask = Task<VantleResult<LeaderboardEntryPage>>;

    virtual ~ILeaderboardsApi() = default;

    virtual PageTask GetTopLeaderboardEntries(const std::string& leaderboardName, int maxEntries,
                                              LeaderboardOption leaderboardOption) = 0;
    // To go on past the last entry of a page, pass its `endCursor` with `After`; to go back before
    // the first, pass `startCursor` with `Before`. `hasMoreAfterEnd` and `hasMoreBeforeStart` tell
    // whether there is anything to fetch.
    virtual PageTask GetMoreLeaderboardEntries(const std::string& leaderboardName, int maxEntries,
                                               const std::string& cursor, FetchDirection direction,
                                               LeaderboardOption leaderboardOption) = 0;
    virtual PageTask GetPlayerCentricLeaderboardEntries(const std::string& leaderboardName, int maxEntries,
                                                        LeaderboardOption leaderboardOption) = 0;
    virtual Task<VantleResult<LeaderboardEntry>> GetPlayerLeaderboardEntry(const std::string& leaderboardName,
                                                                           LeaderboardOption leaderboardOption) = 0;
    virtual Task<VantleResult<LeaderboardInfo>> GetLeaderboardInfo(const std::string& leaderboardName,
                                                                   LeaderboardOption leaderboardOption) = 0;
};

} // namespace Vantle
