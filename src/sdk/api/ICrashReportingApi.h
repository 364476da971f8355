#pragma once

#include "sdk/Prelude.h"

#include <exception>
#include <string>

namespace Vantle {

/// Adds to what the publisher learns of a failure.
class ICrashReportingApi {
public:
    virtual ~ICrashReportingApi() = default;

    /// Notes a step, for the reports that follow.
    virtual void LeaveBreadcrumb(const std::string& breadcrumb) = 0;
    virtual void LogHandledException(const std::exception& exception) = 0;
    /// Adds or overwrites an attribute of every later report.
    virtual void AddAttribute(const std::string& key, const std::string& value) = 0;
    /// Both do nothing while the publisher has attachments disabled.
    virtual void AddAttachment(const std::string& filePath) = 0;
    virtual void RemoveAllAttachments() = 0;
};

} // namespace Vantle
