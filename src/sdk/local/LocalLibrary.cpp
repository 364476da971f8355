#include "sdk/local/LocalLibrary.h"

#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "sdk/api/VantleResult.h"

#include <sys/utsname.h>

namespace Vantle {
namespace {

using Local::Operation;
using Local::Operations;

constexpr const char* kBridgeClass = "com.vantle.engine.api.VtEngineSdk";

/// The result object of a request. Whatever goes wrong, there is one.
ForeignValue CarryOut(const Foreign::Method& run, const ForeignArguments& arguments) {
    try {
        return Java::Success(run(arguments));
    } catch (const Local::Refusal& refusal) {
        return Java::Failure(refusal.code, refusal.what());
    } catch (const FileError& error) {
        return Java::Failure(ErrorCodes::Common::DiskAccess, error.what());
    } catch (const std::exception& exception) {
        return Java::Failure(ErrorCodes::Common::Internal, exception.what());
    }
}

/// Nobody hears the result of a one-way call, so its failure goes to the log.
void WarnOfFailure(const std::string& method, const ForeignValue& result) {
    if (const ForeignValue error = result.Field("error"); !error.isNull())
        Log::Warning(Format("{0} failed. {1}", method, error.Field("message").AsString()));
}

std::string EventText(const std::string& eventId, const std::string& eventMsg) {
    return Json::Object({{"eventId", eventId}, {"eventMsg", eventMsg}}).ToString();
}

} // namespace

DESCRIBE(LocalLibrary) {}

std::string Local::PathOf(std::string_view name) {
    return Format("{0}/vantle/{1}", Platform::dataFolder(), name);
}

LocalLibrary& LocalLibrary::Install(std::string applicationVersion) {
    const Shared<LocalLibrary> library = MakeShared<LocalLibrary>(std::move(applicationVersion));
    Foreign::Install(library);
    return *library;
}

ForeignValue LocalLibrary::Construct(std::string_view className, const ForeignArguments&) {
    if (className != kBridgeClass)
        throw ForeignError(Format("There is no class {0}.", className));
    Local::DeleteUnfinishedBlobWrites();

    Foreign::Methods methods;
    for (const Operations& service : {SessionOperations(), Local::BlobOperations(), Local::PlayerOperations(),
                                      Local::ProgressionOperations(), Local::ReportingOperations()}) {
        for (const Operation& operation : service) {
            methods.emplace_back(operation.name, [library = Shared(this), operation](ForeignArguments arguments) {
                return library->Dispatch(operation, std::move(arguments));
            });
        }
    }
    return Foreign::MakeObject(kBridgeClass, {}, std::move(methods));
}

ForeignValue LocalLibrary::StaticField(std::string_view className, std::string_view name) {
    if (className != Foreign::kPlayerClass || name != "currentActivity")
        throw ForeignError(Format("There is no field {0}.{1}.", className, name));
    return Foreign::MakeObject("Activity", {},
                               {{"getApplicationContext", Java::Returning(Java::Record("Context", {}))}});
}

Operations LocalLibrary::SessionOperations() {
    const auto keepIn = [library = Shared(this)](ForeignValue LocalLibrary::* listener) {
        return [library, listener](const ForeignArguments& arguments) {
            const std::scoped_lock lock(library->_mutex);
            (*library).*listener = arguments.at(0);
            return nullptr;
        };
    };
    using enum Operation::Kind;
    return {
        {"init", Immediate, Java::Returning(nullptr)},
        {"registerVantleCallback", Immediate, keepIn(&LocalLibrary::_eventListener)},
        {"registerCrashReporterConfigChangeListener", Immediate, keepIn(&LocalLibrary::_configListener)},
        {"getCrashReporterConfig", Immediate, Java::Returning(CrashReporterConfig(true, true))},
    };
}

ForeignValue LocalLibrary::CrashReporterConfig(bool isInForeground, bool isAttachmentEnabled) const {
    utsname system{};
    ::uname(&system);
    return Java::Record("CrashReporterConfig",
                        {{"projectId", "tarn"},
                         {"playerId", Local::kPlayerId},
                         {"applicationId", "com.vantle.tarn"},
                         {"applicationVersion", _applicationVersion},
                         {"applicationBuildVersion", Platform::isDebugBuild() ? "debug" : "release"},
                         {"deviceModel", system.machine},
                         {"deviceOSVersion", Format("{0} {1}", system.sysname, system.release)},
                         {"applicationIsInForeground", isInForeground},
                         {"isAttachmentEnabled", isAttachmentEnabled}});
}

ForeignValue LocalLibrary::Dispatch(const Operation& operation, ForeignArguments arguments) {
    ForeignValue callback;
    if (operation.kind == Operation::Kind::Request ||
        (operation.kind == Operation::Kind::Query && !arguments.empty())) {
        callback = arguments.at(arguments.size() - 1);
        arguments.pop_back();
    }
    onCall.Fire(operation.name, arguments);

    const std::optional<ForeignValue> arranged = TakeArrangedAnswer(operation.name);
    if (callback.isNull() && operation.kind != Operation::Kind::OneWay)
        return arranged ? *arranged : operation.run(arguments);

    Submit([operation, arguments = std::move(arguments), arranged, callback] {
        const ForeignValue result = arranged ? *arranged : CarryOut(operation.run, arguments);
        if (callback.isNull())
            WarnOfFailure(operation.name, result);
        else
            callback.Call("onResult", result);
    });
    return nullptr;
}

std::optional<ForeignValue> LocalLibrary::TakeArrangedAnswer(const std::string& method) {
    const std::scoped_lock lock(_mutex);
    Arrangement* arrangement = _arrangements.TryGet(method);
    if (!arrangement || arrangement->times <= 0)
        return std::nullopt;
    --arrangement->times;
    return arrangement->answer;
}

void LocalLibrary::Submit(std::function<void()> request) {
    if (const std::scoped_lock lock(_mutex); _heldRequests) {
        _heldRequests->push_back(std::move(request));
        return;
    }
    Tasks::RunOnServiceThread(std::move(request));
}

void LocalLibrary::AnswerNext(const std::string& method, ForeignValue answer, int times) {
    const std::scoped_lock lock(_mutex);
    _arrangements[method] = {std::move(answer), times};
}

void LocalLibrary::FailNext(const std::string& method, int code, int times) {
    AnswerNext(method, Java::Failure(code, ErrorCodeStrings::GetErrorString(code)), times);
}

void LocalLibrary::HoldRequests() {
    const std::scoped_lock lock(_mutex);
    if (!_heldRequests)
        _heldRequests.emplace();
}

void LocalLibrary::ReleaseRequests() {
    // The hold ends on the service thread, so that no later request can overtake the held ones.
    Tasks::RunOnServiceThread([library = Shared(this)] {
        std::unique_lock lock(library->_mutex);
        const auto held = std::exchange(library->_heldRequests, std::nullopt);
        lock.unlock();
        if (held)
            std::ranges::for_each(*held, [](const auto& request) { request(); });
    });
}

void LocalLibrary::MakeConflict(const std::string& slot, std::string_view remoteBytes) {
    Local::WriteRemoteBlob(slot, remoteBytes);
}

void LocalLibrary::PushProfileEvent(const std::string& eventId, const std::string& eventMsg) {
    Push(_eventListener, "onProfileEvent", EventText(eventId, eventMsg));
}

void LocalLibrary::PushSocialEvent(const std::string& eventId, const std::string& eventMsg) {
    Push(_eventListener, "onSocialEvent", EventText(eventId, eventMsg));
}

void LocalLibrary::PushCrashReporterConfig(bool isInForeground, bool isAttachmentEnabled) {
    Push(_configListener, "onConfigChanged", CrashReporterConfig(isInForeground, isAttachmentEnabled));
}

void LocalLibrary::Push(const ForeignValue& listener, std::string method, ForeignValue argument) {
    std::unique_lock lock(_mutex);
    const auto push = [listener, method = std::move(method), argument = std::move(argument)] {
        listener.Call(method, argument);
    };
    lock.unlock();
    Tasks::RunOnServiceThread(push);
}

} // namespace Vantle
