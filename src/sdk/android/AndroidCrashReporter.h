#pragma once

#include "engine/platform/Foreign.h"
#include "sdk/api/ICrashReportingApi.h"
#include "sdk/common/CrashReporter.h"

namespace Vantle {

/// A crash reporter whose config the Java library supplies and keeps current.
class AndroidCrashReporter final : public CrashReporter {
    REFLECTED(AndroidCrashReporter, CrashReporter);

public:
    explicit AndroidCrashReporter(ForeignValue vtgSdk) : _vtgSdk(std::move(vtgSdk)) {}

    void Setup() override;
    Config GetCrashReporterConfig() override;
    std::string GetNativeSdkVersion() override;

private:
    /// On a thread of the Java side.
    void OnConfigChanged(const ForeignValue& javaConfig);

    ForeignValue _vtgSdk;
    ForeignValue _configChangeListener;
    /// None until it is first read.
    std::optional<Config> _config;
};

/// Forwards to the SDK's crash reporter.
class AndroidCrashReportingApi final : public Object, public ICrashReportingApi {
    REFLECTED(AndroidCrashReportingApi, Object);

public:
    explicit AndroidCrashReportingApi(Ref<CrashReporter> reporter) : _reporter(reporter) {}

    void LeaveBreadcrumb(const std::string& breadcrumb) override { _reporter->LeaveBreadcrumb(breadcrumb); }
    void LogHandledException(const std::exception& exception) override { _reporter->LogHandledException(exception); }
    void AddAttribute(const std::string& key, const std::string& value) override {
        _reporter->AddAttribute(key, value);
    }
    void AddAttachment(const std::string& filePath) override { _reporter->AddAttachment(filePath); }
    void RemoveAllAttachments() override { _reporter->RemoveAllAttachments(); }

private:
    Ref<CrashReporter> _reporter;
};

} // namespace Vantle
