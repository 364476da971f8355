/*
 * Stamps a record with the current UTC time, appends it as one line and moves a full file aside.
 */
#include "sdk/common/Journal.h"

#include "engine/core/DateTime.h"
#include "engine/platform/Files.h"

namespace Vantle {

void Journal::Append(const std::string& path, Json::Members record) {
    record.insert(record.begin(), {"time", DateTime::UtcNow().ToString("o")});
    // The record that fills the file moves away with it.
    if (Files::Append(path, Json::Object(std::move(record)).ToString() + '\n') >= kFullBytes)
        Files::Move(path, path + ".old");
}

} // namespace Vantle
