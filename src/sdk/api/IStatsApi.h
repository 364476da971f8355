#pragma once

#include "engine/core/Tasks.h"
#include "sdk/api/VantleResult.h"

namespace Vantle {

/// One submitted value.
struct StatRecord {
    std::string name;
    int value = 0;
};

/// What the service has made of all the submitted values.
struct AggregatedStat {
    std::string name;
    int value = 0;
};

struct SubmitStatRecordResult {
    std::optional<StatRecord> submittedStat;
    std::optional<AggregatedStat> aggregatedStat;
};

/// The player's statistics.
class IStatsApi {
public:
    virtual ~IStatsApi() = default;

    virtual Task<VantleResult<SubmitStatRecordResult>> SubmitStatRecordNow(const StatRecord& statRecord) = 0;
    /// Fire and forget.
    virtual void SubmitStatRecord(const StatRecord& statRecord) = 0;
    virtual Task<VantleResult<AggregatedStat>> GetAggregatedStat(const std::string& statName) = 0;
};

} // namespace Vantle
