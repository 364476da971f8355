#pragma once

#include "engine/core/Action.h"
#include "engine/core/OrderedMap.h"
#include "sdk/Prelude.h"

#include <deque>
#include <string>
#include <vector>

namespace Vantle {

/// Puts crash reports together and keeps them in its offline database. It uploads nothing: each report only records
/// the endpoint that it is meant for. One thread at a time.
class CrashReportClient {
public:
    using Attributes = OrderedMap<std::string, std::string>;

    struct Configuration {
        std::string endpoint;
        /// Made when the first report is stored.
        std::string databaseFolder;
    };

    struct Report {
        std::string message;
        std::string stackTrace;
        bool isHandled = true;
        /// Paths of files.
        std::vector<std::string> attachments;
    };

    CrashReportClient(Configuration configuration, Attributes attributes)
        : _configuration(std::move(configuration)), _attributes(std::move(attributes)) {}

    /// May add to a report before it is sent.
    Action<Report&> beforeSend;
    /// Names the mapping that makes an obfuscated Java stack trace readable.
    std::string symbolicationId;

    void SetAttribute(const std::string& key, const std::string& value) { _attributes[key] = value; }
    /// Only the latest ones are kept.
    void AddBreadcrumb(std::string text);
    /// A report that cannot be stored is lost, with a warning.
    void Send(Report report) const;

private:
    Configuration _configuration;
    Attributes _attributes;
    std::deque<std::string> _breadcrumbs;
};

} // namespace Vantle
