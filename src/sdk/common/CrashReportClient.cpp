/*
 * Merges a report with the attributes and breadcrumbs gathered so far and appends it to a journal
 * file as one JSON record.
 */
#include "sdk/common/CrashReportClient.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "sdk/common/Journal.h"

namespace Vantle {
namespace {

constexpr std::size_t kMaxBreadcrumbs = 64;

template <class Texts>
Json ArrayOf(const Texts& texts) {
    return Json::Array(Json::Elements(texts.begin(), texts.end()));
}

} // namespace

void CrashReportClient::AddBreadcrumb(std::string text) {
    _breadcrumbs.push_back(std::move(text));
    // The 65th breadcrumb pushes out the oldest, so 64 remain.
    if (_breadcrumbs.size() > kMaxBreadcrumbs)
        _breadcrumbs.pop_front();
}

void CrashReportClient::Send(Report report) const {
    // Runs before the record is built, so that what the hook adds, such as attachments, is stored
    // too.
    beforeSend(report);
    Json attributes = Json::Object();
    for (const auto& [key, value] : _attributes)
        attributes.Set(key, value);

    Json::Members record{{"endpoint", _configuration.endpoint},  {"message", report.message},
                         {"stackTrace", report.stackTrace},      {"isHandled", report.isHandled},
                         {"symbolicationId", symbolicationId},   {"attributes", attributes},
                         {"breadcrumbs", ArrayOf(_breadcrumbs)}, {"attachments", ArrayOf(report.attachments)}};
    // A file error ends here. It is logged as a warning, and `CrashReporter` reacts only to the
    // level `Exception`, so a failed write does not bring about another report.
    try {
        Journal::Append(_configuration.databaseFolder + "/reports.jsonl", std::move(record));
    } catch (const FileError& error) {
        Log::Warning(Format("A crash report was lost. {0}", error.what()));
    }
}

} // namespace Vantle
